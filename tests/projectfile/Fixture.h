#pragma once
// An installed application state with a small ring catalogue, a recording
// services fake, and a temporary folder that is both the writable folder and
// the working folder (so no parameter file is found unless a test writes one).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "calc/ProgramCore.h"
#include "common/AppFolder.h"
#include "common/Text.h"
#include "data/modMain.h"
#include "file/TempDir.h"
#include "support/FakeServices.h"

class ProjectFixture : public ::testing::Test {
protected:
    ProjectFixture() : cwd_(dir.Path())
    {
        AppFolder::SetForTesting(dir.Path() + "/", dir.Path() + "/");
        List1<RingRecord> rings;
        for (const char* mark : {"150J", "200A"}) {
            RingRecord r;
            r.Mark = mark;
            rings.Add(r);
        }
        app.gobjWelkor.SetAllData(rings.Count(), rings);
        app.gobjWelkorData->prpExamineSys(true);
    }
    ~ProjectFixture() override { AppFolder::SetForTesting("", ""); }

    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteAll(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    TempDir dir;
    FakeServices services;
    ProgramCore program{&services};
    modMain::State& app = program.app;

private:
    CwdGuard cwd_;
};

// Reads data-file bytes into a fresh study-mode store.
struct ReadOutcome {
    int32_t result = 0;
    int32_t closing = -99;
    int32_t version = -99;
    int32_t dbVersion = -99;
    clsWELKORData store;
};

inline ReadOutcome ReadBytes(const std::string& bytes)
{
    ReadOutcome r;
    r.store.prpExamineSys(true);
    r.result = r.store.ReadDataBytes(r.closing, bytes, r.version, r.dbVersion);
    return r;
}
