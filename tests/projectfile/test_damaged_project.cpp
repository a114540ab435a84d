// A saved three-floor project, damaged one line at a time: the reader knows
// what must stand where and refuses the whole file (-1) at any break, while
// whole files of every version read with every record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "Layout.h"

namespace {

class DamagedProject : public ProjectFixture {
protected:
    DamagedProject()
    {
        // Saved by the program from the project the layout writer made: the
        // same lines stand in the same places.
        clsWELKORData made;
        made.prpExamineSys(true);
        int32_t c = 0, v = 0, d = 0;
        EXPECT_EQ(made.ReadDataBytes(c, layout.Bytes(), v, d), 0);
        saved = made.MakeDataBytes(7);
        lines = SplitLines(saved);
    }

    // Reads into a store that holds one floor of an open project: a refused
    // file must leave it as it was.
    int32_t Read(const std::string& bytes)
    {
        clsWELKORData store;
        store.prpExamineSys(true);
        FloorRecord keep;
        keep.FloorName = "開いている";
        store.AddFloor(keep);
        int32_t c = -9, v = 0, d = 0;
        const int32_t r = store.ReadDataBytes(c, bytes, v, d);
        if (r != 0) {
            EXPECT_EQ(store.GetFloorCount(), 1);
            EXPECT_EQ(store.GetGirderCount(), 0);
            EXPECT_TRUE(store.GetModified());
            EXPECT_EQ(c, -9);
        }
        return r;
    }

    std::vector<std::size_t> LinesHolding(const std::string& text) const
    {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == Text::ToCp932(text)) at.push_back(i);
        return at;
    }

    const Layout layout = Layout::ThreeFloors(1240);
    std::string saved;
    std::vector<std::string> lines;
};

TEST_F(DamagedProject, TheWholeFileReadsWithEveryRecord)
{
    ASSERT_EQ(lines[1], "\"1240\"");
    const std::vector<std::string> written = SplitLines(layout.Bytes());
    ASSERT_EQ(lines.size(), written.size());
    for (int at : layout.CountLines()) EXPECT_EQ(lines[at], written[at]) << "line " << at;
    const ReadOutcome r = ReadBytes(saved);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.closing, 0);
    EXPECT_EQ(r.dbVersion, 7);
    EXPECT_EQ(r.store.GetFloorCount(), 3);
    EXPECT_EQ(r.store.GetAuxLineCount(), 2);
    EXPECT_EQ(r.store.GetGirderCount(), 7);
    EXPECT_EQ(r.store.GetSleeveCount(), 9);
    EXPECT_EQ(r.store.GetAuxTextCount(), 2);
}

TEST_F(DamagedProject, EveryCountThatIsNoWholeNumberOrTooLarge)
{
    // Floors 3 (each with four lists), auxiliary lines, beams 7 (each with
    // its openings), openings, auxiliary texts.
    ASSERT_EQ(layout.CountLines().size(), 1u + 3 * 4 + 1 + 1 + 7 + 1 + 1);
    for (int at : layout.CountLines()) {
        const std::string& line = lines[static_cast<std::size_t>(at)];
        ASSERT_FALSE(line.empty());
        ASSERT_TRUE(line.find_first_not_of("0123456789") == std::string::npos) << "line " << at << ": " << line;
        for (const char* bad : {"-1", "x", "", "99999999999", "1.5", "#TRUE#", "2147483647"})
            EXPECT_EQ(Read(Replaced(lines, static_cast<std::size_t>(at), bad)), -1) << "line " << at << " as " << bad;
    }
}

TEST_F(DamagedProject, ALoneQuoteInPlaceOfAnyLine)
{
    const std::size_t closing = lines.size() - 1;
    ASSERT_EQ(lines[closing], "0");
    for (std::size_t at = 0; at <= closing; ++at)
        EXPECT_EQ(Read(Replaced(lines, at, "\"")), -1) << "line " << at << ": " << lines[at];
}

TEST_F(DamagedProject, EveryTrailerReplaced)
{
    const std::vector<std::size_t> trailers = LinesHolding("\"$$-+-$$\"");
    ASSERT_EQ(trailers.size(), 3u + 2 + 7 + 9 + 2);
    for (std::size_t at : trailers)
        for (const char* other : {"\"$$-+-$\"", "0", "\"\""})
            EXPECT_EQ(Read(Replaced(lines, at, other)), -1) << "line " << at << " as " << other;
}

TEST_F(DamagedProject, EverySectionTitleReplaced)
{
    for (const char* title : {"\"補助線\"", "\"梁\"", "\"スリーブ\"", "\"補助文字\""}) {
        const std::vector<std::size_t> at = LinesHolding(title);
        ASSERT_EQ(at.size(), 1u) << title;
        EXPECT_EQ(Read(Replaced(lines, at[0], Text::ToCp932("\"柱\""))), -1) << title;
        EXPECT_EQ(Read(Replaced(lines, at[0], "\"\"")), -1) << title;
    }
}

TEST_F(DamagedProject, TheClosingValueMustStandWhereTheLayoutEnds)
{
    const std::size_t closing = lines.size() - 1;
    for (const char* bad : {"x", "", "\"\""}) EXPECT_EQ(Read(Replaced(lines, closing, bad)), -1) << bad;
    std::vector<std::string> without = lines;
    without.pop_back();
    EXPECT_EQ(Read(JoinLines(without)), -1);
}

TEST_F(DamagedProject, NulsInsertedAnywhere)
{
    for (const std::size_t nuls : {1u, 64u})
        for (int tenth = 1; tenth <= 9; ++tenth) {
            std::string bytes = saved;
            bytes.insert(bytes.size() * static_cast<std::size_t>(tenth) / 10, std::string(nuls, '\0'));
            EXPECT_EQ(Read(bytes), -1) << nuls << " NULs at " << tenth << "/10";
        }
}

TEST_F(DamagedProject, CutAtEveryTenth)
{
    for (int tenth = 0; tenth <= 9; ++tenth)
        EXPECT_EQ(Read(saved.substr(0, saved.size() * static_cast<std::size_t>(tenth) / 10)), -1) << tenth;
}

TEST_F(DamagedProject, ADamagedVersionLineNoLongerReadsAsTheOldestLayout)
{
    EXPECT_EQ(Read(Replaced(lines, 1, "\"abc\"")), -1);
    EXPECT_EQ(Read(Replaced(lines, 1, "\"\"")), -1);
    // A genuine file of the oldest layout with such a line still opens.
    const ReadOutcome r = ReadBytes(Layout::ThreeFloors(0, "abc").Bytes());
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.version, 0);
    EXPECT_EQ(r.store.GetSleeveCount(), 9);
}

// Files of older versions, as the layout writer makes them, keep every record.
TEST_F(DamagedProject, WholeFilesOfOlderVersionsReadWithEveryRecord)
{
    for (int32_t v : {1000, 1200, 1218, 1222, 1234, 1236, 1240, 1250}) {
        const ReadOutcome small = ReadBytes(Layout::Sample(v));
        ASSERT_EQ(small.result, 0) << v;
        EXPECT_EQ(small.store.GetFloorCount(), 2) << v;
        EXPECT_EQ(small.store.GetAuxLineCount(), v >= 1200 ? 1 : 0) << v;
        EXPECT_EQ(small.store.GetGirderCount(), 3) << v;
        EXPECT_EQ(small.store.GetSleeveCount(), 3) << v;

        const ReadOutcome big = ReadBytes(Layout::ThreeFloors(v).Bytes());
        ASSERT_EQ(big.result, 0) << v;
        EXPECT_EQ(big.store.GetFloorCount(), 3) << v;
        EXPECT_EQ(big.store.GetAuxLineCount(), v >= 1200 ? 2 : 0) << v;
        EXPECT_EQ(big.store.GetGirderCount(), 7) << v;
        EXPECT_EQ(big.store.GetSleeveCount(), 9) << v;
        EXPECT_EQ(big.store.GetAuxTextCount(), v >= 1222 ? 2 : 0) << v;
    }
    const ReadOutcome text = ReadBytes(Layout::Sample(0, "abc"));
    EXPECT_EQ(text.result, 0);
    EXPECT_EQ(text.store.GetSleeveCount(), 3);
}

} // namespace
