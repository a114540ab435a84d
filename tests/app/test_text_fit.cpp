// Every text of the windows fits its control in the program's interface
// font: the main window's pages in both study modes, for S and SRC beams of
// each kind, the zone view and the list, at the size the window first opens
// and at its minimum size; the dialogs opened from it; and no page needs
// scrolling sideways.
#include <QToolBar>
#include <QToolButton>

#include <QMessageBox>
#include <QTimer>

#include "app/check/ZonePanel.h"
#include "AppFixture.h"
#include "Keys.h"
#include "ProjectFiles.h"
#include "app/FirstSize.h"
#include "app/frmTerms.h"
#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "app/check/CheckPanel.h"
#include "app/pages/OpeningPage.h"
#include "check/MQChartBox.h"
#include "controls/clsTrackManage.h"
#include "platform/ui/InterfaceFont.h"
#include "platform/ui/QtServices.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/TextFit.h"
#include "tests/support/EditorAccess.h"

namespace {

class TextFitTest : public AppFixture {
protected:
    void SetUp() override
    {
        previous = QApplication::font();
        InterfaceFont::Apply();
        AppFixture::SetUp();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        QApplication::setFont(previous);
    }

    // The first beam as a user leaves it: a built-up size with a half
    // millimetre flange, a start-end joint (two admissible ranges of Lh),
    // computed forces; its opening 150 at Lh 1500, E 300.
    void SampleBeam(int32_t kouzou)
    {
        GirderRecord g;
        store().GetGirder(1, g, 1);
        g.Name = "G12A";
        g.Tori = "X10Y12";
        g.Kouzou = kouzou;
        g.Series = 3;
        g.Size = "600*250*12*19.5";
        g.Zai = "400";
        g.RCHarisei = kouzou == 2 ? 1000 : 0;
        g.Span = 7200;
        g.Sekkei = 1;
        g.JointLF = 1;
        g.JointDisLF = 900;
        store().SetGirder(g, false);
        SleeveRecord s;
        store().GetSleeve(g.SlvIDs[1], s, 1);
        s.Dia = 150;
        s.HolePos = 1500;
        s.Henshin = 300;
        store().SetSleeve(s, nullptr, false);
        w->RefreshGirList("");
        EditorAccess::Girder(w->Editor) = g;
        modMain::ResolveGirderSection(EditorAccess::Girder(w->Editor));
        EditorAccess::Sleeve(w->Editor) = s;
        w->ShowCurrentItem(w->FindGirderRow(g.GirID));
        store().SetModified(false);
    }

    void StudyMode(int32_t mode)
    {
        w->tbrMain->Tools("cboMode").SetText(mode == 1 ? "耐力図による検討" : "設置可否ゾーンによる検討");
        w->tbrMain_ToolComboChanged("cboMode");
        QApplication::processEvents();
    }
    static void Choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(-1);
        list->setCurrentIndex(index);
        QApplication::processEvents();
    }

    // What does not fit in the main window as it stands; at its first size
    // no tool hides behind the tool bars' overflow button either.
    std::vector<std::string> MainFindings(bool allTools = true)
    {
        QApplication::processEvents();
        std::vector<std::string> out = TextFit::CutTexts(*w);
        for (const auto& more : {TextFit::ScrolledSideways(*w), ListFindings(grid())})
            out.insert(out.end(), more.begin(), more.end());
        if (w->Zone().grdHole->isVisible()) {
            const auto cells = ListFindings(*w->Zone().grdHole);
            out.insert(out.end(), cells.begin(), cells.end());
        }
        for (const char* bar : {"tbrStandard", "tbrProject"}) {
            if (!allTools) break;
            const QToolBar* t = w->tbrMain->ToolBar(bar);
            for (const QToolButton* b : t->findChildren<QToolButton*>(QStringLiteral("qt_toolbarext_button")))
                if (b->isVisible()) out.push_back(std::string(bar) + ": tools hidden behind the overflow button");
        }
        return out;
    }

    // A list's cells against their columns and against what its scrolling
    // hides.
    static std::vector<std::string> ListFindings(const VSFlexGrid& g)
    {
        std::vector<std::string> out = TextFit::CutCells(g);
        const auto hidden = TextFit::CutByScrolling(g);
        out.insert(out.end(), hidden.begin(), hidden.end());
        return out;
    }

    // A window's texts, the cells of its lists, and its title in the room
    // a title bar leaves beside its buttons.
    static std::vector<std::string> WindowFindings(const QWidget& f)
    {
        std::vector<std::string> out = TextFit::CutTexts(f);
        for (const VSFlexGrid* g : f.findChildren<VSFlexGrid*>()) {
            if (!g->isVisible()) continue;
            const auto cells = ListFindings(*g);
            out.insert(out.end(), cells.begin(), cells.end());
        }
        const auto title = TextFit::CutTitle(f);
        out.insert(out.end(), title.begin(), title.end());
        return out;
    }

    // Opens a window by the main window's command and looks at it once shown.
    std::vector<std::string> DialogFindings(const std::string& formName, const std::function<void()>& open)
    {
        std::vector<std::string> out;
        bool seen = false;
        WhenShown(formName, [&](FormBase& f) {
            seen = true;
            QApplication::processEvents();
            out = WindowFindings(f);
            // The terms close by their button only.
            if (auto* terms = dynamic_cast<frm利用規約*>(&f)) terms->btnOK_Click();
            else f.close();
        });
        open();
        EXPECT_TRUE(seen) << formName;
        return out;
    }

    QFont previous;
};

using Findings = std::vector<std::string>;

TEST_F(TextFitTest, EveryPageStateHoldsItsTextsAtTheFirstSize)
{
    Open();
    const struct {
        int32_t mode, kouzou, kind, page;
    } states[] = {
        {1, 1, 0, 1}, {1, 1, 1, 1}, {1, 1, 2, 1}, {1, 1, 0, 2}, {1, 1, 1, 2}, {1, 1, 2, 2},
        {1, 2, 0, 1}, {1, 2, 1, 1}, {1, 2, 2, 1}, {1, 2, 0, 2}, {1, 2, 1, 2}, {1, 2, 2, 2},
        {2, 1, 0, 1}, {2, 1, 1, 1}, {2, 1, 2, 1}, {2, 2, 0, 1}, {2, 2, 1, 1}, {2, 2, 2, 1},
    };
    for (const auto& s : states) {
        SCOPED_TRACE("mode " + std::to_string(s.mode) + " structure " + std::to_string(s.kouzou) + " kind " +
                     std::to_string(s.kind) + " page " + std::to_string(s.page));
        StudyMode(s.mode);
        SampleBeam(s.kouzou);
        Choose(w->Beam().cboGirType, s.kind);
        w->ActiveTabsInput->SetSelectedTab(s.page);
        if (s.mode == 2) {  // the zone view lists the applicable diameters
            EXPECT_TRUE(w->Zone().grdHole->isVisible());
            EXPECT_GT(w->Zone().grdHole->Rows(), 1);
        }
        EXPECT_EQ(MainFindings(), Findings{});
    }
}

TEST_F(TextFitTest, EndMembersAndTypedLoadsHoldTheirTexts)
{
    Open();
    SampleBeam(1);
    for (QCheckBox* on : {w->Beam().chk端部, w->Beam().chk端部部材, w->Beam().chk等分布荷重}) {
        SCOPED_TRACE(on->objectName().toStdString());
        if (!on->isChecked()) on->click();
        EXPECT_EQ(MainFindings(), Findings{});
    }
}

// A unit stands on the line of a shown box, close after it; a unit whose
// box is hidden is hidden too.
std::vector<std::string> LoneUnits(const QWidget& top)
{
    const auto at = [&top](const QWidget* w) { return QRect(w->mapTo(&top, QPoint(0, 0)), w->size()); };
    std::vector<std::string> out;
    for (const QLabel* unit : top.findChildren<QLabel*>()) {
        const QString t = unit->text();
        if (!unit->isVisible() || (t != "mm" && t != "kN/m" && t != "N/㎡")) continue;
        const QRect u = at(unit);
        bool beside = false;
        for (const QWidget* b : top.findChildren<QWidget*>()) {
            if (!b->isVisible() || !(qobject_cast<const QLineEdit*>(b) || qobject_cast<const QComboBox*>(b))) continue;
            const QRect box = at(b);
            beside = beside || (box.right() < u.left() && u.left() - box.right() < 40 && box.top() < u.bottom() &&
                                u.top() < box.bottom());
        }
        if (!beside) out.push_back(TextFit::Name(unit) + " \"" + t.toStdString() + "\" stands alone");
    }
    return out;
}

TEST_F(TextFitTest, UnitsStandBesideTheirBoxes)
{
    Open();
    SampleBeam(2);
    const struct {
        bool end, member;
    } states[] = {{false, false}, {true, false}, {true, true}, {true, false}};
    for (const auto& s : states) {
        SCOPED_TRACE(std::string("end ") + (s.end ? "on" : "off") + ", member " + (s.member ? "on" : "off"));
        if (w->Beam().chk端部->isChecked() != s.end) w->Beam().chk端部->click();
        if (s.end && w->Beam().chk端部部材->isChecked() != s.member) w->Beam().chk端部部材->click();
        QApplication::processEvents();
        EXPECT_EQ(LoneUnits(*w), Findings{});
    }
}

TEST_F(TextFitTest, FirstSizeShowsListPagesPanelAndChartWithoutScrolling)
{
    Open();
    SampleBeam(1);
    // On a 1600 x 1000 screen the whole page with the chart shows.
    const FirstSize::Outer size = FirstSize::For(*w, QRect(0, 0, 1600, 1000));
    EXPECT_LE(size.width, Twips::FromPixels(1600, w->logicalDpiX()));
    EXPECT_LE(size.height, Twips::FromPixels(1000, w->logicalDpiY()));
    w->SetWidth(size.width);
    w->SetHeight(size.height);
    w->ActiveTabsInput->SetSelectedTab(2);
    QApplication::processEvents();
    for (const QScrollArea* area : w->ActiveTabsInput->findChildren<QScrollArea*>()) {
        if (!area->isVisible()) continue;
        EXPECT_LE(area->widget()->minimumSizeHint().height(), area->viewport()->height());
        EXPECT_LE(area->widget()->minimumSizeHint().width(), area->viewport()->width());
    }
    EXPECT_TRUE(w->Opening().pic耐力図->isVisible());
    // The list shows its default columns whole.
    int32_t columns = 0;
    for (int32_t c = 0; c < grid().Cols(); ++c)
        if (!grid().ColHidden(c)) columns += Twips::ToPixelsX(grid().ColWidth(c), &grid());
    EXPECT_LE(columns, grid().viewport()->width());
}

// Where the zone study's frames stand on the beam page as it is shown: a
// page that scrolls, a control of the frames out of the page's visible part
// or over the member frame, a diameter of the list cut by its own scrolling.
std::vector<std::string> ZoneFramesOutOfSight(const frmMain& w)
{
    std::vector<std::string> out;
    const auto* area = w.ActiveTabsInput->Page(1)->findChild<QScrollArea*>();
    if (area == nullptr) return {"beam page: no scrolled area"};
    for (const QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
        if (bar->isVisible() && bar->maximum() > 0)
            out.push_back(std::string(bar->orientation() == Qt::Vertical ? "up and down" : "sideways") +
                          ": the beam page scrolls by " + std::to_string(bar->maximum()) + " px");
    const auto at = [&w](const QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
    const QRect view = at(area->viewport());
    const QRect member = at(w.Beam().fra梁);
    for (const QGroupBox* frame : {w.Zone().fra下図, w.Zone().fra適用孔径}) {
        if (!frame->isVisible()) out.push_back(TextFit::Name(frame) + ": hidden");
        std::vector<const QWidget*> controls{frame};
        for (const QWidget* c : frame->findChildren<QWidget*>())
            if (c->isVisible() && !c->isWindow()) controls.push_back(c);
        for (const QWidget* c : controls) {
            const QRect r = at(c);
            if (!view.contains(r))
                out.push_back(TextFit::Name(c) + " out of sight: " + std::to_string(r.left()) + "," +
                              std::to_string(r.top()) + " to " + std::to_string(r.right()) + "," +
                              std::to_string(r.bottom()) + ", page shows to " + std::to_string(view.right()) +
                              "," + std::to_string(view.bottom()));
            if (r.intersects(member)) out.push_back(TextFit::Name(c) + " over fra梁");
        }
    }
    const VSFlexGrid& g = *w.Zone().grdHole;
    int rows = 0;
    for (int32_t r = 0; r < g.Rows(); ++r) rows += Twips::ToPixelsY(g.RowHeight(r), &g);
    if (rows > g.viewport()->height())
        out.push_back("grdHole: " + std::to_string(g.Rows()) + " rows need " + std::to_string(rows) +
                      " px high, has " + std::to_string(g.viewport()->height()) + " px");
    return out;
}

// On a 1600 x 1000 screen the zone study shows its whole panel beside the
// member data at the first size and when maximised; at the minimum size the
// page may scroll up and down, but not sideways, and nothing stands over
// anything else.
TEST_F(TextFitTest, ZoneStudyShowsItsWholePanelBesideTheBeam)
{
    Open();
    const FirstSize::Outer first = FirstSize::For(*w, QRect(0, 0, 1600, 1000));
    const int strengthPages = w->ActiveTabsInput->width();
    StudyMode(2);
    SampleBeam(1);
    w->ActiveTabsInput->SetSelectedTab(1);
    ASSERT_GT(w->Zone().grdHole->Rows(), 1);
    const auto at = [this](const QWidget* c) { return QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size()); };
    const struct {
        const char* name;
        int32_t width, height;
    } sizes[] = {
        {"first size", first.width, first.height},
        {"maximised", static_cast<int32_t>(std::lround(Twips::FromPixels(1600, w->logicalDpiX()))),
         static_cast<int32_t>(std::lround(Twips::FromPixels(1000, w->logicalDpiY())))},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.name);
        w->SetWidth(s.width);
        w->SetHeight(s.height);
        QApplication::processEvents();
        EXPECT_EQ(ZoneFramesOutOfSight(*w), Findings{});
        EXPECT_EQ(MainFindings(), Findings{});
        EXPECT_FALSE(at(w->picガイド図).intersects(at(w->ActiveTabsInput)));
    }
    SCOPED_TRACE("minimum size");
    w->SetWidth(w->mobjTrackManage->TrackMinWidth());
    w->SetHeight(w->mobjTrackManage->TrackMinHeight());
    QApplication::processEvents();
    EXPECT_EQ(TextFit::CutTexts(*w), Findings{});
    EXPECT_EQ(TextFit::ScrolledSideways(*w), Findings{});
    EXPECT_FALSE(at(w->picガイド図).intersects(at(w->ActiveTabsInput)));
    for (const QWidget* frame : {w->Zone().fra下図, w->Zone().fra適用孔径}) {
        EXPECT_FALSE(at(frame).intersects(at(w->Beam().fra梁))) << TextFit::Name(frame);
        EXPECT_FALSE(at(frame).intersects(at(w->Zone().fra下図 == frame ? w->Zone().fra適用孔径 : w->Zone().fra下図)));
    }
    // Back in the strength study the pages are as narrow as before.
    StudyMode(1);
    w->SetWidth(first.width);
    w->SetHeight(first.height);
    QApplication::processEvents();
    EXPECT_EQ(w->ActiveTabsInput->width(), strengthPages);
    EXPECT_EQ(MainFindings(), Findings{});
}

// Within the screen's free area, never smaller than the designed window.
TEST_F(TextFitTest, FirstSizeKeepsToTheScreen)
{
    Open();
    const double designW = FirstSize::kDesignClientWidth + w->FrameWidth();
    const double designH = FirstSize::kDesignClientHeight + w->FrameHeight();
    const struct {
        int width, height;
    } screens[] = {{1600, 1000}, {1280, 720}, {800, 600}, {3840, 2160}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        const FirstSize::Outer size = FirstSize::For(*w, QRect(0, 0, s.width, s.height));
        const double screenW = Twips::FromPixels(s.width, w->logicalDpiX());
        const double screenH = Twips::FromPixels(s.height, w->logicalDpiY());
        EXPECT_GE(size.width, designW - 1);
        EXPECT_GE(size.height, designH - 1);
        EXPECT_LE(size.width, std::max(designW, screenW) + 1);
        EXPECT_LE(size.height, std::max(designH, screenH) + 1);
    }
    // A screen too small for the designed window keeps the designed size.
    const FirstSize::Outer small = FirstSize::For(*w, QRect(0, 0, 800, 600));
    EXPECT_NEAR(small.width, designW, 1);
    EXPECT_NEAR(small.height, designH, 1);
    // A large screen gives more than the designed window: the pages, the
    // panel and the chart are taller than the design's 10380 twips.
    const FirstSize::Outer large = FirstSize::For(*w, QRect(0, 0, 3840, 2160));
    EXPECT_GT(large.height, designH);
}

TEST_F(TextFitTest, TheMinimumSizeKeepsTheMainWindowsOwnTexts)
{
    Open();
    SampleBeam(2);
    w->SetWidth(w->mobjTrackManage->TrackMinWidth());
    w->SetHeight(w->mobjTrackManage->TrackMinHeight());
    QApplication::processEvents();
    // The pages stand beside the guide figure, not over it.
    const auto at = [this](const QWidget* c) { return QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size()); };
    EXPECT_FALSE(at(w->picガイド図).intersects(at(w->ActiveTabsInput)))
        << at(w->picガイド図).right() << " reaches under the pages at " << at(w->ActiveTabsInput).left();
    for (int32_t page : {1, 2}) {
        SCOPED_TRACE(page);
        w->ActiveTabsInput->SetSelectedTab(page);
        EXPECT_EQ(MainFindings(false), Findings{});
    }
}

TEST_F(TextFitTest, DialogsHoldTheirTexts)
{
    Open();
    SampleBeam(1);
    // A floor of 44 beams: the print dialog numbers its rows up to 44.
    for (int32_t i = 2; i <= 44; ++i) {
        GirderRecord g = w->Editor.Girder();
        g.Name = "G" + std::to_string(i);
        store().AddGirder(g, nullptr, false);
    }
    const std::string insertable = Writable() + "insert.WKR";
    ASSERT_TRUE(ProjectFiles::Write(insertable, ProjectFiles::Data({})));
    const auto command = [this](const char* name) { return [this, name] { w->ExecToolCommand(name); }; };
    const struct {
        const char* form;
        std::function<void()> open;
    } dialogs[] = {
        {"dlg設計条件", command("mnuFilePara")},
        {"dlg物件詳細設定", command("cmd物件")},
        {"dlg階詳細設定", command("cmd階")},
        {"dlgNameAllEdit", command("mnuEditNameAll")},
        {"dlg印刷", command("mnuFilePrint")},
        {"dlgバージョン", command("mnuHelpVersion")},
        {"frm利用規約", command("mnuHelpKiyaku")},
        {"dlgビルドH", [this] { w->Beam().cmdBH->click(); }},
        {"dlg挿入",
         [&] {
             fake.fileNames = {insertable};
             w->ExecToolCommand("mnuFileInsert");
         }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.form);
        EXPECT_EQ(DialogFindings(d.form, d.open), Findings{});
    }
}

// The enlarged chart, a modal window of its own.
TEST_F(TextFitTest, EnlargedChartHoldsItsTexts)
{
    Open();
    SampleBeam(1);
    EXPECT_EQ(DialogFindings("frmGraph", [this] { w->Opening().pic耐力図_Click(); }), Findings{});
}

// A message box is at least as wide as its title needs, however short its
// text.
TEST_F(TextFitTest, MessageBoxesHoldTheirTitles)
{
    Open();
    QtServices services;
    const char* texts[] = {"はい", "データが保存されていません。"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Findings found{"not shown"};
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            QApplication::processEvents();
            found = TextFit::CutTitle(*box);
            box->button(QMessageBox::Ok)->click();
        });
        services.MsgBox(text, Services::Buttons::Ok, Services::Icon::Information, modMain::kTitle);
        EXPECT_EQ(found, Findings{});
    }
}

// Service mode (Ctrl+F7) shows the kind of every beam in the list, the
// structure added for an SRC beam.
TEST_F(TextFitTest, ServiceModeListHoldsTheKinds)
{
    Open();
    PressIn(*w, Qt::Key_F7, Qt::ControlModifier);
    ASSERT_FALSE(grid().ColHidden(5));
    const struct {
        int32_t kouzou, kind;
    } beams[] = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (const auto& b : beams) {
        SCOPED_TRACE("structure " + std::to_string(b.kouzou) + " kind " + std::to_string(b.kind));
        SampleBeam(b.kouzou);
        Choose(w->Beam().cboGirType, b.kind);
        EXPECT_EQ(MainFindings(), Findings{});
    }
}

TEST_F(TextFitTest, FailedChecksListHoldsItsRemedies)
{
    Open();
    SampleBeam(1);
    // An opening too close to the beam end fails; its remedy is listed.
    SleeveRecord s = w->Editor.Sleeve();
    s.HolePos = 100;
    store().SetSleeve(s, nullptr, false);
    EditorAccess::Sleeve(w->Editor) = s;
    w->ShowCurrentItem(w->FindGirderRow(w->Editor.Girder().GirID));
    w->ExecToolCommand("mnuEditNGList");
    QApplication::processEvents();
    FormBase* list = nullptr;
    for (FormBase* f : Forms::Loaded())
        if (f->Name() == "dlgNGリスト") list = f;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TextFit::CutTexts(*list), Findings{});
    const auto* g = list->findChild<VSFlexGrid*>(QStringLiteral("grdGirList"));
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->Rows(), 1);
    // At its left edge, the beam marks in sight, and every remedy whole
    // without scrolling sideways.
    EXPECT_EQ(ListFindings(*g), Findings{});
    EXPECT_EQ(TextFit::ListSideways(*g), Findings{});
    EXPECT_EQ(TextFit::CutTitle(*list), Findings{});
    list->Unload();
}

} // namespace
