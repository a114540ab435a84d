#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

int RowsOf(const std::string& path, const std::string& password)
{
    return Dao::Database::OpenReadOnly(path, password).OpenRecordset("SELECT * FROM \"表\"").RecordCount();
}

std::string BytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A key once derived for a file is used again: it must never open a file
// that the password would not open, nor miss a file made anew.
TEST(Dao, RememberedKeysOpenOnlyWhatThePasswordOpens)
{
    TempDir dir;
    Dao::CreateDatabase(dir / "t.mdb", "pw", kSql);
    Dao::CreateDatabase(dir / "u.mdb", "pw", std::string(kSql) + "INSERT INTO \"表\" VALUES (3, 'c', 1, NULL);");
    ASSERT_EQ(RowsOf(dir / "t.mdb", "pw"), 2);
    EXPECT_EQ(RowsOf(dir / "u.mdb", "pw"), 3) << "another file, another salt";
    EXPECT_EQ(ErrorOf([&] { RowsOf(dir / "t.mdb", "other"); }), Dao::Error::NotADatabase);
    EXPECT_EQ(RowsOf(dir / "t.mdb", "pw"), 2);

    // Made anew under the same name: a new salt and new rows.
    Dao::CreateDatabase(dir / "t.mdb", "pw", std::string(kSql) + "DELETE FROM \"表\" WHERE \"ID\" = 2;");
    EXPECT_EQ(RowsOf(dir / "t.mdb", "pw"), 1);

    // The salt of a file that opened, the pages behind it damaged.
    const std::string good = BytesOf(dir / "u.mdb");
    const std::string damaged = dir.File("bad.mdb", good.substr(0, 16) + std::string(good.size() - 16, '\x5a'));
    EXPECT_EQ(ErrorOf([&] { RowsOf(damaged, "pw"); }), Dao::Error::NotADatabase);
    // A copy holds the same salt and the same key.
    const std::string copy = dir.File("copy.mdb", good);
    EXPECT_EQ(RowsOf(copy, "pw"), 3);
    EXPECT_EQ(ErrorOf([&] { RowsOf(copy, "pW"); }), Dao::Error::NotADatabase);
}

// A file made with a salt of its own holds that salt in its first bytes and
// opens with its password, and only with it; a salt must be SQLCipher's 16
// bytes.
TEST(Dao, AFileMadeWithASaltTakesIt)
{
    TempDir dir;
    const std::string salt = "0123456789abcdef";
    Dao::CreateDatabase(dir / "s.mdb", "pw", kSql, salt);
    EXPECT_EQ(BytesOf(dir / "s.mdb").substr(0, 16), salt);
    EXPECT_EQ(RowsOf(dir / "s.mdb", "pw"), 2);
    EXPECT_EQ(ErrorOf([&] { RowsOf(dir / "s.mdb", "pW"); }), Dao::Error::NotADatabase);
    // Another file of the same salt and password: the key remembered opens it.
    Dao::CreateDatabase(dir / "t.mdb", "pw", std::string(kSql) + "INSERT INTO \"表\" VALUES (3, 'c', 1, NULL);", salt);
    EXPECT_EQ(RowsOf(dir / "t.mdb", "pw"), 3);
    EXPECT_EQ(ErrorOf([&] { Dao::CreateDatabase(dir / "u.mdb", "pw", kSql, "short"); }), Dao::Error::CannotOpen);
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
