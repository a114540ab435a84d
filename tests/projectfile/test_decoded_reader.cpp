// The project file read a part at a time while another program changes it:
// the reader holds the bytes the file has when each part is read, never
// more, whatever size the file had when it was opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/Text.h"
#include "data/DataFileIO.h"
#include "data/ProjectFile.h"
#include "file/TempDir.h"

namespace {

constexpr std::size_t kKiB = 1024, kMiB = 1024 * kKiB;
constexpr std::size_t kWindow = 64 * kKiB;

// Decoded bytes that open as a project: the title line, then bytes that
// differ from place to place, so that a part read to the wrong place shows.
std::string Decoded(std::size_t size)
{
    std::string bytes = Text::ToCp932("\"ウェルコル情報取り込みシステムデータファイル\"\r\n");
    bytes.reserve(size);
    for (std::size_t i = bytes.size(); i < size; ++i) bytes += static_cast<char>('0' + i % 43);
    bytes.resize(size);
    return bytes;
}

std::string Encoded(std::string bytes)
{
    ProjectFile::Complement(bytes);
    return bytes;
}

// Everything the reader gets to, its bytes let go of as they come.
std::string ReadToEnd(ProjectFile::DecodedReader& file)
{
    std::string all;
    DataFileSource::Held held;
    while (file.More(held, held.End())) all.append(held.bytes.substr(all.size() - held.from));
    return all;
}

// A file of 3 MiB, its head read, then cut or lengthened before the rest is
// read: the rest is what stands there then. The first 64 KiB were read with
// the head and stay as they were read.
TEST(DecodedReaderWhileTheFileChanges, HoldsWhatTheFileHoldsWhenEachPartIsRead)
{
    struct Case {
        const char* what;
        std::size_t now;   // the file's size after the head was read
        std::size_t held;  // what the reader holds in the end
    };
    constexpr std::size_t kOpened = 3 * kMiB, kHead = 64 * kKiB;
    const Case cases[] = {
        {"unchanged", kOpened, kOpened},
        {"cut to 1 MiB", kMiB, kMiB},
        {"cut inside the head", 100, kHead},
        {"cut to nothing", 0, kHead},
        {"lengthened by a byte", kOpened + 1, kOpened + 1},
        {"lengthened to 5 MiB", 5 * kMiB, 5 * kMiB},
        {"lengthened to 13 MiB", 13 * kMiB, 13 * kMiB},
    };
    const TempDir dir;
    const std::string opened = Decoded(kOpened);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.File("changing.WKR", Encoded(opened));
        ProjectFile::DecodedReader file(path);
        ASSERT_EQ(file.Start(), ProjectFile::Decoded::Read);
        const std::string now = Decoded(c.now);
        dir.File("changing.WKR", Encoded(now));
        const std::string held = ReadToEnd(file);
        EXPECT_FALSE(file.Failed());
        EXPECT_FALSE(file.Capped());
        ASSERT_EQ(held.size(), c.held);
        // Both texts share every byte but the sizes, so the bytes read
        // before and after the change are one text.
        EXPECT_TRUE(held == Decoded(c.held)) << "the bytes differ from the file's";
        EXPECT_EQ(file.BytesRead(), c.held);
    }
}

// A file larger than the bound when opened, cut below it before the rest is
// read: read to its new end, not taken for one that goes past the bound.
TEST(DecodedReaderWhileTheFileChanges, AFileCutBelowTheBoundIsNotCapped)
{
    const TempDir dir;
    constexpr std::size_t kOpened = 6 * kMiB, kBound = 4 * kMiB;
    const std::string path = dir.File("bounded.WKR", Encoded(Decoded(kOpened)));
    ProjectFile::DecodedReader file(path, kBound);
    ASSERT_EQ(file.Start(), ProjectFile::Decoded::Read);
    std::filesystem::resize_file(path, 3 * kMiB);
    const std::string held = ReadToEnd(file);
    EXPECT_EQ(held.size(), 3 * kMiB);
    EXPECT_FALSE(file.Capped()) << "the file ends before the bound";
    EXPECT_LE(file.Room(), kBound);
}

// A file of short lines with at most one long line, read line by line: the
// reader lets go of each line read, so short lines keep the window at its
// 64 KiB however long the file is; a longer line widens it to hold the line
// whole, by doubling, so to less than four times the line.
TEST(DecodedReaderWindow, HoldsEachLineWholeAndNoMoreThanTheLineNeeds)
{
    struct Case {
        const char* what;
        std::size_t longLine;  // 0: none
    };
    const Case cases[] = {
        {"short lines only", 0},
        {"a line of 40 KiB", 40 * kKiB},
        {"a line of 100 KiB", 100 * kKiB},
        {"a line of 3 MiB", 3 * kMiB},
    };
    const std::string title = Text::ToCp932("\"ウェルコル情報取り込みシステムデータファイル\"");
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lines that differ, so that a line read from the wrong place shows.
        std::vector<std::string> lines{title};
        for (int i = 0; i < 60000; ++i) lines.push_back("line " + std::to_string(i));
        if (c.longLine != 0) lines.insert(lines.begin() + 30000, std::string(c.longLine, 'L'));
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        ASSERT_GT(bytes.size(), 8 * kWindow);

        ProjectFile::DecodedReader file(dir.File("lines.WKR", Encoded(bytes)));
        ASSERT_EQ(file.Start(), ProjectFile::Decoded::Read);
        DataFileReader in(file);
        in.SkipLine();  // the title, in CP932 here
        std::size_t n = 1, wrong = 0;
        while (!in.Eof()) {
            const std::string line = in.LineInput();
            if (n >= lines.size() || line != lines[n]) ++wrong;
            ++n;
        }
        EXPECT_EQ(n, lines.size());
        EXPECT_EQ(wrong, 0u);
        EXPECT_EQ(file.BytesRead(), bytes.size());
        if (c.longLine == 0) {
            EXPECT_EQ(file.Room(), kWindow);
        } else {
            EXPECT_GE(file.Room(), c.longLine);
            EXPECT_LT(file.Room(), 4 * c.longLine);
        }
    }
}

} // namespace
