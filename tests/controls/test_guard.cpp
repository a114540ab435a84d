// A handler's failure is told through the program's Services with the
// heading the window chose, and never leaves Guard::Run.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "calc/ProgramCore.h"
#include "controls/Guarded.h"
#include "data/modMain.h"
#include "tests/support/FakeServices.h"

namespace {

// Throws from the message box itself: nothing more can be said then.
class MuteServices : public FakeServices {
public:
    Answer MsgBox(const std::string&, Buttons, Icon, const std::string&) override
    {
        throw std::runtime_error("no screen");
    }
};

TEST(Guard, TellsWhatFailedUnderTheHeading)
{
    struct Case {
        const char* name;
        std::function<void()> handler;
        const char* heading;  // nullptr: the default
        const char* told;
    };
    const Case cases[] = {
        {"std::exception", [] { throw std::runtime_error("ファイルがありません"); }, nullptr,
         "処理を続行できませんでした。\nファイルがありません"},
        {"an exception saying nothing", [] { throw std::runtime_error(""); }, nullptr, "処理を続行できませんでした。"},
        {"not a std::exception", [] { throw 42; }, nullptr, "処理を続行できませんでした。"},
        {"own heading", [] { throw std::out_of_range("範囲外"); }, "印刷できませんでした。",
         "印刷できませんでした。\n範囲外"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        const ProgramCore program{&fake};
        if (c.heading)
            Guard::Run(c.handler, c.heading);
        else
            Guard::Run(c.handler);
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, c.told);
        EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
        EXPECT_EQ(fake.messages[0].buttons, Services::Buttons::Ok);
        EXPECT_EQ(fake.messages[0].title, modMain::kTitle);
    }
}

TEST(Guard, AHandlerThatSucceedsRunsOnceAndTellsNothing)
{
    FakeServices fake;
    const ProgramCore program{&fake};
    int runs = 0;
    Guard::Run([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(fake.messages.empty());
}

// Without an installed state, or when telling fails too, the failure stops
// at the guard.
TEST(Guard, StaysQuietWhenNothingCanBeTold)
{
    EXPECT_FALSE(modMain::HasApp());
    EXPECT_NO_THROW(Guard::Run([] { throw std::runtime_error("x"); }));

    MuteServices mute;
    const ProgramCore program{&mute};
    EXPECT_NO_THROW(Guard::Run([] { throw std::runtime_error("x"); }));
}

} // namespace
