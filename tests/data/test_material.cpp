#include <gtest/gtest.h>

#include "data/zKTComMaterialDummy.h"

namespace {

TEST(Material, GradeNumbersNamesAndStrengths)
{
    const zKTComMaterialDummy m;
    struct Case {
        const char* name;
        int32_t number;
        const char* strengthName;
        double f;
    };
    const Case cases[] = {
        {"400", 1, "400", 235},   {"490", 2, "490", 325},   {"520", 7, "520", 355},
        {"SS400", 1, "400", 235}, {"SM400", 3, "400", 235}, {"SM490", 4, "490", 325},
        {"SN400", 5, "400", 235}, {"SN490", 6, "490", 325}, {"SM490A", 0, "", 325},
        {"sm490", 0, "", 325},    {"", 0, "", 355},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.GetMaterialNo(c.name), c.number) << c.name;
        EXPECT_EQ(m.GetStrengthName(m.GetMaterialNo(c.name)), c.strengthName) << c.name;
        EXPECT_EQ(m.GetFValue(c.name), c.f) << c.name;
    }
    EXPECT_EQ(m.GetStrengthName(8), "");
}

} // namespace
