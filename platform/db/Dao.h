#pragma once
// Read access to the password-protected catalogue databases (SQLCipher files),
// shaped after what the program asked of its original data-access objects:
// open a file read-only with its password, run one SELECT, walk the rows and
// read fields by position or by name. No Qt here.
//
// The files are SQLCipher 3 databases with 4000 key-derivation rounds: to
// open one with the sqlcipher command, give "PRAGMA key = '...';" and then
// "PRAGMA kdf_iter = 4000;".
//
// Every failure (missing, locked, damaged or wrong-keyed file, bad SQL,
// positioning on an empty result, a missing field) is thrown as Dao::Error.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/Variant.h"

struct sqlite3;

namespace Dao {

class Error : public std::runtime_error {
public:
    // Error numbers the callers may tell apart.
    static constexpr int CannotOpen = 3024;     // file missing or not openable
    static constexpr int NotADatabase = 3343;   // damaged file or wrong password
    static constexpr int Busy = 3045;           // file locked by a writer
    static constexpr int Sql = 3131;            // statement rejected (unknown table, syntax)
    static constexpr int NoCurrentRecord = 3021;
    static constexpr int ItemNotFound = 3265;   // no field of that name or position
    static constexpr int InvalidUseOfNull = 94;
    static constexpr int TypeMismatch = 13;

    Error(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
    int Number() const noexcept { return number_; }

private:
    int number_;
};

// The rows of one SELECT, read whole when it ran. Starts on the first row
// (or at the end when there is none).
class Recordset {
public:
    int32_t RecordCount() const { return static_cast<int32_t>(rows_.size()); }
    int32_t FieldCount() const { return static_cast<int32_t>(names_.size()); }
    const std::vector<std::string>& FieldNames() const { return names_; }

    // Throw NoCurrentRecord on an empty result.
    void MoveFirst();
    void MoveLast();
    void MoveNext();  // past the last row: EOF
    bool Eof() const { return pos_ >= rows_.size(); }

    // Fields of the current row: NoCurrentRecord at EOF, ItemNotFound for a
    // position outside the row or an unknown name. Names match exactly, then
    // without regard to ASCII letter case.
    const Variant& Field(int32_t index) const;
    const Variant& Field(std::string_view name) const;

private:
    friend class Database;
    std::vector<std::string> names_;
    std::vector<std::vector<Variant>> rows_;
    std::size_t pos_ = 0;
};

class Database {
public:
    // Opens the file read-only with its password and proves the key by reading
    // the schema. Waits up to timeoutMs for a writer's lock.
    static Database OpenReadOnly(const std::string& path, const std::string& password, int timeoutMs = 2000);

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // One statement; params bind to its "?" in order (texts, numbers, Null).
    Recordset OpenRecordset(const std::string& sql, const std::vector<Variant>& params = {}) const;
    void Close();

private:
    explicit Database(sqlite3* db) : db_(db) {}
    static Database OpenKeyed(const std::string& path, const std::string& secret, int timeoutMs);
    sqlite3* db_ = nullptr;
};

// Writes a new keyed database at path from SQL text (any statements),
// replacing a file of that name only once the new one is complete. For the
// build's catalogue generator and test fixtures. A salt (16 bytes) is the
// file's own, else SQLCipher draws one.
void CreateDatabase(const std::string& path, const std::string& password, const std::string& sqlText,
                    const std::string& salt = {});

} // namespace Dao
