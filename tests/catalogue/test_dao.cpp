#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "file/TempDir.h"
#include "platform/db/Dao.h"

namespace {

const char* kSql =
    "CREATE TABLE \"表\" (\"ID\" INTEGER, \"名前\" TEXT, \"値\" REAL, \"空\" TEXT);"
    "INSERT INTO \"表\" VALUES (1, 'a''b', 2.5, NULL), (2, '名', 7, 'x');";

int ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Dao::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(Dao, ReadsByPositionAndByNameWithBoundText)
{
    TempDir dir;
    Dao::CreateDatabase(dir / "t.mdb", "pw", kSql);
    Dao::Database db = Dao::Database::OpenReadOnly(dir / "t.mdb", "pw");
    Dao::Recordset rs = db.OpenRecordset("SELECT * FROM \"表\" WHERE \"名前\" = ?", {Variant("a'b")});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.FieldCount(), 4);
    EXPECT_EQ(rs.Field(0).AsInteger(), 1);
    EXPECT_EQ(rs.Field("名前").AsText(), "a'b");
    EXPECT_EQ(rs.Field("値").AsDouble(), 2.5);
    EXPECT_TRUE(rs.Field("空").IsNull());
    EXPECT_EQ(rs.Field("id").AsInteger(), 1);  // ASCII letters match without case
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(ErrorOf([&] { rs.Field(0); }), Dao::Error::NoCurrentRecord);
}

TEST(Dao, FailuresAreTypedErrors)
{
    TempDir dir;
    Dao::CreateDatabase(dir / "t.mdb", "pw", kSql);
    const std::string damaged = dir.File("bad.mdb", std::string(4096, '\x5a'));
    struct Case {
        const char* what;
        std::function<void()> run;
        int number;
    };
    const Case cases[] = {
        {"wrong key", [&] { Dao::Database::OpenReadOnly(dir / "t.mdb", "other"); }, Dao::Error::NotADatabase},
        {"missing file", [&] { Dao::Database::OpenReadOnly(dir / "none.mdb", "pw"); }, Dao::Error::CannotOpen},
        {"no name", [&] { Dao::Database::OpenReadOnly("", "pw"); }, Dao::Error::CannotOpen},
        {"damaged file", [&] { Dao::Database::OpenReadOnly(damaged, "pw"); }, Dao::Error::NotADatabase},
        {"unknown table",
         [&] { Dao::Database::OpenReadOnly(dir / "t.mdb", "pw").OpenRecordset("SELECT * FROM nothing"); },
         Dao::Error::Sql},
        {"read-only",
         [&] { Dao::Database::OpenReadOnly(dir / "t.mdb", "pw").OpenRecordset("DELETE FROM \"表\""); },
         Dao::Error::Sql},
        {"empty result",
         [&] {
             Dao::Database::OpenReadOnly(dir / "t.mdb", "pw")
                 .OpenRecordset("SELECT * FROM \"表\" WHERE 0")
                 .MoveLast();
         },
         Dao::Error::NoCurrentRecord},
        {"unknown field",
         [&] { Dao::Database::OpenReadOnly(dir / "t.mdb", "pw").OpenRecordset("SELECT * FROM \"表\"").Field("x"); },
         Dao::Error::ItemNotFound},
        {"position outside the row",
         [&] { Dao::Database::OpenReadOnly(dir / "t.mdb", "pw").OpenRecordset("SELECT * FROM \"表\"").Field(4); },
         Dao::Error::ItemNotFound},
        {"bad SQL text", [&] { Dao::CreateDatabase(dir / "u.mdb", "pw", "CREATE nonsense"); }, Dao::Error::Sql},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.run), c.number) << c.what;
    // The read-only statement changed nothing, and a failed build leaves no file.
    EXPECT_EQ(Dao::Database::OpenReadOnly(dir / "t.mdb", "pw").OpenRecordset("SELECT * FROM \"表\"").RecordCount(), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "u.mdb"));
    EXPECT_FALSE(std::filesystem::exists(dir / "u.mdb.part"));
}

TEST(Dao, TheFileIsEncrypted)
{
    TempDir dir;
    Dao::CreateDatabase(dir / "t.mdb", "pw", kSql);
    std::ifstream in(dir / "t.mdb", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("SQLite format 3"), std::string::npos);
    EXPECT_EQ(bytes.find("a'b"), std::string::npos);
}

} // namespace
