// The preview dialog: its window and placement, the views of the preview,
// printing from it on a second engine with the printing window, and the
// entries the main window calls.
#include <QMenu>
#include <map>
#include <QTest>
#include <QToolButton>

#include "PrintDialogFixture.h"
#include "controls/zKTForm.h"
#include "platform/zQJGetSys.h"
#include "platform/print/PrintingWindow.h"
#include "print/kit/ReportFault.h"
#include "print/guide/SelectionGuide.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace PrintDialogTest;
using PreviewDialog = Fixture;

// Opens the preview of kind 1 with the given beams and runs body on it
// while it is shown; the preview is closed afterwards.
void WithPreview(Fixture& f, std::initializer_list<int32_t> beams, PrintSettings settings,
                 const std::function<void(dlgプレビュー&)>& body, uint8_t kind = 1)
{
    bool seen = false;
    Fixture::WhenShown("dlgプレビュー", [&](FormBase& form) {
        seen = true;
        auto& p = dynamic_cast<dlgプレビュー&>(form);
        body(p);
        if (p.IsLoaded()) p.Unload();
    });
    const List1<int32_t> ids(beams);
    dlgプレビュー::Preview(kind, settings, ids.Count(), ids, 0, nullptr);
    EXPECT_TRUE(seen);
    (void)f;
}

bool ShowsPaper(QWidget* view)
{
    const QImage shot = view->grab().toImage();
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            if (shot.pixelColor(x, y) == Qt::white) return true;
    return false;
}

TEST_F(PreviewDialog, WindowLayoutAndPlacement)
{
    int32_t savedWidth = 0, savedHeight = 0;
    WithPreview(*this, {g1}, {}, [&](dlgプレビュー& p) {
        EXPECT_EQ(p.Caption(), "印刷プレビュー");
        EXPECT_EQ(p.windowModality(), Qt::ApplicationModal);
        for (const auto& [w, h] : {std::pair{12000, 9000}, std::pair{10500, 7800}}) {
            p.SetWidth(w + static_cast<int32_t>(p.FrameWidth()));
            p.SetHeight(h + p.FrameHeight());
            QApplication::processEvents();
            ASSERT_EQ(p.ScaleWidth(), w);
            EXPECT_EQ(p.VSPrinter1->geometry(),
                      QRect(Twips::ToPixelsX(60, &p), Twips::ToPixelsY(60, &p), Twips::ToPixelsX(w - 210, &p),
                            Twips::ToPixelsY(h - 570, &p)));
            EXPECT_TRUE(p.cmdPrint->isVisibleTo(&p));
            EXPECT_GE(p.Panel1->geometry().top(), p.VSPrinter1->geometry().bottom());
        }
        p.SetWidth(11000 + static_cast<int32_t>(p.FrameWidth()));
        p.SetHeight(8000 + p.FrameHeight());
        QApplication::processEvents();
        savedWidth = p.Width();
        savedHeight = p.Height();
    });
    const auto section = IniSection("dlgプレビュー");
    const std::map<std::string, std::string> keys(section.begin(), section.end());
    ASSERT_TRUE(keys.count("Width"));
    ASSERT_TRUE(keys.count("Height"));
    EXPECT_EQ(keys.at("Width"), NumText::FromDouble(savedWidth));
    EXPECT_EQ(keys.at("Height"), NumText::FromDouble(savedHeight));

    // The saved size comes back at the next opening, before the report is drawn.
    WithPreview(*this, {g1}, {}, [&](dlgプレビュー& p) {
        EXPECT_EQ(p.Width(), savedWidth);
        EXPECT_EQ(p.Height(), savedHeight);
    });
}

// Without a kept placement the dialog opens over nine tenths of the work
// area, centred, and the whole first page stands inside the view.
TEST_F(PreviewDialog, FirstOpeningShowsAWholePageLarge)
{
    ASSERT_TRUE(IniSection("dlgプレビュー").empty());
    float left = 0, right = 0, top = 0, bottom = 0;
    FormBase::Sys().GetScreenWorkArea(left, right, top, bottom);
    WithPreview(*this, {g1}, {}, [&](dlgプレビュー& p) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
        EXPECT_NEAR(p.Width(), 0.9 * (right - left), 15);
        EXPECT_NEAR(p.Height(), 0.9 * (bottom - top), 15);
        VSPrinter& vs = *p.VSPrinter1;
        EXPECT_EQ(vs.Zoom(), VSPrinter::ZoomMode::WholePage);
        const auto tiles = vs.Tiles();
        ASSERT_FALSE(tiles.empty());
        const QRectF view = QRectF(vs.PageViewWidget()->rect());
        EXPECT_TRUE(view.contains(tiles[0].Rect)) << "the whole page";
        EXPECT_GT(tiles[0].Rect.height(), 0.5 * vs.PageViewWidget()->height());
    });
}

// The zoom menu offers the four views; each shows the document.
TEST_F(PreviewDialog, EveryViewShowsTheDocument)
{
    RecordingReport(3);
    WithPreview(
        *this, {b1, b2, g1}, {},
        [&](dlgプレビュー& p) {
            VSPrinter& vs = *p.VSPrinter1;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
            ASSERT_EQ(vs.PageCount(), 3);
            const QList<QAction*> actions = vs.ZoomMenu()->actions();
            ASSERT_GE(actions.size(), 4);
            const char* texts[] = {"ﾍﾟｰｼﾞ全体(&P)", "ﾍﾟｰｼﾞ幅(&W)", "2ﾍﾟｰｼﾞ(&T)", "ｻﾑﾈｲﾙ(&N)"};
            const VSPrinter::ZoomMode modes[] = {VSPrinter::ZoomMode::WholePage, VSPrinter::ZoomMode::PageWidth,
                                                 VSPrinter::ZoomMode::TwoPages, VSPrinter::ZoomMode::Thumbnails};
            const size_t tiles[] = {1, 1, 2, 3};
            EXPECT_EQ(vs.Texts().ZoomMenu, "ﾍﾟｰｼﾞ全体(&P)|ﾍﾟｰｼﾞ幅(&W)|2ﾍﾟｰｼﾞ(&T)|ｻﾑﾈｲﾙ(&N)");
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(texts[i]);
                EXPECT_EQ(actions[i]->text().toStdString(), texts[i]);
                actions[i]->trigger();
                EXPECT_EQ(vs.Zoom(), modes[i]);
                const auto shown = vs.Tiles();
                ASSERT_EQ(shown.size(), tiles[i]);
                for (size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k].Page, static_cast<int>(k) + 1);
                EXPECT_TRUE(ShowsPaper(vs.PageViewWidget()));
                if (i >= 2) {
                    EXPECT_TRUE(samples.Save(p.grab().toImage(), QStringLiteral("preview-view-%1.png").arg(i)));
                }
            }
            // Two pages side by side, each whole in the view.
            vs.Zoom(VSPrinter::ZoomMode::TwoPages);
            const auto two = vs.Tiles();
            EXPECT_LT(two[0].Rect.right(), two[1].Rect.left());
            EXPECT_EQ(two[0].Rect.top(), two[1].Rect.top());
            // A click on a thumbnail shows that page whole.
            vs.Zoom(VSPrinter::ZoomMode::Thumbnails);
            const QPointF third = vs.Tiles()[2].Rect.center();
            QTest::mouseClick(vs.PageViewWidget(), Qt::LeftButton, {}, third.toPoint());
            EXPECT_EQ(vs.PreviewPage(), 3);
            EXPECT_EQ(vs.Zoom(), VSPrinter::ZoomMode::WholePage);
            EXPECT_EQ(vs.Tiles().size(), 1u);
            EXPECT_EQ(vs.Tiles()[0].Page, 3);
        },
        3);
}

// The print button composes the kept report anew on the second engine:
// numbered from the start page again, equal to the pages shown; a second
// print gives the same document again.
TEST_F(PreviewDialog, PrintComposesAnewOnTheSecondEngine)
{
    PrintSettings settings;
    settings.StartPageNo = 5;
    const QString second = dir.path() + QStringLiteral("/second.pdf");
    WithPreview(*this, {g1, b1}, settings, [&](dlgプレビュー& p) {
        const std::vector<std::string> shown = PageTexts(*p.VSPrinter1);
        ASSERT_FALSE(shown.empty());
        EXPECT_NE(shown[0].find("-5-"), std::string::npos);
        p.cmdPrint->click();
        ASSERT_NE(p.VSPrinter2, nullptr);
        EXPECT_NE(p.VSPrinter2.get(), p.VSPrinter1);
        EXPECT_EQ(PageTexts(*p.VSPrinter2), shown);
        EXPECT_EQ(PdfPageCount(PdfPath()), p.VSPrinter1->PageCount());

        modPrint::ProgramPrinter().setOutputFileName(second);
        p.cmdPrint_Click();
        EXPECT_EQ(PageTexts(*p.VSPrinter2), shown);
        EXPECT_TRUE(p.isVisible());
    });
    EXPECT_EQ(RunTool("pdftotext", {second, "-"}), RunTool("pdftotext", {PdfPath(), "-"}));
    EXPECT_EQ(PdfPageCount(second), PdfPageCount(PdfPath()));
    EXPECT_NE(RunTool("pdftotext", {second, "-"}).find("-5-"), std::string::npos);
    EXPECT_TRUE(fake.messages.empty());
}

// While printing, the printing window names the printer and the page in
// hand; its cancel button stops the job after that page.
TEST_F(PreviewDialog, PrintingWindowShowsThePagesAndCancels)
{
    RecordingReport(3);
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        QFile::remove(PdfPath());
        std::vector<std::string> pages;
        std::string caption, device, button;
        QImage picture;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* window = dynamic_cast<PrintingWindow*>(w);
                if (!window || !window->isVisible()) continue;
                const std::string page = window->PageLine()->text().toStdString();
                if (!pages.empty() && pages.back() == page) return;
                pages.push_back(page);
                caption = window->windowTitle().toStdString();
                device = window->DeviceLine()->text().toStdString();
                button = window->CancelButton()->text().toStdString();
                if (picture.isNull()) picture = window->grab().toImage();
                if (cancel) window->CancelButton()->click();
            }
        });
        WithPreview(
            *this, {b1, b2, g1}, {},
            [&](dlgプレビュー& p) {
                watch.start();
                p.cmdPrint_Click();
                watch.stop();
                EXPECT_EQ(p.VSPrinter2->PrintedPages(), cancel ? 1 : 3);
                EXPECT_EQ(p.VSPrinter2->PrintStopped(), cancel);
            },
            3);
        EXPECT_EQ(caption, "印刷中....");
        EXPECT_EQ(button, "ｷｬﾝｾﾙ");
        EXPECT_EQ(device.rfind("出力先 ", 0), 0u) << device;
        EXPECT_NE(device.find("( " + PdfPath().toStdString() + " )"), std::string::npos) << device;
        const std::vector<std::string> want =
            cancel ? std::vector<std::string>{"1 ﾍﾟｰｼﾞ目を印刷中"}
                   : std::vector<std::string>{"1 ﾍﾟｰｼﾞ目を印刷中", "2 ﾍﾟｰｼﾞ目を印刷中", "3 ﾍﾟｰｼﾞ目を印刷中"};
        EXPECT_EQ(pages, want);
        EXPECT_EQ(PdfPageCount(PdfPath()), cancel ? 1 : 3);
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_TRUE(samples.Save(picture, QStringLiteral("printing-window.png")));
    }
}

// The selection guide receives the project header bearing the name of the
// beam's own floor, built afresh for the print.
TEST_F(PreviewDialog, SelectionGuideGetsTheFloorOfItsBeam)
{
    std::vector<FloorRecord> headers;
    std::vector<std::pair<int32_t, int32_t>> items;
    kit.Reports.SetGuide([&](const clsWELKORData&, VSPrinter& vs, const FloorRecord& header, const GirderRecord& g,
                             const SleeveRecord& s, const CalcResult&) {
        headers.push_back(header);
        items.emplace_back(g.GirID, s.SlvID);
        vs.StartDoc();
        vs.Paragraph(header.FloorName);
        vs.EndDoc();
    });
    const GirderRecord beam = Beam(b1);
    SleeveRecord opening;
    opening.SlvID = 77;
    CalcResult result;
    bool seen = false;
    WhenShown("dlgプレビュー", [&](FormBase& f) {
        seen = true;
        auto& p = dynamic_cast<dlgプレビュー&>(f);
        EXPECT_EQ(p.Kind, 6);
        EXPECT_EQ(p.VSPrinter1->PageCount(), 1);
        FloorRecord renamed = Floor(floor1);
        renamed.FloorName = "1階";
        store().SetFloor(renamed, false);
        p.cmdPrint_Click();
        p.Unload();
    });
    dlgプレビュー::PreviewSelectionGuide(result, beam, opening, nullptr);
    ASSERT_TRUE(seen);
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].FloorName, "1FL");
    EXPECT_EQ(headers[0].FloorID, floor2);  // the project header record
    EXPECT_EQ(headers[0].Bukken, "テスト物件");
    EXPECT_EQ(headers[1].FloorName, "1階");
    EXPECT_EQ(items[0], std::make_pair(b1, 77));
    EXPECT_EQ(PdfPageCount(PdfPath()), 1);
    EXPECT_TRUE(fake.busy.size() >= 2 && !fake.busy.back());
}

// The program's own guide through the preview entry: the beam's floor in
// its heading, no message.
TEST_F(PreviewDialog, SelectionGuideOfTheProgram)
{
    GirderRecord beam = Beam(b1);
    ASSERT_TRUE(modMain::ResolveGirderSection(beam));
    SleeveRecord opening;
    opening.SlvID = 77;  // not on the beam: no label
    CalcResult result;
    result.Ring.Mark = "150J";
    result.Ring.RingType = 1;
    result.D = 400;
    bool seen = false;
    WhenShown("dlgプレビュー", [&](FormBase& f) {
        seen = true;
        auto& p = dynamic_cast<dlgプレビュー&>(f);
        EXPECT_EQ(p.VSPrinter1->PageCount(), 4);
        EXPECT_TRUE(p.VSPrinter1->DocFinished());
        EXPECT_NE(PrintTest::Find(PrintTest::Texts(*p.VSPrinter1, 1), "１．設計仕様 ｜1FL｜" + beam.Tori), nullptr);
        p.Unload();
    });
    dlgプレビュー::PreviewSelectionGuide(result, beam, opening, nullptr);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(fake.messages.empty());
}

// The guide's preview writes a PDF as the print dialog does: the name
// offered after the project and the report, the file asked for before
// anything is composed, an existing one replaced only when the user says
// so; the printer is not used.
TEST_F(PreviewDialog, SelectionGuideWritesAPdf)
{
    int composed = 0;
    kit.Reports.SetGuide([&](const clsWELKORData&, VSPrinter& vs, const FloorRecord& header, const GirderRecord&,
                             const SleeveRecord&, const CalcResult&) {
        ++composed;
        vs.StartDoc();
        vs.Paragraph("guide " + header.FloorName);
        vs.EndDoc();
    });
    const std::string folder = (dir.path() + QStringLiteral("/")).toStdString();
    app.gstrProjectFile = folder + "案件.WKR";
    const QString chosen = dir.path() + QStringLiteral("/要領");
    const QString written = chosen + QStringLiteral(".pdf");
    bool seen = false;
    WhenShown("dlgプレビュー", [&](FormBase& f) {
        seen = true;
        auto& p = dynamic_cast<dlgプレビュー&>(f);
        const auto* picture = p.cmdPdf->findChild<QLabel*>(QStringLiteral("picture"));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull());
        EXPECT_TRUE(p.cmdPdf->isVisibleTo(&p));
        EXPECT_FALSE(p.cmdPdf->geometry().intersects(p.cmdPrint->geometry()));
        EXPECT_TRUE(samples.Save(p.Panel1->grab().toImage(), QStringLiteral("preview-buttons.png")));
        const int before = composed;
        fake.fileNames = {std::nullopt};  // cancelled: nothing composed
        p.cmdPdf->click();
        EXPECT_EQ(composed, before);
        fake.fileNames = {chosen.toStdString()};
        p.cmdPdf->click();
        EXPECT_EQ(composed, before + 1);
        EXPECT_EQ(PdfPageCount(written), 1);
        fake.answers = {Services::Answer::No};  // the file is there now: kept
        fake.fileNames = {written.toStdString()};
        p.cmdPdf->click();
        EXPECT_EQ(composed, before + 1);
        p.Unload();
    });
    dlgプレビュー::PreviewSelectionGuide(CalcResult{}, Beam(b1), SleeveRecord{}, nullptr);
    ASSERT_TRUE(seen);
    ASSERT_EQ(fake.fileDialogs.size(), 3u);
    EXPECT_EQ(fake.fileDialogs[0].text, folder + "テスト物件_選定要領.pdf");
    EXPECT_EQ(fake.fileDialogs[0].title, "PDFファイルに出力");
    EXPECT_NE(RunTool("pdftotext", {written, "-"}).find("guide 1FL"), std::string::npos);
    EXPECT_NE(RunTool("pdfinfo", {written}).find("選定要領 - テスト物件\n"), std::string::npos);  // the title
    EXPECT_STRICT_PDF(written);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "要領.pdf は既にあります。\n上書きしますか？");
    EXPECT_FALSE(QFile::exists(PdfPath()));
}

// A guide that cannot be composed is told; the preview shows what it drew.
TEST_F(PreviewDialog, FailedSelectionGuideIsTold)
{
    kit.Reports.SetGuide([](const clsWELKORData& store, VSPrinter& vs, const FloorRecord& header,
                            const GirderRecord& g, const SleeveRecord& s, const CalcResult& r) {
        const auto refuse = [](std::string_view key, int32_t, int32_t) {
            throw modPrint::ReportFault("図「" + std::string(key) + "」がありません。");
        };
        if (!modPrint::PrintSelectionGuide(store, vs, header, g, s, r, refuse))
            throw modPrint::ReportFault(modPrint::kGuideFailed);
    });
    GirderRecord beam = Beam(g1);
    ASSERT_TRUE(modMain::ResolveGirderSection(beam));
    CalcResult result;
    result.Ring.RingType = 1;
    int pages = -1;
    WhenShown("dlgプレビュー", [&](FormBase& f) {
        auto& p = dynamic_cast<dlgプレビュー&>(f);
        pages = p.VSPrinter1->DocFinished() ? p.VSPrinter1->PageCount() : -2;
        p.cmdPrint_Click();  // told again; nothing goes to the printer
        p.Unload();
    });
    EXPECT_NO_THROW(dlgプレビュー::PreviewSelectionGuide(result, beam, SleeveRecord{}, nullptr));
    EXPECT_EQ(pages, 1);
    ASSERT_EQ(fake.messages.size(), 2u);
    for (const auto& m : fake.messages) {
        EXPECT_EQ(m.text, "選定要領を作成できませんでした。");
        EXPECT_EQ(m.title, "ウェルコルⅡ工法検討システム4");
    }
    EXPECT_EQ(PdfPageCount(PdfPath()), -1);
}

// The entries the main window calls: the range table of one beam.
TEST_F(PreviewDialog, RangeTableEntryRendersKind5)
{
    RecordingReport(5);
    PrintSettings settings;
    settings.StartPageNo = 3;
    const List1<int32_t> one{g1};
    bool seen = false;
    WhenShown("dlgプレビュー", [&](FormBase& f) {
        seen = true;
        EXPECT_EQ(dynamic_cast<dlgプレビュー&>(f).Kind, 5);
        f.Unload();
    });
    dlgプレビュー::PreviewRangeTable(settings, 1, one, nullptr);
    ASSERT_TRUE(seen);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].ids, std::vector<int32_t>{g1});
    EXPECT_FALSE(calls[0].inBatch);
    EXPECT_EQ(calls[0].settings.StartPageNo, 3);
}

// A picture of the preview with a strength sheet, for a look by eye.
TEST_F(PreviewDialog, PictureOfAStrengthSheet)
{
    WithPreview(*this, {g1}, {}, [&](dlgプレビュー& p) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
        ASSERT_EQ(p.VSPrinter1->PageCount(), 1);
        EXPECT_TRUE(samples.Save(p.grab().toImage(), QStringLiteral("preview-strength-sheet.png")));
        p.VSPrinter1->Zoom(VSPrinter::ZoomMode::PageWidth);
        EXPECT_TRUE(samples.Save(p.grab().toImage(), QStringLiteral("preview-strength-sheet-width.png")));
    });
}

} // namespace
