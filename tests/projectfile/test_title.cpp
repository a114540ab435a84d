// The first line of a data file tells whether it can be a project: it holds
// the product word and ends within the first kHeadBytes. A file is refused
// by it before the rest is read, whatever its size.
#include <gtest/gtest.h>

#include <string>

#include "Fixture.h"
#include "calc/modMain_project.h"
#include "data/ProjectFile.h"

namespace {

constexpr std::size_t kTitleHead = clsWELKORData::kHeadBytes;

std::string Cp932(const std::string& utf8) { return Text::ToCp932(utf8); }

// A first line of exactly n bytes holding the product word (10 bytes).
std::string TitleOf(std::size_t n) { return Cp932("ウェルコル") + std::string(n - 10, 'x'); }

TEST(ProjectTitle, TheFirstLineDecides)
{
    struct Case {
        const char* what;
        std::string data;
        bool project;
    };
    const Case cases[] = {
        {"the program's own", Cp932("\"ウェルコル情報取り込みシステムデータファイル\"\r\n\"1240\"\r\n"), true},
        {"the word among others, a bare LF", Cp932("旧ウェルコル形式\n1000\n"), true},
        {"data that ends with its title", Cp932("\"ウェルコル\""), true},
        {"the longest title", TitleOf(kTitleHead - 1) + "\r\n", true},
        {"empty", "", false},
        {"another system's", Cp932("\"別のシステム\"\r\n\"1240\"\r\n"), false},
        {"the word on the second line", Cp932("\"データ\"\r\n\"ウェルコル\"\r\n"), false},
        {"a title one byte too long", TitleOf(kTitleHead) + "\r\n", false},
        {"no line end in the head", TitleOf(kTitleHead + 5000), false},
        {"the word after the head", std::string(kTitleHead + 100, 'x') + Cp932("ウェルコル\r\n"), false},
        {"a NUL in the title", Cp932("\"ウェルコル") + std::string(1, '\0') + "\"\r\n", false},
        {"a quote not closed", Cp932("\"ウェルコル\r\n"), false},
        {"all 0xFF", std::string(4096, '\xFF'), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clsWELKORData::HasProjectTitle(c.data), c.project) << c.what;
        // The head alone gives the same answer.
        EXPECT_EQ(clsWELKORData::HasProjectTitle(std::string_view(c.data).substr(0, kTitleHead)), c.project) << c.what;
    }
}

class TitleOfAProject : public ProjectFixture {
protected:
    // A whole project whose first line is the given one.
    static std::string WithTitle(const std::string& title)
    {
        clsWELKORData store;
        store.prpExamineSys(true);
        FloorRecord f;
        f.FloorName = "2FL";
        store.AddFloor(f);
        const std::string data = store.MakeDataBytes(0);
        return title + data.substr(data.find("\r\n"));
    }
};

// Reading a whole project honours the same limit, in memory and from a file.
TEST_F(TitleOfAProject, ALongerTitleIsRefusedWhereverItIsRead)
{
    struct Case {
        std::size_t titleBytes;
        int32_t result;
    };
    for (const Case c : {Case{kTitleHead - 1, 0}, Case{kTitleHead, -1}, Case{3 * kTitleHead, -1}}) {
        SCOPED_TRACE(c.titleBytes);
        const std::string data = WithTitle(TitleOf(c.titleBytes));
        EXPECT_EQ(ReadBytes(data).result, c.result);

        std::string coded = data;
        ProjectFile::Complement(coded);
        const std::string path = dir.File("title.WKR", coded);
        std::string decoded;
        const ProjectFile::Decoded d = ProjectFile::ReadDecoded(path, decoded);
        EXPECT_EQ(d, c.result == 0 ? ProjectFile::Decoded::Read : ProjectFile::Decoded::NotProject);
        EXPECT_EQ(decoded, c.result == 0 ? data : std::string());
        const modMain::OpenedProject opened = modMain::ReadProjectFile(path);
        EXPECT_EQ(opened.result, c.result);
        EXPECT_EQ(opened.fault, c.result == 0 ? modMain::ReadFault::None : modMain::ReadFault::NotProject);
    }
}

} // namespace
