// The print options in "Welkor3.ini", section "dlg印刷".
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

#include "common/Text.h"
#include "common/zQJIni.h"
#include "platform/print/PrintSettings.h"

namespace {

// Gives the tests a scratch folder holding one ini file, written as raw CP932 text and read back
// through the settings functions, so the bytes on disk are checked as well as the record.
class PrintSettingsIni : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // The slash at the end is needed because Path() appends the file name directly.
    std::string Folder() const { return dir_.path().toStdString() + "/"; }
    std::string Path() const { return Folder() + "Welkor3.ini"; }

    // The file as the original wrote it: CP932, CR LF.
    void WriteFile(const std::string& utf8) const
    {
        // Binary mode keeps the CR LF pairs in the text from being translated.
        std::ofstream out(Path(), std::ios::binary);
        out << Text::ToCp932(utf8);
    }
    std::string ReadFile() const
    {
        std::ifstream in(Path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return Text::FromCp932(s.str());
    }
    // A new object per call, so a test can read with a different one from the one that wrote.
    zQJIni Ini() const
    {
        zQJIni ini(Folder());
        ini.prpFileName("Welkor3.ini");
        return ini;
    }

    QTemporaryDir dir_;
};

TEST_F(PrintSettingsIni, FileWithoutTheSectionGivesTheDefaults)
{
    // ColorPrint=False stands in another section here, and must not be taken for the print
    // dialog's own value.
    WriteFile("[dlgプレビュー]\r\nLeft=10\r\nColorPrint=False\r\n");
    zQJIni ini = Ini();
    const PrintSettings s = ReadPrintSettings(ini);
    EXPECT_TRUE(s.ColorPrint);
    EXPECT_TRUE(s.HeaderPrint);
    EXPECT_TRUE(s.FooterPrint);
    EXPECT_TRUE(s.PagePrint);
    EXPECT_EQ(s.StartPageNo, 1);
    EXPECT_TRUE(s.SekkeiPrint);
    EXPECT_EQ(s.PrintMode, 2);
    EXPECT_EQ(s.PrintMode2, 0);
    EXPECT_EQ(s.QtySum, 0);
    EXPECT_EQ(s.SelOutput, 0);
}

TEST_F(PrintSettingsIni, TruthValuesAreReadLeniently)
{
    struct Case {
        const char* text;
        bool expected;
    };
    // A key that is there but empty reads as false, while a missing key gives the default, which
    // is true for ColorPrint.
    const Case cases[] = {
        {"True", true}, {"False", false}, {"true", true}, {"はい", false},
        {"yes", false}, {"-1", true},     {"0", false},   {"", false},
    };
    for (const Case& c : cases) {
        WriteFile(std::string("[dlg印刷]\r\nColorPrint=") + c.text + "\r\n");
        zQJIni ini = Ini();
        EXPECT_EQ(ReadPrintSettings(ini).ColorPrint, c.expected) << c.text;
    }
}

TEST_F(PrintSettingsIni, ChoicesOutsideTheirListsReadAsTheDefault)
{
    WriteFile("[dlg印刷]\r\nPrintMode=7\r\nPrintMode2=-1\r\n数量表集計=300\r\n選定表出力=2\r\nStartPageNo=-5\r\n");
    zQJIni ini = Ini();
    const PrintSettings s = ReadPrintSettings(ini);
    EXPECT_EQ(s.PrintMode, 2);
    EXPECT_EQ(s.PrintMode2, 0);
    EXPECT_EQ(s.QtySum, 0);
    EXPECT_EQ(s.SelOutput, 0);
    EXPECT_EQ(s.StartPageNo, -5);  // any page number is a page number
}

TEST_F(PrintSettingsIni, WritingThenReadingGivesTheRecordBack)
{
    // Left is no field of the record, so writing the settings must leave it standing in the shared
    // section.
    WriteFile("[dlg印刷]\r\nLeft=120\r\n");
    // The values differ from the defaults except FooterPrint, so a field lost in writing would
    // come back as its default and fail the comparison.
    PrintSettings s;
    s.ColorPrint = false;
    s.HeaderPrint = false;
    s.FooterPrint = true;
    s.PagePrint = false;
    s.StartPageNo = 12;
    s.SekkeiPrint = false;
    s.PrintMode = 4;
    s.PrintMode2 = 1;
    s.QtySum = 1;
    s.SelOutput = 1;
    zQJIni writer = Ini();
    WritePrintSettings(writer, s);
    zQJIni reader = Ini();
    EXPECT_EQ(ReadPrintSettings(reader), s);

    // Texts as the original wrote them, the window placement kept.
    const std::string file = ReadFile();
    // FooterPrint equals its default, so its text in the file is what shows it was written. Truth
    // values must be spelled True and False, though reading accepts more.
    for (const char* line : {"Left=120", "ColorPrint=False", "FooterPrint=True", "StartPageNo=12",
                             "PrintMode=4", "PrintMode2=1", "選定表出力=1", "数量表集計=1"})
        EXPECT_NE(file.find(line), std::string::npos) << line;
}

} // namespace
