// Strength sheets of a small project on the landed engine and the shipped
// catalogue (SampleProject: an S 大梁 with a type-5 ring, a 小梁 and an SRC
// beam whose opening is stored NG), written to PDF and read back with
// poppler-utils.
// WELKOR_KEEP_SAMPLES names a folder where strength-sheets.pdf and its
// pictures are kept for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "tests/support/KeptFolder.h"
#include "tests/support/Golden.h"
#include "tests/support/GoldenWords.h"
#include "StrengthSheetSupport.h"
#include "common/NumText.h"
#include "data/UseType.h"
#include "support/PdfPages.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace SheetsTest;

using PdfPages::RunTool;

struct Box {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points
};

// The box of the first word of `pdftotext -bbox` that holds the text.
std::optional<Box> WordBox(const std::string& bbox, const std::string& text)
{
    const size_t at = bbox.find(">" + text);
    if (at == std::string::npos) return std::nullopt;
    const size_t tag = bbox.rfind("<word", at);
    const auto attr = [&](const char* name) {
        const size_t p = bbox.find(std::string(name) + "=\"", tag);
        return NumText::ParseLeading(bbox.substr(p + std::string(name).size() + 2));
    };
    return Box{attr("xMin"), attr("yMin"), attr("xMax"), attr("yMax")};
}

bool Red(const QColor& c) { return c.red() > 180 && c.green() < 110 && c.blue() < 110; }

int RedPixels(const QImage& page, QRect area)
{
    area = area.intersected(page.rect());
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) red += Red(page.pixelColor(x, y));
    return red;
}

// Where the pictures and documents go: a temporary folder, or the one
// WELKOR_KEEP_SAMPLES names.
class Samples {
public:
    Samples()
    {
        const QString keep = KeptFolder();
        folder_ = keep.isEmpty() ? tmp_.path() : keep;
        QDir().mkpath(folder_);
    }
    // The document to PDF under that name.
    QString Write(const VSPrinter& vs, const std::string& name) const
    {
        const QString pdf = folder_ + "/" + QString::fromStdString(name) + ".pdf";
        if (!vs.ExportPdf(pdf.toStdString())) return QString();
        EXPECT_STRICT_PDF(pdf);
        return pdf;
    }

private:
    QTemporaryDir tmp_;
    QString folder_;
};

// One page as a picture.
QImage Page(const QString& pdf, int page, int dpi)
{
    const QString base = QString(pdf).replace(".pdf", QStringLiteral("-%1dpi").arg(dpi));
    RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page), "-png",
                         pdf, base});
    // pdftoppm numbers the pages with as many digits as the page count has.
    return QImage(base + QStringLiteral("-%1.png").arg(page));
}

// Every page as a picture for a look by eye.
void KeepPictures(const QString& pdf) { RunTool("pdftoppm", {"-r", "100", "-png", pdf, QString(pdf).replace(".pdf", "-100dpi")}); }

QRect PixelBox(const Box& b)
{
    return QRect(QPoint(static_cast<int>(b.xMin), static_cast<int>(b.yMin)),
                 QPoint(static_cast<int>(std::ceil(b.xMax)), static_cast<int>(std::ceil(b.yMax))));
}

TEST_F(StrengthSheets, PdfOfThreeSheets)
{
    const auto beams = SampleProject();
    Print({beams[0], beams[1], beams[2]});
    const Samples samples;
    const QString pdf = samples.Write(vs, "strength-sheets");
    ASSERT_FALSE(pdf.isEmpty());
    KeepPictures(pdf);
    const QString info = QString::fromStdString(RunTool("pdfinfo", {pdf}));
    EXPECT_TRUE(QRegularExpression(R"(Pages:\s+3\n)").match(info).hasMatch()) << info.toStdString();
    const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts \(A4\))").match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_LT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "portrait";

    const std::vector<std::vector<std::string>> expected = {
        {"S造/大梁", "1-1 ｜ 2FL ｜ X1Y1 ｜ G1", "150φ ｜ 150A", "判定式", "設計条件", "30.5",
         "床荷重 10000 N/㎡、", "負担幅 3000㎜ による"},
        {"S造/小梁", "2-1 ｜ 2FL ｜ X1Y1 ｜ B1", "150φ ｜ 150B"},
        {"SRC造/大梁", "3-1 ｜ 2FL ｜ X1Y1 ｜ SG1", "150φ ｜ 150A", "(Lh_NG)", "RC梁成(mm)",
         "本検討は、S造部分の耐力検討のみです。",
         "RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認ください。"},
    };
    for (int page = 1; page <= 3; ++page) {
        const std::string text = RunTool(
            "pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
        const std::vector<std::string> common = {"ウェルコルⅡ工法 耐力図", "テスト物件", "24/04/01",
                                                 "-" + std::to_string(page) + "-", "設計者にて使用可否をご確認下さい",
                                                 "梁仕様", "耐力図", "応力算定表", "凡例"};
        for (const auto& want : common) EXPECT_NE(text.find(want), std::string::npos) << page << ": " << want;
        for (const auto& want : expected[static_cast<size_t>(page - 1)])
            EXPECT_NE(text.find(want), std::string::npos) << page << ": " << want << "\n" << text;
    }
}

// Equal documents give equal files: the kept pages written again are the
// same bytes, whichever building thread met a font first.
TEST_F(StrengthSheets, PdfWrittenAgainIsTheSameFile)
{
    const auto beams = SampleProject();
    Print({beams[0], beams[1], beams[2], beams[2], beams[1], beams[0], beams[1], beams[2], beams[0]});
    ASSERT_EQ(vs.PageCount(), 9);
    const QByteArray saved = qgetenv("SOURCE_DATE_EPOCH");
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    const Samples samples;
    std::vector<QByteArray> files;
    for (int k = 0; k < 4; ++k) {
        QFile f(samples.Write(vs, "same-" + std::to_string(k)));
        files.push_back(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    if (saved.isNull()) qunsetenv("SOURCE_DATE_EPOCH");
    else qputenv("SOURCE_DATE_EPOCH", saved);
    ASSERT_FALSE(files[0].isEmpty());
    for (size_t k = 1; k < files.size(); ++k) EXPECT_TRUE(files[k] == files[0]) << "write " << k + 1;
}

// The NG text of the SRC sheet is the one red text on the page apart from
// the chart's ultimate line; without colour printing nothing is red.
TEST_F(StrengthSheets, PdfNgTextIsRedOnlyWithColourPrinting)
{
    const auto beams = SampleProject();
    const Samples samples;
    for (const bool colour : {true, false}) {
        settings.ColorPrint = colour;
        Print({beams[0], beams[1], beams[2]});
        const QString pdf = samples.Write(vs, colour ? "strength-sheets-colour" : "strength-sheets-black");
        ASSERT_FALSE(pdf.isEmpty());
        const QImage page = Page(pdf, 3, 72);
        ASSERT_FALSE(page.isNull());
        const std::string words = RunTool("pdftotext", {"-f", "3", "-l", "3", "-bbox", pdf, "-"});
        const auto fault = WordBox(words, "(Lh_NG)");
        const auto ring = WordBox(words, "150A");  // the ring text before it stays black
        ASSERT_TRUE(fault && ring);
        if (colour) {
            EXPECT_GT(RedPixels(page, PixelBox(*fault)), 10);
            EXPECT_EQ(RedPixels(page, PixelBox(*ring)), 0);
        } else {
            EXPECT_EQ(RedPixels(page, page.rect()), 0);
        }
    }
}

// Every optional row of the beam block at once, for a look by eye: a long
// beam mark, the end member and its joint, the design conditions, the web
// rank out of range, a ring that does not fit and the arrangement note; then
// an SRC beam with an end member and an opening without a ring.
TEST_F(StrengthSheets, PdfOfSheetsWithEveryRow)
{
    SetWebOption(1);
    EditBeam([](GirderRecord& g) {
        g.Name = "G1-LONG-MARK";
        g.JointLF = 1;
        g.MemberLF = 1;
        g.JointDisLF = 800;
        g.SeriesLF = 3;
        g.SizeLF = "400*200*19*13";
        g.ZaiLF = "490";
        g.WCode3 = 4;
        g.W3 = 21.25;
    });
    EditOpening([](SleeveRecord& s) {
        s.HolePos = 600;
        s.NGCode = 1;
    });
    const int32_t src = AddBeam([](GirderRecord& g) {
        g.Name = "SG2";
        g.Kouzou = 2;
        g.RCHarisei = 1000;
        g.RCHariseiLF = 1100;
    });
    const int32_t bare = AddOpening(src, 3000, [](SleeveRecord& s) {
        s.WelkorKind = 0;
        s.WelkorDia = 0;
        s.NGCode = 1;
    });
    modDummy::HoleEvaluation ev =
        Evaluation({{1, 0, "150J", Capacities(200)}, {2, 5, "150C", Capacities(180)}}, 14, 4, 2);
    ev.EndZone = true;
    Print({firstBeam, src}, Scripted(ev, {{firstOpening, "P_NG↓"}, {bare, "P'_NG↑"}}));
    const Samples samples;
    const QString pdf = samples.Write(vs, "strength-sheets-every-row");
    ASSERT_FALSE(pdf.isEmpty());
    KeepPictures(pdf);
    const std::vector<std::vector<std::string>> expected = {
        {"1-1 ｜ 2FL ｜ X1Y1 ｜ G1-LONG-MARK", "端部梁サイズ (材質)", "BH-400x200x19x13 (490N/m㎡)",
         "端部継手距離Lt(mm)", "(納まりNG)", "(P_NG)", "FD(適用範囲外)", "塑性化領域の範囲を超えて", "Mpが発生しない荷重",
         "21.3", "注）連続孔の適用範囲（P、P')を確認して下さい。"},
        {"SRC造/大梁", "端部RC梁成(mm)", "1100", "150φ ｜", "幅厚比NG , e_NG", "(P'_NG)",
         "注）連続孔の適用範囲（P、P')を確認して下さい。"},
    };
    for (int page = 1; page <= 2; ++page) {
        const std::string text = RunTool(
            "pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
        for (const auto& want : expected[static_cast<size_t>(page - 1)])
            EXPECT_NE(text.find(want), std::string::npos) << page << ": " << want << "\n" << text;
    }
}

// The 大梁 sheet against its kept picture (50 dpi) and its kept words. The
// picture catches a block that moves; the words catch a figure that
// changes, which moves too few pixels for the picture. To make them anew
// (after a deliberate change of the layout): run this test with
// WELKOR_KEEP_SAMPLES=<folder>, look in its folder
// StrengthSheets.PdfGirderSheetMatchesItsGoldenPicture at
// strength-sheets-golden-50dpi-1.png against the sheet's twip positions and
// at the figures of strength-sheets-golden-words.txt, and copy
// them to tests/print/golden/strength-sheet-girder-50dpi.png and
// strength-sheet-girder-words.txt.
TEST_F(StrengthSheets, PdfGirderSheetMatchesItsGoldenPicture)
{
    const auto beams = SampleProject();
    Print({beams[0], beams[1], beams[2]});
    const Samples samples;
    const QString pdf = samples.Write(vs, "strength-sheets-golden");
    ASSERT_FALSE(pdf.isEmpty());
    // The beam block's texts moved by 100 twips (under 4 pixels) change
    // about 1900 pixels; the bound leaves room for smoothing only.
    EXPECT_TRUE(MatchesGolden(Page(pdf, 1, 50), "strength-sheet-girder-50dpi.png"));
    const auto pages = PdfPages::ReadPages(pdf);
    ASSERT_EQ(pages.size(), 3u);
    GoldenWords::Write(pages[0], QString(pdf).replace(".pdf", "-words.txt"));
    EXPECT_TRUE(MatchesGoldenWords(pages[0], "strength-sheet-girder-words.txt"));
}

// One figure changed, as a fault of the report would change it, fails the
// comparison and names the word: the span printed in metres, the opening
// 10 mm off.
TEST_F(StrengthSheets, PdfGoldenWordsCatchOneChangedFigure)
{
    const struct {
        const char* name;
        double span, lh;
        const char *kept, *printed;
    } cases[] = {
        {"span / 1000", 6, 1500, "6000", "6"},
        {"Lh + 10", 6000, 1510, "1500", "1510"},
    };
    const Samples samples;
    const auto beams = SampleProject();
    for (const auto& c : cases) {
        EditBeam([&](GirderRecord& g) { g.Span = c.span; });
        EditOpening([&](SleeveRecord& s) { s.HolePos = c.lh; });
        Print({beams[0]});
        const QString pdf = samples.Write(vs, "strength-sheets-changed");
        const auto pages = PdfPages::ReadPages(pdf);
        ASSERT_EQ(pages.size(), 1u) << c.name;
        const auto result = MatchesGoldenWords(pages[0], "strength-sheet-girder-words.txt");
        EXPECT_FALSE(result) << c.name;
        const std::string message = result.message();
        EXPECT_NE(message.find(std::string("missing \"") + c.kept + "\""), std::string::npos) << c.name << message;
        EXPECT_NE(message.find(std::string("not kept \"") + c.printed + "\""), std::string::npos) << c.name << message;
    }
}

}  // namespace
