// The range table's two zone sketches: registered, drawn inside the box
// they are given, without texts of their own, and clear of the bottom
// seventh where the report writes its zone note.
#include <gtest/gtest.h>

#include "print/kit/PrintPictures.h"
#include "print/ranges/RangeTablePictures.h"
#include "printengine/PrintTestSupport.h"

namespace {

TEST(RangeTableSketches, DrawInsideTheirBoxWithoutTexts)
{
    ASSERT_EQ(dlg印刷用画像::RangeTablePictures().size(), 2u);
    for (const char* key : {"pic継手あり別紙", "pic継手なし別紙"}) {
        const dlg印刷用画像::Picture* pic = dlg印刷用画像::Find(key);
        ASSERT_NE(pic, nullptr) << key;
        EXPECT_EQ(pic->WidthPx, 1100);
        EXPECT_EQ(pic->HeightPx, 440);
        VSPrinter vs;
        vs.StartDoc();
        const QRectF box(5700, 3150, 5500, 2200);
        ASSERT_TRUE(dlg印刷用画像::DrawPicture(vs, key, box.x(), box.y(), box.width(), box.height()));
        vs.EndDoc();
        const QRectF inside = box.adjusted(-20, -20, 20, 20);
        const double clear = box.top() + 0.86 * box.height();
        for (const auto& t : PrintTest::Texts(vs, 1)) EXPECT_FALSE(inside.contains(QPointF(t.x, t.y))) << t.text;
        int shapes = 0, yellow = 0, pink = 0;
        for (const auto* l : PrintTest::OpsOf<PrintOps::Line>(vs, 1)) {
            ++shapes;
            EXPECT_TRUE(inside.contains(l->line.p1()) && inside.contains(l->line.p2())) << key;
            EXPECT_LE(std::max(l->line.y1(), l->line.y2()), clear) << key;
        }
        for (const auto* r : PrintTest::OpsOf<PrintOps::Rect>(vs, 1)) {
            ++shapes;
            EXPECT_TRUE(inside.contains(r->rect)) << key;
            EXPECT_LE(r->rect.bottom(), clear) << key;
            if (r->brush.style() == Qt::SolidPattern && r->brush.color() == QColor(255, 240, 120)) ++yellow;
            if (r->brush.style() == Qt::SolidPattern && r->brush.color() == QColor(255, 153, 204)) ++pink;
        }
        EXPECT_GT(shapes, 10) << key;
        // Three zones of each type with the joints, one without.
        EXPECT_EQ(yellow, key == std::string("pic継手あり別紙") ? 3 : 1) << key;
        EXPECT_EQ(pink, yellow) << key;
    }
}

}  // namespace
