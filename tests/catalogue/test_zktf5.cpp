#include <gtest/gtest.h>

#include "common/Geometry.h"
#include "data/zKTF5.h"

namespace {

TEST(FigureObject, AnswersZerosAndKeepsNothing)
{
    zKTF5 f;
    f.prpScale(2.5);
    EXPECT_EQ(f.prpScale(), 0.0);

    const SegmentRecord line{};
    const F5NameRecord name{"$$*$$Girder$$*$$"};
    EXPECT_EQ(f.GetLayerNo("$$*$$Girder$$*$$"), 0);
    EXPECT_EQ(f.CreateLayer(name, 0), 0);
    EXPECT_EQ(f.AddNameRecord(name, 0), 0);
    EXPECT_EQ(f.GetNewGroupNo(), 0);
    EXPECT_EQ(f.SelectColor(255, 0), 0);
    EXPECT_EQ(f.DeleteLayerItem(1, 7), 0);
    EXPECT_EQ(f.ClearLayer(1), 0);
    EXPECT_EQ(f.GetFontNo("ＭＳ　ゴシック", 0), 0);
    EXPECT_EQ(f.GetNearItems(1, 7, 0.5), 0);
    EXPECT_EQ(f.GetItem(1, 7, line), 0);
    EXPECT_EQ(f.DeletePlanItem(7), 0);
    EXPECT_TRUE(f.GetLayerList().IsEmpty());
    f.AddLineItem(1, line);
    f.AddGroup(F5GroupRecord{}, F5StyleRecord{});
    f.SetTextItem(1, 7, std::string("x"));
    EXPECT_EQ(f.GetItemCount(), 0);
    EXPECT_EQ(name.Name, "$$*$$Girder$$*$$");
}

} // namespace
