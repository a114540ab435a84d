/*
 * Opens SQLCipher files for reading, copies query results into memory, and builds new keyed files.
 * OpenReadOnly tries a remembered raw key before the password; both ways go through OpenKeyed,
 * which returns a Database only after a first read has proved the key. OpenRecordset steps its
 * statement to the end before it returns, so a Recordset stays usable after its Database is
 * closed. CreateDatabase keys its file through the same Key function as the readers, which keeps
 * the derivation rounds equal on both sides. SQLite result codes reach callers as Dao::Error
 * numbers chosen by NumberOf.
 */
#include "Dao.h"

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "DerivedKeys.h"
#include "common/NumText.h"

namespace Dao {
namespace {

// The low byte of a result code is its primary code, and extended codes add detail above it.
// SQLITE_IOERR_READ, 266, masks to 10, which is SQLITE_IOERR, and so becomes CannotOpen.
int NumberOf(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_IOERR:
        return Error::CannotOpen;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Error::NotADatabase;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Error::Busy;
    default:
        return Error::Sql;
    }
}

// The handle's message describes its latest call, so this must run before any other call on db.
// The text is copied into the exception before unwinding closes the handle. Without a handle, only
// the general text for rc is available.
[[noreturn]] void Fail(sqlite3* db, int rc, const std::string& context)
{
    std::string what = context + ": ";
    what += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw Error(NumberOf(rc), what);
}

// Owns a statement for the length of one query.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    // Finalizing a null statement does nothing, so a failed prepare needs no case of its own.
    ~Statement() { sqlite3_finalize(stmt); }
};

Variant ColumnValue(sqlite3_stmt* stmt, int col)
{
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL:
        return Variant::Null();
    case SQLITE_INTEGER:
        return Variant(static_cast<int64_t>(sqlite3_column_int64(stmt, col)));
    case SQLITE_FLOAT:
        return Variant(sqlite3_column_double(stmt, col));
    default: {
        // Text and blobs both come here. SQLite's pointer lasts only until the next step, hence
        // the copy. The byte count keeps embedded NULs, and a zero-length blob, which SQLite
        // reports as a null pointer, becomes an empty string.
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, col));
        const int n = sqlite3_column_bytes(stmt, col);
        return Variant(p != nullptr ? std::string(p, static_cast<std::size_t>(n)) : std::string());
    }
    }
}

void Bind(sqlite3* db, sqlite3_stmt* stmt, int index, const Variant& v)
{
    int rc = SQLITE_OK;
    switch (v.GetKind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null:
        rc = sqlite3_bind_null(stmt, index);
        break;
    case Variant::Kind::Boolean:
        // True is bound as -1, not 1, so SQL that compares a column with such a parameter must
        // expect -1.
        rc = sqlite3_bind_int(stmt, index, v.AsBool() ? -1 : 0);
        break;
    case Variant::Kind::Integer:
        rc = sqlite3_bind_int64(stmt, index, v.AsInteger());
        break;
    case Variant::Kind::Double:
        rc = sqlite3_bind_double(stmt, index, v.AsDouble());
        break;
    case Variant::Kind::Text:
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the Variant need not outlive this
        // call.
        rc = sqlite3_bind_text(stmt, index, v.AsText().data(), static_cast<int>(v.AsText().size()),
                               SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK) Fail(db, rc, "bind");
}

// Only A to Z are folded, whatever the locale. Bytes of multi-byte characters must match exactly.
bool EqualsAsciiNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

void Key(sqlite3* db, const std::string& password)
{
    int rc = sqlite3_key(db, password.data(), static_cast<int>(password.size()));
    if (rc != SQLITE_OK) Fail(db, rc, "key");
    // The section look-ups open a file for every beam they resolve: the
    // default key derivation (64000 rounds) would cost tens of milliseconds
    // each time, and the password is no secret of the program's anyway.
    static const std::string rounds = "PRAGMA kdf_iter = " + NumText::FromDouble(kKdfIterations) + ";";
    // The rounds must be set after the key and before the first read, because SQLCipher derives
    // the key only when it first touches a page.
    rc = sqlite3_exec(db, rounds.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, "key");
}

} // namespace

// ---- Recordset

void Recordset::MoveFirst()
{
    if (rows_.empty()) throw Error(Error::NoCurrentRecord, "no current record");
    pos_ = 0;
}

void Recordset::MoveLast()
{
    if (rows_.empty()) throw Error(Error::NoCurrentRecord, "no current record");
    // The check for an empty result also keeps the unsigned size from wrapping round to a huge
    // position.
    pos_ = rows_.size() - 1;
}

void Recordset::MoveNext()
{
    // With 3 rows, a call at position 2 moves to 3, which is EOF; the next call throws.
    if (Eof()) throw Error(Error::NoCurrentRecord, "no current record");
    ++pos_;
}

const Variant& Recordset::Field(int32_t index) const
{
    // EOF is tested first, so a bad index there still reports NoCurrentRecord. The returned
    // reference points into rows_ and lives no longer than the Recordset.
    if (Eof()) throw Error(Error::NoCurrentRecord, "no current record");
    if (index < 0 || index >= FieldCount())
        throw Error(Error::ItemNotFound, "no field at position " + NumText::FromDouble(index));
    return rows_[pos_][static_cast<std::size_t>(index)];
}

const Variant& Recordset::Field(std::string_view name) const
{
    if (Eof()) throw Error(Error::NoCurrentRecord, "no current record");
    // A full exact pass comes before the loose one. With columns "id" and "ID", asking for "ID"
    // gives the second, while "Id" gives the first.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return rows_[pos_][i];
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (EqualsAsciiNoCase(names_[i], name)) return rows_[pos_][i];
    throw Error(Error::ItemNotFound, "no field named " + std::string(name));
}

// ---- Database

// secret: the password, or a raw key with its salt ("x'...'").
Database Database::OpenKeyed(const std::string& path, const std::string& secret, int timeoutMs)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    Database result(db);  // closes db on every way out
    if (rc != SQLITE_OK) Fail(db, rc, path);
    Key(db, secret);
    // Set before the schema read below, so that this read too waits for a writer's lock.
    sqlite3_busy_timeout(db, timeoutMs);
    // The key is only tried at the first read.
    const int check = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    // A key that does not fit shows up here as SQLITE_NOTADB and so as NotADatabase, the number
    // OpenReadOnly relies on to fall back to the password.
    if (check != SQLITE_OK) Fail(db, check, path);
    return result;
}

Database Database::OpenReadOnly(const std::string& path, const std::string& password, int timeoutMs)
{
    // An empty name would open a private temporary database.
    if (path.empty()) throw Error(Error::CannotOpen, "no database file named");
    // A key derived before for this file's salt; should it not fit (the file
    // replaced meanwhile), the password decides as it always did.
    if (const std::optional<std::string> raw = RawKeyFor(path, password)) {
        try {
            return OpenKeyed(path, *raw, timeoutMs);
        } catch (const Error& e) {
            // Only a key that does not fit leads on to the password. A busy or unopenable file is
            // reported at once, without a second wait for the lock.
            if (e.Number() != Error::NotADatabase) throw;
        }
    }
    return OpenKeyed(path, password, timeoutMs);
}

Database::Database(Database&& o) noexcept : db_(std::exchange(o.db_, nullptr)) {}

Database& Database::operator=(Database&& o) noexcept
{
    // Without this test, assigning an object to itself would close its own connection.
    if (this != &o) {
        Close();
        db_ = std::exchange(o.db_, nullptr);
    }
    return *this;
}

Database::~Database() { Close(); }

void Database::Close()
{
    // The pointer is cleared as it is handed over, so a second Close, or the destructor after a
    // Close, does nothing.
    if (db_ != nullptr) sqlite3_close_v2(std::exchange(db_, nullptr));
}

Recordset Database::OpenRecordset(const std::string& sql, const std::vector<Variant>& params) const
{
    if (db_ == nullptr) throw Error(Error::CannotOpen, "database closed");
    Statement s;
    // Only the first statement of the text is compiled; with no tail pointer passed, anything
    // after it is ignored.
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &s.stmt, nullptr);
    // Empty or comment-only SQL prepares without an error but yields no statement, so it is turned
    // into SQLITE_ERROR here.
    if (rc != SQLITE_OK || s.stmt == nullptr) Fail(db_, rc == SQLITE_OK ? SQLITE_ERROR : rc, "prepare");
    // SQLite numbers parameters from 1. A value too many fails with SQLITE_RANGE, and a "?" left
    // without a value stays NULL.
    for (std::size_t i = 0; i < params.size(); ++i) Bind(db_, s.stmt, static_cast<int>(i + 1), params[i]);

    Recordset rs;
    const int cols = sqlite3_column_count(s.stmt);
    for (int c = 0; c < cols; ++c) {
        const char* name = sqlite3_column_name(s.stmt, c);
        rs.names_.emplace_back(name != nullptr ? name : "");
    }
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        std::vector<Variant> row;
        row.reserve(static_cast<std::size_t>(cols));
        for (int c = 0; c < cols; ++c) row.push_back(ColumnValue(s.stmt, c));
        rs.rows_.push_back(std::move(row));
    }
    // An error halfway through throws away the rows read so far; callers never get a partial
    // result.
    if (rc != SQLITE_DONE) Fail(db_, rc, "step");
    return rs;
}

// ---- Building a database

void CreateDatabase(const std::string& path, const std::string& password, const std::string& sqlText,
                    const std::string& salt)
{
    // A file given its salt is keyed with the key the password derives for it.
    std::string secret = password;
    if (!salt.empty()) {
        const std::optional<std::string> raw = RawKeyWithSalt(password, salt);
        if (!raw) throw Error(Error::CannotOpen, path + ": a salt must be 16 bytes");
        secret = *raw;
    }
    namespace fs = std::filesystem;
    const std::string temp = path + ".part";
    std::error_code ec;
    // A leftover from an interrupted run would otherwise be opened as an existing database. Its
    // absence is the normal case, so ec is ignored.
    fs::remove(temp, ec);
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        struct Handle {
            sqlite3* db;
            void Close() { sqlite3_close_v2(std::exchange(db, nullptr)); }
            ~Handle() { Close(); }
        } db{raw};
        try {
            if (rc != SQLITE_OK) Fail(raw, rc, temp);
            Key(raw, secret);
            char* message = nullptr;
            const int run = sqlite3_exec(raw, sqlText.c_str(), nullptr, nullptr, &message);
            if (run != SQLITE_OK) {
                // The message is copied before it is freed, since it belongs to SQLite's
                // allocator.
                const std::string what = message != nullptr ? message : sqlite3_errstr(run);
                sqlite3_free(message);
                throw Error(NumberOf(run), path + ": " + what);
            }
        } catch (...) {
            // The handle is closed before the delete because Windows may refuse to remove an open
            // file. The destructor then finds a null pointer.
            db.Close();
            fs::remove(temp, ec);
            throw;
        }
    }
    // The block above has ended, so the handle is closed and the file complete. Until this rename
    // succeeds, a file already at path stays as it was.
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw Error(Error::CannotOpen, path + ": cannot be written");
    }
}

} // namespace Dao
