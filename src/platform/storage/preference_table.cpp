/*
 * Keeps typed preference values in one SQLite table. The constructor opens the file, checks it,
 * creates the table and prepares the two statements for changes. ReadAll loads the rows that have
 * a value, and Write changes chosen rows in one transaction. Prepare, Step and Execute turn SQLite
 * result codes into DatabaseError. The connection must outlive its statements, which the
 * declaration order in the class ensures.
 */
#include "platform/storage/preference_table.h"

#include <sqlite3.h>

namespace boltyard {
namespace {

/// How long a frame may stand still for another program that has the file locked.
constexpr int kLockWaitMilliseconds = 250;

std::string ReadText(sqlite3_stmt* row, int column) {
    // The text call comes before the byte count because it may convert the column, and the count
    // must match the converted text. Null becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    sqlite3_bind_int64(statement, index, value);
}
void Bind(sqlite3_stmt* statement, int index, double value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

DatabaseError::DatabaseError(sqlite3* database)
    : std::runtime_error(sqlite3_errmsg(database)), _code(sqlite3_errcode(database)) {}

DatabaseError::DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), _code(code) {}

bool DatabaseError::IsFileAtFault() const {
    // SQLITE_ERROR also arises in Prepare when a readable database has a prefs table without the
    // expected columns.
    return _code == SQLITE_NOTADB || _code == SQLITE_CORRUPT || _code == SQLITE_CANTOPEN ||
           _code == SQLITE_ERROR;
}

void PreferenceTable::Release::operator()(sqlite3* database) const { sqlite3_close(database); }
void PreferenceTable::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferenceTable::PreferenceTable(const std::filesystem::path& path) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    // A failed sqlite3_open usually still hands over a connection, which has to be closed and from
    // which the error message is read.
    _database.reset(database);
    if (result != SQLITE_OK) throw DatabaseError(database);
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);

    // Closing would otherwise fold the write-ahead log into a file that has turned out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity();
    // The value column has no type, so SQLite stores integers, doubles and text unconverted and
    // ReadAll can tell them apart. The table must exist before the next two statements can be
    // prepared.
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    _replace = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    _delete = Prepare("DELETE FROM prefs WHERE key = ?");
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PreferenceTable::CheckIntegrity() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    // A sound file yields the single row "ok". The argument 1 stops the check at the first
    // problem.
    if (!Step(verdict) || ReadText(verdict.get(), 0) != "ok") throw DatabaseError(SQLITE_CORRUPT);
}

PreferenceMap PreferenceTable::ReadAll() {
    PreferenceMap values;
    const Statement rows = Prepare("SELECT key, value FROM prefs WHERE value IS NOT NULL");
    while (Step(rows)) {
        PreferenceValue& value = values[ReadText(rows.get(), 0)];
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: value = std::int64_t{sqlite3_column_int64(rows.get(), 1)}; break;
            case SQLITE_FLOAT: value = sqlite3_column_double(rows.get(), 1); break;
            default: value = ReadText(rows.get(), 1);
        }
    }
    return values;
}

void PreferenceTable::Write(const std::set<std::string>& keys, const PreferenceMap& values) {
    // Takes the write lock at the start, so another program's lock shows here, before there is
    // anything to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            WriteRow(key, found == values.end() ? nullptr : &found->second);
        }
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        // Calls sqlite3_exec directly, as a throw from Execute would replace the error on its way
        // out.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceTable::WriteRow(const std::string& key, const PreferenceValue* value) {
    const Statement& statement = value ? _replace : _delete;
    // A statement that has been stepped refuses new bindings until it is reset.
    sqlite3_reset(statement.get());
    Bind(statement.get(), 1, key);
    if (value) std::visit([&](const auto& plain) { Bind(statement.get(), 2, plain); }, *value);
    Step(statement);
}

PreferenceTable::Statement PreferenceTable::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw DatabaseError(_database.get());
    }
    return Statement(statement);
}

bool PreferenceTable::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(_database.get());
    return result == SQLITE_ROW;
}

void PreferenceTable::Execute(const char* sql) {
    if (sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(_database.get());
    }
}

}  // namespace boltyard
