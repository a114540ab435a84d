#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "common/SharedList1.h"

namespace {

using Texts = SharedList1<std::string>;

TEST(SharedList1, EmptyUntilGivenItems)
{
    const Texts none;
    EXPECT_EQ(none.Count(), 0);
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.begin(), none.end());
    EXPECT_EQ(none[0], "");
    EXPECT_THROW(none[1], std::out_of_range);
    EXPECT_EQ(none, Texts(List1<std::string>{}));
}

// Each way of writing one copy must leave the other as it was.
TEST(SharedList1, WritingOneCopyLeavesTheOther)
{
    struct Case {
        const char* what;
        void (*write)(Texts&);
    };
    const Case cases[] = {
        {"an item", [](Texts& l) { l[2] = "x"; }},
        {"the list", [](Texts& l) { l.Own().Add("d"); }},
        {"a longer count", [](Texts& l) { l.Resize(5); }},
        {"a shorter count", [](Texts& l) { l.Resize(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Texts a = List1<std::string>{"a", "b", "c"};
        Texts b = a;
        c.write(b);
        ASSERT_EQ(a.Count(), 3);
        EXPECT_EQ(a[1], "a");
        EXPECT_EQ(a[2], "b");
        EXPECT_EQ(a[3], "c");
        EXPECT_FALSE(a == b);
    }
}

TEST(SharedList1, SameCountKeepsSharing)
{
    Texts a = List1<std::string>{"a", "b"};
    const Texts b = a;
    a.Resize(2);
    EXPECT_EQ(&a.Items(), &b.Items());
}

// A list written after it was copied from keeps the values written.
TEST(SharedList1, CopyTakenAfterWriteSeesIt)
{
    Texts a = List1<std::string>{"a"};
    a[1] = "z";
    Texts b = a;
    b[1] = "y";
    EXPECT_EQ(std::as_const(a)[1], "z");
    EXPECT_EQ(std::as_const(b)[1], "y");
}

} // namespace
