// The sum that ends a zlib stream. Expected sums by hand: for n bytes of
// one value v, s1 = 1 + n v and s2 = n + v n (n + 1) / 2, both mod 65521.
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

#include "platform/print/PdfAdler.h"

namespace {

TEST(PdfAdler, SumsAsTheFormatDefinesThem)
{
    struct Case {
        const char* what;
        std::string data;
        uint32_t sum;
    };
    const Case cases[] = {
        {"nothing", "", 0x00000001},
        {"one byte", "a", 0x00620062},
        // s1 = 1 + 97 + 98 + 99, s2 = 98 + 196 + 295.
        {"three bytes", "abc", 0x024D0127},
        {"a word", "Wikipedia", 0x11E60398},
        // Shorter than a block, a block and one over, more than a chunk.
        {"31 of 200", std::string(31, char(200)), 0x83AE1839},
        {"33 of 7", std::string(33, char(7)), 0x0F7800E8},
        {"5,553 of 255", std::string(5553, char(255)), 0x8E299C8B},
        {"100,000 of 255", std::string(100000, char(255)), 0x149A302C},
    };
    for (const Case& c : cases) EXPECT_EQ(PdfAdler::Sum(c.data), c.sum) << c.what;
}

// Every length up to a few blocks past a chunk, every start within a
// vector's width: as zlib sums them, and a sum continued is the whole sum.
TEST(PdfAdler, AnyLengthAndStartSumsAsZlibDoes)
{
    std::string data;
    for (int i = 0; i < 6000; ++i) data += static_cast<char>((i * 7919 + 13) % 256);
    for (size_t from = 0; from < 16; ++from)
        for (size_t n = 0; from + n <= data.size(); n += n < 80 ? 1 : 97) {
            const std::string_view part(data.data() + from, n);
            const auto expected = static_cast<uint32_t>(adler32(1, reinterpret_cast<const Bytef*>(part.data()), uInt(n)));
            ASSERT_EQ(PdfAdler::Sum(part), expected) << from << " " << n;
            ASSERT_EQ(PdfAdler::Sum(part.substr(n / 3), PdfAdler::Sum(part.substr(0, n / 3))), expected) << from << " " << n;
        }
}

} // namespace
