// The finished document written to PDF and read back with poppler-utils,
// and the preview grabbed offscreen. WELKOR_KEEP_SAMPLES names a folder
// where the sample PDF and pictures are kept for a person to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "PrintTestSupport.h"
#include "common/NumText.h"
#include "platform/print/PrinterOut.h"
#include "platform/print/PrintingWindow.h"
#include "support/KeptFolder.h"
#include "support/PdfPages.h"
#include "tests/support/StrictPdf.h"

namespace {

using PdfPages::RunTool;

bool Contains(const std::string& haystack, const std::string& needle)
{
    return haystack.find(needle) != std::string::npos;
}

// Called by BuildSample, which places the picture without a size. The engine then takes 96 pixels
// an inch, 15 twips a pixel, so 120 by 60 pixels cover 1800 by 900 twips.
QImage SamplePicture()
{
    QImage img(120, 60, QImage::Format_RGB32);
    QPainter p(&img);
    // A new QImage holds undefined pixels, so the whole area is filled before anything is drawn on
    // it.
    p.fillRect(img.rect(), QColor(0xE0, 0xF0, 0xFF));
    p.setPen(QPen(Qt::darkBlue, 3));
    p.drawLine(0, 59, 119, 0);
    // The 3 pixel pen reaches one pixel to either side of its line: edges at 1 and 118 across, 1
    // and 58 down, just touch the picture's border without being cut.
    p.drawRect(1, 1, 117, 57);
    return img;
}

// A page with something of every kind, then a landscape page.
void BuildSample(VSPrinter& vs)
{
    // Set again at the start because the sample ends in landscape and some tests build it twice on
    // one engine; the second first page would otherwise open turned.
    vs.Orientation(0);
    vs.StartDoc();
    vs.HeaderFont().Name = "ＭＳ 明朝";
    vs.HeaderFont().Size = 10;
    vs.MarginLeft(1080);
    vs.MarginRight(1080);
    vs.MarginTop(800);
    vs.MarginBottom(1080);
    vs.Header("ウェルコルⅡ工法 選定表|テスト物件|");
    // A page takes the header and footer in effect when it closes. This footer has to last until
    // NewPage below; the header is never replaced, so page 2 shows it too.
    vs.Footer("|-1-|2024/04/01\r\n設計者にて使用可否をご確認下さい");

    // The filled square from 1 to 2 inches.
    vs.PenStyle(5);
    // With no outline the fill alone makes the edges, which the pixel test relies on: 1440 to 2880
    // twips is pixel 72 up to 144 at 72 dots an inch.
    vs.BrushStyle(0);
    vs.BrushColor(0);
    vs.DrawRectangle(1440, 1440, 2880, 2880);
    // Pen style 5 draws no line at all, so the lines further down need the pen back.
    vs.PenStyle(0);

    struct Line {
        const char* font;
        bool italic;
        const char* text;
    };
    const Line lines[] = {
        {"ＭＳ 明朝", false, "明朝：梁端から孔中心までの寸法【mm】 Lh≧0.4・Drc"},
        {"ＭＳ ゴシック", false, "ゴシック：ウェルコルⅡ工法 設置可否範囲表"},
        {"ＭＳ Ｐゴシック", false, "Ｐゴシック：印刷プレビュー ﾍﾟｰｼﾞ全体"},
        {"Times New Roman", true, "Latin Mdl Qdl"},
    };
    vs.FontSize(10.5);
    vs.CurrentY(3200);
    for (const Line& l : lines) {
        vs.FontName(l.font);
        vs.FontItalic(l.italic);
        // Text leaves the cursor at the end of what it wrote, so x is set anew for each line.
        vs.CurrentX(3600);
        vs.Text(l.text);
        // Text does not move the cursor down. The steps give y 3200, 3500, 3800 and 4100, and
        // TextStandsWhereItWasPut counts on the last for "Latin".
        vs.CurrentY(vs.CurrentY() + 300);
    }
    vs.FontName("ＭＳ 明朝");
    vs.FontItalic(false);
    vs.FontSize(10);
    vs.CurrentX(10000);
    vs.CurrentY(1440);
    // With 8 the text ends at the cursor instead of starting there, so "END" stops at x 10000
    // whatever its width. The 6 after it restores the usual way for the texts that follow.
    vs.TextAlign(8);
    vs.Text("END");
    vs.TextAlign(6);

    // A table with spans, colours and bold cells.
    vs.CurrentY(4800);
    vs.FontSize(8);
    vs.StartTable();
    vs.TableBorder(7);
    vs.AddTable("1400|1500|1500|1500|1500", "", "");
    vs.TableCell(VSPrinter::CellRows) = 5;
    vs.TableCell(VSPrinter::CellRowHeight, 1, 0, 5) = 300;
    vs.TableCell(VSPrinter::CellAlign) = 7;
    const char* heads[] = {"No", "階名", "梁符号", "判定", "その他"};
    for (int c = 1; c <= 5; ++c) vs.TableCell(VSPrinter::CellText, 1, c) = heads[c - 1];
    // The numbers are first row, first column, last row, last column: 1, 1, 1, 5 is the whole
    // heading row. The row height above gives 1, 0, 5 for rows 1 to 5.
    vs.TableCell(VSPrinter::CellFontBold, 1, 1, 1, 5) = 1;
    vs.TableCell(VSPrinter::CellBackColor, 1, 1, 1, 5) = 0xC0FFC0;
    vs.TableCell(VSPrinter::CellText, 2, 1) = "1";
    vs.TableCell(VSPrinter::CellText, 2, 2) = "2F";
    // The cell reaches down over row 3, whose second column is therefore given no text. The column
    // span in row 4 covers columns 1 to 3 in the same way.
    vs.TableCell(VSPrinter::CellRowSpan, 2, 2) = 2;
    vs.TableCell(VSPrinter::CellText, 2, 3) = "G1";
    vs.TableCell(VSPrinter::CellText, 2, 4) = "NG";
    vs.TableCell(VSPrinter::CellForeColor, 2, 4) = 255;
    vs.TableCell(VSPrinter::CellText, 4, 1) = "設計者にて確認";
    vs.TableCell(VSPrinter::CellColSpan, 4, 1) = 3;
    vs.TableCell(VSPrinter::CellAlign, 4, 1) = 6;
    vs.TableCell(VSPrinter::CellText, 5, 5) = "２行\r\n表示";
    vs.TableCell(VSPrinter::CellAlign, 5, 5) = 8;
    // Two lines of 8 pt take 2 * 160 = 320 twips, more than the 300 of the other rows. At these
    // heights the table is 4 * 300 + 500 = 1700 twips high and ends at 6500, clear of the line at
    // 7400.
    vs.TableCell(VSPrinter::CellRowHeight, 5) = 500;
    vs.TableCell(VSPrinter::CellRuleBelow, 1) = 15;
    // std::nullopt leaves the row open, so that the 1 after it is read as the column.
    vs.TableCell(VSPrinter::CellRuleRight, std::nullopt, 1) = 15;
    vs.EndTable();

    // Lines, circle, polygon, picture, turned text.
    vs.FontSize(10);
    vs.PenWidth(6);
    vs.PenColor(0);
    vs.DrawLine(1080, 7400, 10826, 7400);
    vs.PenWidth(1);
    // Red is the low byte and blue the high one: 0xFFFF00 is cyan, 0xFF0000 below is blue and 0xFF
    // is red.
    vs.PenColor(0xFFFF00);
    vs.DrawLine(1080, 7600, 10826, 7600);
    vs.PenColor(0xFF00);
    vs.BrushColor(0xFF00);
    vs.BrushStyle(0);
    vs.DrawCircle(2500, 9000, 600);
    vs.PenColor(0xFF0000);
    vs.BrushColor(0xFF0000);
    vs.Polygon("4000,8400,5400,8400,5400,9600,4000,9600");
    vs.PenColor(0xFF);
    vs.BrushStyle(1);
    vs.PenWidth(6);
    vs.DrawRectangle(6000, 8400, 7400, 9600);
    vs.DrawPicture(SamplePicture(), 8000, 8400);
    // Angles are in tenths of a degree, 900 for 90 degrees, and stay in effect until changed;
    // hence the 0 before the paragraph below.
    vs.TextAngle(900);
    vs.CurrentX(2000);
    vs.CurrentY(13000);
    vs.Text("縦書き90度");
    vs.TextAngle(300);
    vs.CurrentX(4000);
    vs.CurrentY(13000);
    vs.Text("30度の文字");
    vs.TextAngle(0);
    vs.TextColor(0xFF);
    vs.CurrentX(0);
    vs.CurrentY(10400);
    vs.Paragraph("幅厚比(h/tw≦95)が適用範囲を超えています。");
    vs.TextColor(0);

    // Page 1 already has content, so it stays upright and only pages opened from here on are
    // turned. This must come before NewPage to reach page 2.
    vs.Orientation(1);
    vs.NewPage();
    // Set only after NewPage has closed page 1; any earlier and page 1 would carry "-2-".
    vs.Footer("|-2-|2024/04/01");
    vs.CurrentY(2000);
    vs.Paragraph("横向きのページ");
    vs.EndDoc();
}

class PrintPdf : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so missing fonts show up as
        // this one failure and not as a row of wrong positions.
        ASSERT_TRUE(PrintTest::FontsInstalled());
        const QString keep = KeptFolder();
        folder_ = keep.isEmpty() ? tmp_.path() : keep;
        QDir().mkpath(folder_);
        pdf_ = folder_ + "/sample.pdf";
        BuildSample(vs);
        ASSERT_TRUE(vs.ExportPdf(pdf_.toStdString()));
        EXPECT_STRICT_PDF(pdf_);
    }
    // Renders one page and returns the picture's path. pdftoppm adds the page number to the base
    // name itself, padded to the digits of the page count, so "-1.png" holds for a document of
    // fewer than ten pages.
    QString PagePicture(int page, int dpi) const
    {
        const QString base = folder_ + QStringLiteral("/sample-%1dpi").arg(dpi);
        RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page), "-png",
                         pdf_, base});
        return base + QStringLiteral("-%1.png").arg(page);
    }

    QTemporaryDir tmp_;
    QString folder_, pdf_;
    VSPrinter vs;
};

TEST_F(PrintPdf, PagesAreA4InTheirOrientation)
{
    // pdfinfo gives a size for each page only when asked for a range; the runs of blanks in the
    // expected texts are its own column padding.
    const std::string info = RunTool("pdfinfo", {"-f", "1", "-l", "2", pdf_});
    EXPECT_TRUE(Contains(info, "Pages:           2")) << info;
    EXPECT_TRUE(Contains(info, "Page    1 size:  595 x 842 pts (A4)")) << info;
    EXPECT_TRUE(Contains(info, "Page    2 size:  842 x 595 pts (A4)")) << info;
}

TEST_F(PrintPdf, TextsComeBackOnTheirPages)
{
    const std::string p1 = RunTool("pdftotext", {"-f", "1", "-l", "1", "-enc", "UTF-8", pdf_, "-"});
    const std::string p2 = RunTool("pdftotext", {"-f", "2", "-l", "2", "-enc", "UTF-8", pdf_, "-"});
    for (const char* t : {"ウェルコルⅡ工法 選定表", "テスト物件", "-1-", "設計者にて使用可否をご確認下さい",
                          "梁端から孔中心までの寸法【mm】", "ゴシック：ウェルコルⅡ工法", "印刷プレビュー", "Latin",
                          "梁符号", "設計者にて確認", "幅厚比(h/tw≦95)が適用範囲を超えています。"})
        EXPECT_TRUE(Contains(p1, t)) << t;
    for (const char* t : {"ウェルコルⅡ工法 選定表", "-2-", "横向きのページ"}) EXPECT_TRUE(Contains(p2, t)) << t;
    EXPECT_FALSE(Contains(p2, "-1-"));
    EXPECT_FALSE(Contains(p2, "設計者にて使用可否"));
}

TEST_F(PrintPdf, TextStandsWhereItWasPut)
{
    // "Latin" at x 3600 twips = 180 pt, its line's top at 3200 + 3 * 300 twips = 205 pt.
    const std::string box = RunTool("pdftotext", {"-f", "1", "-l", "1", "-bbox", pdf_, "-"});
    // With -bbox each word is an element with its box in points as attributes. The search finds
    // the word's text, then goes back to the start of its tag to read xMin and yMin from there.
    const size_t at = box.find(">Latin<");
    ASSERT_NE(at, std::string::npos) << box;
    const size_t tag = box.rfind("<word", at);
    const auto attr = [&](const char* name) {
        const size_t p = box.find(std::string(name) + "=\"", tag);
        // Skips the name, the equals sign and the opening quote: for xMin that is 4 + 2
        // characters, which lands on the first digit.
        return NumText::ParseLeading(box.substr(p + std::string(name).size() + 2));
    };
    EXPECT_NEAR(attr("xMin"), 180.0, 1.0);
    EXPECT_NEAR(attr("yMin"), 205.0, 2.0);
}

TEST_F(PrintPdf, SubstitutedFontsAreEmbedded)
{
    const std::string fonts = RunTool("pdffonts", {pdf_});
    // An embedded subset has a tag before its name, so the family is searched for anywhere.
    // "IPAGothic" is not part of "IPAPGothic", so neither can be found in place of the other.
    for (const char* family : {"IPAMincho", "IPAGothic", "IPAPGothic", "LiberationSerif-Italic"}) {
        const size_t at = fonts.find(family);
        ASSERT_NE(at, std::string::npos) << family << "\n" << fonts;
        const std::string line = fonts.substr(at, fonts.find('\n', at) - at);
        EXPECT_TRUE(Contains(line, " yes ")) << line;
    }
}

TEST_F(PrintPdf, TheSquareAndTheRightAlignedTextLandOnTheirPixels)
{
    // 72 dots an inch: 1 inch = 72 pixels.
    const QImage page = QImage(PagePicture(1, 72)).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(page.isNull());
    const auto grey = [&](int x, int y) { return qGray(page.pixel(x, y)); };
    // Each value serves as x on row 108 and as y on column 108, the middle of the square. 72 and
    // 143 are its first and last pixels; 70 and 145 leave room for a softened edge.
    for (int v : {72, 100, 143}) {
        EXPECT_LT(grey(v, 108), 60) << v;
        EXPECT_LT(grey(108, v), 60) << v;
    }
    for (int v : {70, 145}) {
        EXPECT_GT(grey(v, 108), 200) << v;
        EXPECT_GT(grey(108, v), 200) << v;
    }

    // "END" ends at x 10000 twips = 500 pixels, its line at y 72 to 82.
    int rightmost = -1;
    for (int y = 72; y < 83; ++y)
        for (int x = 400; x < 560; ++x)
            if (grey(x, y) < 128) rightmost = std::max(rightmost, x);
    // The last glyph may have blank space at its side, so the ink can stop a little short of 500.
    // If nothing dark is found, the -1 fails here.
    EXPECT_GE(rightmost, 495);
    EXPECT_LE(rightmost, 500);
}

TEST_F(PrintPdf, PreviewShowsThePagesOffscreen)
{
    vs.resize(620, 860);
    vs.Zoom(VSPrinter::ZoomMode::WholePage);
    EXPECT_EQ(vs.PreviewPage(), 1);
    const QImage shot = vs.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    if (!KeptFolder().isEmpty()) {
        shot.save(folder_ + "/preview-page1.png");
        PagePicture(1, 100);
        PagePicture(2, 100);
    }
    // The filled square shows dark on the white sheet.
    int dark = 0, white = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const int g = qGray(shot.pixel(x, y));
            dark += g < 40;
            white += g > 250;
        }
    EXPECT_GT(white, shot.width() * shot.height() / 4);
    EXPECT_GT(dark, 100);

    // Page numbers out of range go to the nearest page: 9 gives 2, and 0 further down gives 1.
    vs.PreviewPage(9);
    EXPECT_EQ(vs.PreviewPage(), 2);
    vs.Zoom(VSPrinter::ZoomMode::Percent, 150);
    EXPECT_EQ(vs.ZoomPercent(), 150);
    const QImage zoomed = vs.grab().toImage();
    if (!KeptFolder().isEmpty()) zoomed.save(folder_ + "/preview-page2-150.png");
    vs.PreviewPage(0);
    EXPECT_EQ(vs.PreviewPage(), 1);
}

TEST_F(PrintPdf, PrintDocGoesToThePrinterChosen)
{
    // "Print to file" as the print dialog offers it.
    const QString out = folder_ + "/printed.pdf";
    vs.Printer().setOutputFormat(QPrinter::PdfFormat);
    vs.Printer().setOutputFileName(out);
    ASSERT_TRUE(vs.PrintDoc(true));
    EXPECT_STRICT_PDF(out);
    const std::string info = RunTool("pdfinfo", {out});
    EXPECT_TRUE(Contains(info, "Pages:           2")) << info;
}

// A printer handed to the engine serves every print instead of its own;
// the engine's own printer is A4.
TEST_F(PrintPdf, PrintDocGoesToTheSharedPrinter)
{
    EXPECT_EQ(vs.Printer().pageLayout().pageSize().id(), QPageSize::A4);
    QPrinter shared(QPrinter::HighResolution);
    shared.setOutputFormat(QPrinter::PdfFormat);
    const QString out = folder_ + "/shared.pdf";
    shared.setOutputFileName(out);
    vs.SetPrinter(&shared);
    EXPECT_EQ(&vs.Printer(), &shared);
    ASSERT_TRUE(vs.PrintDoc(true));
    EXPECT_EQ(vs.PrintedPages(), 2);
    EXPECT_FALSE(vs.PrintStopped());
    EXPECT_STRICT_PDF(out);
    EXPECT_TRUE(Contains(RunTool("pdfinfo", {out}), "Pages:           2"));
    // The printer is a local and the engine belongs to the fixture, which outlives it, so the
    // engine must let go of it before the test returns.
    vs.SetPrinter(nullptr);
    EXPECT_NE(&vs.Printer(), &shared);
}

// The page hook runs before every page; false stops the job there and the
// pages sent stay printed. A device that cannot be painted on fails.
TEST_F(PrintPdf, PageHookStopsThePrint)
{
    struct Case {
        int stopAt;  // 0: never
        PrintPageOut::Outcome outcome;
        int pages;  // in the file; 0 none written
        std::vector<int> asked;
    };
    // Pages count from 1, so 0 never matches. With 2 the hook lets page 1 through and refuses page
    // 2, leaving one page; with 1 it refuses before anything is painted, and no file appears.
    const Case cases[] = {
        {0, PrintPageOut::Outcome::Done, 2, {1, 2}},
        {2, PrintPageOut::Outcome::Stopped, 1, {1, 2}},
        {1, PrintPageOut::Outcome::Stopped, 0, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopAt);
        const QString out = folder_ + QStringLiteral("/hook-%1.pdf").arg(c.stopAt);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        std::vector<int> asked;
        const auto outcome = PrintPageOut::Print(vs.Pages(), printer, [&](int n) {
            asked.push_back(n);
            return n != c.stopAt;
        });
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(asked, c.asked);
        if (c.pages == 0) {
            EXPECT_FALSE(QFile::exists(out));
        } else {
            EXPECT_STRICT_PDF(out);
            EXPECT_TRUE(Contains(RunTool("pdfinfo", {out}), "Pages:           " + NumText::FromDouble(c.pages)));
        }
    }
    QPrinter nowhere(QPrinter::HighResolution);
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    nowhere.setOutputFileName(folder_ + "/no-such-folder/x.pdf");
    // The hook agrees to every page, so the failure can only come from the printer, whose folder
    // does not exist.
    EXPECT_EQ(PrintPageOut::Print(vs.Pages(), nowhere, [](int) { return true; }), PrintPageOut::Outcome::Failed);
    vs.SetPrinter(&nowhere);
    EXPECT_FALSE(vs.PrintDoc(true));
    vs.SetPrinter(nullptr);
}

// "%s" and "%d" of the printing window's texts, in order.
TEST(PrintingWindowText, FillsThePlaceholdersInOrder)
{
    EXPECT_EQ(PrintingWindow::Fill(QStringLiteral("出力先 %s ( %s )"), {"P1", "LPT1:"}).toStdString(),
              "出力先 P1 ( LPT1: )");
    EXPECT_EQ(PrintingWindow::Fill(QStringLiteral("%d ﾍﾟｰｼﾞ目を印刷中"), {"12"}).toStdString(), "12 ﾍﾟｰｼﾞ目を印刷中");
    // A placeholder with no value left becomes empty.
    EXPECT_EQ(PrintingWindow::Fill(QStringLiteral("%s and %s"), {"a"}).toStdString(), "a and ");
    // Only "%s" and "%d" are replaced; other percent signs stay as they are, a last one included,
    // and the unused value is dropped.
    EXPECT_EQ(PrintingWindow::Fill(QStringLiteral("100% %x %"), {"a"}).toStdString(), "100% %x %");
}

// New texts rebuild the zoom menu: the four views first, in their order.
TEST_F(PrintPdf, ZoomMenuFollowsItsText)
{
    VSPrinter::UiTexts texts = vs.Texts();
    texts.ZoomMenu = "A|B|C|D";
    vs.SetTexts(texts);
    // Fetched after SetTexts, since the new texts rebuild the menu's actions.
    const QList<QAction*> actions = vs.ZoomMenu()->actions();
    ASSERT_GE(actions.size(), 4);
    const VSPrinter::ZoomMode modes[] = {VSPrinter::ZoomMode::WholePage, VSPrinter::ZoomMode::PageWidth,
                                         VSPrinter::ZoomMode::TwoPages, VSPrinter::ZoomMode::Thumbnails};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(actions[i]->text().toStdString(), std::string(1, static_cast<char>('A' + i)));
        actions[i]->trigger();
        EXPECT_EQ(vs.Zoom(), modes[i]);
    }
}

} // namespace

namespace {

// A document whose pages go into the PDF as they close.
class StreamedPdf : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PrintTest::FontsInstalled()); }
    QString Path(const char* name) const { return tmp_.path() + "/" + name; }
    static std::string Pages(const QString& pdf)
    {
        const std::string info = RunTool("pdfinfo", {pdf});
        const size_t at = info.find("Pages:");
        // Cuts out the page count line; if there is none, the tool's whole output is returned so
        // that the failed comparison shows it.
        return at == std::string::npos ? info : info.substr(at, info.find('\n', at) - at);
    }

    QTemporaryDir tmp_;
};

TEST_F(StreamedPdf, PagesLeaveTheEngineAndTheFileTakesItsNameAtExport)
{
    const QString pdf = Path("streamed.pdf");
    VSPrinter vs;
    // Has to be called before the document starts, and holds for that one document only.
    vs.StreamPdf(pdf.toStdString());
    BuildSample(vs);
    EXPECT_TRUE(vs.Streamed());
    ASSERT_EQ(vs.PageCount(), 2);
    // Streamed pages stay in the list, so count and orientation can still be asked, but their
    // drawing operations are gone.
    for (const PrintPage& page : vs.Pages()) EXPECT_TRUE(page.Ops.empty());
    EXPECT_TRUE(vs.Pages()[1].Landscape);
    EXPECT_FALSE(QFile::exists(pdf));  // not before the document is done with
    // A streamed document can be exported only under the name it was started with.
    EXPECT_FALSE(vs.ExportPdf(Path("elsewhere.pdf").toStdString()));
    EXPECT_FALSE(vs.PrintDoc());  // nothing kept to print
    ASSERT_TRUE(vs.ExportPdf(pdf.toStdString()));
    EXPECT_STRICT_PDF(pdf);
    EXPECT_TRUE(vs.ExportPdf(pdf.toStdString()));  // finished once, answered again
    EXPECT_EQ(Pages(pdf), "Pages:           2");
    const std::string text = RunTool("pdftotext", {"-f", "2", "-l", "2", "-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(Contains(text, "横向きのページ")) << text;
    // Hidden files are listed too, so a working file left behind would show, as would the refused
    // "elsewhere.pdf".
    EXPECT_EQ(QDir(tmp_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"streamed.pdf"});

    // The next document is kept again.
    BuildSample(vs);
    EXPECT_FALSE(vs.Streamed());
    EXPECT_FALSE(vs.Pages()[0].Ops.empty());
}

TEST_F(StreamedPdf, ADocumentGivenUpLeavesTheOldFileAlone)
{
    const QString pdf = Path("kept.pdf");
    {
        // The inner block closes the file, so its content is on disk before the engine is given
        // the same name.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    {
        VSPrinter vs;
        vs.StreamPdf(pdf.toStdString());
        BuildSample(vs);
    }  // never exported
    VSPrinter again;
    again.StreamPdf(pdf.toStdString());
    BuildSample(again);
    // Starting again drops the unfinished stream, and the new document is kept in memory. The
    // folder is checked while this engine still exists, so the clearing up cannot be left to its
    // destructor.
    BuildSample(again);  // started over without exporting
    EXPECT_FALSE(again.Streamed());
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("earlier"));
    EXPECT_EQ(QDir(tmp_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
}

TEST_F(StreamedPdf, AFileThatCannotBeWrittenFailsAtExport)
{
    // Neither StreamPdf nor building the pages reports the missing folder; the caller learns of it
    // from ExportPdf's false.
    const QString pdf = Path("no-such-folder/x.pdf");
    VSPrinter vs;
    vs.StreamPdf(pdf.toStdString());
    BuildSample(vs);
    EXPECT_FALSE(vs.ExportPdf(pdf.toStdString()));
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
