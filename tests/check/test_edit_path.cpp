// One edit, one check: an edit of the pages is stored once, the edited
// opening evaluated once, the beam's rows of the list rewritten once; and
// the pages show the beam and the opening as the store holds them after an
// edit that changes more than the box typed into.
#include <QCheckBox>
#include <map>
#include <utility>

#include "CheckFixture.h"
#include "app/modMain_grid.h"
#include "common/NumText.h"

namespace {

class EditPath : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        if (HasFatalFailure()) return;
        edited = OpeningId();
        other = AddOpening(4000);
        script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
        w->RefreshGirList("");
        SelectRowByCode(w->FindSleeveRow(edited));
        ASSERT_EQ(w->Editor.Sleeve().SlvID, edited);
        beamRow = w->FindGirderRow(StoredBeam().GirID);
        ASSERT_GT(beamRow, 0);
        // The texts one rewrite of the beam's rows writes.
        const int64_t before = grid().TextWrites();
        modMain::FillGirderRow(grid(), beamRow, StoredBeam(), false, 0, false, -1, 1);
        perRewrite = grid().TextWrites() - before;
        ASSERT_GT(perRewrite, 0);
        store().ObserveWrites([this](char kind, int32_t id, bool marked) {
            ++(marked ? edits : checks)[{kind, id}];
        });
        Start();
    }
    void TearDown() override
    {
        store().ObserveWrites({});
        CheckFixture::TearDown();
    }

    void Start()
    {
        calls.clear();
        edits.clear();
        checks.clear();
        written = grid().TextWrites();
    }

    // The edited opening evaluated once and every other one at most once; a
    // record stored at most once as the edit and once more by the check; the
    // beam's rows rewritten once.
    void ExpectOneCheck(const char* edit)
    {
        SCOPED_TRACE(edit);
        EXPECT_EQ(CallsFor(edited), 1);
        EXPECT_LE(CallsFor(other), 1);
        for (const auto& [record, n] : edits) EXPECT_EQ(n, 1) << record.first << record.second;
        for (const auto& [record, n] : checks) EXPECT_EQ(n, 1) << record.first << record.second;
        EXPECT_FALSE(edits.empty());
        EXPECT_EQ(grid().TextWrites() - written, perRewrite);
        // The window holds the beam and the opening as the store does.
        EXPECT_EQ(w->Editor.Girder(), StoredBeam());
        EXPECT_EQ(w->Editor.Sleeve(), StoredOpening(edited));
        Start();
    }

    void TypeInto(QLineEdit* box, void (OpeningPage::*handler)(const std::string&), const std::string& text)
    {
        box->setText(QString::fromStdString(text));
        (w->Opening().*handler)(text);
    }

    int32_t edited = 0;  // the opening at 1500, current
    int32_t other = 0;   // its neighbour at 4000
    int32_t beamRow = 0;
    int64_t perRewrite = 0;
    int64_t written = 0;
    std::map<std::pair<char, int32_t>, int> edits, checks;
};

TEST_F(EditPath, EachEditStoresChecksAndRewritesOnce)
{
    TypeInto(w->Opening().txtHolePos, &OpeningPage::mobjEditBox_txtHolePos_Validate, "1800");
    EXPECT_EQ(StoredOpening(edited).HolePos, 1800);
    ExpectOneCheck("Lh");

    TypeInto(w->Opening().txtHenshin, &OpeningPage::mobjEditBox_txtHenshin_Validate, "180");
    EXPECT_EQ(StoredOpening(edited).Henshin, 180);
    ExpectOneCheck("E");

    const int entry = w->Opening().cboWelkorHole->findText("200");
    ASSERT_GE(entry, 0);
    w->Opening().cboWelkorHole->setCurrentIndex(entry);
    EXPECT_EQ(StoredOpening(edited).Dia, 200);
    ExpectOneCheck("diameter");

    w->Beam().cboGirType->setCurrentIndex(2);
    EXPECT_EQ(StoredBeam().GirType, 2);
    ExpectOneCheck("kind");
}

// An Lh typed on the opening page goes through the session once: one answer
// and one record handed to every follower, and each view shows its part of
// that answer through its own follow (the panel's judgement and ratio, the
// guide's pitch, the mirror of Lh on the guide figure).
TEST_F(EditPath, AnLhTypedIsFollowedOnceByEveryView)
{
    int answers = 0, records = 0;
    EditorView last;
    EditSession::Follower counter;
    counter.answer = [&](const EditorView& view) {
        if (view.idle) return;
        ++answers;
        last = view;
    };
    counter.recorded = [&](const EditorView&) { ++records; };
    w->Session.Follow(std::move(counter));

    TypeInto(w->Opening().txtHolePos, &OpeningPage::mobjEditBox_txtHolePos_Validate, "1800");

    EXPECT_EQ(answers, 1);
    EXPECT_EQ(records, 1);
    ASSERT_TRUE(last.checked);
    EXPECT_EQ(w->Panel().txt判定->text().toStdString(), last.panel.judgement.text);
    EXPECT_EQ(w->Panel().txtdD->text().toStdString(), last.panel.ratio.text);
    EXPECT_EQ(w->Guide().txtPMin->text().toStdString(), last.pitch ? *last.pitch : last.panel.minPitch);
    EXPECT_EQ(w->Opening().txtHolePosLabel->text().toStdString(), "1800");
    ExpectOneCheck("Lh followed");
}

// An Lh that moves the opening past its neighbour: the rows follow the
// store's order, the edited opening stays current, and nothing is checked
// twice.
TEST_F(EditPath, AnOpeningMovedPastItsNeighbourIsCheckedOnce)
{
    TypeInto(w->Opening().txtHolePos, &OpeningPage::mobjEditBox_txtHolePos_Validate, "5000");
    EXPECT_EQ(StoredBeam().SlvIDs, (List1<int32_t>{other, edited}));
    EXPECT_EQ(w->Editor.Sleeve().SlvID, edited);
    EXPECT_EQ(grid().Row(), w->FindSleeveRow(edited));
    EXPECT_EQ(grid().TextMatrix(beamRow + 2, 8), "5000");
    ExpectOneCheck("Lh past the neighbour");
}

// Typed forces and a ring the user chose: an Lh edit clears the ring, and
// the check chooses the entry shown before as the user would. The opening
// is stored as an edit once, evaluated once, and the beam's rows rewritten
// once; the ring the user had is kept.
TEST_F(EditPath, AnLhEditKeepsTheUsersRingWithOneStoreAndOneRewrite)
{
    Typed();
    w->Session.Check(false, false, true);
    w->Opening().cboWelkorType->setCurrentIndex(1);
    ASSERT_EQ(StoredOpening(edited).WelkorName, "150C");
    Start();

    TypeInto(w->Opening().txtHolePos, &OpeningPage::mobjEditBox_txtHolePos_Validate, "1800");

    EXPECT_EQ(StoredOpening(edited).HolePos, 1800);
    EXPECT_EQ(StoredOpening(edited).WelkorName, "150C") << "the entry shown before, chosen again";
    EXPECT_EQ(w->Opening().cboWelkorType->currentIndex(), 1);
    EXPECT_EQ((edits[{'S', edited}]), 1) << "stored as an edit once";
    for (const auto& [record, n] : edits) EXPECT_EQ(n, 1) << record.first << record.second;
    EXPECT_EQ(CallsFor(edited), 1);
    EXPECT_LE(CallsFor(other), 1);
    EXPECT_EQ(grid().TextWrites() - written, perRewrite) << "the beam's rows rewritten once";
    EXPECT_EQ(w->Editor.Girder(), StoredBeam());
    EXPECT_EQ(w->Editor.Sleeve(), StoredOpening(edited));
}

class ShownAsStored : public CheckFixture {
protected:
    static void Choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(-1);
        list->setCurrentIndex(index);
    }
    static std::string S(const QString& s) { return s.toStdString(); }
};

// A small beam has no start-end joint: choosing it and then a girder again
// leaves the beam without the joint, and the pages say so.
TEST_F(ShownAsStored, AKindRoundTripShowsTheJointAsStored)
{
    EditBeam([](GirderRecord& g) {
        g.GirType = 0, g.Kata = 2;
        g.JointLF = 1, g.JointDisLF = 800, g.JointUse = 1;
        g.MemberLF = 1, g.SeriesLF = 3, g.SizeLF = "700*300*13*24";
    });
    EditOpening([](SleeveRecord& s) { s.JointC = 1; });
    w->RefreshGirList("");
    SelectRowByCode(w->FindGirderRow(StoredBeam().GirID));
    ASSERT_TRUE(w->Beam().chk端部->isChecked());
    ASSERT_TRUE(w->Beam().chkWKZJoint->isChecked());

    Choose(w->Beam().cboGirType, 1);
    Choose(w->Beam().cboGirType, 0);

    const GirderRecord g = StoredBeam();
    const SleeveRecord s = StoredOpening(OpeningId());
    EXPECT_EQ(g.GirType, 0);
    EXPECT_EQ(g.JointLF, 0) << "a small beam drops the joint";
    EXPECT_EQ(w->Beam().chk端部->isChecked(), g.JointLF == 1);
    EXPECT_EQ(w->Beam().chkWKZJoint->isChecked(), g.JointUse == 1);
    EXPECT_EQ(w->Beam().chk端部部材->isChecked(), g.MemberLF == 1);
    EXPECT_EQ(S(w->Beam().txtJointDisLF->text()), modMain::FormatNum3(g.JointDisLF));
    // The opening keeps its switch, but the check considers no joint: the
    // box says what the check used.
    EXPECT_EQ(s.JointC, 1);
    EXPECT_FALSE(w->Opening().chkJoint->isChecked());
    EXPECT_FALSE(w->Opening().chkJoint->isEnabled()) << "no joint to consider";
    EXPECT_EQ(g.Kata, 0) << "a small beam has no pin";
    EXPECT_EQ(w->Beam().GuidePicture, "pic継手なし");
    // What the window holds is what the store holds.
    EXPECT_EQ(w->Editor.Girder().JointLF, g.JointLF);
    EXPECT_EQ(w->Editor.Girder().MemberLF, g.MemberLF);
    EXPECT_EQ(w->Editor.Girder().JointUse, g.JointUse);
}

// A new beam made built-up: its opening moves to half the new depth, and
// the opening page and the guide figure show the stored height at once.
TEST_F(ShownAsStored, ABuiltUpSizeShowsTheNewHeightAtOnce)
{
    w->Items->AddGirder(false);
    const GirderRecord fresh = w->Editor.Girder();
    ASSERT_EQ(fresh.SlvCount(), 1);
    const int32_t slvId = fresh.SlvIDs[1];
    Choose(w->Beam().cboSeries, 2);
    ASSERT_TRUE(w->Beam().cmdBH->isEnabled());
    w->Beam().BuildHDialog = [](std::string& size, int32_t) {
        size = "900*300*16*28";
        return 1;
    };
    w->Beam().cmdBH->click();

    EXPECT_EQ(StoredBeam().Size, "400*200*8*13") << "the first beam untouched";
    SleeveRecord s;
    ASSERT_EQ(store().GetSleeve(slvId, s, 0), 1);
    EXPECT_EQ(s.Henshin, 450);
    EXPECT_EQ(S(w->Opening().txtHenshin->text()), "450");
    EXPECT_EQ(S(w->Opening().txtHenshinLabel->text()), "450");
    EXPECT_EQ(w->Editor.Sleeve().Henshin, 450);
    const int32_t row = w->FindSleeveRow(slvId);
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid().TextMatrix(row, 9), "450");
}

} // namespace
