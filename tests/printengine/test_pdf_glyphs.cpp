// A face's tables bound into one font file: the table directory's
// checksums and the head table's adjustment as the TrueType format sets
// them, tables of every length.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <map>

#include "platform/print/PdfGlyphs.h"

namespace {

uint32_t Tag(const char (&t)[5])
{
    return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8) |
           uint32_t(uint8_t(t[3]));
}

uint32_t U32(const QByteArray& b, qsizetype at)
{
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

// Bytes 1, 2, 3… of the given length.
QByteArray Counting(int length, int from)
{
    QByteArray b;
    for (int i = 0; i < length; ++i) b += char(from + i);
    return b;
}

TEST(PdfGlyphsWhole, ChecksumsAreTheTablesWordsSummed)
{
    QByteArray head = Counting(54, 1);
    head.replace(8, 4, QByteArray(4, '\0'));  // the adjustment, to be set
    // Lengths 54, 36, 6, 5 and 8: every remainder a word can leave.
    const std::map<uint32_t, QByteArray> tables{
        {Tag("head"), head}, {Tag("hhea"), Counting(36, 100)}, {Tag("maxp"), Counting(6, 200)},
        {Tag("glyf"), QByteArray("\x01\x02\x03\x04\x05", 5)}, {Tag("loca"), QByteArray("\xFF\xFF\xFF\xFF\x00\x00\x00\x02", 8)}};
    const QByteArray file = PdfGlyphs::Whole(tables);
    ASSERT_FALSE(file.isEmpty());
    // glyf: 0x01020304 + 0x05000000; loca: 0xFFFFFFFF + 2, carried out of 32 bits.
    const std::map<uint32_t, uint32_t> expected{{Tag("glyf"), 0x06020304u}, {Tag("loca"), 0x00000001u}};
    const auto count = int((uint8_t(file[4]) << 8) | uint8_t(file[5]));
    ASSERT_EQ(count, 5);
    uint32_t fileSum = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 12 + qsizetype(i) * 16;
        const uint32_t tag = U32(file, entry);
        const uint32_t at = U32(file, entry + 8);
        const uint32_t length = U32(file, entry + 12);
        QByteArray copied(file.constData() + at, length);
        if (tag == Tag("head")) copied.replace(8, 4, tables.at(tag).mid(8, 4));  // the adjustment
        ASSERT_EQ(copied, tables.at(tag));
        // Summed here byte by byte, the last word padded with zeros.
        uint32_t sum = 0;
        for (uint32_t k = 0; k < length; ++k) sum += uint32_t(uint8_t(file[at + k])) << (24 - 8 * (k % 4));
        if (tag == Tag("head")) {
            // Summed with its adjustment (bytes 8 to 11) as zero.
            for (uint32_t k = 8; k < 12; ++k) sum -= uint32_t(uint8_t(file[at + k])) << (24 - 8 * (k % 4));
        }
        EXPECT_EQ(U32(file, entry + 4), sum) << "table " << i;
        if (expected.contains(tag)) {
            EXPECT_EQ(U32(file, entry + 4), expected.at(tag)) << "table " << i;
        }
    }
    ASSERT_EQ(file.size() % 4, 0);
    for (qsizetype k = 0; k < file.size(); k += 4) fileSum += U32(file, k);
    EXPECT_EQ(fileSum, 0xB1B0AFBAu);
}

} // namespace
