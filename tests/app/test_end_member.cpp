// The section the check used, as the window shows it: the eccentricity on the
// guide figure, the opening's joint box and the zone study follow the beam's
// kind, joint and end member, not a joint distance or end member left behind.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "EditFixture.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/ToolBarHost.h"

namespace {

class EndMember : public EditFixture {
protected:
    // The first beam: span 6000, the start-end joint at Lt 800 considered,
    // the end member BH-500×200×10×16 (centre H-400×200×8×13); its opening
    // of 150 at Lh 500, E 200, with the joint. The opening's row is current.
    void JointBeam()
    {
        Open();
        Activate();
        girId = w->Editor.Girder().GirID;
        GirderRecord g = Beam(girId);
        g.Span = 6000;
        g.JointLF = 1;
        g.JointDisLF = 800;
        g.JointUse = 1;
        g.MemberLF = 1;
        g.SeriesLF = 3;
        g.SizeLF = "500*200*10*16";
        store().SetGirder(g, true);
        SleeveRecord s = Opening(g.SlvIDs[1]);
        s.HolePos = 500;
        s.Henshin = 200;
        s.Dia = 150;
        s.JointC = 1;
        store().SetSleeve(s, nullptr, true);
        w->RefreshGirList("");
        ShowOpening(s.SlvID);
        ASSERT_EQ(w->Editor.Girder().SecLF.D, 500);
        ASSERT_EQ(w->Editor.Girder().Sec.D, 400);
    }

    void ShowOpening(int32_t slvId)
    {
        SelectRowByCode(w->FindGirderRow(Opening(slvId).GirID));
        SelectRowByCode(w->FindSleeveRow(slvId));
        ASSERT_EQ(w->Editor.Sleeve().SlvID, slvId);
    }

    // Typed into the box and left, as the user does.
    void Type(QLineEdit* box, const char* text)
    {
        box->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 2000));
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(text));
        ASSERT_TRUE(UiEvents::MoveFocus(box == w->Opening().txtHenshin ? w->Opening().txtHolePos : w->Opening().txtHenshin));
        QApplication::processEvents();
    }

    void ChooseKind(int index)
    {
        w->Beam().cboGirType->setCurrentIndex(index);
        QApplication::processEvents();
    }

    void StudyMode(int32_t mode)
    {
        w->tbrMain->Tools("cboMode").SetText(mode == 1 ? "耐力図による検討" : "設置可否ゾーンによる検討");
        w->tbrMain_ToolComboChanged("cboMode");
        QApplication::processEvents();
    }

    std::string Eccentricity() const { return w->Opening().lbl偏心量->text().toStdString(); }

    int32_t girId = 0;
};

// Inside the end zone the end member governs: e = |500/2 − 200| = 50. The
// kind 大梁 → 小梁 → 大梁 drops the joint and keeps the end member: the check
// takes the centre section (d/D = 150/400), and so does every view:
// e = |400/2 − 200| = 0, the joint box empty.
TEST_F(EndMember, KindRoundTripShowsTheCentreSectionTheCheckUsed)
{
    JointBeam();
    EXPECT_EQ(Eccentricity(), "偏心量e=50mm");
    EXPECT_TRUE(w->Opening().chkJoint->isChecked());
    EXPECT_EQ(w->Panel().txtdD->text().toStdString(), "0.3");  // 150/500

    ChooseKind(1);
    ChooseKind(0);
    ASSERT_EQ(w->Editor.Girder().GirType, 0);
    ASSERT_EQ(w->Editor.Girder().JointLF, 0);
    ASSERT_EQ(w->Editor.Girder().MemberLF, 1);
    EXPECT_FALSE(w->Editor.Evaluation.EndZone);
    EXPECT_EQ(w->Panel().txtdD->text().toStdString(), "0.375");  // 150/400
    EXPECT_EQ(Eccentricity(), "偏心量e=0mm");
    EXPECT_FALSE(w->Opening().chkJoint->isChecked());
    EXPECT_FALSE(w->Opening().chkJoint->isEnabled());

    // Shown afresh from the list, the same.
    ShowOpening(w->Editor.Sleeve().SlvID);
    EXPECT_EQ(Eccentricity(), "偏心量e=0mm");
    EXPECT_FALSE(w->Opening().chkJoint->isChecked());
}

// Beams copied from it carry the joint distance and end member left behind:
// E 230 gives |200 − 230| = 30 (not |250 − 230| = 20); at Lh 5500 in the far
// zone E 180 gives |200 − 180| = 20 (not 70). The zone study shows the same.
TEST_F(EndMember, CopiedBeamsAndTheZoneStudyShowTheCentreSection)
{
    JointBeam();
    ChooseKind(1);
    ChooseKind(0);

    Click("mnuEditCopyGir");
    const GirderRecord copy = Beam(w->Editor.Girder().GirID);
    ASSERT_NE(copy.GirID, girId);
    ASSERT_EQ(copy.JointLF, 0);
    ASSERT_EQ(copy.MemberLF, 1);
    ASSERT_EQ(copy.JointDisLF, 800);
    ASSERT_GE(copy.SlvCount(), 1);
    const int32_t slvId = copy.SlvIDs[1];
    ShowOpening(slvId);
    Type(w->Opening().txtHolePos, "500");
    Type(w->Opening().txtHenshin, "230");
    ASSERT_EQ(Opening(slvId).Henshin, 230);
    EXPECT_EQ(Eccentricity(), "偏心量e=30mm");

    Type(w->Opening().txtHolePos, "5500");
    Type(w->Opening().txtHenshin, "180");
    ASSERT_EQ(Opening(slvId).HolePos, 5500);
    EXPECT_EQ(Eccentricity(), "偏心量e=20mm");
    EXPECT_FALSE(w->Opening().chkJoint->isChecked());

    StudyMode(2);
    ASSERT_EQ(w->CalcMode, 2);
    ShowOpening(slvId);
    EXPECT_EQ(Eccentricity(), "偏心量e=20mm");
    // The zone study evaluates the beam without the joint: one line of Lh.
    ASSERT_GT(w->Editor.Zone.Count(), 0);
    for (int32_t i = 1; i <= w->Editor.Zone.Count(); ++i) EXPECT_EQ(w->Editor.Zone.RangeIn[i], w->Editor.Zone.RangeOut[i]);
    EXPECT_FALSE(w->Panel().txtLhMin->toPlainText().contains(QLatin1Char('\n')));
}

} // namespace
