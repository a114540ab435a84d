#pragma once
// A program state whose application folder is a fresh temporary folder, with
// helpers that write small keyed catalogue databases into it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/ProgramCore.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "file/TempDir.h"
#include "platform/db/Dao.h"
#include "support/FakeServices.h"

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppFolder::SetForTesting(dir.Path(), dir.Path());
        app.gstrDataNewPath = dir / "DATA_new.mdb";
    }
    void TearDown() override
    {
        AppFolder::SetForTesting("", "");
    }

    void Db(const std::string& file, const std::string& sql, const std::string& key = modMain::kDbPassword)
    {
        Dao::CreateDatabase(dir / file, key, sql);
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> t;
        for (const auto& m : fake.messages) t.push_back(m.text);
        return t;
    }

    TempDir dir;
    FakeServices fake;
    ProgramCore program{&fake};
    modMain::State& app = program.app;
};

namespace fixture {

// "DataWKR.mdb" with the given 使用タイプ rows ("(100, 2), (160, 1)") and version.
inline std::string UseTypeSql(const std::string& rows, const std::string& version = "(3)")
{
    std::string s = "CREATE TABLE \"使用タイプ\" (\"d\" INTEGER, \"type\" INTEGER);"
                    "CREATE TABLE \"バージョン\" (\"Ver\" INTEGER);";
    if (!rows.empty()) s += "INSERT INTO \"使用タイプ\" VALUES " + rows + ";";
    if (!version.empty()) s += "INSERT INTO \"バージョン\" VALUES " + version + ";";
    return s;
}

// "DATA.mdb" ring table, 15 columns read by position; rows as SQL tuples.
inline std::string OldRingSql(const std::string& rows)
{
    return "CREATE TABLE \"WK\" (\"ID\", \"型式\", \"twmax\", \"x3\", \"d\", \"x5\", \"bs\", \"bsf\", \"c8\", "
           "\"d1\", \"d2\", \"d3\", \"w\", \"x13\", \"pilot\");"
           "INSERT INTO \"WK\" VALUES " + rows + ";";
}

// A "DATA.mdb" row with the given name and plain numbers.
inline std::string OldRing(int id, const std::string& name, int d)
{
    const std::string n = std::to_string(d);
    return "(" + std::to_string(id) + ", '" + name + "', 16, 0, " + n + ", 0, 40, 22, 6, " + n + " + 10, " + n +
           " + 20, " + n + " + 30, 2.5, 0, " + n + " + 12)";
}

// "DATA_new.mdb" ring table, read by name; rows as SQL tuples in the column
// order below.
inline std::string NewRingSql(const std::string& rows)
{
    return "CREATE TABLE \"WK\" (\"ID\", \"WK型式\", \"ｄ\", \"tw範囲(MIN)\", \"tw範囲(MAX)\", \"bs\", \"tR\", "
           "\"T\", \"d1\", \"d2\", \"d3\", \"d4\", \"a\", \"weight\", \"下孔径\");"
           "INSERT INTO \"WK\" VALUES " + rows + ";";
}

inline std::string NewRing(int id, const std::string& name, int d)
{
    const std::string n = std::to_string(d);
    return "(" + std::to_string(id) + ", '" + name + "', " + n + ", 4.5, 13.5, 40, 20, 20, " + n + " + 40, " + n +
           " + 44, " + n + " + 60, " + n + " + 52, 4.5, 9.5, " + n + " + 42)";
}

// Both rolled tables, rows "(id, 'name', A, B, t1, t2, r)".
inline std::string RolledSql(const std::string& innerRows, const std::string& outerRows)
{
    std::string s = "CREATE TABLE \"ロールH内法\" (\"ID\", \"サイズ\", \"A\", \"B\", \"t1\", \"t2\", \"r\");"
                    "CREATE TABLE \"ロールH外法\" (\"ID\", \"サイズ\", \"A\", \"B\", \"t1\", \"t2\", \"r\");";
    if (!innerRows.empty()) s += "INSERT INTO \"ロールH内法\" VALUES " + innerRows + ";";
    if (!outerRows.empty()) s += "INSERT INTO \"ロールH外法\" VALUES " + outerRows + ";";
    return s;
}

} // namespace fixture

// What the loaders' tests and the start-up read's tests both expect: a row
// of ring families, the loaders' failure texts, and the rolled-section
// tables "DATA_new.mdb" also holds, one row each.
using Family = std::array<uint8_t, 13>;
inline constexpr const char* kWkrFailure = "データベース(DataWKR.mdb)の読み込みに失敗しました。";
inline constexpr const char* kNewFailure = "データベース(DATA_new.mdb)の読み込みに失敗しました。";
inline constexpr const char* kNewMissing = "新ウェルコル用のデータベース（DATA_new.mdb）が見つかりません。";
inline const std::string kRolled =
    fixture::RolledSql("(1, '400*200*8*13', 400, 200, 8, 13, 13)", "(1, '400*200*9*19', 400, 200, 9, 19, 13)");
