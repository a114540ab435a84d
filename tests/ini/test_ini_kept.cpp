// Writes kept because another program held the file's turn too long: made
// later, and never over what another program wrote meanwhile. Every program
// is a process of its own.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "common/SafeReplace.h"
#include "ini/IniFixture.h"
#include "ini/IniProgram.h"

namespace {

using IniPrograms::Answer;
using IniPrograms::IniProgram;
using IniPrograms::StuckHolder;

// A's write is kept behind a stuck holder; the holder goes; B may change the
// file; then A writes another key, or just ends.
struct KeptCase {
    const char* name;
    std::function<std::optional<Answer>(IniProgram&)> keptByA;
    std::function<std::optional<Answer>(IniProgram&)> byB;  // none: B does nothing
    bool aWritesAgain;                                       // else A ends without a further write
    const char* after;
};

const KeptCase kKeptCases[] = {
    {"ALaterValueOfTheKeyStays", [](IniProgram& a) { return a.Write("K", "1"); },
     [](IniProgram& b) { return b.Write("K", "2"); }, true, "[Sec]\r\nK=2\r\nL=1\r\n"},
    {"ALaterValueOfTheKeyStaysWhenTheWriterEnds", [](IniProgram& a) { return a.Write("K", "1"); },
     [](IniProgram& b) { return b.Write("K", "2"); }, false, "[Sec]\r\nK=2\r\n"},
    {"ALaterRemovalOfTheKeyStays", [](IniProgram& a) { return a.Write("K", "1"); },
     [](IniProgram& b) { return b.Delete("K"); }, true, "[Sec]\r\nL=1\r\n"},
    {"ALaterValueOfAnotherKeyLetsTheWriteIn", [](IniProgram& a) { return a.Write("K", "1"); },
     [](IniProgram& b) { return b.Write("M", "2"); }, true, "[Sec]\r\nK=1\r\nM=2\r\nL=1\r\n"},
    {"TheWriteGoesInWhenTheWriterEnds", [](IniProgram& a) { return a.Write("K", "1"); }, nullptr, false,
     "[Sec]\r\nK=1\r\n"},
    {"AKeptRemovalGoesInWhenTheWriterEnds", [](IniProgram& a) { return a.Delete("K"); }, nullptr, false,
     "[Sec]\r\n"},
    {"ASectionChangedLaterIsNotRemoved", [](IniProgram& a) { return a.DeleteSection(); },
     [](IniProgram& b) { return b.Write("M", "2"); }, false, "[Sec]\r\nK=0\r\nM=2\r\n"},
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

// The writes a program keeps after a step; -1 when it did not answer.
int Kept(const std::optional<Answer>& a) { return a ? a->unsaved : -1; }
// A step kept behind a holder: one write more kept, after the whole wait.
bool KeptAfterTheWholeWait(const std::optional<Answer>& a, int kept) { return a && a->unsaved == kept && a->waitedFull; }

class IniKeptWrites : public IniTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(IniKeptWrites, GoInOnlyOverWhatTheyWereKeptOver)
{
    const KeptCase& c = GetParam();
    Put("[Sec]\r\nK=0\r\n");
    IniProgram a(dir_.string());
    {
        StuckHolder holder(Path(".test.ini.lock"));
        ASSERT_TRUE(holder.Holds());
        EXPECT_TRUE(KeptAfterTheWholeWait(c.keptByA(a), 1)) << "the write was not kept behind the holder";
    }
    if (c.byB) {
        IniProgram b(dir_.string());
        EXPECT_EQ(Kept(c.byB(b)), 0);
        EXPECT_EQ(b.End(), 0);
    }
    if (c.aWritesAgain) {
        EXPECT_EQ(Kept(a.Write("L", "1")), 0);
    }
    EXPECT_EQ(a.End(), 0);
    EXPECT_EQ(Get(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniKeptWrites, ::testing::ValuesIn(kKeptCases),
                         [](const ::testing::TestParamInfo<KeptCase>& p) { return std::string(p.param.name); });

// A program gave up on a holder that stopped with the turn; that holder
// went. Another holder's turn is then waited for as long as any, not tried
// once; and once it ends, what was kept goes in.
TEST_F(IniTest, AfterAStuckHolderAnotherIsWaitedForInFull)
{
    Put("[Sec]\r\nK=0\r\n");
    IniProgram a(dir_.string());
    {
        StuckHolder holder(Path(".test.ini.lock"));
        ASSERT_TRUE(holder.Holds());
        ASSERT_TRUE(KeptAfterTheWholeWait(a.Write("K", "1"), 1));
    }
    IniProgram b(dir_.string());
    ASSERT_TRUE(b.WriteHeld("M", "2")) << "B did not take its turn";
    // B lets go only once A answered: waiting shorter, A did not wait in full.
    EXPECT_TRUE(KeptAfterTheWholeWait(a.Write("N", "1"), 2)) << "B's turn was not waited for in full";
    EXPECT_EQ(Kept(b.GoOn()), 0);
    EXPECT_EQ(b.End(), 0);
    EXPECT_EQ(Kept(a.Write("P", "1")), 0);
    EXPECT_EQ(a.End(), 0);
    EXPECT_EQ(Get(), "[Sec]\r\nK=1\r\nM=2\r\nN=1\r\nP=1\r\n");
}

} // namespace
