// SIGTERM reaches the program as a Qt signal once; the next one does what
// SIGTERM always did. A handler not yet used is taken back.
#include <gtest/gtest.h>

#include <signal.h>

#include <QSignalSpy>

#include "platform/ui/TermSignal.h"

namespace {

using Handler = void (*)(int);

Handler Current()
{
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    return now.sa_handler;
}

TEST(TermSignal, TheFirstSigtermBecomesASignalTheSecondIsTheDefault)
{
    ASSERT_EQ(Current(), SIG_DFL);
    {
        TermSignal term;
        ASSERT_TRUE(term.Armed());
        EXPECT_NE(Current(), SIG_DFL);
        QSignalSpy received(&term, &TermSignal::Received);
        ASSERT_EQ(::raise(SIGTERM), 0);  // still here
        EXPECT_TRUE(received.wait(10000));
        EXPECT_EQ(received.count(), 1);
        // A second SIGTERM would end the process.
        EXPECT_EQ(Current(), SIG_DFL);
    }
    EXPECT_EQ(Current(), SIG_DFL);
}

TEST(TermSignal, GoneUnusedItPutsBackWhatWasThere)
{
    const Handler ignore = SIG_IGN;
    struct sigaction before {}, ignoring {};
    ignoring.sa_handler = ignore;
    ASSERT_EQ(sigaction(SIGTERM, &ignoring, &before), 0);
    {
        TermSignal term;
        ASSERT_TRUE(term.Armed());
        EXPECT_NE(Current(), ignore);
        // One at a time: a second one leaves the first in charge.
        TermSignal second;
        EXPECT_FALSE(second.Armed());
    }
    EXPECT_EQ(Current(), ignore);
    sigaction(SIGTERM, &before, nullptr);
}

} // namespace
