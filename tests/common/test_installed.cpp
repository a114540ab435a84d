// A module state installed for the program and one installed for a single
// thread over it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "common/Installed.h"

namespace {

struct Counter {
    int value = 0;
};
using Slot = Installed<Counter>;

TEST(Installed, AThreadsOwnStateHidesTheProgramsFromThatThreadAlone)
{
    EXPECT_THROW(Slot::Get("Counter"), std::logic_error);
    Counter program, mine, theirs;
    const Slot::Scoped useProgram(program);
    Counter* seenByOther = nullptr;
    Counter* seenByWorker = nullptr;
    {
        const Slot::ForThisThread useMine(mine);
        EXPECT_EQ(&Slot::Get("Counter"), &mine);
        // Another thread still sees the program's, and its own once it installs one.
        std::thread([&] {
            seenByOther = &Slot::Get("Counter");
            const Slot::ForThisThread useTheirs(theirs);
            seenByWorker = &Slot::Get("Counter");
        }).join();
        EXPECT_EQ(&Slot::Get("Counter"), &mine);
        // Installing for the program does not reach past this thread's own.
        Counter later;
        const Slot::Scoped useLater(later);
        EXPECT_EQ(&Slot::Get("Counter"), &mine);
    }
    EXPECT_EQ(seenByOther, &program);
    EXPECT_EQ(seenByWorker, &theirs);
    EXPECT_EQ(&Slot::Get("Counter"), &program);
}

TEST(Installed, AThreadsOwnStateCountsAsInstalled)
{
    ASSERT_FALSE(Slot::Has());
    Counter mine;
    {
        const Slot::ForThisThread useMine(mine);
        EXPECT_TRUE(Slot::Has());
        bool elsewhere = true;
        std::thread([&] { elsewhere = Slot::Has(); }).join();
        EXPECT_FALSE(elsewhere);
    }
    EXPECT_FALSE(Slot::Has());
}

} // namespace
