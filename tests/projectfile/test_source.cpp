// Reading from a source that hands the bytes on a part at a time, as a file
// is read: the reading gives what reading the bytes whole gives, and asks for
// no more than it gets to, so damage stops it where it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "Layout.h"
#include "data/DataFileIO.h"

namespace {

// Hands the bytes on part bytes at a time and counts how far it was asked;
// past them, when told to, the fill byte for ever. Only the bytes from where
// the reader says it needs them are handed on: when the reader lets go of
// some, the rest is copied afresh and the bytes handed before are spoilt, so
// a reader that looks at bytes it let go of reads nonsense.
class PartSource : public DataFileSource {
public:
    PartSource(std::string bytes, std::size_t part, std::optional<char> fill = std::nullopt)
        : bytes_(std::move(bytes)), part_(part), fill_(fill)
    {
    }

    bool More(Held& held, std::size_t keep) override
    {
        const std::size_t before = held_;
        if (held.from != from_ || held.End() != held_ || keep < from_ || keep > held_)
            ADD_FAILURE() << "asked to keep from " << keep << " of the bytes " << held.from << " to " << held.End()
                          << ", having handed " << from_ << " to " << held_;
        keep = std::clamp(keep, from_, held_);
        if (fill_ && held_ + part_ > bytes_.size()) bytes_.append(held_ + part_ - bytes_.size(), *fill_);
        held_ = std::min(bytes_.size(), held_ + part_);
        if (keep > from_ || !window_) {
            if (window_) std::fill(window_->begin(), window_->end(), '\x01');
            spent_ = std::move(window_);
            window_ = std::make_unique<std::string>(bytes_, keep, held_ - keep);
            from_ = keep;
        } else {
            window_->append(bytes_, before, held_ - before);
        }
        held = {*window_, from_};
        return held_ > before;
    }
    std::size_t Size() const override { return fill_ ? std::size_t{1} << 40 : bytes_.size(); }

    std::size_t Handed() const { return held_; }

private:
    std::string bytes_;
    std::size_t part_;
    std::optional<char> fill_;
    std::size_t from_ = 0, held_ = 0;
    std::unique_ptr<std::string> window_, spent_;  // spent_: the last bytes let go of, spoilt
};

// What a read answers; the out values start as ReadOutcome's.
struct Outcome {
    int32_t result = -99, closing = -99, version = -99, dbVersion = -99;
    std::string records;  // the store written back, when read
    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Outcome& o)
    {
        return os << o.result << " closing " << o.closing << " version " << o.version << " db " << o.dbVersion
                  << ", " << o.records.size() << " bytes written back";
    }
};

Outcome Whole(const std::string& bytes)
{
    ReadOutcome r = ReadBytes(bytes);
    return {r.result, r.closing, r.version, r.dbVersion, r.result == 0 ? r.store.MakeDataBytes(0) : ""};
}

Outcome InParts(DataFileSource& source)
{
    clsWELKORData store;
    store.prpExamineSys(true);
    Outcome o;
    o.result = store.ReadDataFrom(o.closing, source, o.version, o.dbVersion);
    if (o.result == 0) o.records = store.MakeDataBytes(0);
    return o;
}

using SourceRead = ProjectFixture;

// Every boundary a part can end on: inside a line end, a quote, a number, a
// double-byte character, right before the closing value.
TEST_F(SourceRead, AnyPartSizeReadsAsTheWholeBytes)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (int32_t v : {1000, 1200, 1222, 1238, 1240}) {
        const std::string whole = Layout::Sample(v);
        files.emplace_back("sample " + std::to_string(v), whole);
        files.emplace_back("cut " + std::to_string(v), whole.substr(0, whole.size() * 2 / 3));
    }
    const std::string three = Layout::ThreeFloors(1240).Bytes();
    std::string nul = three, open = three;
    nul[nul.size() / 2] = '\0';
    const std::string note = Text::ToCp932("\"注記一\"");
    open.erase(open.find(note) + note.size() - 1, 1);
    files.emplace_back("three floors", three);
    files.emplace_back("a NUL", nul);
    files.emplace_back("a quote not closed", open);
    files.emplace_back("LF only", Text::Replace(three, "\r\n", "\n"));

    for (const auto& [what, bytes] : files) {
        const Outcome whole = Whole(bytes);
        for (std::size_t part : {1, 2, 3, 7, 64, 4096}) {
            PartSource source(bytes, part);
            EXPECT_EQ(InParts(source), whole) << what << ", parts of " << part;
        }
    }
    // What the file layout says of them.
    EXPECT_EQ(Whole(Layout::Sample(1240)).result, 0);
    EXPECT_EQ(Whole(three).result, 0);
    EXPECT_EQ(Whole(nul).result, -1);
    EXPECT_EQ(Whole(open).result, -1);
}

// The source is asked no further than the damaged line and one part: what
// follows the damage is never read.
TEST_F(SourceRead, DamageStopsTheReadingWhereItIsMet)
{
    const std::string three = Layout::ThreeFloors(1240).Bytes();
    // A megabyte of more projects after the damage, which must stay unread.
    std::string tail;
    while (tail.size() < (std::size_t{1} << 20)) tail += three;
    const std::string beams = Text::ToCp932("\"梁\"\r\n");
    const std::size_t at = three.find(beams) + beams.size();  // the beam count
    struct Case {
        const char* what;
        std::string line;  // in place of the beam count
    };
    const Case cases[] = {
        {"a count that is no number", "x7"},
        {"a negative count", "-7"},
        {"a NUL", std::string("7\0", 2)},
        {"a quote not closed", "\"7"},
        {"a count larger than the file", "2000000000"},
    };
    constexpr std::size_t kPart = 16;
    for (const Case& c : cases) {
        const std::string bytes = three.substr(0, at) + c.line + "\r\n" + three.substr(three.find("\r\n", at) + 2) + tail;
        PartSource source(bytes, kPart);
        EXPECT_EQ(InParts(source).result, -1) << c.what;
        EXPECT_LE(source.Handed(), at + c.line.size() + 2 + kPart) << c.what;
    }
    // A project that simply stops is read to its end, where it stops.
    const std::string cut = three.substr(0, at);
    PartSource source(cut, kPart);
    EXPECT_EQ(InParts(source).result, -1);
    EXPECT_EQ(source.Handed(), cut.size());
}

// A line that never ends: refused once it is longer than the longest line,
// or at its first NUL, however much would follow.
TEST_F(SourceRead, ALineThatNeverEndsIsRefusedAtTheLongestLine)
{
    constexpr std::size_t kLongest = DataFile::kLongestLine;
    constexpr std::size_t kPart = 4096;
    const std::string head = Text::ToCp932("\"ウェルコル\"\r\n");
    struct Case {
        const char* what;
        std::string after;  // the title line
        char fill;
        std::size_t handedAtMost;
    };
    const Case cases[] = {
        {"0xFF (a file of zeros decoded)", "", '\xFF', head.size() + kLongest + 1 + kPart},
        {"letters", "\"", 'x', head.size() + kLongest + 1 + kPart},
        {"blanks before a field", "\"1240\"\r\n", ' ', head.size() + 8 + kLongest + 1 + kPart},
        {"NULs (a file of 0xFF decoded)", "", '\0', head.size() + kPart},
        {"a NUL after a few letters", "\"1240", '\0', head.size() + kPart},
    };
    for (const Case& c : cases) {
        PartSource source(head + c.after, kPart, c.fill);
        EXPECT_EQ(InParts(source).result, -1) << c.what;
        EXPECT_LE(source.Handed(), c.handedAtMost) << c.what;
    }
}

TEST(LongestLine, ALineOrFieldUpToTheLongestReadsAndOneByteMoreIsDamage)
{
    constexpr std::size_t kLongest = DataFile::kLongestLine;
    const std::string longest(kLongest, 'x');
    {
        const std::string bytes = longest + "\r\n" + longest;
        DataFileReader in(bytes);
        EXPECT_EQ(in.LineInput(), longest);
        EXPECT_EQ(in.LineInput(), longest);  // the data ends the line
        EXPECT_TRUE(in.Eof());
    }
    {
        // Quotes and the blanks before a field take their room in the line.
        const std::string quoted = "\"" + longest.substr(2) + "\"\r\n";
        const std::string bytes = quoted + std::string(kLongest - 1, ' ') + "7\r\n";
        DataFileReader in(bytes);
        EXPECT_EQ(in.InputField(), longest.substr(2));
        int32_t v = 0;
        in.Input(v);
        EXPECT_EQ(v, 7);
    }
    const std::string tooLong[] = {
        longest + "x\r\n",
        "\"" + longest.substr(1) + "\"\r\n",
        std::string(kLongest, ' ') + "7\r\n",
    };
    for (const std::string& bytes : tooLong) {
        DataFileReader line(bytes);
        EXPECT_THROW(line.LineInput(), DataFileDamaged);
        DataFileReader field(bytes);
        EXPECT_THROW(field.InputField(), DataFileDamaged);
    }
}

// The program never writes a line its reader refuses: a text too long for a
// line is cut after the last whole character, whole pair of quotes and whole
// mark of a line break (11 bytes) that fits; a shorter one is written whole.
TEST(LongestLine, TheWriterCutsATextTooLongForALine)
{
    constexpr std::size_t kLongest = DataFile::kLongestLine;
    using Breaks = DataFileWriter::Breaks;
    const std::string x(kLongest, 'x');
    struct Case {
        const char* what;
        std::string text, readBack;
        Breaks breaks = Breaks::AsBlanks;
    };
    const Case cases[] = {
        {"fits, with its quotes", x.substr(2), x.substr(2)},
        {"one byte too long", x.substr(1), x.substr(2)},
        {"a double-byte character that fits", x.substr(4) + "あい", x.substr(4) + "あ"},
        {"a double-byte character cut", x.substr(3) + "あい", x.substr(3)},
        {"a pair of quotes cut", x.substr(3) + "\"", x.substr(3)},
        {"a pair of quotes that fits", x.substr(4) + "\"y", x.substr(4) + "\""},
        {"a line break as a blank", x.substr(3) + "\r\n", x.substr(3) + " "},
        {"a break's mark that fits", x.substr(13) + "\r\ny", x.substr(13) + "\r\n", Breaks::AsMark},
        {"a break's mark cut", x.substr(12) + "\r\n", x.substr(12), Breaks::AsMark},
        {"a break's mark cut at its first byte", x.substr(3) + "\n", x.substr(3), Breaks::AsMark},
        {"a lone CR marked", x.substr(13) + "\r", x.substr(13) + "\r\n", Breaks::AsMark},
    };
    for (const Case& c : cases) {
        DataFileWriter out;
        out.Text(c.text, c.breaks);
        EXPECT_LE(out.Bytes().size(), kLongest + 2) << c.what;
        DataFileReader in(out.Bytes());
        std::string back;
        in.InputText(back);
        if (c.breaks == Breaks::AsMark) back = Text::Replace(back, DataFile::kLineBreakMark, "\r\n");
        EXPECT_EQ(back, c.readBack) << c.what;
        EXPECT_TRUE(in.Eof()) << c.what;
    }
}

// A project name of many lines too long for a line comes back as its head,
// cut before a line break, never inside its mark ("*****@" left at its end).
// Each "x" CR LF takes 12 bytes as written: of the 4 MB line less the quotes
// (4,194,302 bytes), 349,525 lines take 4,194,300 and the next "x" 1 more.
TEST_F(SourceRead, AProjectNameOfManyLinesReadsBackAsItsHead)
{
    constexpr std::size_t kLines = 349525;
    std::string written, head;
    for (std::size_t i = 0; i < kLines + 100; ++i) {
        written += "x\r\n";
        if (i < kLines) head += "x\r\n";
    }
    head += "x";
    clsWELKORData store;
    store.prpExamineSys(true);
    FloorRecord f;
    f.Bukken = written;
    store.AddFloor(f);
    const ReadOutcome r = ReadBytes(store.MakeDataBytes(0));
    ASSERT_EQ(r.result, 0);
    FloorRecord back;
    r.store.GetFloor(1, back, 1);
    EXPECT_EQ(back.Bukken.size(), head.size());
    EXPECT_TRUE(back.Bukken == head) << "ends in \"" << back.Bukken.substr(back.Bukken.size() - 8) << "\"";
}

TEST_F(SourceRead, AProjectWithAHugeNameReadsBack)
{
    clsWELKORData store;
    store.prpExamineSys(true);
    FloorRecord f;
    f.FloorName = std::string(DataFile::kLongestLine + 100, 'F');
    store.AddFloor(f);
    const ReadOutcome r = ReadBytes(store.MakeDataBytes(0));
    ASSERT_EQ(r.result, 0);
    FloorRecord back;
    r.store.GetFloor(1, back, 1);
    EXPECT_EQ(back.FloorName, std::string(DataFile::kLongestLine - 2, 'F'));
}

} // namespace
