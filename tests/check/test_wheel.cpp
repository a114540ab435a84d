// The mouse wheel changes a value only where the user put the focus: over
// a drop-down of the pages that does not have it, a notch leaves the value,
// the stored project and the focus alone and scrolls the page under it.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/check/ZonePanel.h"
#include "CheckFixture.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/TabStrip.h"
#include "tests/support/Wheel.h"

namespace {

class Wheel : public CheckFixture {
protected:
    // The current beam on page 1 (page 2: its opening), as the list shows them.
    void ShowPage(int32_t page)
    {
        Activate();
        w->ActiveTabsInput->SetSelectedTab(page);
        const int32_t row = page == 1 ? w->FindGirderRow(w->Editor.Girder().GirID) : w->FindSleeveRow(w->Editor.Sleeve().SlvID);
        w->ShowCurrentItem(row);
        QApplication::processEvents();
        store().SetModified(false);
    }
    static QScrollArea* PageOf(QWidget* control)
    {
        for (QWidget* p = control->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) return area;
        return nullptr;
    }
    // The control in view on its page, the pointer over its middle.
    static void Reveal(QWidget* control)
    {
        if (QScrollArea* area = PageOf(control)) area->ensureWidgetVisible(control);
        QApplication::processEvents();
    }
};

// 種別, 片ピン, the end member's 材質, the ring's 型式, the series: one
// notch either way over the list while another box has the focus.
TEST_F(Wheel, AnUnfocusedDropDownKeepsItsValue)
{
    EditBeam([](GirderRecord& g) {
        g.GirType = 0;
        g.Kata = 2;
        g.JointLF = 1;  // the end frame shown
        g.MemberLF = 1;
        g.SeriesLF = 3;
        g.SizeLF = "400*200*8*13";
        g.ZaiLF = "490";
    });
    script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
    const struct {
        const char* name;
        int32_t page;
        QComboBox* list;
        QWidget* focus;
    } cases[] = {
        {"種別", 1, w->Beam().cboGirType, w->Beam().txtName},       {"片ピン", 1, w->Beam().cboKata, w->Beam().txtName},
        {"構造", 1, w->Beam().cboKouzou, w->Beam().txtSpan},        {"材質", 1, w->Beam().cboZai, w->Beam().txtSpan},
        {"端部部材の材質", 1, w->Beam().cboZaiLF, w->Beam().txtName}, {"端部部材の系列", 1, w->Beam().cboSeriesLF, w->Beam().txtName},
        {"孔径", 2, w->Opening().cboWelkorHole, w->Opening().txtHolePos},  {"型式", 2, w->Opening().cboWelkorType, w->Opening().txtHenshin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowPage(c.page);
        ASSERT_TRUE(c.list->isVisible());
        ASSERT_GE(c.list->count(), 2);
        Reveal(c.list);
        ASSERT_TRUE(UiEvents::MoveFocus(c.focus));
        store().SetModified(false);  // whatever leaving the last box stored
        const GirderRecord beam = StoredBeam();
        const SleeveRecord opening = StoredOpening(OpeningId());
        const int index = c.list->currentIndex();
        const QString text = c.list->currentText();
        for (int notches : {-1, 1, -1}) {
            TurnWheelOver(*c.list, notches);
            EXPECT_EQ(c.list->currentIndex(), index);
            EXPECT_EQ(c.list->currentText(), text);
            EXPECT_EQ(QApplication::focusWidget(), c.focus) << "the wheel gives no focus";
        }
        EXPECT_FALSE(store().GetModified());
        EXPECT_EQ(StoredBeam().GirType, beam.GirType);
        EXPECT_EQ(StoredBeam().Kata, beam.Kata);
        EXPECT_EQ(StoredBeam().ZaiLF, beam.ZaiLF);
        EXPECT_EQ(StoredBeam().SeriesLF, beam.SeriesLF);
        EXPECT_EQ(StoredBeam().SizeLF, beam.SizeLF);
        EXPECT_EQ(StoredOpening(OpeningId()).WelkorName, opening.WelkorName);
        EXPECT_EQ(StoredOpening(OpeningId()).Dia, opening.Dia);
    }
}

// The notch goes on to the page, which scrolls as it would over a label.
TEST_F(Wheel, TheNotchScrollsThePageUnderTheList)
{
    ShowPage(1);
    w->resize(w->minimumSize());
    QApplication::processEvents();
    QScrollArea* page = PageOf(w->Beam().cboGirType);
    ASSERT_NE(page, nullptr);
    QScrollBar* bar = page->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page needs scrolling at the smallest size";
    bar->setValue(0);
    ASSERT_TRUE(w->Beam().cboGirType->isVisible());
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtName));
    store().SetModified(false);
    const int index = w->Beam().cboGirType->currentIndex();
    TurnWheelOver(*w->Beam().cboGirType, -1);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(w->Beam().cboGirType->currentIndex(), index);
    EXPECT_FALSE(store().GetModified());
}

// The list that has the focus is the user's choice: the wheel moves it on,
// and its change is stored as a click's is.
TEST_F(Wheel, TheFocusedDropDownTakesTheWheel)
{
    EditBeam([](GirderRecord& g) { g.Zai = "400"; });
    ShowPage(1);
    Reveal(w->Beam().cboZai);
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().cboZai));
    store().SetModified(false);
    const int index = w->Beam().cboZai->currentIndex();
    ASSERT_LT(index + 1, w->Beam().cboZai->count());
    TurnWheelOver(*w->Beam().cboZai, -1);
    EXPECT_EQ(w->Beam().cboZai->currentIndex(), index + 1);
    EXPECT_TRUE(store().GetModified());
}

// The panel of the zone study: 左の図に表示する型式 stays on the type shown.
TEST_F(Wheel, TheZonePanelsTypeStays)
{
    EditorAccess::Engine(w->Editor).EvaluateGirderHoles = [this](const clsWELKORData&, const GirderRecord&, List1<double>& dias,
                                              ZoneTable& table, uint8_t&, uint8_t&, uint8_t&, double&, int16_t&) {
        table = zone;
        dias = {};
        dias.Add(150);
        return dias.Count();
    };
    for (const char* mark : {"150J", "150C", "150S"}) {
        const int32_t r = zone.AddRow();
        zone.HoleDia[r] = 150;
        zone.Mark[r] = mark;
    }
    w->CalcMode = 2;
    w->ShowStudyInputs(2);
    ShowPage(1);
    w->Session.StudyZone();
    QComboBox* shown = w->Zone().cboWelkor;
    ASSERT_TRUE(shown->isVisible());
    ASSERT_GE(shown->count(), 2);
    Reveal(shown);
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtName));
    const QString type = shown->currentText();
    for (int notches : {-1, -1, 1}) TurnWheelOver(*shown, notches);
    EXPECT_EQ(shown->currentText(), type);
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().txtName);
}

} // namespace
