// The arrangement pictures of the quantity table: registered under their
// keys, drawn inside the box they are given with texts that stay text, the
// "P≧" mark where the report writes the pitch factor, the engine's
// settings as before afterwards.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <variant>

#include "platform/print/VSPrinter.h"
#include "print/tables/QuantityPictures.h"
#include "printengine/PrintTestSupport.h"
#include "support/PictureInk.h"
#include "support/Samples.h"

namespace {

// Compares whole keys, so "picS造別紙" does not find "picS造別紙2". Null means the key is not
// registered, which the tests use both ways.
const dlg印刷用画像::Picture* Own(std::string_view key)
{
    for (const auto& p : dlg印刷用画像::QuantityTablePictures())
        if (p.Key == key) return &p;
    return nullptr;
}

// Each test starts from an open document with a known font and margins. The printer records what
// is drawn as a list of ops per page, and the tests compare those ops with the box they asked for.
class QuantityTablePictures : public testing::Test {
protected:
    void SetUp() override
    {
        // Fatal on purpose: the text widths checked below depend on the fonts, and a fatal failure
        // in SetUp keeps the test body from running.
        ASSERT_TRUE(PrintTest::FontsInstalled());
        vs.StartDoc();
        vs.FontName("ＭＳ 明朝");
        vs.FontSize(10);
        // The size, the left margin and the bottom margin set here are read again after a picture
        // is drawn, to show that drawing puts them back.
        vs.MarginLeft(1440);
        vs.MarginRight(1440);
        vs.MarginTop(800);
        vs.MarginBottom(1080);
    }
    // Every op's box on page 1.
    std::vector<QRectF> Boxes() const
    {
        std::vector<QRectF> out;
        for (const auto& op : vs.Pages()[0].Ops)
            std::visit(
                [&](const auto& o) {
                    using T = std::decay_t<decltype(o)>;
                    if constexpr (std::is_same_v<T, PrintOps::Text>) {
                        const QPointF at = o.topLeft + o.offset;
                        // A text op carries no rectangle, so its box is the shifted top left
                        // corner, the measured width and the font's pixel size as height.
                        out.emplace_back(at, QSizeF(PrintFontMap::Width(o.font, o.text), o.font.pixelSize()));
                    } else if constexpr (std::is_same_v<T, PrintOps::Line>) {
                        // A line may run up or to the left. Without normalized() its rectangle
                        // would have a negative width or height and the inside test would compare
                        // the wrong edges.
                        out.push_back(QRectF(o.line.p1(), o.line.p2()).normalized());
                    } else if constexpr (std::is_same_v<T, PrintOps::Polygon>) {
                        out.push_back(o.points.boundingRect());
                    } else if constexpr (std::is_same_v<T, PrintOps::Picture>) {
                        out.push_back(o.target);
                    } else {
                        // Any other kind of op must have a rect member, or this branch does not
                        // compile.
                        out.push_back(o.rect);
                    }
                },
                op);
        return out;
    }

    VSPrinter vs;
};

TEST_F(QuantityTablePictures, RegisteredUnderTheirKeysAtTheirNominalSize)
{
    for (const char* key : {"picS造別紙2", "picS造別紙", "picSRC造別紙"}) {
        const auto* p = Own(key);
        ASSERT_NE(p, nullptr) << key;
        EXPECT_EQ(p->WidthPx, 1850);
        EXPECT_EQ(p->HeightPx, 640);
    }
    EXPECT_EQ(Own("picS造別紙")->Draw, Own("picS造別紙2")->Draw);
    EXPECT_NE(Own("picS造別紙")->Draw, Own("picSRC造別紙")->Draw);
    EXPECT_EQ(Own("pic選定表S"), nullptr);
}

TEST_F(QuantityTablePictures, DrawnInsideTheBoxWithTheRulesAsText)
{
    struct Case {
        const char* key;
        double x, y, w, h;
        double markEnd;  // fraction of the width
        std::vector<std::string> texts;
    };
    // The small boxes are exact halves of the large ones (5000 x 1650 against 10000 x 3300), so
    // the proportions must hold at both sizes. For them just the mark is looked up.
    const Case cases[] = {
        {"picS造別紙2", 1300, 1200, 10000, 3300, 0.54,
         {"P≧", "ALh以上", "BLh以上", "E", "d", "d3", "P'≧50", "G≧50", "D", "塑性化領域 Max(2D, 0.1Lo)",
          "孔は2個まで（d1+d2≦2/3D）", "d：隣接する孔径の平均"}},
        {"picS造別紙2", 1300, 9000, 5000, 1650, 0.54, {"P≧"}},
        {"picSRC造別紙", 1300, 1200, 10000, 3300, 0.57,
         {"P≧", "ALh以上", "BLh以上", "E", "d", "d3", "P'≧50", "G≧50", "D", "Drc", "ed≧180",
          "塑性化領域 Max(2Drc, 0.1Lo)：孔は1個まで"}},
        {"picSRC造別紙", 6300, 9000, 5000, 1650, 0.57, {"P≧"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.w);
        // A new document per case, so that page 1 holds the ops of this picture alone.
        vs.StartDoc();
        // A cursor position that differs from the box's corner, so a picture that leaves the
        // cursor at its own place is noticed.
        vs.CurrentX(2000);
        vs.CurrentY(3000);
        ASSERT_TRUE(modPrint::DrawQuantityPicture(vs, c.key, c.x, c.y, c.w, c.h));
        // As before: font, cursor, margins, pen.
        EXPECT_EQ(vs.FontSize(), 10);
        EXPECT_EQ(vs.CurrentX(), 2000);
        EXPECT_EQ(vs.CurrentY(), 3000);
        EXPECT_EQ(vs.MarginLeft(), 1440);
        EXPECT_EQ(vs.MarginBottom(), 1080);
        EXPECT_EQ(vs.PenStyle(), 0);
        EXPECT_EQ(vs.TextAlign(), 6);

        const QRectF box(c.x, c.y, c.w, c.h);
        for (const QRectF& b : Boxes()) {
            // One twip of slack on each side for rounding.
            const bool inside = b.left() >= box.left() - 1 && b.right() <= box.right() + 1 && b.top() >= box.top() - 1 &&
                                b.bottom() <= box.bottom() + 1;
            EXPECT_TRUE(inside) << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();
        }
        const auto texts = PrintTest::Texts(vs, 1);
        for (const std::string& t : c.texts) EXPECT_NE(PrintTest::Find(texts, t), nullptr) << t;
        const auto* mark = PrintTest::Find(texts, "P≧");
        ASSERT_NE(mark, nullptr);
        // The right end of the mark is fixed, not its left, because the report writes the pitch
        // factor directly after it. For the first case that is 1300 + 0.54 * 10000 = 6700, for the
        // half size 1300 + 0.54 * 5000 = 4000.
        EXPECT_NEAR(mark->x + PrintFontMap::Width(mark->op->font, mark->op->text), c.x + c.markEnd * c.w, 1);
        EXPECT_NEAR((mark->y - c.y) / c.h, 0.10, 0.01);
        // The font shrinks with the box: 200 twips (10 points) at a width of 10000, 100 at 5000.
        EXPECT_EQ(mark->op->font.pixelSize(), std::lround(200 * c.w / 10000));
    }
}

TEST_F(QuantityTablePictures, AnUnknownKeyOrAnEmptyBoxDrawsNothing)
{
    EXPECT_FALSE(modPrint::DrawQuantityPicture(vs, "pic無し", 0, 0, 100, 100));
    EXPECT_FALSE(modPrint::DrawQuantityPicture(vs, "picS造別紙2", 0, 0, 0, 100));
    // Looked at while the document is still open, so nothing added on closing the page can count.
    EXPECT_TRUE(vs.Pages()[0].Ops.empty());
    vs.EndDoc();
    // Key and box are valid here; the call is refused because the document has ended.
    EXPECT_FALSE(modPrint::DrawQuantityPicture(vs, "picS造別紙2", 0, 0, 100, 100));
}

TEST_F(QuantityTablePictures, SampleForTheEye)
{
    modPrint::DrawQuantityPicture(vs, "picS造別紙2", 950, 1000, 10000, 3300);
    modPrint::DrawQuantityPicture(vs, "picSRC造別紙", 950, 5000, 10000, 3300);
    modPrint::DrawQuantityPicture(vs, "picS造別紙2", 950, 9000, 5000, 1650);
    modPrint::DrawQuantityPicture(vs, "picSRC造別紙", 6000, 9000, 5000, 1650);
    vs.EndDoc();
    // A4 is 11906 x 16838 twips; at 144 dpi one pixel is ten twips, which gives 1191 x 1684.
    QImage page(1191, 1684, QImage::Format_RGB32);  // 144 dpi
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(144.0 / 1440, 144.0 / 1440);
    vs.paintPage(1, painter);
    painter.end();
    Samples samples;
    EXPECT_TRUE(samples.Save(page, "quantity-pictures.png"));
    // Each picture inked inside its box (a tenth of its twips on this page),
    // and none outside the four.
    const QRect boxes[] = {{95, 100, 1000, 330}, {95, 500, 1000, 330}, {95, 900, 500, 165}, {600, 900, 500, 165}};
    // QImage shares its data until written to, so blanking pixels in this copy leaves the page
    // itself intact for the ink counts of the next boxes.
    QImage outside = page;
    for (const QRect& box : boxes) {
        EXPECT_GT(PictureInk::Dark(page, box), 1000) << box.x() << "," << box.y();
        // Two pixels more than the box on each side are blanked, because antialiasing can spread a
        // line on the edge past it.
        for (int y = box.top() - 2; y <= box.bottom() + 2; ++y)
            for (int x = box.left() - 2; x <= box.right() + 2; ++x)
                if (outside.rect().contains(x, y)) outside.setPixel(x, y, qRgb(255, 255, 255));
    }
    EXPECT_EQ(PictureInk::Dark(outside), 0);
}

}  // namespace
