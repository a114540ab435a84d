// The excluded hole diameters of a beam: items compared whole.
#include <gtest/gtest.h>

#include "data/HoleExclude.h"

namespace {

struct Case {
    const char* list;
    const char* dia;
    bool contains;
    const char* removed;
    const char* appended;
};

TEST(HoleExclude, ItemsAreComparedWhole)
{
    const Case cases[] = {
        // "50" stands inside "150" but is no item of the list.
        {"150,", "50", false, "150,", "150,50,"},
        {"150,", "150", true, "", "150,"},
        {"", "150", false, "", "150,"},
        {"100,150,200,", "150", true, "100,200,", "100,150,200,"},
        {"100,150,200,", "15", false, "100,150,200,", "100,150,200,15,"},
        {"100,150,200,", "1500", false, "100,150,200,", "100,150,200,1500,"},
        {"50,150,", "50", true, "150,", "50,150,"},
        // Every copy of an item goes.
        {"150,200,150,", "150", true, "200,", "150,200,150,"},
        // A last item without its "," (hand-edited file) is still an item.
        {"150,200", "200", true, "150,", "150,200"},
        {"150,200", "250", false, "150,200", "150,200,250,"},
        // Blanks around an item do not count; the other items keep their text.
        {" 150 ,200,", "150", true, "200,", " 150 ,200,"},
        {"100, 200,", " 200 ", true, "100,", "100, 200,"},
        // An empty diameter is never an item and changes nothing.
        {"150,,200,", "", false, "150,,200,", "150,,200,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("list \"") + c.list + "\" dia \"" + c.dia + "\"");
        EXPECT_EQ(HoleExclude::Contains(c.list, c.dia), c.contains);
        EXPECT_EQ(HoleExclude::Remove(c.list, c.dia), c.removed);
        EXPECT_EQ(HoleExclude::Append(c.list, c.dia), c.appended);
    }
}

// Clearing every box lists each diameter again; one tick then takes every
// copy away.
TEST(HoleExclude, AppendAgainKeepsCopies)
{
    const struct {
        const char* list;
        const char* dia;
        const char* appended;
    } cases[] = {
        {"", "150", "150,"},
        {"100,125,150,", "100", "100,125,150,100,"},
        {"150,200", "150", "150,200,150,"},  // the missing "," is put between
        {"150,", " 200 ", "150,200,"},
        {"150,", "", "150,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("list \"") + c.list + "\" dia \"" + c.dia + "\"");
        EXPECT_EQ(HoleExclude::AppendAgain(c.list, c.dia), c.appended);
    }
    EXPECT_EQ(HoleExclude::Remove("100,125,150,100,125,150,", "125"), "100,150,100,150,");
}

} // namespace
