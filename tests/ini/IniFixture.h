#pragma once
// A fresh folder for the INI tests, "test.ini" in it, and its entries.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/zQJIni.h"

class IniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        for (;;) {
            dir_ = base_ / ("welkor-ini-" + std::to_string(rd()));
            if (std::filesystem::create_directory(dir_)) break;
        }
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    void Put(std::string_view bytes, const std::string& name = "test.ini") const
    {
        std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string Get(const std::string& name = "test.ini") const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }

    // File "test.ini" of the temporary folder, the given section, ready.
    void Ready(zQJIni& ini, std::string_view section = "Sec") const
    {
        ini.prpFileName("test.ini");
        ini.prpSecName(section);
    }

    // Writes and deletions through every path leave "test.ini", which holds
    // one key and may not be written, as it was.
    void ExpectNoWriteGoesThrough() const
    {
        const std::string before = Get();
        zQJIni ini(dir_.string());
        Ready(ini);
        ini.Write_Value("K", "new");
        ini.Write_StrValue("N", "x");
        ini.Delete_KeyName("K");
        ini.Delete_SecName();
        ini.Delete_SecName("Sec");
        EXPECT_EQ(ini.Read_Str("K"), "old");
        EXPECT_EQ(Get(), before);
    }

    std::filesystem::path base_ = std::filesystem::temp_directory_path();
    std::filesystem::path dir_;
};

// For many writes in a row: what is tried is the lock, not the disk, and a
// file system in memory, where there is one, spares the waits for the disk.
class IniInMemory : public IniTest {
protected:
    void SetUp() override
    {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) base_ = "/dev/shm";
        IniTest::SetUp();
    }
};
