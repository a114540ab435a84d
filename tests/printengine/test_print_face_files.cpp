// The report fonts' files, mapped once for the program: a document built
// on every core maps a font file no more often than the program did
// before it, and the tables the PDF faces read from that mapping are the
// ones Qt gives for the face.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <cstdint>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "PrintTestSupport.h"
#include "platform/print/PdfOut.h"
#include "platform/print/PrintFaceFiles.h"
#include "platform/print/PrintFont.h"
#include "platform/print/PrintPage.h"

namespace {

uint32_t Tag(const char* t)
{
    return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8) |
           uint32_t(uint8_t(t[3]));
}

// The mappings of the process whose file name ends so.
int Mappings(const QByteArray& fileName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    int count = 0;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.endsWith("/" + fileName)) ++count;
    return count;
}

void Put32(QByteArray& b, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) b += char((v >> shift) & 0xFF);
}

// A font file of these tables in this order: the header, the directory
// (tag, checksum left 0, offset, length), then each table on a word.
QByteArray FontFile(const std::vector<std::pair<const char*, QByteArray>>& tables)
{
    QByteArray file;
    Put32(file, 0x00010000);
    Put32(file, uint32_t(tables.size()) << 16);
    Put32(file, 0);
    qsizetype at = 12 + qsizetype(tables.size()) * 16;
    for (const auto& [tag, data] : tables) {
        Put32(file, Tag(tag));
        Put32(file, 0);
        Put32(file, uint32_t(at));
        Put32(file, uint32_t(data.size()));
        at += (data.size() + 3) / 4 * 4;
    }
    for (const auto& [tag, data] : tables) file += data + QByteArray((4 - data.size() % 4) % 4, '\0');
    return file;
}

TEST(PrintFaceFilesTables, AreFoundByTagAndNoneWhereTheFileIsCutShort)
{
    const std::map<uint32_t, QByteArray> tables{{Tag("head"), QByteArray(54, '\x11')},
                                                {Tag("hhea"), QByteArray(36, '\x22')},
                                                {Tag("glyf"), QByteArray("\x01\x02\x03\x04\x05", 5)}};
    const QByteArray file = FontFile({{"head", tables.at(Tag("head"))},
                                      {"hhea", tables.at(Tag("hhea"))},
                                      {"glyf", tables.at(Tag("glyf"))}});
    EXPECT_EQ(PrintFaceFiles::TableOf(file, Tag("head")), tables.at(Tag("head")));
    EXPECT_EQ(PrintFaceFiles::TableOf(file, Tag("hhea")), tables.at(Tag("hhea")));
    EXPECT_EQ(PrintFaceFiles::TableOf(file, Tag("glyf")), tables.at(Tag("glyf")));
    EXPECT_TRUE(PrintFaceFiles::TableOf(file, Tag("cmap")).isEmpty());

    // Cut inside the last table, inside the directory, inside the header.
    const QByteArray glyf = PrintFaceFiles::TableOf(file, Tag("glyf"));
    const qsizetype glyfEnd = glyf.constData() - file.constData() + glyf.size();
    EXPECT_TRUE(PrintFaceFiles::TableOf(file.left(glyfEnd - 1), Tag("glyf")).isEmpty());
    EXPECT_TRUE(PrintFaceFiles::TableOf(file.left(12 + 16), Tag("hhea")).isEmpty());
    EXPECT_TRUE(PrintFaceFiles::TableOf(file.left(5), Tag("head")).isEmpty());
    EXPECT_TRUE(PrintFaceFiles::TableOf(QByteArray(), Tag("head")).isEmpty());
}

class PrintFaceFilesShared : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PrintTest::FontsInstalled()); }
};

TEST_F(PrintFaceFilesShared, ADocumentBuiltOnEveryCoreMapsTheFontFileOnce)
{
    const int before = Mappings("ipam.ttf");
    ASSERT_GE(before, 0);
    // Pages enough for every building thread, each with texts of its own,
    // so each thread lays out text in the font.
    const QFont font = PrintFontMap::MakeFont(PrintFont{"ＭＳ 明朝", 10.5, false, false});
    std::vector<PrintPage> pages(64);
    for (size_t i = 0; i < pages.size(); ++i) {
        PrintOps::Text text;
        text.font = font;
        text.topLeft = {1440, 1440};
        text.text = QStringLiteral("梁の開孔 第%1頁 補強リング").arg(i + 1);
        text.color = Qt::black;
        text.ascent = PrintFontMap::Ascent(font);
        pages[i].Ops.push_back(text);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(PrintPageOut::WritePdf(pages, dir.filePath("many.pdf")));
    EXPECT_LE(Mappings("ipam.ttf"), std::max(before, 1));
}

// The window's texts, drawn on screen with hinting and smoothing as the
// desktop sets them, look the same once the fonts are the program's own.
TEST_F(PrintFaceFilesShared, TextDrawnOnScreenLooksTheSameOnceTheFilesAreShared)
{
    const auto draw = [] {
        QImage image(360, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        int y = 20;
        for (const char* family : {"IPAGothic", "IPAMincho", "IPAPGothic", "Liberation Serif"}) {
            QFont font(QString::fromLatin1(family));
            font.setPixelSize(13);
            painter.setFont(font);
            painter.drawText(4, y, QStringLiteral("梁の開孔 150J Mh 181.8 ｢ｳｪﾙｺﾙ｣"));
            y += 26;
        }
        return image;
    };
    const QImage before = draw();
    PrintFaceFiles::Share();
    EXPECT_EQ(draw(), before);
}

TEST_F(PrintFaceFilesShared, TheTablesReadFromTheSharedFileAreTheOnesQtGives)
{
    PrintFaceFiles::Share();
    for (const char* name : {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "Times New Roman"}) {
        const QRawFont raw = QRawFont::fromFont(PrintFontMap::MakeFont(PrintFont{name, 10.0, false, false}));
        ASSERT_TRUE(raw.isValid()) << name;
        const QByteArray file = PrintFaceFiles::FileOf(raw.fontTable("head"), raw.fontTable("name"));
        ASSERT_FALSE(file.isEmpty()) << name;
        for (const char* table : {"head", "hhea", "maxp", "loca", "glyf", "hmtx", "cmap", "OS/2", "post", "name"}) {
            EXPECT_EQ(PrintFaceFiles::TableOf(file, Tag(table)), raw.fontTable(table)) << name << " " << table;
        }
    }
    EXPECT_TRUE(PrintFaceFiles::FileOf(QByteArray(54, '\0'), QByteArray()).isEmpty());
}

} // namespace
