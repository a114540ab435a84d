// Damaged and hostile files answer -1 and never change the store.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "Fixture.h"
#include "Layout.h"
#include "data/DataFileIO.h"

namespace {

using Damage = ProjectFixture;

TEST_F(Damage, EveryTruncationAnswersMinusOneAndLeavesTheStore)
{
    for (int32_t version : {1000, 1240}) {
        const std::string full = Layout::Sample(version);
        clsWELKORData store;
        store.prpExamineSys(true);
        FloorRecord keep;
        keep.FloorName = "残す";
        store.AddFloor(keep);
        for (std::size_t n = 0; n < full.size(); ++n) {
            int32_t c = 0, v = 0, d = 0;
            const int32_t r = store.ReadDataBytes(c, std::string_view(full).substr(0, n), v, d);
            // The closing value "0" is read without its line end.
            ASSERT_EQ(r, n >= full.size() - 2 ? 0 : -1) << version << " cut at " << n;
            if (r == 0) break;
            ASSERT_EQ(store.GetFloorCount(), 1);
            ASSERT_TRUE(store.GetModified());
        }
    }
}

TEST_F(Damage, HugeCountsAnswerMinusOneAtOnce)
{
    const std::string head = Text::ToCp932("\"ウェルコル\"\r\n\"1240\"\r\n");
    const std::string cases[] = {
        head + "2000000000\r\n1\r\n",                          // floors
        head + "1\r\n1\r\n1\r\n\"1F\"\r\n\"\"\r\n0\r\n0\r\n#FALSE#\r\n0\r\n0\r\n2000000000\r\n1\r\n",  // beam list
        head + "0\r\n0\r\n\"補助線\"\r\n2147483647\r\n",        // auxiliary lines
    };
    for (const std::string& bytes : cases) {
        const ReadOutcome r = ReadBytes(bytes);
        EXPECT_EQ(r.result, -1);
    }
    // The count is refused as it is read, before any entry is.
    for (const char* count : {"2000000000", "2147483647", "99999999999"}) {
        const std::string bytes = std::string(count) + "\r\n1\r\n2\r\n";
        DataFileReader in(bytes);
        EXPECT_THROW(in.Count(), DataFileDamaged) << count;
        EXPECT_EQ(in.ReadsDone(), 1u) << count;
    }
}

TEST_F(Damage, NegativeCountsAreDamage)
{
    const std::string bytes = Text::ToCp932(
        "\"ウェルコル\"\r\n\"1000\"\r\n-5\r\n0\r\n\"梁\"\r\n-1\r\n0\r\n\"スリーブ\"\r\n-3\r\n0\r\n0\r\n");
    const ReadOutcome r = ReadBytes(bytes);
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.store.GetFloorCount(), 0);
    const ReadOutcome zero = ReadBytes(Text::ToCp932(
        "\"ウェルコル\"\r\n\"1000\"\r\n0\r\n0\r\n\"梁\"\r\n0\r\n0\r\n\"スリーブ\"\r\n0\r\n0\r\n0\r\n"));
    EXPECT_EQ(zero.result, 0);
}

TEST_F(Damage, CountsAreWholeNumbersFromZeroToWhatTheRestHolds)
{
    const struct {
        const char* text;
        int64_t perEntry;
        int32_t count;  // -1: refused
    } cases[] = {
        {"0", 1, 0},   {"3", 1, 3},     {"\"3\"", 1, 3}, {"3", 4, -1}, {"-1", 1, -1}, {"x", 1, -1},
        {"", 1, -1},   {"1.5", 1, -1},  {"#TRUE#", 1, -1}, {"1E+1", 1, -1}, {"\"", 1, -1},
    };
    for (const auto& c : cases) {
        // Three more lines follow the count: room for three entries of one field.
        const std::string bytes = std::string(c.text) + "\r\n1\r\n2\r\n3";
        DataFileReader in(bytes);
        if (c.count < 0) {
            EXPECT_THROW(in.Count(c.perEntry), DataFileDamaged) << c.text;
        } else {
            EXPECT_EQ(in.Count(c.perEntry), c.count) << c.text;
        }
    }
}

TEST_F(Damage, RandomBytesAnswerQuickly)
{
    std::mt19937 rng(20240506);
    std::string noise(1 << 20, '\0');
    for (char& c : noise) c = static_cast<char>(rng() & 0xFF);
    const std::string head = Text::ToCp932("\"ウェルコル\"\r\n\"1240\"\r\n");
    // A hang guard only, far above the time a sanitized build under load takes.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadBytes(noise).result, -1);
    // Past the identification the reader meets noise in every field.
    EXPECT_EQ(ReadBytes(head + noise).result, -1);
    // Lines of digits only: every count is plausible, nothing ends.
    std::string digits;
    for (int i = 0; i < 200000; ++i) digits += static_cast<char>('1' + rng() % 9), digits += "\r\n";
    EXPECT_EQ(ReadBytes(head + digits).result, -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(100));
}

TEST_F(Damage, EveryCorpusFileReadsOrIsRefusedWhole)
{
    int whole = 0, damaged = 0;
    for (const auto& entry : std::filesystem::directory_iterator(WELKOR_CORPUS_DIR)) {
        const ReadOutcome r = ReadBytes(ReadAll(entry.path().string()));
        if (entry.path().filename().string().rfind("damaged-", 0) == 0) {
            EXPECT_EQ(r.result, -1) << entry.path();
            ++damaged;
            continue;
        }
        EXPECT_EQ(r.result, 0) << entry.path();
        EXPECT_GT(r.store.GetFloorCount(), 0) << entry.path();
        ++whole;
    }
    EXPECT_GE(whole, 5);
    EXPECT_GE(damaged, 5);
}

} // namespace
