#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "engine/machine/machine.h"

struct sqlite3;
struct sqlite3_stmt;

namespace boltyard {

using PreferenceMap = std::unordered_map<std::string, PreferenceValue>;

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(sqlite3* database);
    explicit DatabaseError(int code);

    /// False for trouble that says nothing about the file, such as a full disk or another program's lock.
    bool IsFileAtFault() const;

private:
    int _code;
};

/// The table `prefs` of an SQLite file. Every operation throws `DatabaseError` when it fails.
class PreferenceTable {
public:
    /// Checks an existing file before it writes anything to it.
    explicit PreferenceTable(const std::filesystem::path& path);

    PreferenceMap ReadAll();
    /// In one transaction, makes the rows of `keys` agree with `values`, which may lack some of them.
    void Write(const std::set<std::string>& keys, const PreferenceMap& values);

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    void CheckIntegrity();
    Statement Prepare(const char* sql);
    /// Returns whether a row is ready to be read.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void WriteRow(const std::string& key, const PreferenceValue* value);

    std::unique_ptr<sqlite3, Release> _database;
    Statement _replace;
    Statement _delete;
};

}  // namespace boltyard
