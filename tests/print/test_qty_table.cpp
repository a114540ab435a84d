// The quantity table of the report fixture: the count table in both
// layouts, the remedies, the scope, the page furniture and the colours,
// read back from the recorded pages and from the PDF (poppler-utils).
// WELKOR_KEEP_SAMPLES names a folder where quantity-table.pdf and its pages
// are kept for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "QuantityTestSupport.h"
#include "tests/support/KeptFolder.h"

namespace {

using QuantityTest::RunTool;
using Strings = std::vector<std::string>;

// The pitch remedy when S and SRC beams are both selected. The wordings for one structure are in
// OneStructureOrNone.
constexpr const char* kRow5Both = "連続孔のピッチ S造: P≧1.5d，SRC造:3d を確保して下さい。";

// Run() composes the report into the recording printer, and Row, RowPlaced, Nth and CountOf read
// texts and places back from it. Pdf() goes on to write the file, and Page() turns that file into
// an image for the colour checks. CountOf compares whole texts: "3d" counts once although the
// pitch remedy contains it too.
class QuantityTableFixture : public QuantityTest::Report {
protected:
    // Composes, writes the PDF and answers its text.
    std::string Pdf(const QString& name)
    {
        Run();
        // Without a folder to keep samples in, the files go to the temporary one, which is removed
        // with the fixture.
        const QString keep = KeptFolder();
        folder = keep.isEmpty() ? tmp.path() : keep;
        QDir().mkpath(folder);
        pdf = folder + "/" + name;
        // The text returned on failure contains none of the expected words, so the caller's
        // searches fail instead of passing on nothing.
        if (!vs.ExportPdf(pdf.toStdString())) return "(no pdf)";
        // The final "-" sends the text to standard output. UTF-8 is asked for so that it can be
        // compared with the literals here.
        return RunTool("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    }
    // Needs Pdf() first, which sets folder and pdf. A page that could not be rendered comes back
    // as a null image.
    QImage Page(int n, int dpi) const
    {
        const QString base = folder + QStringLiteral("/%1-%2dpi").arg(QFileInfo(pdf).baseName()).arg(dpi);
        RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(n), "-l", QString::number(n), "-png",
                             pdf, base});
        // pdftoppm adds the page number to the base name and pads it to the digits of the page
        // count, so this name fits documents of up to nine pages.
        return QImage(base + QStringLiteral("-%1.png").arg(n));
    }
    // The colour at a place given in twips on a page rendered at 72 dpi.
    static QColor At(const QImage& page, double x, double y)
    {
        // At 72 dpi a pixel is 1440 / 72 = 20 twips, so x = 1540 is pixel 77.
        return page.pixelColor(static_cast<int>(x / 20), static_cast<int>(y / 20));
    }
    static bool Near(const QColor& c, int r, int g, int b)
    {
        return std::abs(c.red() - r) <= 2 && std::abs(c.green() - g) <= 2 && std::abs(c.blue() - b) <= 2;
    }
    // Looks at the recorded colours of the texts, not at rendered pixels.
    bool AnyRedText() const
    {
        for (int n = 1; n <= vs.PageCount(); ++n)
            for (const auto& t : Texts(n))
                if (t.op->color == QColor(255, 0, 0)) return true;
        return false;
    }

    QTemporaryDir tmp;
    QString folder, pdf;
};

TEST_F(QuantityTableFixture, SumLayoutWithColour)
{
    const std::string text = Pdf("quantity-table.pdf");
    for (const char* t : {"1.数量表", "孔径", "ウェルコル型式", "φ100", "φ150", "100J", "150J", "2.検討結果", kRow5Both,
                          "3.適応範囲", "S造用", "SRC造用", "1.5d", "3d", "ウェルコルⅡ工法 数量表", "テスト物件", "-1-",
                          "24/04/01", "設計者にて使用可否をご確認下さい"})
        EXPECT_NE(text.find(t), std::string::npos) << t;
    // The images are wanted as files for the kept folder, so the returned ones are dropped.
    if (!KeptFolder().isEmpty())
        for (int n = 1; n <= vs.PageCount(); ++n) Page(n, 100);

    EXPECT_EQ(Row("孔径"), (Strings{"孔径", "ウェルコル型式", "2FL", "3FL", "計"}));
    EXPECT_EQ(Row("100J"), (Strings{"100J", "1", "1", "2"}));
    // A count of zero leaves its cell empty in the mark rows, so the mark stands alone. The 計 row
    // prints its zeros.
    for (const char* mark : {"100C", "100M", "150C", "150M"}) EXPECT_EQ(Row(mark), Strings{mark});
    // The diameter cell spans the five rows of its diameter: its text on the middle one.
    EXPECT_EQ(Row("100S"), (Strings{"φ100", "100S"}));
    EXPECT_EQ(Row("150S"), (Strings{"φ150", "150S"}));
    EXPECT_EQ(Row("NG", 1), (Strings{"NG", "1", "1"}));  // φ100: 3FL
    EXPECT_EQ(Row("150J"), (Strings{"150J", "1", "1"}));
    EXPECT_EQ(Row("NG", 2), (Strings{"NG", "1", "1"}));  // φ150: 2FL
    // The first 計 is the column header, the second the totals row. 2FL has 100J, 150J and the φ150
    // NG, which makes 3; 3FL has 100J and the φ100 NG, which makes 2; together 5.
    EXPECT_EQ(Row("計", 2), (Strings{"計", "3", "2", "5"}));
    // φ100's count sits under 3FL, φ150's under 2FL.
    ASSERT_EQ(RowPlaced("NG", 1).size(), 3u);
    ASSERT_EQ(RowPlaced("NG", 2).size(), 3u);
    // Index 1 is the first count after the mark. One digit each, right-aligned, so their distance
    // is the width of one floor column.
    EXPECT_EQ(RowPlaced("NG", 1)[1].x - RowPlaced("NG", 2)[1].x, 675);
    EXPECT_GT(Nth("NG", 1).second.y, Nth("100M", 1).second.y);
    EXPECT_LT(Nth("NG", 1).second.y, Nth("150J", 1).second.y);
    // One diameter cell per diameter, spanning its rows.
    EXPECT_EQ(CountOf("φ100"), 1);
    EXPECT_EQ(CountOf("φ150"), 1);
    const double phi = Nth("φ100").second.y;
    EXPECT_GT(phi, Nth("100C").second.y);
    EXPECT_LT(phi, Nth("100M").second.y);
    EXPECT_EQ(CountOf("φ200"), 0);

    // Portrait pages, each closed with the report's furniture.
    ASSERT_GE(vs.PageCount(), 1);
    for (int n = 1; n <= vs.PageCount(); ++n) {
        EXPECT_FALSE(vs.Pages()[static_cast<size_t>(n - 1)].Landscape) << n;
        const auto texts = Texts(n);
        EXPECT_NE(PrintTest::Find(texts, "ウェルコルⅡ工法 数量表"), nullptr) << n;
        EXPECT_NE(PrintTest::Find(texts, "-" + std::to_string(n) + "-"), nullptr) << n;
        EXPECT_NE(PrintTest::Find(texts, "設計者にて使用可否をご確認下さい"), nullptr) << n;
    }
    // PageNo is left at the number the next page would get: 2 after a single page.
    EXPECT_EQ(kit.PageNo, vs.PageCount() + 1);
}

TEST_F(QuantityTableFixture, SeparateLayout)
{
    // 1 gives each floor two columns, 大梁 and 小梁, in place of one.
    settings.QtySum = 1;
    const std::string text = Pdf("quantity-table-split.pdf");
    EXPECT_NE(text.find("大梁"), std::string::npos);
    EXPECT_EQ(Row("2FL"), (Strings{"2FL", "3FL"}));
    EXPECT_EQ(Row("大梁"), (Strings{"大梁", "小梁", "大梁", "小梁"}));
    EXPECT_EQ(Row("孔径"), (Strings{"孔径", "ウェルコル型式", "計"}));
    // The same openings as in the sum layout: 2 + 1 is the 3 of 2FL, 2 + 0 the 2 of 3FL, and the
    // total stays 5.
    EXPECT_EQ(Row("計", 2), (Strings{"計", "2", "1", "2", "0", "5"}));
    // 100J: B1 under 2FL 小梁, the cantilever C1 under 3FL 大梁, then the total.
    EXPECT_EQ(Row("100J"), (Strings{"100J", "1", "1", "2"}));
    std::vector<double> xs;
    for (const auto& t : RowPlaced("100J"))
        if (t.text != "100J") xs.push_back(t.x + 100 * static_cast<double>(t.text.size()));
    // Right-aligned 40 twips inside columns 4 (小梁 of 2FL), 5 (大梁 of 3FL) and 7 (計).
    EXPECT_EQ(xs, (std::vector<double>{1440 + 750 + 1200 + 1100 - 40, 1440 + 750 + 1200 + 1650 - 40,
                                       1440 + 750 + 1200 + 2200 + 750 - 40}));
    // The floor name over its two columns.
    const double mid = 1440 + 750 + 1200 + 550;
    // "2FL" is three characters of 100 twips, so its middle is 150 to the right of its start. The
    // two columns of the floor meet at 3940.
    EXPECT_NEAR(Nth("2FL").second.x + 150, mid, 1);
}

TEST_F(QuantityTableFixture, RemediesAndScopeForBothStructures)
{
    Run();
    EXPECT_EQ(Row("NG種類"), (Strings{"NG種類", "対処方法または説明"}));
    EXPECT_EQ(Row("e_NG"), (Strings{"e_NG", "高さEを \"Eの範囲\" へ変更して下さい。"}));
    EXPECT_EQ(Row("Lh_NG"), (Strings{"Lh_NG", "孔位置Lhを \"Lhの範囲\" へ変更して下さい。"}));
    EXPECT_EQ(Row("塑性化_NG"),
              (Strings{"塑性化_NG", "孔位置Lhを 塑性化領域 S造=max(0.1Lo,2D)，SRC造=max(0.1Lo,2Drc) から外へ変更して下さい。"}));
    EXPECT_EQ(Row("P_NG"), (Strings{"P_NG", kRow5Both}));
    EXPECT_EQ(Row("P'_NG"), (Strings{"P'_NG", "連続孔の縁空き間隔を50mm以上確保して下さい。"}));
    // The trailing space belongs to the printed text; without it the row is not found.
    EXPECT_EQ(Row("はり成_NG "),
              (Strings{"はり成_NG ", "鉄骨はり成が適用範囲(S造:2400mm以下、SRC造:1200mm以下)を超えています。"}));
    EXPECT_EQ(Row("幅厚比NG"), (Strings{"幅厚比NG", "幅厚比(h/tw≦95)が適用範囲を超えています。"}));
    // The third NG on the pages: the first two are the count rows of φ100 and φ150.
    EXPECT_EQ(Row("NG", 3), (Strings{"NG", "適用できるウェルコルがありません。（孔径を下げて適用できる場合があります）"}));
    EXPECT_EQ(CountOf("Q_NG"), 0);
    for (const char* t : {"　  検討結果は、選定表にてご確認下さい。",
                          "　  選定表の判定欄がNGのものについては、以下の通り対処して頂くようお願い致します。",
                          "  設計用軸力の生じるはりには適用不可。 "})
        EXPECT_EQ(CountOf(t), 1) << t;
    // Remedy rows are 270 twips apart, in 9 points.
    const auto [page, e] = Nth("e_NG");
    // Page 0 means the text was not found. Stopping here keeps e.op from being read in that case.
    ASSERT_NE(page, 0);
    EXPECT_EQ(Nth("Lh_NG").second.y - e.y, 270);
    // 9 points are 180 twips.
    EXPECT_EQ(e.op->font.pixelSize(), 180);
    EXPECT_EQ(CountOf("　S造用"), 1);
    // With both structures the SRC caption has no wide space in front; alone it has one, as the
    // next test shows.
    EXPECT_EQ(CountOf("SRC造用"), 1);
    EXPECT_EQ(CountOf("1.5d"), 1);
    EXPECT_EQ(CountOf("3d"), 1);
}

TEST_F(QuantityTableFixture, OneStructureOrNone)
{
    // The selected beams decide the wording of two remedies and which scope captions and labels
    // appear. With no beam the remedies fall back to the S wording, while the scope section keeps
    // just its heading.
    struct Case {
        const char* what;
        List1<int32_t> ids;
        const char* row4;
        const char* row5;
        Strings present, absent;
    };
    const Case cases[] = {
        {"S only",
         {G1, B1},
         "孔位置Lhを 塑性化領域=max(0.1Lo,2D) から外へ変更して下さい。",
         "連続孔のピッチ P≧1.5d を確保して下さい。",
         {"　S造用", "1.5d"},
         {"SRC造用", "　SRC造用", "3d"}},
        {"SRC only",
         {C1},
         "孔位置Lhを 塑性化領域=max(0.1Lo,2Drc) から外へ変更して下さい。",
         "連続孔のピッチ P≧3d を確保して下さい。",
         {"　SRC造用", "3d"},
         {"　S造用", "1.5d"}},
        {"no beam selected",
         {},
         "孔位置Lhを 塑性化領域=max(0.1Lo,2D) から外へ変更して下さい。",
         "連続孔のピッチ P≧1.5d を確保して下さい。",
         {},
         {"　S造用", "　SRC造用", "SRC造用", "1.5d", "3d", "P≧"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each run replaces the pages of the one before, so the counts belong to this case alone.
        Run(c.ids);
        EXPECT_EQ(Row("塑性化_NG"), (Strings{"塑性化_NG", c.row4}));
        EXPECT_EQ(Row("P_NG"), (Strings{"P_NG", c.row5}));
        for (const std::string& t : c.present) EXPECT_EQ(CountOf(t), 1) << t;
        for (const std::string& t : c.absent) EXPECT_EQ(CountOf(t), 0) << t;
        EXPECT_EQ(CountOf("3.適応範囲"), 1);
    }
    // Nothing counted: the header and the 計 row of zeros.
    EXPECT_EQ(Row("計", 2), (Strings{"計", "0", "0", "0"}));
    EXPECT_EQ(CountOf("φ150"), 0);
}

TEST_F(QuantityTableFixture, NoPrintedFloorGivesTheTitleWithoutATable)
{
    // Just the print flag is cleared; the record is read first so that its other fields are
    // written back unchanged. Beams and openings stay in the store.
    for (int32_t id : {floor2, floor3}) {
        FloorRecord f;
        store().GetFloor(id, f, 0);
        f.PrintFlag = 0;
        store().SetFloor(f, false);
    }
    Run();
    EXPECT_EQ(CountOf("1.数量表"), 1);
    EXPECT_EQ(CountOf("孔径"), 0);
    EXPECT_EQ(CountOf("計"), 0);
    EXPECT_EQ(CountOf("2.検討結果"), 1);
    EXPECT_EQ(CountOf("NG種類"), 1);
    EXPECT_EQ(CountOf("3.適応範囲"), 1);
    // No beam on a printed floor: no structure, no picture.
    EXPECT_EQ(CountOf("　S造用"), 0);
    // Section 2 follows the title's blank line: 800, 20 points, 10 points of blank.
    EXPECT_EQ(Nth("2.検討結果").second.y, 800 + 400 + 400);
}

TEST_F(QuantityTableFixture, AnEmptyCatalogueStillGivesTheTotals)
{
    // The fixture's openings are still there, but without ring records none of them reaches the
    // totals, not even those that count as NG otherwise.
    app.gobjWelkor.SetAllData(0, {});
    Run();
    EXPECT_EQ(Row("孔径"), (Strings{"孔径", "ウェルコル型式", "2FL", "3FL", "計"}));
    EXPECT_EQ(Row("計", 2), (Strings{"計", "0", "0", "0"}));
    EXPECT_EQ(CountOf("2.検討結果"), 1);
    EXPECT_TRUE(vs.DocFinished());
}

TEST_F(QuantityTableFixture, ColourOnShadesCyanAndPaintsTheNGRowRed)
{
    Pdf("quantity-colour.pdf");
    // Column 2 on of the NG rows red, column 1 and the mark rows not.
    for (int nth : {1, 2}) {
        const auto [page, ng] = Nth("NG", nth);
        for (const auto& t : Texts(page))
            if (std::abs(t.y - ng.y) < 1) {
                EXPECT_EQ(t.op->color, QColor(255, 0, 0)) << t.text;
            }
    }
    for (const char* t : {"φ100", "φ150", "100J", "150J", "計", "孔径"}) {
        ASSERT_NE(Nth(t).first, 0) << t;
        EXPECT_EQ(Nth(t).second.op->color, QColor(0, 0, 0)) << t;
    }
    const QImage page = Page(1, 72);
    ASSERT_FALSE(page.isNull());
    const auto [p, head] = Nth("孔径");
    const auto [q, total] = Nth("計", 2);
    // 1540 is 100 twips inside the left edge of the first column, and 100 below the top of the
    // text is about the middle of its line.
    EXPECT_TRUE(Near(At(page, 1540, head.y + 100), 204, 255, 255)) << At(page, 1540, head.y + 100).name().toStdString();
    EXPECT_TRUE(Near(At(page, 1540, total.y + 100), 204, 255, 255));
    // φ150 is written on the 150S row, so this spot in the first column is bare paper.
    EXPECT_TRUE(Near(At(page, 1540, Nth("150J").second.y + 100), 255, 255, 255));  // data rows unshaded
    // The NG text itself is red on the page.
    const QImage fine = Page(1, 150);
    const auto [r, ng] = Nth("NG");
    int red = 0;
    // Converts twips to pixels at 150 dpi. The square of 200 twips at the start of the text is
    // about 20 pixels wide and holds the first letter at least.
    for (int y = static_cast<int>(ng.y * 150 / 1440); y < static_cast<int>((ng.y + 200) * 150 / 1440); ++y)
        for (int x = static_cast<int>(ng.x * 150 / 1440); x < static_cast<int>((ng.x + 200) * 150 / 1440); ++x) {
            const QColor c = fine.pixelColor(x, y);
            // The limits are loose because antialiased edges mix the red with white. The
            // comparison adds 1 or 0.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 5);
}

TEST_F(QuantityTableFixture, ColourOffShadesGreyAndNothingIsRed)
{
    settings.ColorPrint = false;
    Pdf("quantity-grey.pdf");
    // This covers the recorded texts of all pages; the pixel count below also covers the shading
    // and lines of the rendered first page.
    EXPECT_FALSE(AnyRedText());
    const QImage page = Page(1, 72);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(Near(At(page, 1540, Nth("孔径").second.y + 100), 180, 180, 180));
    EXPECT_TRUE(Near(At(page, 1540, Nth("計", 2).second.y + 100), 180, 180, 180));
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_EQ(red, 0);
}

TEST_F(QuantityTableFixture, TheFirstPageNumberIsTheStartPageNumber)
{
    settings.StartPageNo = 5;
    Run();
    EXPECT_NE(PrintTest::Find(Texts(1), "-5-"), nullptr);
    // Starting at 5, a report of one page leaves 6, one of two pages 7.
    EXPECT_EQ(kit.PageNo, 5 + vs.PageCount());
    settings.PagePrint = false;
    settings.HeaderPrint = false;
    // StartPageNo is still 5, so the number would show again if PagePrint had no effect.
    Run();
    EXPECT_EQ(PrintTest::Find(Texts(1), "-5-"), nullptr);
    EXPECT_EQ(PrintTest::Find(Texts(1), "テスト物件"), nullptr);
}

}  // namespace
