#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/IniProfile.h"
#include "common/SafeReplace.h"
#include "common/Text.h"
#include "common/zQJIni.h"
#include "ini/IniFixture.h"
#include "support/ChildProcess.h"
#include "support/DropPrivileges.h"

namespace {

namespace fs = std::filesystem;

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// ---------------------------------------------------------------- naming

TEST(IniFileName, BareNameGoesToTheApplicationFolder)
{
    struct Case { const char* folder; const char* name; const char* stored; };
    const Case cases[] = {
        {"/opt/welkor", "Welkor3.ini", "/opt/welkor/Welkor3.ini"},
        {"/opt/welkor/", "Welkor3.ini", "/opt/welkor/Welkor3.ini"},
        {"/opt/welkor", "DEZADEDE/WELKORPara.ini", "DEZADEDE/WELKORPara.ini"},  // stays relative
        {"/opt/welkor", "/etc/x.ini", "/etc/x.ini"},
    };
    for (const Case& c : cases) {
        zQJIni ini(c.folder);
        ini.prpFileName(c.name);
        EXPECT_EQ(ini.prpFileName(), c.stored) << c.folder << " + " << c.name;
    }
}

TEST_F(IniTest, SectionBeforeFileIsNotReady)
{
    Put("[Sec]\r\nN=5\r\n");
    zQJIni ini(dir_.string());
    ini.prpSecName("Sec");
    ini.prpFileName("test.ini");
    EXPECT_EQ(ini.Read_Int("N", 7), 0);
    EXPECT_EQ(ini.Read_Str("N", "d"), "");
    EXPECT_EQ(ini.Read_Dbl("N", 2.5), 0.0);
    ini.Write_Value("N", 9);
    ini.Delete_KeyName("N");
    ini.Delete_SecName();
    EXPECT_EQ(Get(), "[Sec]\r\nN=5\r\n");

    ini.prpSecName("Sec");
    EXPECT_EQ(ini.Read_Int("N", 7), 5);
}

TEST_F(IniTest, ReadinessAfterRenaming)
{
    Put("[Sec]\r\nN=5\r\n[Two]\r\nN=6\r\n");
    zQJIni ini(dir_.string());
    Ready(ini);

    ini.prpSecName("Two");  // once ready, sections change freely
    EXPECT_EQ(ini.Read_Int("N"), 6);

    ini.prpFileName("   ");  // blank: file and readiness stay
    EXPECT_EQ(ini.prpFileName(), Path("test.ini"));
    EXPECT_EQ(ini.Read_Int("N"), 6);

    ini.prpFileName("test.ini");  // the same file again: section needed again
    EXPECT_EQ(ini.Read_Int("N", 7), 0);
    EXPECT_EQ(ini.prpSecName(), "Two");
    ini.prpSecName("Two");
    EXPECT_EQ(ini.Read_Int("N", 7), 6);

    EXPECT_EQ(ini.Read_Str("", "d"), "");  // empty key: fallback, not default
    EXPECT_EQ(ini.Read_Int("", 7), 0);
}

// ---------------------------------------------------------------- reading

TEST_F(IniTest, ReadStrFindsValuesAsTheProfileServicesDid)
{
    Put(Text::ToCp932("Top=outside any section\r\n"
                      "[Other]\r\n"
                      "A=other\r\n"
                      "[sec]\r\n"
                      "A=  plain  \r\n"
                      "B=\"  ab  \"\r\n"
                      "C='single'\r\n"
                      "D=\"\"quoted\"\"\r\n"
                      "E=\"open\r\n"
                      "F=\r\n"
                      "G\r\n"
                      " H = spaced key \r\n"
                      "width梁符号=和文\r\n"
                      "ｗｉｄｔｈ=full width\r\n"
                      "A=second key\r\n"
                      "[Sec]\r\n"
                      "A=second section\r\n"));
    zQJIni ini(dir_.string());
    Ready(ini, "SEC");
    struct Case { const char* key; const char* def; const char* expected; };
    const Case cases[] = {
        {"A", "", "plain"},              // first key of the first section
        {"a", "", "plain"},
        {"B", "", "  ab"},               // quotes keep leading blanks; trailing ones go
        {"C", "", "single"},
        {"D", "", "\"quoted\""},         // one pair only
        {"E", "", "\"open"},
        {"F", "dflt", ""},               // present but empty: not the default
        {"G", "dflt", "dflt"},           // no "=": no key
        {"H", "", "spaced key"},
        {" h ", "", "spaced key"},
        {"WIDTH梁符号", "", "和文"},
        {"ＷＩＤＴＨ", "", "full width"},
        {"Top", "dflt", "dflt"},
        {"Missing", "False", "False"},
        {"Missing", "", ""},
        {"Missing", "x  ", "x"},
        {"Missing", "  x", "  x"},
    };
    for (const Case& c : cases) EXPECT_EQ(ini.Read_Str(c.key, c.def), c.expected) << c.key;
}

TEST_F(IniTest, StrValueKeepsLeadingBlanks)
{
    zQJIni ini(dir_.string());
    Ready(ini);
    ini.Write_StrValue("K", "  ab  ");
    EXPECT_EQ(Get(), "[Sec]\r\nK=\"  ab  \"\r\n");
    EXPECT_EQ(ini.Read_Str("K"), "  ab");
}

TEST_F(IniTest, ReadStrBufferLadder)
{
    struct Case { const char* what; std::string value; std::string expected; };
    const std::string x150 = Repeat("x", 150), x10 = Repeat("x", 10);
    const Case cases[] = {
        {"300 bytes", Repeat("x", 300), Repeat("x", 300)},
        {"20001 bytes", Repeat("x", 20001), Repeat("x", 20001)},
        {"25000 bytes", Repeat("x", 25000), Repeat("x", 20001)},
        // 30000 bytes: 20001 would split a character, so 20000.
        {"15000 double-byte", Repeat("あ", 15000), Repeat("あ", 10000)},
        // The first answer trims to 150 characters, counted as 300 bytes:
        // asked again, the value comes whole.
        {"blanks in the first buffer", x150 + Repeat(" ", 200) + "y", x150 + Repeat(" ", 200) + "y"},
        // The first answer trims to 10 characters: it stands.
        {"blanks fill the first buffer", x10 + Repeat(" ", 300) + "y", x10},
    };
    zQJIni ini(dir_.string());
    Ready(ini);
    for (const Case& c : cases) {
        Put("[Sec]\r\nK=" + Text::ToCp932(c.value) + "\r\n");
        EXPECT_EQ(ini.Read_Str("K"), c.expected) << c.what;
    }
}

TEST_F(IniTest, ReadDbl)
{
    struct Case { const char* value; double def; double expected; };
    const Case cases[] = {
        {"3.25", 0.0, 3.25},
        {"abc", 2.5, 2.5},
        {"", 2.5, 2.5},
        {" 1.5E3 ", 0.0, 1500.0},
        {"\"-0.5\"", 0.0, -0.5},
        {"abc", 1.0 / 3.0, 1.0 / 3.0},  // not converted: the default itself
    };
    zQJIni ini(dir_.string());
    Ready(ini);
    for (const Case& c : cases) {
        Put(std::string("[Sec]\r\nK=") + c.value + "\r\n");
        EXPECT_EQ(ini.Read_Dbl("K", c.def), c.expected) << c.value;
    }

    // Only 257 bytes are seen: "2" and 256 blanks is the number 2, while
    // the whole 257 bytes "2", 255 blanks, "9" are no number.
    Put("[Sec]\r\nK=2" + Repeat(" ", 256) + "9\r\nL=2" + Repeat(" ", 255) + "9\r\n");
    EXPECT_EQ(ini.Read_Dbl("K", 7.0), 2.0);
    EXPECT_EQ(ini.Read_Dbl("L", 7.0), 7.0);

    // A missing key answers the default's 15-digit text.
    EXPECT_EQ(ini.Read_Dbl("Missing", 0.1 + 0.2), 0.3);
    EXPECT_EQ(ini.Read_Dbl("Missing", 1.0 / 3.0), 0.333333333333333);
}

TEST_F(IniTest, ReadInt)
{
    struct Case { const char* value; int32_t expected; };
    const Case cases[] = {
        {"42", 42}, {"-5", -5}, {"+8", 8}, {"\"9\"", 9},
        {"12abc", 12}, {"3.9", 3}, {"abc", 0},  // leading digits only
        {"", 7},                                // empty: the default
    };
    zQJIni ini(dir_.string());
    Ready(ini);
    for (const Case& c : cases) {
        Put(std::string("[Sec]\r\nK=") + c.value + "\r\n");
        EXPECT_EQ(ini.Read_Int("K", 7), c.expected) << c.value;
    }
    EXPECT_EQ(ini.Read_Int("Missing", 7), 7);
}

// ---------------------------------------------------------------- names

TEST_F(IniTest, JapaneseNamesAreCp932AndMatchInAnyCase)
{
    zQJIni ini(dir_.string());
    Ready(ini, "dlg印刷");
    ini.Write_Value("Width梁符号", 1500);
    // 印刷 88F3 8DFC, 梁符号 97C0 9584 8D86.
    EXPECT_EQ(Get(), "[dlg\x88\xF3\x8D\xFC]\r\nWidth\x97\xC0\x95\x84\x8D\x86=1500\r\n");
    ini.prpSecName("DLG印刷");
    EXPECT_EQ(ini.Read_Int("WIDTH梁符号"), 1500);
}

TEST_F(IniTest, CaseFoldingNeverTouchesSecondBytes)
{
    // "ヂ" is 83 61 and "ア" 83 41: folded byte by byte they would meet.
    Put("[\x83\x61]\r\nK=1\r\n");
    zQJIni ini(dir_.string());
    Ready(ini, "ア");
    EXPECT_EQ(ini.Read_Int("K", 7), 7);
    ini.prpSecName("ヂ");
    EXPECT_EQ(ini.Read_Int("K", 7), 1);
}

// ---------------------------------------------------------------- writing

TEST_F(IniTest, WriteValueTextForms)
{
    struct Case { const char* what; std::function<void(zQJIni&)> write; std::string line; };
    const Case cases[] = {
        {"Long", [](zQJIni& i) { i.Write_Value("K", int32_t{1500}); }, "K=1500"},
        {"Integer", [](zQJIni& i) { i.Write_Value("K", int16_t{-3}); }, "K=-3"},
        {"Byte", [](zQJIni& i) { i.Write_Value("K", uint8_t{200}); }, "K=200"},
        {"True", [](zQJIni& i) { i.Write_Value("K", true); }, "K=True"},
        {"False", [](zQJIni& i) { i.Write_Value("K", Variant(false)); }, "K=False"},
        {"Single", [](zQJIni& i) { i.Write_Value("K", 0.1f); }, "K=0.1"},
        {"Single twips", [](zQJIni& i) { i.Write_Value("K", 1234.5f); }, "K=1234.5"},
        // A float inside a Variant is a double: 15 digits of 0.1f.
        {"Variant of a Single", [](zQJIni& i) { i.Write_Value("K", Variant(0.1f)); }, "K=0.100000001490116"},
        {"Double", [](zQJIni& i) { i.Write_Value("K", 1.0 / 3.0); }, "K=0.333333333333333"},
        {"Text", [](zQJIni& i) { i.Write_Value("K", "abc"); }, "K=abc"},
        {"Empty", [](zQJIni& i) { i.Write_Value("K", Variant()); }, "K="},
        {"Quoted", [](zQJIni& i) { i.Write_StrValue("K", "True"); }, "K=\"True\""},
        // A line break would start a key of its own.
        {"Line break", [](zQJIni& i) { i.Write_Value("K", "a\r\nB=c"); }, "K=a"},
    };
    zQJIni ini(dir_.string());
    Ready(ini);
    for (const Case& c : cases) {
        fs::remove(Path("test.ini"));
        c.write(ini);
        EXPECT_EQ(Get(), "[Sec]\r\n" + c.line + "\r\n") << c.what;
    }

    fs::remove(Path("test.ini"));
    ini.Write_Value("K", Variant::Null());
    ini.Write_Value("", 1);
    EXPECT_FALSE(fs::exists(Path("test.ini")));
}

TEST_F(IniTest, WritesKeepEveryOtherLineByteForByte)
{
    Put(Text::ToCp932("; settings\r\n"
                      "[frmMain]\r\n"
                      "Left = 120\r\n"
                      "Top=80\r\n"
                      "\r\n"
                      "; print options\r\n"
                      "[dlg印刷]\r\n"
                      "Copies=1"));
    zQJIni ini(dir_.string());
    Ready(ini, "FRMMAIN");
    ini.Write_Value("left", 300);        // the line's own spelling and spacing stay
    ini.Write_Value("Width", 1024.5f);   // after the section's last key
    ini.prpSecName("dlg印刷");
    ini.Write_Value("Orient", 2);        // the last line gets its line end
    ini.prpSecName("New");
    ini.Write_StrValue("Flag", "True");  // a new section at the end
    EXPECT_EQ(Get(), Text::ToCp932("; settings\r\n"
                                   "[frmMain]\r\n"
                                   "Left = 300\r\n"
                                   "Top=80\r\n"
                                   "Width=1024.5\r\n"
                                   "\r\n"
                                   "; print options\r\n"
                                   "[dlg印刷]\r\n"
                                   "Copies=1\r\n"
                                   "Orient=2\r\n"
                                   "[New]\r\n"
                                   "Flag=\"True\"\r\n"));
}

TEST_F(IniTest, NewLinesFollowTheFilesLineEnd)
{
    Put("[Sec]\nx=1\n");
    zQJIni ini(dir_.string());
    Ready(ini);
    ini.Write_Value("y", 2);
    EXPECT_EQ(Get(), "[Sec]\nx=1\ny=2\n");
}

// ---------------------------------------------------------------- deleting

TEST_F(IniTest, DeleteKeyAndSection)
{
    const std::string original = "[A]\r\nx=1\r\nX=dup\r\ny=2\r\n\r\n[B]\r\nz=3\r\n[a]\r\nx=again\r\n";
    Put(original);
    zQJIni ini(dir_.string());
    Ready(ini, "a");

    ini.Delete_KeyName("Missing");
    EXPECT_EQ(Get(), original);
    ini.Delete_KeyName("X");
    EXPECT_EQ(Get(), "[A]\r\ny=2\r\n\r\n[B]\r\nz=3\r\n[a]\r\nx=again\r\n");
    EXPECT_EQ(ini.Read_Str("x", "gone"), "gone");

    ini.Delete_SecName();  // the current section, every copy of it
    EXPECT_EQ(Get(), "[B]\r\nz=3\r\n");
}

TEST_F(IniTest, DeleteSectionWithOnlyTheFileNamed)
{
    Put("[A]\r\nx=1\r\n[B]\r\nz=3\r\n");
    zQJIni ini(dir_.string());
    Ready(ini, "A");
    ini.prpFileName("test.ini");  // readiness 1
    ini.Delete_SecName();
    EXPECT_EQ(Get(), "[A]\r\nx=1\r\n[B]\r\nz=3\r\n");
    ini.Delete_SecName("b");
    EXPECT_EQ(Get(), "[A]\r\nx=1\r\n");
}

// ---------------------------------------------------------------- files

TEST_F(IniTest, MissingOrUnreadableFileAnswersDefaults)
{
    zQJIni ini(dir_.string());
    Ready(ini);
    EXPECT_EQ(ini.Read_Str("K", "d"), "d");
    EXPECT_EQ(ini.Read_Int("K", 7), 7);
    EXPECT_EQ(ini.Read_Dbl("K", 2.5), 2.5);
    ini.Delete_SecName();
    ini.Delete_KeyName("K");
    EXPECT_FALSE(fs::exists(Path("test.ini")));  // deleting creates nothing

    // A folder where the file should be cannot be read, nor is it replaced.
    fs::create_directory(Path("test.ini"));
    EXPECT_EQ(ini.Read_Str("K", "d"), "d");
    EXPECT_EQ(ini.Read_Int("K", 7), 7);
    ini.Write_Value("K", 1);
    EXPECT_TRUE(fs::is_directory(Path("test.ini")));
    EXPECT_TRUE(fs::is_empty(Path("test.ini")));

    // A missing folder: the write is dropped.
    ini.prpFileName(Path("none/x.ini"));
    ini.prpSecName("Sec");
    ini.Write_Value("K", 1);
    EXPECT_FALSE(fs::exists(Path("none")));
}

TEST_F(IniTest, UnreadableFileIsNeverReplaced)
{
    DropPrivileges::Run(dir_.string(), [&] {
        Put("[Sec]\r\nK=old\r\n");
        fs::permissions(Path("test.ini"), fs::perms::owner_write);
        ASSERT_FALSE(std::ifstream(Path("test.ini")).good()) << "permissions do not bind this user";
        zQJIni ini(dir_.string());
        Ready(ini);
        EXPECT_EQ(ini.Read_Str("K", "d"), "d");
        ini.Write_Value("N", 1);  // would keep only N if it wrote
        ini.Delete_SecName();
        fs::permissions(Path("test.ini"), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Get(), "[Sec]\r\nK=old\r\n");
        EXPECT_EQ(Entries(), std::vector<std::string>{"test.ini"});
    });
}

TEST_F(IniTest, ReadOnlyFileIsNeverWritten)
{
    DropPrivileges::Run(dir_.string(), [&] {
        Put("[Sec]\r\nK=old\r\n");
        fs::permissions(Path("test.ini"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        ExpectNoWriteGoesThrough();
        EXPECT_EQ(fs::status(Path("test.ini")).permissions(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(Entries(), std::vector<std::string>{"test.ini"});  // no temporary or lock file
    });
}

TEST_F(IniTest, AnotherUsersFileIsNeverWritten)
{
    if (!DropPrivileges::Root()) GTEST_SKIP() << "making a file of another user needs the superuser";
    // The superuser's file, readable by all, in a folder the writer owns.
    Put("[Sec]\r\nK=old\r\n");
    fs::permissions(Path("test.ini"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::others_read);
    DropPrivileges::Run(dir_.string(), [&] {
        ExpectNoWriteGoesThrough();
        struct stat st {};
        ASSERT_EQ(::stat(Path("test.ini").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u);
        EXPECT_EQ(Entries(), std::vector<std::string>{"test.ini"});
    });
}

TEST_F(IniTest, ReadOnlyFileStopsTheSuperuserToo)
{
    // No write permission at all is the read-only attribute: it binds everyone.
    Put("[Sec]\r\nK=old\r\n");
    fs::permissions(Path("test.ini"), fs::perms::owner_read | fs::perms::group_read);
    ExpectNoWriteGoesThrough();
}

// Two programs write 1,000 keys each into one file while a third reads it.
TEST_F(IniInMemory, ConcurrentWritersKeepEveryKey)
{
    constexpr int kKeys = 1000;
    Put("[Sec]\r\nStart=1\r\n");
    auto writer = [&](char tag) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        zQJIni ini(dir_.string());
        Ready(ini);
        for (int i = 0; i < kKeys; ++i) ini.Write_Value(std::string(1, tag) + std::to_string(i), i);
        std::_Exit(0);
    };
    const pid_t a = writer('A'), b = writer('B');
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);

    // Each writer adds its keys in order and nothing is ever lost, so every
    // whole file holds a first run of each writer's keys and nothing else.
    auto check = [&](const std::string& bytes, int& seenA, int& seenB) {
        ASSERT_TRUE(bytes.starts_with("[Sec]\r\nStart=1\r\n")) << bytes.substr(0, 40);
        ASSERT_TRUE(bytes.ends_with("\r\n")) << "a half-written file";
        std::vector<bool> has[2] = {std::vector<bool>(kKeys), std::vector<bool>(kKeys)};
        for (size_t at = 16, end; at < bytes.size(); at = end + 2) {
            end = bytes.find("\r\n", at);
            const std::string line = bytes.substr(at, end - at);
            const size_t eq = line.find('=');
            ASSERT_TRUE((line[0] == 'A' || line[0] == 'B') && eq != std::string::npos) << line;
            const std::string n = line.substr(1, eq - 1);
            ASSERT_EQ(line.substr(eq + 1), n) << line;
            has[line[0] - 'A'][static_cast<size_t>(std::stoi(n))] = true;
        }
        int* seen[2] = {&seenA, &seenB};
        for (int w = 0; w < 2; ++w) {
            const auto run = static_cast<int>(std::find(has[w].begin(), has[w].end(), false) - has[w].begin());
            ASSERT_GE(run, *seen[w]) << char('A' + w) << " keys were lost";
            ASSERT_EQ(std::count(has[w].begin(), has[w].end(), true), run) << char('A' + w) << " keys out of order";
            *seen[w] = run;
        }
    };
    int seenA = 0, seenB = 0, snapshots = 0;
    auto done = [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == pid; };
    bool aDone = false, bDone = false;
    while (!(aDone && bDone) && !HasFatalFailure()) {
        check(Get(), seenA, seenB);
        ++snapshots;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        aDone = aDone || done(a);
        bDone = bDone || done(b);
    }
    if (HasFatalFailure()) {
        ::kill(a, SIGKILL);
        ::kill(b, SIGKILL);
    }
    if (!aDone) ::waitpid(a, nullptr, 0);
    if (!bDone) ::waitpid(b, nullptr, 0);
    ASSERT_FALSE(HasFatalFailure());
    check(Get(), seenA, seenB);
    EXPECT_EQ(seenA, kKeys);
    EXPECT_EQ(seenB, kKeys);
    EXPECT_GT(snapshots, 1);
    std::printf("whole files read while writing: %d\n", snapshots);
    EXPECT_EQ(Entries(), std::vector<std::string>{"test.ini"});
}

// Another program holds the file's lock and does not let go: a settings
// write gives up after a few seconds and is kept, and the writes after it
// do not each wait as long again (a window writes many keys as it closes).
// Run in a child, so that a write that waits for ever fails in time.
TEST_F(IniTest, WritesGiveUpOnALockHeldTooLong)
{
    using namespace std::chrono_literals;
    Put("[Sec]\r\nK=old\r\n");
    const std::string lock = Path(".test.ini.lock");
    const int held = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // The child times its own writes: the first waits its full turn, the
    // nine after it together less than one turn. A write that waited again
    // takes a whole turn by itself: that fails it, a slow machine does not.
    const pid_t child = ChildProcess::Start([&] {
        zQJIni ini(dir_.string());
        Ready(ini);
        const auto start = std::chrono::steady_clock::now();
        ini.Write_Value("K0", 0);
        const auto first = std::chrono::steady_clock::now();
        for (int i = 1; i < 10; ++i) ini.Write_Value("K" + std::to_string(i), i);
        const auto rest = std::chrono::steady_clock::now() - first;
        if (first - start < SafeReplace::kLockWait) return 3;
        if (rest >= SafeReplace::kLockWait) return 4;
        // Kept, and read back by the program that made them.
        return ini.Unsaved() == 10 && ini.Read_Int("K9") == 9 ? 0 : 2;
    });
    const int code = ChildProcess::ExitCode(ChildProcess::Wait(child, 120s));
    EXPECT_EQ(code, 0) << "-1: the writes still waited after 120 s; 2: the writes were not kept; "
                          "3: the first write did not wait its turn; 4: each write waited";
    EXPECT_EQ(Get(), "[Sec]\r\nK=old\r\n");
    ::close(held);

    // Let go, the next write goes through.
    zQJIni ini(dir_.string());
    Ready(ini);
    ini.Write_Value("K", "new");
    EXPECT_EQ(Get(), "[Sec]\r\nK=new\r\n");
}

// One program gave up on a holder that hung with the file's lock (a
// program stood in a debugger, then killed); the holder is gone, and while
// another program writes 1,000 keys the first one writes 1,000 of its own.
// Their ordinary turns of a few milliseconds are waited for: no key is lost,
// the write that gave up included. Each step waits for the answer of the one
// before, however long a loaded machine takes: the limits are failsafes.
TEST_F(IniInMemory, AWriteThatGaveUpOnAStoppedHolderLosesNoKeyAfter)
{
    using namespace std::chrono_literals;
    constexpr int kKeys = 1000;
    constexpr auto kFailsafe = 240000ms;
    Put("[Sec]\r\nStart=1\r\n");
    int took[2];
    ASSERT_EQ(::pipe(took), 0);
    const std::string lock = Path(".test.ini.lock");
    const pid_t holder = ChildProcess::Start([&] {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(took[1], "t", 1) != 1) return 1;
        // Hangs rather than stops: the kernel sends SIGHUP and SIGCONT to a
        // stopped process whose process group is left orphaned, and a holder
        // woken so lets go before the first write could give up on it.
        for (;;) ::pause();
    });
    ASSERT_TRUE(ChildProcess::ByteWithin(took[0], kFailsafe));
    // Made after the holder, and each writing end held by its writer alone:
    // a pipe whose writer ended without a word answers at once.
    int waited[2], goA[2], goB[2], bWrites[2];
    for (int* p : {waited, goA, goB, bWrites}) ASSERT_EQ(::pipe(p), 0);
    // A: gives up on the holder first. B: tells when it is writing.
    const auto writer = [&](char tag) {
        return ChildProcess::Start([&, tag] {
            ::close(tag == 'A' ? bWrites[1] : waited[1]);
            int unsaved = 0;
            {
                zQJIni ini(dir_.string());
                Ready(ini);
                if (tag == 'A') {
                    ini.Write_Value("Waited", 1);
                    if (ini.Unsaved() != 1 || ini.Read_Int("Waited") != 1) return 3;
                    if (::write(waited[1], "w", 1) != 1) return 1;
                }
                char c = 0;
                if (::read(tag == 'A' ? goA[0] : goB[0], &c, 1) != 1) return 1;
                for (int i = 0; i < kKeys; ++i) {
                    ini.Write_Value(std::string(1, tag) + std::to_string(i), i);
                    if (tag == 'B' && i == 20 && ::write(bWrites[1], "b", 1) != 1) return 1;
                }
                unsaved = static_cast<int>(ini.Unsaved());
            }
            return unsaved == 0 ? 0 : 2;
        });
    };
    const pid_t a = writer('A');
    const pid_t b = writer('B');
    ::close(waited[1]);
    ::close(bWrites[1]);
    // The holder stays until A gave up on it (or ended without): let go on a
    // clock, a slow A would find the file free and have nothing to keep.
    const bool gaveUp = ChildProcess::ByteWithin(waited[0], kFailsafe);
    ::kill(holder, SIGKILL);
    ChildProcess::Wait(holder, kFailsafe);
    EXPECT_TRUE(gaveUp) << "the first write did not give up on the stopped holder";
    ASSERT_EQ(::write(goB[1], "g", 1), 1);
    EXPECT_TRUE(ChildProcess::ByteWithin(bWrites[0], kFailsafe));
    ASSERT_EQ(::write(goA[1], "g", 1), 1);
    EXPECT_EQ(ChildProcess::ExitCode(ChildProcess::Wait(a, kFailsafe)), 0) << "2: writes left unsaved, 3: not kept";
    EXPECT_EQ(ChildProcess::ExitCode(ChildProcess::Wait(b, kFailsafe)), 0);
    for (int fd : {took[0], took[1], waited[0], goA[0], goA[1], goB[0], goB[1], bWrites[0]}) ::close(fd);

    zQJIni ini(dir_.string());
    Ready(ini);
    EXPECT_EQ(ini.Read_Int("Waited"), 1) << "the write that gave up was lost";
    int lost[2] = {0, 0};
    for (int i = 0; i < kKeys; ++i)
        for (int w = 0; w < 2; ++w)
            if (ini.Read_Int(std::string(1, static_cast<char>('A' + w)) + std::to_string(i), -1) != i) ++lost[w];
    EXPECT_EQ(lost[0], 0) << "keys of the program that gave up once";
    EXPECT_EQ(lost[1], 0) << "keys of the other program";
}

class FailingRename : public zQJIni {
public:
    using zQJIni::zQJIni;

protected:
    bool ReplaceFile(const std::string&, const std::string&) override { return false; }
};

TEST_F(IniTest, FailedRenameLeavesTheOldFile)
{
    Put("[Sec]\r\nK=old\r\n");
    FailingRename ini(dir_.string());
    Ready(ini);
    ini.Write_Value("K", "new");
    ini.Delete_SecName();
    EXPECT_EQ(Get(), "[Sec]\r\nK=old\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"test.ini"});  // no temporary file left
}

TEST_F(IniTest, ReplacementKeepsPermissionsAndLinks)
{
    Put("[Sec]\r\nK=old\r\n", "real.ini");
    fs::permissions(Path("real.ini"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real.ini", Path("test.ini"));
    zQJIni ini(dir_.string());
    Ready(ini);
    ini.Write_Value("K", "new");
    EXPECT_EQ(Get("real.ini"), "[Sec]\r\nK=new\r\n");
    EXPECT_TRUE(fs::is_symlink(Path("test.ini")));
    EXPECT_EQ(fs::status(Path("real.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries().size(), 2u);
}

} // namespace
