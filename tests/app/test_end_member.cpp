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
    EXPECT_FALSE(w->Editor.Check().Evaluation().EndZone);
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
    ASSERT_GT(w->Editor.Check().Zone().Count(), 0);
    for (int32_t i = 1; i <= w->Editor.Check().Zone().Count(); ++i) EXPECT_EQ(w->Editor.Check().Zone().RangeIn[i], w->Editor.Check().Zone().RangeOut[i]);
    EXPECT_FALSE(w->Panel().txtLhMin->toPlainText().contains(QLatin1Char('\n')));
}

// 片ピン 3 - 終端固定 with the joint considered at Lt 1500: the joint and the
// end member lie at the fixed far end, Lh ≥ 6000 − 1500 = 4500. At Lh 5500
// the panel shows the end member: d/D = 150/500 = 0.3, e = |250 − 200| = 50;
// at Lh 300 the centre: 150/400 = 0.375, e = 0. The capacities and the range
// of E beside them are those of the same ring in a beam whose centre section
// is that section (a hole section's strengths are the section's and the
// ring's alone; the place is the same, so is the allowed eccentricity).
TEST_F(EndMember, FarEndFixedShowsTheSectionOfTheCheck)
{
    JointBeam();
    GirderRecord g = Beam(girId);
    g.Kata = 2;
    g.JointDisLF = 1500;
    store().SetGirder(g, true);
    const int32_t slvId = g.SlvIDs[1];

    // The two sections on beams of their own, without the joint.
    const auto sectionBeam = [&](const char* name, int32_t series, const char* size) {
        GirderRecord b = AddBeam(g.FloorID, name, 6000);
        b.GirType = 0;
        b.Kata = 2;
        b.Series = series;
        b.Size = size;
        b.Zai = g.Zai;
        store().SetGirder(b, true);
        store().GetGirder(b.GirID, b, 0);
        modMain::ResolveGirderSection(b);
        return b;
    };
    const GirderRecord h500 = sectionBeam("H500", 3, "500*200*10*16");
    const GirderRecord h400 = sectionBeam("H400", g.Series, g.Size.c_str());
    ASSERT_EQ(h500.Sec.D, 500);
    ASSERT_EQ(h500.Sec.Tw, 10);
    ASSERT_EQ(h400.Sec.D, 400);

    const struct {
        double lh;
        const char* dD;
        const char* e;
        const GirderRecord* alike;
    } cases[] = {{5500, "0.3", "偏心量e=50mm", &h500}, {300, "0.375", "偏心量e=0mm", &h400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Lh " << c.lh);
        SetPosition(slvId, c.lh);
        w->RefreshGirList("");
        ShowOpening(slvId);
        ASSERT_EQ(w->Editor.Sleeve().HolePos, c.lh);
        EXPECT_EQ(w->Panel().txtdD->text().toStdString(), c.dD);
        EXPECT_EQ(Eccentricity(), c.e);

        const std::string mark = w->Opening().cboWelkorType->currentText().toStdString();
        ASSERT_FALSE(mark.empty());
        SleeveRecord alike = Opening(slvId);
        alike.HolePos = c.lh;
        modDummy::HoleEvaluation ev;
        const int32_t n = modDummy::EvaluateHole(store(), *c.alike, alike, false, 0, ev);
        int32_t k = 0;
        for (int32_t i = 1; i <= n && k == 0; ++i)
            if (ev.Marks[i] == mark) k = i;
        ASSERT_GT(k, 0) << mark;
        const CalcResult& r = ev.Results[k];
        EXPECT_EQ(r.Center.D, c.alike->Sec.D);
        const std::pair<QLineEdit*, double> boxes[] = {
            {w->Panel().txtMalh, r.Malh}, {w->Panel().txtMalhf, r.Malhf}, {w->Panel().txtQalh, r.Qalh},
            {w->Panel().txtMash, r.Mash}, {w->Panel().txtMashf, r.Mashf}, {w->Panel().txtQash, r.Qash},
            {w->Panel().txtMuh, r.Muh},   {w->Panel().txtMuhf, r.Muhf},   {w->Panel().txtQuh, r.Quh},
        };
        for (const auto& [box, v] : boxes)
            EXPECT_EQ(box->text().toStdString(), CheckPanel::FormatOneDecimal(v)) << box->objectName().toStdString();
        EXPECT_EQ(w->Panel().txteMax->text().toStdString(), ev.ERangesOut[k]);
    }
}

} // namespace
