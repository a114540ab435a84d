// The print dialog: captions, options and their memory, the style frames
// of each study mode, choosing floors and beams, the order they are
// collected in, and the layout.
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "PrintDialogFixture.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/ToolBarHost.h"

namespace {

using namespace PrintDialogTest;
using PrintDialog = Fixture;

// Every text the dialog shows: its caption, frame titles, box, button and
// label texts, list items.
std::vector<std::string> ShownTexts(const dlg印刷& d)
{
    // findChildren goes down the whole widget tree and also returns hidden controls, so the texts
    // of both style frames are collected although a study mode shows just one of them.
    std::vector<std::string> out{d.Caption()};
    for (const auto* w : d.findChildren<QGroupBox*>()) out.push_back(w->title().toStdString());
    for (const auto* w : d.findChildren<QAbstractButton*>()) out.push_back(w->text().toStdString());
    for (const auto* w : d.findChildren<QLabel*>()) out.push_back(w->text().toStdString());
    for (const auto* w : d.findChildren<QComboBox*>())
        for (int i = 0; i < w->count(); ++i) out.push_back(w->itemText(i).toStdString());
    return out;
}

// Whole strings are compared, blanks included, so a button text with leading blanks is not
// satisfied by the same word used as a title.
bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(PrintDialog, ShowsTheCaptionsOfItsControls)
{
    const dlg印刷& d = Open(1);
    const std::vector<std::string> texts = ShownTexts(d);
    for (const char* caption :
         {"印刷", "印刷スタイル", "個別スタイル（耐力図形式）", "一括スタイル（選定表形式）", "ウェルコル数量表", "検討書作成",
          "断面算定表", "出力：", "すべて", "NGのみ", "集計：", "大梁・小梁合計", "大梁・小梁別", "設置可否判定表", "印刷設定",
          "カラー印刷", "ヘッダー（物件名）を印刷", "フッター（日付）を印刷", "ページ番号を印刷", "印刷開始ページ番号",
          "設計条件を印刷", "印刷対象階", "印刷対象梁", "すべて選択 ", "すべて解除 ", "閉じる", "       プレビュー",
          "        印刷", "     プリンタ設定", "      PDF出力"})
        EXPECT_TRUE(Contains(texts, caption)) << caption;
    // The popup's tools are looked up by key in the tool bar, apart from the widget texts
    // collected above.
    EXPECT_EQ(d.tbrMain->Tools("P1Select").Caption(), "選択");
    EXPECT_EQ(d.tbrMain->Tools("P1UnSelect").Caption(), "解除");
    for (const QPushButton* b : {d.cmdPreview, d.cmdPrint, d.cmdPdf, d.cmdPrintSet}) {
        // The picture is a child label named "picture", not the button's icon; the assertion comes
        // first because the pixmap is read through the pointer.
        const auto* picture = b->findChild<QLabel*>(QStringLiteral("picture"));
        ASSERT_NE(picture, nullptr) << b->objectName().toStdString();
        EXPECT_FALSE(picture->pixmap().isNull());
    }
    EXPECT_TRUE(samples.Save(d.fraButton->grab().toImage(), QStringLiteral("print-dialog-buttons.png")));
}

TEST_F(PrintDialog, WithoutItsSectionShowsTheDefaults)
{
    const dlg印刷& d = Open(1);
    for (const QCheckBox* box : {d.chkColor, d.chkHeader, d.chkFooter, d.chkPage, d.chkSekkei})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(d.txtPage->text().toStdString(), "1");
    EXPECT_TRUE(d.txtPage->isEnabled());
    EXPECT_TRUE(d.optStyle[2]->isChecked());
    // The box is ticked yet disabled: style 2, the default, does not offer the design conditions,
    // and disabling leaves the tick alone.
    EXPECT_FALSE(d.chkSekkei->isEnabled());
    EXPECT_TRUE(d.optStyle2[0]->isChecked());
    EXPECT_EQ(d.cbo数量表集計->currentText().toStdString(), "大梁・小梁合計");
    EXPECT_EQ(d.cbo選定表出力->currentText().toStdString(), "すべて");
    // The defaults the dialog reads and those of a fresh PrintSettings must agree; a change to one
    // needs the same change to the other.
    EXPECT_EQ(d.Settings, PrintSettings{});
}

// A stored choice outside its list reads its default; a truth value that
// is none reads False.
TEST_F(PrintDialog, StoredValuesOutsideTheirListsReadTheDefaults)
{
    // File and section are chosen before the writes, and the writes come before Open, where the
    // dialog reads its options.
    zQJIni& ini = app.gobjIni;
    ini.prpFileName("Welkor3.ini");
    ini.prpSecName("dlg印刷");
    ini.Write_StrValue("PrintMode", "9");
    ini.Write_StrValue("PrintMode2", "-1");
    ini.Write_StrValue("選定表出力", "5");
    ini.Write_StrValue("数量表集計", "2");
    ini.Write_StrValue("ColorPrint", "maybe");
    const dlg印刷& d = Open(1);
    EXPECT_TRUE(d.optStyle[2]->isChecked());
    EXPECT_TRUE(d.optStyle2[0]->isChecked());
    EXPECT_EQ(d.cbo選定表出力->currentIndex(), 0);
    EXPECT_EQ(d.cbo数量表集計->currentIndex(), 0);
    // "maybe" was stored and reads False, whereas the header key was never written and so keeps
    // its default, True.
    EXPECT_FALSE(d.chkColor->isChecked());
    EXPECT_TRUE(d.chkHeader->isChecked());
}

// Whatever closes the dialog writes the placement, then the ten options in
// the order they are read; the next opening shows them again.
TEST_F(PrintDialog, ClosingWritesPlacementThenTheTenOptions)
{
    // Both ways out must run the same saving code, so each closer goes through the whole sequence
    // of changing, closing, reading the file and opening again.
    const std::vector<std::pair<std::string, std::function<void(dlg印刷&)>>> closers = {
        {"閉じる", [](dlg印刷& d) { d.cmdCancel->click(); }},
        {"close box", [](dlg印刷& d) { d.close(); }},
    };
    for (const auto& [name, closeIt] : closers) {
        SCOPED_TRACE(name);
        // Without the old file the second closer starts from the defaults again and cannot pass on
        // what the first one wrote.
        QFile::remove(dir.path() + QStringLiteral("/Welkor3.ini"));
        dlg印刷& d = Open(1);
        d.chkColor->setChecked(false);
        d.chkFooter->setChecked(false);
        d.optStyle[0]->setChecked(true);
        d.cbo選定表出力->setCurrentIndex(1);
        d.txtPage->setText(QStringLiteral("12"));
        // setText moves no focus, so the validation that takes the number into the settings is
        // called by hand.
        d.txtPage_Validate();
        closeIt(d);
        ASSERT_FALSE(d.IsLoaded());

        const auto section = IniSection("dlg印刷");
        // The size is asserted first because end() - 10 would point before the start of a shorter
        // section.
        ASSERT_GE(section.size(), 10u);
        // The options are the last ten entries, compared with their order; whatever stands before
        // them is placement, where only the presence of the keys counts.
        const std::vector<std::pair<std::string, std::string>> options(section.end() - 10, section.end());
        const std::vector<std::pair<std::string, std::string>> want = {
            {"ColorPrint", "False"}, {"HeaderPrint", "True"}, {"FooterPrint", "False"}, {"PagePrint", "True"},
            {"StartPageNo", "12"},   {"SekkeiPrint", "True"}, {"PrintMode", "0"},        {"PrintMode2", "0"},
            {"選定表出力", "1"},      {"数量表集計", "0"},
        };
        EXPECT_EQ(options, want);
        std::vector<std::string> placement;
        // The sum i + 10 is compared, rather than size() - 10 computed, so the unsigned size
        // cannot wrap around.
        for (size_t i = 0; i + 10 < section.size(); ++i) placement.push_back(section[i].first);
        for (const char* key : {"Top", "Left", "Height", "Width"}) EXPECT_TRUE(Contains(placement, key)) << key;

        const dlg印刷& again = Open(1);
        EXPECT_FALSE(again.chkColor->isChecked());
        EXPECT_TRUE(again.chkHeader->isChecked());
        EXPECT_FALSE(again.chkFooter->isChecked());
        EXPECT_TRUE(again.optStyle[0]->isChecked());
        // The restored style 0 offers the design conditions, so the box is enabled here, unlike
        // with the default style.
        EXPECT_TRUE(again.chkSekkei->isEnabled());
        EXPECT_EQ(again.cbo選定表出力->currentIndex(), 1);
        EXPECT_EQ(again.txtPage->text().toStdString(), "12");
        Close();
    }
}

TEST_F(PrintDialog, StudyMode2OffersOnlyItsTwoStyles)
{
    const dlg印刷& d = Open(2);
    // isVisibleTo asks whether the control would show if the dialog did, so the answer does not
    // depend on the window being on screen yet.
    EXPECT_FALSE(d.fraStyle->isVisibleTo(&d));
    EXPECT_FALSE(d.cbo数量表集計->isVisibleTo(&d));
    EXPECT_FALSE(d.cbo選定表出力->isVisibleTo(&d));
    EXPECT_FALSE(d.chkSekkei->isVisibleTo(&d));
    EXPECT_TRUE(d.fraStyle2->isVisibleTo(&d));
    EXPECT_EQ(d.optStyle2[0]->text().toStdString(), "設置可否判定表");
    EXPECT_EQ(d.optStyle2[1]->text().toStdString(), "検討書作成");

    // Mode 1 is the reverse: its style frame and the design conditions show, and the frame of mode
    // 2 is hidden.
    const dlg印刷& one = Open(1);
    EXPECT_TRUE(one.fraStyle->isVisibleTo(&one));
    EXPECT_TRUE(one.chkSekkei->isVisibleTo(&one));
    EXPECT_FALSE(one.fraStyle2->isVisibleTo(&one));
}

// Only the two styles that print strength sheets offer the design
// conditions; the box's value is kept and saved whatever the style.
TEST_F(PrintDialog, DesignConditionsFollowTheStyle)
{
    // Indexed by style: 0 and 3 offer the design conditions, 1, 2 and 4 do not.
    const bool offered[] = {true, false, false, true, false};
    dlg印刷& d = Open(1);
    for (int i = 0; i < 5; ++i) {
        d.optStyle[static_cast<size_t>(i)]->setChecked(true);
        EXPECT_EQ(d.chkSekkei->isEnabled(), offered[i]) << "style " << i;
        // The setting follows the radio button at once, without waiting for the dialog to close.
        EXPECT_EQ(d.Settings.PrintMode, i);
    }
    // The box is cleared while style 0 has it enabled; style 1 then disables it, and the file must
    // still receive False.
    d.optStyle[0]->setChecked(true);
    d.chkSekkei->setChecked(false);
    d.optStyle[1]->setChecked(true);
    Close();
    const auto section = IniSection("dlg印刷");
    ASSERT_GE(section.size(), 10u);
    // Counted from the end of the ten options, SekkeiPrint is the fifth and PrintMode the fourth,
    // whatever number of placement entries comes before.
    EXPECT_EQ(section[section.size() - 5], std::make_pair(std::string("SekkeiPrint"), std::string("False")));
    EXPECT_EQ(section[section.size() - 4], std::make_pair(std::string("PrintMode"), std::string("1")));
}

TEST_F(PrintDialog, ClearingPageNumbersDisablesTheStartPage)
{
    dlg印刷& d = Open(1);
    d.txtPage->setText(QStringLiteral("7"));
    d.txtPage_Validate();
    d.chkPage->setChecked(false);
    EXPECT_FALSE(d.txtPage->isEnabled());
    EXPECT_FALSE(d.Settings.PagePrint);
    // Switching the page numbers off keeps the start page, so 7 is there again when they are
    // switched on.
    EXPECT_EQ(d.Settings.StartPageNo, 7);
    d.chkPage->setChecked(true);
    EXPECT_TRUE(d.txtPage->isEnabled());
    Close();
    // A start page that is no number reads 0; a stored page-number option
    // that is off leaves the box disabled at the next opening.
    zQJIni& ini = app.gobjIni;
    // This must come after Close, since closing writes all the options and would overwrite the
    // value stored here.
    ini.prpFileName("Welkor3.ini");
    ini.prpSecName("dlg印刷");
    ini.Write_Value("PagePrint", false);
    const dlg印刷& again = Open(1);
    EXPECT_FALSE(again.chkPage->isChecked());
    EXPECT_FALSE(again.txtPage->isEnabled());
}

// The start page takes digits only; an empty box becomes 0 when the focus
// leaves, as every numeric box does.
TEST_F(PrintDialog, StartPageTakesDigitsOnly)
{
    dlg印刷& d = Open(1);
    // Focus changes and typed keys need an active window, so the test waits for exposure and
    // activation before it touches the box.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_TRUE(UiEvents::MoveFocus(d.txtPage));
    d.txtPage->selectAll();
    // The letters, the minus and the point are refused one by one, leaving 1 and 2; the selected
    // "1" is replaced by the first accepted digit.
    QTest::keyClicks(d.txtPage, QStringLiteral("a1-b.2"));
    EXPECT_EQ(d.txtPage->text().toStdString(), "12");
    // The number reaches the settings when the focus leaves the box, so the focus moves on before
    // StartPageNo is read.
    ASSERT_TRUE(UiEvents::MoveFocus(d.chkColor));
    EXPECT_EQ(d.Settings.StartPageNo, 12);

    ASSERT_TRUE(UiEvents::MoveFocus(d.txtPage));
    d.txtPage->selectAll();
    QTest::keyClick(d.txtPage, Qt::Key_Backspace);
    EXPECT_TRUE(UiEvents::MoveFocus(d.chkColor));
    EXPECT_EQ(d.txtPage->text().toStdString(), "0");
    EXPECT_EQ(d.Settings.StartPageNo, 0);
}

// Entering the start-page box selects its number, by the mouse as by the
// keyboard, so that what is typed replaces it: 5 gives 5, not 51.
TEST_F(PrintDialog, StartPageSelectsItsNumberOnEntry)
{
    dlg印刷& d = Open(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    for (const bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "tab");
        d.txtPage->setText(QStringLiteral("1"));
        // The focus is put elsewhere first, so that what follows is a real entry into the box in
        // both rounds.
        ASSERT_TRUE(UiEvents::MoveFocus(d.chkColor));
        if (mouse) {
            // The click lands near the right edge, beyond the single digit, where a plain line
            // edit would only place the caret.
            QTest::mouseClick(d.txtPage, Qt::LeftButton, {}, QPoint(d.txtPage->width() - 4, d.txtPage->height() / 2));
        } else {
            // The tab case passes the reason for the focus change explicitly, as the Tab key
            // would, without depending on the tab order.
            d.chkPage->setFocus(Qt::TabFocusReason);
            d.txtPage->setFocus(Qt::TabFocusReason);
        }
        // Lets anything queued by the entry run before the selection is read.
        QApplication::processEvents();
        ASSERT_TRUE(d.txtPage->hasFocus());
        EXPECT_EQ(d.txtPage->selectedText().toStdString(), "1");
        QTest::keyClick(d.txtPage, Qt::Key_5);
        EXPECT_EQ(d.txtPage->text().toStdString(), "5");
    }
    ASSERT_TRUE(UiEvents::MoveFocus(d.chkColor));
    EXPECT_EQ(d.Settings.StartPageNo, 5);
}

TEST_F(PrintDialog, ListsFloorsInDisplayOrderWithTheirFlags)
{
    // The flag is set before opening because the ticks are filled from the store at that time.
    SetFloorFlag(floorR, 0);
    const dlg印刷& d = Open(1);
    ASSERT_EQ(d.lstFloor->count(), 3);
    const char* names[] = {"1FL", "2FL", "RFL"};
    const Qt::CheckState states[] = {Qt::Checked, Qt::Checked, Qt::Unchecked};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.lstFloor->item(i)->text().toStdString(), names[i]);
        EXPECT_EQ(d.lstFloor->item(i)->checkState(), states[i]) << names[i];
    }
    // FloorIds runs parallel to the list rows, which is how a row leads back to its floor.
    EXPECT_EQ(d.FloorIds, (std::vector<int32_t>{floor1, floor2, floorR}));
    EXPECT_EQ(d.lstFloor->currentRow(), 0);
    EXPECT_EQ(d.CurrentFloorId, floor1);
    // Row 0 is the caption row, so a listed beam has a row above 0; RowOf gives -1 for g1 because
    // the grid holds the beams of the current floor and g1 is on the second.
    EXPECT_GT(RowOf(b1), 0);
    EXPECT_GT(RowOf(b2), 0);
    EXPECT_EQ(RowOf(g1), -1);
}

TEST_F(PrintDialog, TickingAFloorStoresItsFlagOnly)
{
    dlg印刷& d = Open(1);
    // Row 2 is floorR. The flag is in the store as soon as the tick changes, with no confirming
    // step.
    d.lstFloor->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Floor(floorR).PrintFlag, 0);
    d.lstFloor->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(Floor(floorR).PrintFlag, 1);
    d.lstFloor->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Floor(floor1).PrintFlag, 0);
    EXPECT_EQ(Floor(floor2).PrintFlag, 1);
    // Print flags are stored without marking the project as modified, so choosing what to print
    // causes no question about saving.
    EXPECT_FALSE(store().GetModified());
}

TEST_F(PrintDialog, ChoosingAFloorShowsItsBeams)
{
    SetBeamFlag(b2, 0);
    dlg印刷& d = Open(1);
    const VSFlexGrid& g = *d.grdGirList;
    EXPECT_EQ(BoxOf(RowOf(b1)), VSFlexGrid::flexChecked);
    EXPECT_EQ(BoxOf(RowOf(b2)), VSFlexGrid::flexUnchecked);
    EXPECT_EQ(g.TextMatrix(RowOf(b1), 6), "B1");

    // Changing the current row is enough to refill the grid: g1 appears and b1 is gone.
    d.lstFloor->setCurrentRow(1);
    EXPECT_EQ(d.CurrentFloorId, floor2);
    ASSERT_GT(RowOf(g1), 0);
    EXPECT_EQ(RowOf(b1), -1);
    EXPECT_EQ(BoxOf(RowOf(g1)), VSFlexGrid::flexChecked);
    EXPECT_EQ(g.TextMatrix(RowOf(g1), 6), "G1");
    EXPECT_EQ(g.TextMatrix(RowOf(g1), 7), "X1Y1");
    // Seven columns stay visible; the others still hold their texts, which code can read, as the
    // beam ID in column 2 below.
    for (int32_t c = 0; c < g.Cols(); ++c) {
        const bool shown = c == 0 || c == 1 || c == 6 || c == 7 || c == 8 || c == 9 || c == 14;
        EXPECT_EQ(!g.ColHidden(c), shown) << "column " << c;
    }
    // Rows that name no beam (the second caption row, openings) are hidden.
    for (int32_t r = 1; r < g.Rows(); ++r) EXPECT_EQ(g.RowHidden(r), g.TextMatrix(r, 2).empty()) << "row " << r;
    const char* header[] = {"印刷", "梁ID", "種別", "構造", "", "梁符号", "通り", "サイズ", "材質", "RCはり成",
                            "左サイズ", "左材質", "左RCはり成", "梁長さ", "継手距離"};
    // Caption texts start at column 1, hence the c - 1; column 5 has an empty caption.
    for (int32_t c = 1; c <= 15; ++c) EXPECT_EQ(g.TextMatrix(0, c), header[c - 1]) << "column " << c;
    // Columns beyond the named ones carry their number less one: 16 shows 15 and 32 shows 31.
    EXPECT_EQ(g.TextMatrix(0, 16), "15");
    EXPECT_EQ(g.TextMatrix(0, 32), "31");
}

// Select all and clear all reach hidden rows too.
TEST_F(PrintDialog, SelectAllAndClearAllSetEveryBeam)
{
    struct Case {
        int button;
        uint8_t flag;
        int32_t box;
    };
    // Button 1 clears and button 0 selects, so index and flag run opposite ways.
    for (const Case c : {Case{1, 0, VSFlexGrid::flexUnchecked}, Case{0, 1, VSFlexGrid::flexChecked}}) {
        SCOPED_TRACE(c.button);
        // Both beams start with the opposite flag; a button that did nothing would otherwise pass.
        SetBeamFlag(b1, c.flag == 1 ? 0 : 1);
        SetBeamFlag(b2, c.flag == 1 ? 0 : 1);
        dlg印刷& d = Open(1);
        d.grdGirList->SetRowHidden(RowOf(b2), true);
        d.cmdSelect[static_cast<size_t>(c.button)]->click();
        EXPECT_EQ(Beam(b1).PrintFlag, c.flag);
        EXPECT_EQ(Beam(b2).PrintFlag, c.flag);
        EXPECT_EQ(BoxOf(RowOf(b1)), c.box);
        EXPECT_EQ(BoxOf(RowOf(b2)), c.box);
        // g1 belongs to a floor that is not current. In the clearing round this shows that the
        // buttons stop at the current floor's beams.
        EXPECT_EQ(Beam(g1).PrintFlag, 1);
        EXPECT_FALSE(store().GetModified());
        Close();
    }
}

// A click on a box stores the state the box shows afterwards.
TEST_F(PrintDialog, ClickingABoxStoresWhatItShows)
{
    dlg印刷& d = Open(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    VSFlexGrid& g = *d.grdGirList;
    const int32_t row = RowOf(b1);
    // The cell's position and size come in twips and are turned into pixels, so the click hits the
    // middle of the cell at any screen resolution.
    const auto click = [&](int32_t col) {
        const auto px = [&](int setting, bool x) {
            const double tw = zQJComProc::SafeCDbl(g.Cell(setting, row, col));
            return x ? Twips::ToPixelsX(tw, &g) : Twips::ToPixelsY(tw, &g);
        };
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                          QPoint(px(VSFlexGrid::flexcpLeft, true) + px(VSFlexGrid::flexcpWidth, true) / 2,
                                 px(VSFlexGrid::flexcpTop, false) + px(VSFlexGrid::flexcpHeight, false) / 2));
    };
    // The beam starts ticked, so three clicks run off, on, off; the stored flag is compared after
    // each, which would catch storing the state from before the click.
    for (const int32_t want : {VSFlexGrid::flexUnchecked, VSFlexGrid::flexChecked, VSFlexGrid::flexUnchecked}) {
        click(1);
        EXPECT_EQ(BoxOf(row), want);
        EXPECT_EQ(Beam(b1).PrintFlag, want == VSFlexGrid::flexChecked ? 1 : 0);
    }
    bool cancel = false;
    // Column 6 holds the beam's mark, and the handler refuses its editing by setting cancel.
    d.grdGirList_BeforeEdit(row, 6, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_FALSE(store().GetModified());
}

// The popup commands store the flags of the rows they change, so what
// prints is what the grid shows.
TEST_F(PrintDialog, PopupCommandsStoreTheBeamsFlags)
{
    const int32_t b3 = AddBeam(floor1, "B3");
    // Adding a beam may mark the project as modified; resetting here makes the later checks speak
    // of the popup commands alone.
    store().SetModified(false);
    struct Case {
        const char* tool;
        uint8_t before;
        uint8_t after;
    };
    for (const Case c : {Case{"P1Select", 0, 1}, Case{"P1UnSelect", 1, 0}}) {
        SCOPED_TRACE(c.tool);
        for (const int32_t id : {b1, b2, b3}) SetBeamFlag(id, c.before);
        dlg印刷& d = Open(1);
        // The selection below is a range of rows, so b2 and b3 must follow b1 for b1 to stay
        // outside it.
        ASSERT_LT(RowOf(b1), RowOf(b2));
        ASSERT_LT(RowOf(b2), RowOf(b3));
        d.grdGirList->Select(RowOf(b2), 1, RowOf(b3), 1);
        ASSERT_EQ(d.grdGirList->SelectedRows(), 2);
        d.tbrMain_ToolClick(c.tool);
        const int32_t box = c.after == 1 ? VSFlexGrid::flexChecked : VSFlexGrid::flexUnchecked;
        EXPECT_EQ(BoxOf(RowOf(b2)), box);
        EXPECT_EQ(BoxOf(RowOf(b3)), box);
        EXPECT_EQ(Beam(b2).PrintFlag, c.after);
        EXPECT_EQ(Beam(b3).PrintFlag, c.after);
        // b1 is not selected and keeps both its flag and its box, so the commands act on the
        // selected rows and not on the floor.
        EXPECT_EQ(Beam(b1).PrintFlag, c.before);
        EXPECT_NE(BoxOf(RowOf(b1)), box);
        EXPECT_FALSE(store().GetModified());
        Close();
    }
}

TEST_F(PrintDialog, RightButtonOpensThePopup)
{
    dlg印刷& d = Open(1);
    QMenu* popup = d.tbrMain->Menu("PopUp1");
    ASSERT_NE(popup, nullptr);
    // A non-zero second argument keeps the popup shut; the same call with 0 there opens it.
    d.grdGirList_MouseUp(2, 1, 0, 0);
    EXPECT_FALSE(popup->isVisible());
    d.grdGirList_MouseUp(2, 0, 0, 0);
    EXPECT_TRUE(popup->isVisible());
    popup->close();
}

// Choosing floors and beams leaves the project saved; saving keeps the
// choice.
TEST_F(PrintDialog, ChoiceTravelsWithTheSavedProject)
{
    dlg印刷& d = Open(1);
    d.lstFloor->item(2)->setCheckState(Qt::Unchecked);
    // Clears the beams of the current floor, b1 and b2; g1 on the second floor keeps its flag, as
    // the last check shows.
    d.cmdSelect[1]->click();
    EXPECT_FALSE(store().GetModified());
    Close();
    const std::string path = Writable() + "saved.dat";
    ASSERT_EQ(store().WriteDataFile(path, 0), 0);
    // A second store reads the file, so the flags checked below come from the disk and not from
    // memory.
    clsWELKORData back;
    back.prpExamineSys(true);
    int32_t closing = 0, version = 0, dbVersion = 0;
    ASSERT_EQ(back.ReadDataFile(closing, path, version, dbVersion), 0);
    const auto flagOf = [&](int32_t girId) {
        GirderRecord g;
        back.GetGirder(girId, g, 0);
        return g.PrintFlag;
    };
    FloorRecord r;
    back.GetFloor(floorR, r, 0);
    EXPECT_EQ(r.PrintFlag, 0);
    EXPECT_EQ(flagOf(b1), 0);
    EXPECT_EQ(flagOf(b2), 0);
    EXPECT_EQ(flagOf(g1), 1);
}

// Floors in display order, then each floor's list order; a floor that is
// not ticked gives nothing, however its beams are ticked.
TEST_F(PrintDialog, CollectsInFloorOrderThenListOrder)
{
    FloorRecord f = Floor(floor1);
    // b2 is put before b1, the reverse of the usual order, so sorting by ID instead of following
    // the floor's list would show.
    f.GirIDs = List1<int32_t>{b2, b1};
    store().SetFloor(f, false);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<int32_t> want;
    };
    const std::vector<Case> cases = {
        {"all ticked", [] {}, {b2, b1, g1, r1}},
        {"a beam unticked", [&] { SetBeamFlag(b1, 0); }, {b2, g1, r1}},
        {"a floor unticked", [&] { SetFloorFlag(floorR, 0); }, {b2, b1, g1}},
        {"all floors unticked",
         [&] {
             for (const int32_t id : {floor1, floor2, floorR}) SetFloorFlag(id, 0);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases change flags in the store they share, so each one starts with all floors and
        // beams ticked again.
        for (const int32_t id : {floor1, floor2, floorR}) SetFloorFlag(id, 1);
        for (const int32_t id : {b1, b2, g1, r1}) SetBeamFlag(id, 1);
        c.change();
        Open(1);
        EXPECT_EQ(Collected(), c.want);
        // Appended after what the list already holds.
        int32_t count = 1;
        // The list counts from 1 and already holds one entry. With everything ticked the count
        // goes from 1 to 5, and 99 stays in front.
        List1<int32_t> ids{99};
        form->CollectSelection(count, ids);
        EXPECT_EQ(count, static_cast<int32_t>(c.want.size()) + 1);
        EXPECT_EQ(ids[1], 99);
        Close();
    }
}

// The layout from the inner size, at the designed size and another one.
TEST_F(PrintDialog, LaysOutFromTheInnerSize)
{
    dlg印刷& d = Open(1);
    for (const auto& [w, h] : {std::pair{12000, 9000}, std::pair{13500, 10200}}) {
        SCOPED_TRACE(w);
        // SetWidth and SetHeight take the outer size, so the frame is added to reach the inner
        // size that the layout works from.
        d.SetWidth(w + static_cast<int32_t>(d.FrameWidth()));
        d.SetHeight(h + d.FrameHeight());
        QApplication::processEvents();
        ASSERT_EQ(d.ScaleWidth(), w);
        ASSERT_EQ(d.ScaleHeight(), h);
        struct Want {
            QWidget* control;
            int left, top, width, height;  // -1: not checked
        };
        // Positions follow from the inner size w by h in twips. At 12000 by 9000 the button frame
        // starts at 12000 - 8720 = 3280 and, being 8660 wide, ends 60 before the right edge; at
        // 13500 it starts at 4780 with the same margin.
        const Want wants[] = {
            {d.fra階高, 60, 60, 3060, h - 3600},
            {d.lstFloor, 120, 240, 2820, h - 3900},
            {d.fra梁, 3240, 60, w - 3300, h - 2300},
            {d.grdGirList, 90, 240, w - 3480, h - 3200},
            {d.fraStyle, 60, h - 3400, -1, -1},
            {d.fraStyle2, 60, h - 2100, -1, -1},
            // Five buttons with PDF output: the frame is 8660 wide.
            {d.fraButton, w - 8720, h - 1150, 8660, -1},
            {d.fraPrintSetting, 3240, h - 2100, -1, -1},
            {d.cmdSelect[1], w - 3480 - 1400, h - 3200 + 360, -1, -1},
            {d.cmdSelect[0], w - 3480 - 3000, h - 3200 + 360, -1, -1},
        };
        for (const Want& want : wants) {
            const QRect g = want.control->geometry();
            const std::string name = want.control->objectName().toStdString();
            // The expected twips go through the same conversion to pixels, so rounding cannot make
            // the two sides differ.
            EXPECT_EQ(g.x(), Twips::ToPixelsX(want.left, &d)) << name;
            EXPECT_EQ(g.y(), Twips::ToPixelsY(want.top, &d)) << name;
            if (want.width >= 0) {
                EXPECT_EQ(g.width(), Twips::ToPixelsX(want.width, &d)) << name;
            }
            if (want.height >= 0) {
                EXPECT_EQ(g.height(), Twips::ToPixelsY(want.height, &d)) << name;
            }
        }
    }
    // The designed inner size gives the sizes of the frames as given.
    d.SetWidth(12000 + static_cast<int32_t>(d.FrameWidth()));
    d.SetHeight(9000 + d.FrameHeight());
    QApplication::processEvents();
    EXPECT_EQ(d.fra階高->height(), Twips::ToPixelsY(5400, &d));
    EXPECT_EQ(d.fra梁->size(), QSize(Twips::ToPixelsX(8700, &d), Twips::ToPixelsY(6700, &d)));
    EXPECT_EQ(d.grdGirList->size(), QSize(Twips::ToPixelsX(8520, &d), Twips::ToPixelsY(5800, &d)));
    EXPECT_EQ(d.fraButton->pos(), QPoint(Twips::ToPixelsX(3280, &d), Twips::ToPixelsY(7850, &d)));
    // The buttons stay clear of the style frame on their left.
    EXPECT_GT(d.fraButton->x(), d.fraStyle->geometry().right());
    EXPECT_EQ(d.cmdSelect[1]->pos(), QPoint(Twips::ToPixelsX(7120, &d), Twips::ToPixelsY(6160, &d)));
}

// Pictures of the dialog in both study modes, for a look by eye.
TEST_F(PrintDialog, PicturesOfBothModes)
{
    for (const int32_t mode : {1, 2}) {
        dlg印刷& d = Open(mode);
        // The picture is taken only after the window is exposed, when it has its final size and
        // layout.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.lstFloor->setCurrentRow(0);
        const QImage shot = d.grab().toImage();
        EXPECT_FALSE(shot.isNull());
        // The mode is part of the name, so the second picture does not replace the first.
        EXPECT_TRUE(samples.Save(shot, QStringLiteral("print-dialog-mode%1.png").arg(mode)));
        Close();
    }
}

} // namespace
