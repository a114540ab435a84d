// A large file that is no project is refused after its first bytes, and a
// project followed by a large tail is read to its end only: the program does
// not read the file whole, copy it, or hold it in memory first.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "calc/ProgramCore.h"
#include "calc/modMain_project.h"
#include "common/AppFolder.h"
#include "common/Text.h"
#include "data/ProjectFile.h"
#include "data/modMain.h"
#include "file/TempDir.h"
#include "support/ChildProcess.h"
#include "support/FakeServices.h"

namespace {

constexpr long long kSize = 200LL * 1024 * 1024;

// The most memory the process has held so far, in kB.
long long PeakKb()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Bytes this process has read from files so far; -1 where the system does
// not count them.
long long BytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

// A file of this size holding one byte value throughout (zeros without
// taking the disk).
std::string Filled(const TempDir& dir, const std::string& name, char byte)
{
    const std::string path = dir / name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (byte == 0) {
        EXPECT_EQ(::ftruncate(fd, kSize), 0);
    } else {
        const std::string block(1 << 20, byte);
        for (long long at = 0; at < kSize; at += static_cast<long long>(block.size()))
            EXPECT_EQ(::write(fd, block.data(), block.size()), static_cast<ssize_t>(block.size()));
    }
    ::close(fd);
    return path;
}

class LargeFiles : public ::testing::Test {
protected:
    LargeFiles() { AppFolder::SetForTesting(dir.Path() + "/", dir.Path() + "/"); }
    ~LargeFiles() override { AppFolder::SetForTesting("", ""); }

    TempDir dir;
    FakeServices services;
    ProgramCore program{&services};
};

// 200 MB of zero bytes (decoded: of 0xFF, no line end) and of 0xFF bytes
// (decoded: NULs), each named .WKR: refused as no project, reading a few
// bytes, growing the memory by next to nothing, at once. Measured in a child
// of its own, whose peak memory starts where this process stands.
TEST_F(LargeFiles, ADamagedFileIsRefusedWithoutBeingReadWhole)
{
    using namespace std::chrono_literals;
    for (const char byte : {'\0', '\xFF'}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(byte)));
        const std::string path = Filled(dir, "large.WKR", byte);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ChildProcess::Start([&] {
            const long long peak = PeakKb(), read = BytesRead();
            const auto start = std::chrono::steady_clock::now();
            const modMain::OpenedProject r = modMain::ReadProjectFile(path);
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            const long long values[] = {r.fault == modMain::ReadFault::NotProject ? 1 : 0, PeakKb() - peak,
                                        read < 0 ? -1 : BytesRead() - read, ms.count()};
            return ::write(report[1], values, sizeof values) == sizeof values ? 0 : 1;
        });
        const int code = ChildProcess::ExitCode(ChildProcess::Wait(child, 120s));
        long long values[4] = {};
        const bool reported = code == 0 && ::read(report[0], values, sizeof values) == sizeof values;
        ::close(report[0]);
        ::close(report[1]);
        ASSERT_TRUE(reported) << "the child ended with " << code;
        std::printf("refused: %lld, memory grown by %lld kB, %lld bytes read, %lld ms\n", values[0], values[1],
                    values[2], values[3]);
        EXPECT_EQ(values[0], 1) << "not refused as no project";
        EXPECT_LT(values[1], 50 * 1024) << "memory grew by more than 50 MB";
        if (values[2] >= 0) {
            EXPECT_LT(values[2], 1024 * 1024) << "read more than 1 MB";
        }
        EXPECT_LT(values[3], 10000) << "took longer than 10 s";  // a hang, not a speed: that is measured in bench/
        std::filesystem::remove(path);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 0) << "left a file behind";
    }
}

// A project with 2 GB appended (as by truncate -s +2G): opened as the
// project, read only as far as it goes, the memory growing by under 50 MB.
// The bound on the time only catches a read of the whole tail; the figure is
// in bench/.
TEST_F(LargeFiles, AProjectFollowedByAHugeTailIsReadToItsEndOnly)
{
    using namespace std::chrono_literals;
    modMain::InitProjectData();
    program.app.gstrProjectFile = dir / "padded.WKR";
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const std::string path = program.app.gstrProjectFile;
    const auto size = std::filesystem::file_size(path);
    std::filesystem::resize_file(path, size + (std::uintmax_t{2} << 30));
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ChildProcess::Start([&] {
        const long long peak = PeakKb();
        const auto start = std::chrono::steady_clock::now();
        const modMain::OpenedProject r = modMain::ReadProjectFile(path);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        const bool opened = r.fault == modMain::ReadFault::None && r.store && r.store->GetFloorCount() == 1;
        const long long values[] = {opened ? 1 : 0, PeakKb() - peak, ms.count()};
        return ::write(report[1], values, sizeof values) == sizeof values ? 0 : 1;
    });
    const int code = ChildProcess::ExitCode(ChildProcess::Wait(child, 120s));
    long long values[3] = {};
    const bool reported = code == 0 && ::read(report[0], values, sizeof values) == sizeof values;
    ::close(report[0]);
    ::close(report[1]);
    std::filesystem::remove(path);
    ASSERT_TRUE(reported) << "the child ended with " << code;
    std::printf("opened: %lld, memory grown by %lld kB, %lld ms\n", values[0], values[1], values[2]);
    EXPECT_EQ(values[0], 1) << "the project was not opened";
    EXPECT_LT(values[1], 50 * 1024) << "memory grew by more than 50 MB";
    EXPECT_LT(values[2], 20000) << "took longer than 20 s";  // a hang, not a speed
}

// 240 MB in all: a title line, or half a saved project, and damage after it
// to the end. Refused as damaged where the damage is met: the file read and
// held no further than the part that holds it, whatever follows.
TEST_F(LargeFiles, DamageIsRefusedWhereItIsMet)
{
    constexpr long long kDamagedSize = 240LL << 20;
    modMain::InitProjectData();
    program.app.gstrProjectFile = dir / "saved.WKR";
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    std::ifstream saved(program.app.gstrProjectFile, std::ios::binary);
    const std::string project{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
    saved.close();
    ASSERT_GT(project.size(), 500u);
    std::string title = Text::ToCp932("\"ウェルコル情報取り込みシステムデータファイル\"\r\n");
    ProjectFile::Complement(title);  // as it stands on the disk
    std::string noise(1 << 20, '\0');
    std::mt19937 rng(20240611);
    for (char& c : noise) c = static_cast<char>(rng() & 0xFF);
    struct Case {
        const char* what;
        std::string head;
        char fill;  // the bytes on disk from the head to the end
    };
    const Case cases[] = {
        {"zeros (decoded: a line that never ends)", title, '\0'},
        {"0xFF (decoded: NULs)", title, '\xFF'},
        {"random bytes", title + noise, '\0'},
        {"half a project, then zeros", project.substr(0, project.size() / 2), '\0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir / "damaged.WKR";
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << c.head;
        }
        if (c.fill == '\0') {
            std::filesystem::resize_file(path, kDamagedSize);
        } else {
            std::ofstream out(path, std::ios::binary | std::ios::app);
            const std::string block(1 << 20, c.fill);
            for (long long at = static_cast<long long>(c.head.size()); at < kDamagedSize; at += 1 << 20)
                out.write(block.data(), static_cast<std::streamsize>(std::min<long long>(1 << 20, kDamagedSize - at)));
        }
        ASSERT_EQ(std::filesystem::file_size(path), static_cast<std::uintmax_t>(kDamagedSize));
        const modMain::OpenedProject r = modMain::ReadProjectFile(path);
        std::printf("%s: %zu bytes read, %zu held\n", c.what, r.bytesRead, r.bytesHeld);
        EXPECT_EQ(r.fault, modMain::ReadFault::NotProject);
        EXPECT_EQ(r.result, -1);
        EXPECT_LE(r.bytesRead, std::size_t{50} << 20);
        EXPECT_LE(r.bytesHeld, std::size_t{50} << 20);
        std::filesystem::remove(path);
    }
}

// A project that goes on past the most a read takes is too large, not
// damaged: it is read to that bound and no further. One that ends within it,
// its closing value held, reads. Damage before the bound stays damage.
TEST_F(LargeFiles, AProjectPastTheBoundIsTooLarge)
{
    modMain::InitProjectData();
    program.app.gstrProjectFile = dir / "project.WKR";
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const std::string path = program.app.gstrProjectFile;
    const std::size_t size = std::filesystem::file_size(path);
    // The file ends "0" CR LF: the closing value stands 3 bytes before its end.
    struct Case {
        std::size_t bound;
        modMain::ReadFault fault;
    };
    const Case cases[] = {
        {size + 1, modMain::ReadFault::None},     {size, modMain::ReadFault::None},
        {size - 2, modMain::ReadFault::None},     {size - 3, modMain::ReadFault::TooLarge},
        {size / 2, modMain::ReadFault::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        modMain::SetLongestProjectForTesting(c.bound);
        const modMain::OpenedProject r = modMain::ReadProjectFile(path);
        modMain::SetLongestProjectForTesting(std::nullopt);
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(r.store != nullptr, c.fault == modMain::ReadFault::None);
        EXPECT_LE(r.bytesHeld, c.bound);
        EXPECT_LE(r.bytesRead, c.bound + 1);  // one byte to see the file go on
    }
    // The same project with a NUL (0xFF on the disk) in its first half.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(size / 3));
    file.put('\xFF');
    file.close();
    modMain::SetLongestProjectForTesting(size / 2);
    const modMain::OpenedProject damaged = modMain::ReadProjectFile(path);
    modMain::SetLongestProjectForTesting(std::nullopt);
    EXPECT_EQ(damaged.fault, modMain::ReadFault::NotProject);
}

} // namespace
