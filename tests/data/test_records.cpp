#include <gtest/gtest.h>

#include "data/AuxTextRecord.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "data/UseType.h"

namespace {

TEST(Records, CopiesAreDeep)
{
    GirderRecord g;
    g.Name = "G1";
    g.SlvIDs = {1, 2};
    g.Sec.D = 400;
    GirderRecord copy = g;
    copy.Name = "G2";
    copy.SlvIDs.Add(3);
    copy.SlvIDs[1] = 9;
    copy.Sec.D = 500;
    EXPECT_EQ(g.Name, "G1");
    EXPECT_EQ(g.SlvIDs, (List1<int32_t>{1, 2}));
    EXPECT_EQ(g.SlvCount(), 2);
    EXPECT_EQ(copy.SlvCount(), 3);
    EXPECT_EQ(g.Sec.D, 400);

    FloorRecord f;
    f.GirIDs = {4};
    f.Bukken = "物件\r\n二行目";
    FloorRecord fc = f;
    fc.GirIDs.Clear();
    fc.Bukken.clear();
    EXPECT_EQ(f.GirCount(), 1);
    EXPECT_EQ(f.Bukken, "物件\r\n二行目");
}

TEST(Records, NewRecordsStartEmpty)
{
    const SleeveRecord s;
    EXPECT_EQ(s.Henshin, 0);
    EXPECT_EQ(s.WelkorName, "");
    const FloorRecord f;
    EXPECT_EQ(f.GirCount(), 0);
    EXPECT_FALSE(f.KeyPlan);
    const AuxTextRecord t;
    EXPECT_EQ(t.Geom[4], 0);
}

TEST(Records, UseTypeIndexOfDiameter)
{
    EXPECT_EQ(UseType::IndexOf(100), 0);
    EXPECT_EQ(UseType::IndexOf(450), 9);
    EXPECT_EQ(UseType::IndexOf(600), 12);
    EXPECT_EQ(UseType::IndexOf(225), -1);  // between listed diameters: no entry
    EXPECT_EQ(UseType::IndexOf(0), -1);
}

} // namespace
