// The beam page on its own, over an editor and a follower of the session
// that records what it hears: a click runs as one edit, the check follows
// the commit, and the other views hear the page's switches.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRgb>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/EditSession.h"
#include "app/pages/BeamPage.h"
#include "calc/ProgramCore.h"
#include "calc/modDummy.h"
#include "check/BeamGuide.h"
#include "check/ProjectEditor.h"
#include "data/BeamKind.h"
#include "data/modMain.h"
#include "platform/ui/Twips.h"

namespace {

using Log = std::vector<std::string>;

class BeamPageView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty project: the editor stores what a switch changes.
        modDummy::MakeNewProject();
        editor.Attach(*program.app.gobjWelkorData, program.app.gobjWelkor);
        content.reset(page.Design());
        figure = std::make_unique<QWidget>();
        figure->resize(400, 200);
        page.DesignGuideDimensions(figure.get(), henshinLabel, holePosLabel);
        page.Connect();
    }

    void Attach()
    {
        session.studyMode = 2;  // the zone study: no opening is joined
        EditSession::Follower follower;
        follower.edit = [this](bool opens) { log.push_back(opens ? "edit{" : "}"); };
        follower.beamSet = [this](BeamField field) {
            const GirderRecord& g = editor.Girder();
            if (field == BeamField::Kouzou) log.push_back(g.Kouzou == 2 ? "SRC" : "S");
            if (field == BeamField::Sekkei) log.push_back(g.Sekkei == 1 ? "computed" : "typed");
            if (field == BeamField::JointLF) log.push_back(g.JointLF == 1 ? "joint" : "no joint");
            if (field == BeamField::MemberLF) log.push_back(g.MemberLF == 1 ? "end member" : "no end member");
        };
        follower.answer = [this](const EditorView& view) {
            log.push_back(view.reselected ? "commit reselect" : "commit");
        };
        follower.beamCommitted = [this](BeamField field) {
            if (field == BeamField::Sekkei) log.push_back("forces switched");
        };
        session.Follow(std::move(follower));
    }

    ProgramCore program;
    ProjectEditor editor;
    EditSession session{editor};
    BeamPage page{session};
    std::unique_ptr<QWidget> content;
    std::unique_ptr<QWidget> figure;
    QLineEdit* henshinLabel = nullptr;
    QLineEdit* holePosLabel = nullptr;
    Log log;
};

TEST_F(BeamPageView, ForcesSwitchIsOneEditAndTheCheckFollowsItsCommit)
{
    Attach();
    const struct {
        bool tick;
        uint8_t stored;
        const char* shown;
    } cases[] = {{true, 1, "computed"}, {false, 0, "typed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        log.clear();
        page.chkSekkei->setChecked(c.tick);
        EXPECT_EQ(editor.Girder().Sekkei, c.stored);
        EXPECT_EQ(log, (Log{"edit{", c.shown, "commit reselect", "forces switched", "}"}));
        EXPECT_EQ(page.cmd再引当->isEnabled(), c.tick);
    }
}

// The opening page's twin of the switch sends its edit to the session, not
// to this page's box: the box and the load inputs follow the editor, and
// the edit is not sent a second time.
TEST_F(BeamPageView, FollowsAForcesSwitchAnotherViewSends)
{
    Attach();
    const struct {
        double sent;
        bool shown;
        const char* heard;
    } cases[] = {{1.0, true, "computed"}, {0.0, false, "typed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        log.clear();
        session.Run([&] { session.SetBeam({BeamField::Sekkei, c.sent}); });
        EXPECT_EQ(editor.Girder().Sekkei, c.shown ? 1 : 0);
        EXPECT_EQ(page.chkSekkei->isChecked(), c.shown);
        EXPECT_EQ(page.cmd再引当->isEnabled(), c.shown);
        EXPECT_EQ(page.chk等分布荷重->isEnabled(), c.shown);
        EXPECT_EQ(log, (Log{"edit{", c.heard, "commit reselect", "forces switched", "}"}));
    }
}

TEST_F(BeamPageView, StartEndJointShowsItsInputsAndTellsTheWindow)
{
    Attach();
    page.chk端部->setChecked(true);
    EXPECT_EQ(editor.Girder().JointLF, 1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "edit{");
    EXPECT_EQ(log.back(), "}");
    // The window hears of the joint before the end member's inputs follow it.
    const auto at = [this](const char* entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
    EXPECT_LT(at("joint"), at("no end member"));
    EXPECT_LT(at("no end member"), static_cast<std::ptrdiff_t>(log.size()));
    EXPECT_EQ(log[log.size() - 2], "commit reselect");
    for (QWidget* shown : {static_cast<QWidget*>(page.lbl継手距離), static_cast<QWidget*>(page.txtJointDisLF),
                           static_cast<QWidget*>(page.fra端部), static_cast<QWidget*>(page.lblMinMax[5]),
                           static_cast<QWidget*>(page.txtLtLabel)})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    // The far end is never offered.
    for (QWidget* hidden : {static_cast<QWidget*>(page.chk右端部継手距離), static_cast<QWidget*>(page.txtJointDisRG),
                            static_cast<QWidget*>(page.fra右端部)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();

    log.clear();
    page.chk端部->setChecked(false);
    EXPECT_EQ(editor.Girder().JointLF, 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "no joint"), log.end());
    EXPECT_TRUE(page.fra端部->isHidden());
    EXPECT_TRUE(page.txtLtLabel->isHidden());
}

TEST_F(BeamPageView, WithoutAHostAClickStillHandsItsEditToTheEditor)
{
    page.chkSekkei->setChecked(true);
    EXPECT_EQ(editor.Girder().Sekkei, 1);
    page.chkSekkei->setChecked(false);
    EXPECT_EQ(editor.Girder().Sekkei, 0);
}

TEST_F(BeamPageView, DesignLoadShowsTheMarkOfItsGoverningCriterion)
{
    QLabel* const marks[] = {page.lblUse1, page.lblUse2, page.lblUse3, page.lblUse4};
    for (int governing = 0; governing <= 4; ++governing) {
        SCOPED_TRACE(governing);
        page.ShowDesignLoad("12.5", governing);
        EXPECT_EQ(page.txtToubunDummy->text().toStdString(), "12.5");
        for (int i = 0; i < 4; ++i) EXPECT_EQ(!marks[i]->isHidden(), governing == i + 1) << "mark " << i + 1;
    }
    // No text: the box keeps what it shows; the mark still follows.
    page.ShowDesignLoad(std::nullopt, 2);
    EXPECT_EQ(page.txtToubunDummy->text().toStdString(), "12.5");
    EXPECT_FALSE(page.lblUse2->isHidden());
    page.ClearDesignLoad();
    EXPECT_TRUE(page.txtToubunDummy->text().isEmpty());
    for (QLabel* mark : marks) EXPECT_TRUE(mark->isHidden());
}

TEST_F(BeamPageView, GuideDimensionsHandTheOpeningsMirrorsToTheWindow)
{
    ASSERT_NE(henshinLabel, nullptr);
    ASSERT_NE(holePosLabel, nullptr);
    EXPECT_EQ(henshinLabel->objectName().toStdString(), "txtHenshinLabel");
    EXPECT_EQ(holePosLabel->objectName().toStdString(), "txtHolePosLabel");
    for (QLineEdit* box : {henshinLabel, holePosLabel, page.txtSpanLabel, page.txtLtLabel}) {
        EXPECT_EQ(box->parentWidget(), figure.get());
        EXPECT_TRUE(box->isReadOnly());
    }
    // No start-end joint until one is shown.
    EXPECT_TRUE(page.lblMinMax[5]->isHidden());
    EXPECT_TRUE(page.txtLtLabel->isHidden());
    EXPECT_EQ(page.lblMinMax[2]->text().toStdString(), "Lo =");
}

} // namespace

TEST_F(BeamPageView, GuidePictureFollowsTheKindThePinAndTheJoint)
{
    Attach();
    auto* label = figure->findChild<QLabel*>(QStringLiteral("picガイド図_絵"));
    ASSERT_NE(label, nullptr);
    page.FillFixedLists();
    const auto expected = [&] {
        const GirderRecord& g = editor.Girder();
        return BeamGuide::Draw(BeamGuide::PictureFor(g.Kata, g.GirType, g.JointLF), label->size(), BeamKind::Of(g.GirType).Cantilever)
            .toImage();
    };
    const auto shown = [&] { return label->pixmap().toImage(); };
    page.cboGirType->setCurrentIndex(1);
    const QImage beam = shown();
    EXPECT_EQ(beam, expected()) << "beam";
    page.cboGirType->setCurrentIndex(0);
    EXPECT_EQ(shown(), expected()) << "girder";
    page.cboKata->setCurrentIndex(1);
    EXPECT_EQ(shown(), expected()) << "girder pinned at one end";
    EXPECT_NE(shown(), beam);
    // Back to a beam: the pin goes, and the beam's picture is drawn again.
    page.cboGirType->setCurrentIndex(1);
    EXPECT_EQ(shown(), beam);
    // A smaller label is drawn for at its own size.
    label->resize(300, 150);
    page.chk端部->setChecked(true);
    EXPECT_EQ(shown().size(), QSize(300, 150));
    EXPECT_EQ(shown(), expected()) << "joint";
}

namespace {

// What a guide picture shows across its beam, read from the pixels: the
// beam by its grey fill, the joints as runs of red columns (left to right)
// and the opening with its ring as the white between them.
struct GuideSeen {
    QRect beam;
    std::vector<std::pair<int, int>> joints;  // first and last column
    int holeLeft = -1, holeRight = -1;
};

GuideSeen ReadGuide(const QImage& picture)
{
    GuideSeen seen;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == qRgb(0xE8, 0xE8, 0xE8)) seen.beam |= QRect(x, y, 1, 1);
    std::vector<bool> red(static_cast<std::size_t>(picture.width()));
    for (int y = seen.beam.top() + 1; y < seen.beam.bottom(); ++y)
        for (int x = seen.beam.left(); x <= seen.beam.right(); ++x) {
            const QColor c(picture.pixel(x, y));
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100) red[static_cast<std::size_t>(x)] = true;
            if (c.rgb() != qRgb(255, 255, 255)) continue;
            seen.holeLeft = seen.holeLeft < 0 ? x : std::min(seen.holeLeft, x);
            seen.holeRight = std::max(seen.holeRight, x);
        }
    for (int x = 0; x < picture.width(); ++x) {
        if (!red[static_cast<std::size_t>(x)]) continue;
        if (!seen.joints.empty() && seen.joints.back().second == x - 1) seen.joints.back().second = x;
        else seen.joints.emplace_back(x, x);
    }
    return seen;
}

} // namespace

// The guide figure per beam kind, one-end pin and start-end joint: the
// picture pair of the support case (both ends fixed; fixed at the start or
// a cantilever, "1"; fixed at the end, "2"), あり with the joint. A joint
// stands inside every fixed end, so a beam fixed at both ends shows two;
// the opening is drawn on the centre side of every joint, out of the end
// zones. Read at the figure's size in the window.
TEST_F(BeamPageView, GuideFigureShowsTheJointsAtTheFixedEndsAndTheOpeningBetween)
{
    Attach();
    page.FillFixedLists();
    auto* label = figure->findChild<QLabel*>(QStringLiteral("picガイド図_絵"));
    ASSERT_NE(label, nullptr);
    label->resize(Twips::ToPixelsX(6105, label), Twips::ToPixelsY(2820, label));
    const struct {
        int kind, kata;
        bool joint;
        const char* picture;
        bool jointAtStart, jointAtEnd;
    } cases[] = {
        {0, 0, false, "pic継手なし", false, false},  {0, 0, true, "pic継手あり", true, true},
        {0, 1, false, "pic継手なし1", false, false}, {0, 1, true, "pic継手あり1", true, false},
        {0, 2, false, "pic継手なし2", false, false}, {0, 2, true, "pic継手あり2", false, true},
        {2, 0, false, "pic継手なし1", false, false}, {2, 0, true, "pic継手あり1", true, false},
        {1, 0, false, "pic継手なし", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture + std::string(" kind ") + std::to_string(c.kind) + " pin " + std::to_string(c.kata));
        page.chk端部->setChecked(false);
        page.cboGirType->setCurrentIndex(c.kind);
        if (c.kind == 0) page.cboKata->setCurrentIndex(c.kata);
        page.chk端部->setChecked(c.joint);
        ASSERT_EQ(editor.Girder().Kata, c.kata);
        ASSERT_EQ(editor.Girder().JointLF, c.joint ? 1 : 0);
        EXPECT_EQ(page.GuidePicture, c.picture);

        const GuideSeen seen = ReadGuide(label->pixmap().toImage());
        ASSERT_GT(seen.beam.width(), label->width() / 2);
        ASSERT_GE(seen.holeLeft, seen.beam.left());
        std::size_t expected = 0;
        for (const auto& [first, last] : seen.joints) {
            const bool atStart = last < seen.beam.center().x();
            EXPECT_TRUE(atStart ? c.jointAtStart : c.jointAtEnd) << "joint at column " << first;
            // The end zone runs from the end to the joint; the opening and
            // its ring lie past it, towards the centre.
            if (atStart) EXPECT_GT(seen.holeLeft, last + 1);
            else EXPECT_LT(seen.holeRight, first - 1);
            ++expected;
        }
        EXPECT_EQ(expected, static_cast<std::size_t>(c.jointAtStart) + static_cast<std::size_t>(c.jointAtEnd));
    }
}
