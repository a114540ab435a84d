// The project file read a part at a time while another program changes it:
// the reader holds the bytes the file has when each part is read, never
// more, whatever size the file had when it was opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/Text.h"
#include "data/ProjectFile.h"
#include "file/TempDir.h"

namespace {

constexpr std::size_t kKiB = 1024, kMiB = 1024 * kKiB;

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

// Everything the reader gets to.
std::string ReadToEnd(ProjectFile::DecodedReader& file)
{
    std::string_view held;
    while (file.More(held)) {
    }
    return std::string(held);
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

} // namespace
