/*
 * Serves preferences from the map _values and writes changes through to a PreferenceTable. Set and
 * Delete go through Change, which records the old value in _undo, applies the new one and marks
 * the key in _unsavedKeys. SaveUnlessGathering then writes the marked keys, unless a Together is
 * open, in which case the outermost one saves them in one transaction. Marks are cleared only
 * after a successful write, so a failed one is tried again at the next save or on destruction.
 */
#include "platform/storage/sqlite_preferences.h"

namespace boltyard {
namespace {

/// Moves the database and its companion files to a name that is still free, and returns that name.
std::string SetAside(const std::filesystem::path& path) {
    std::string target;
    int number = 0;
    do {
        target = fmt::format("{}.unreadable-{}", path.string(), ++number);
    } while (std::filesystem::exists(target));

    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        const std::string source = path.string() + suffix;
        // The companions keep their suffix after the new name, so the set still fits together:
        // prefs-wal becomes prefs.unreadable-1-wal.
        if (std::filesystem::exists(source)) std::filesystem::rename(source, target + suffix);
    }
    return target;
}

}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& path, ILogSink& log) : _log(log) {
    try {
        Open(path);
    } catch (const DatabaseError& error) {
        if (!error.IsFileAtFault() || !std::filesystem::exists(path)) {
            throw std::runtime_error(fmt::format("cannot open {}: {}", path.string(), error.what()));
        }
        // Closes the connection before the files are renamed; it is still open if ReadAll was what
        // failed.
        _table.reset();
        _log.Write(LogLevel::Error,
                   fmt::format("The preference store could not be read ({}). It was set aside as {} and the "
                               "game starts fresh.",
                               error.what(), SetAside(path)));
        Open(path);
    }
}

SqlitePreferences::~SqlitePreferences() { SaveUnlessGathering(); }

void SqlitePreferences::Open(const std::filesystem::path& path) { _values = _table.emplace(path).ReadAll(); }

std::optional<PreferenceValue> SqlitePreferences::Get(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

bool SqlitePreferences::Set(const std::string& key, const PreferenceValue& value) {
    return Change({key, value});
}

bool SqlitePreferences::Delete(const std::string& key) { return Change({key, std::nullopt}); }

bool SqlitePreferences::DeleteAll() {
    // Delete copies the key into its Entry, so the key stays valid while its element is erased.
    return Together([this] {
        while (!_values.empty()) Delete(_values.begin()->first);
    });
}

bool SqlitePreferences::Together(const std::function<void()>& changes) {
    const std::size_t undoMark = _undo.size();
    ++_depth;
    try {
        changes();
    } catch (...) {
        --_depth;
        // Newest first, so a key changed from 1 to 2 to 3 goes back through 2 to 1. Only entries
        // past the mark are undone, which leaves the earlier changes of an enclosing Together
        // alone.
        for (; _undo.size() > undoMark; _undo.pop_back()) Apply(_undo.back());
        throw;
    }
    --_depth;
    return SaveUnlessGathering();
}

bool SqlitePreferences::Change(const Entry& entry) {
    if (auto previous = Get(entry.Key); previous != entry.Value) {
        _undo.push_back({entry.Key, std::move(previous)});
        Apply(entry);
    }
    return SaveUnlessGathering();
}

void SqlitePreferences::Apply(const Entry& entry) {
    _unsavedKeys.insert(entry.Key);
    if (entry.Value) {
        _values[entry.Key] = *entry.Value;
    } else {
        _values.erase(entry.Key);
    }
}

bool SqlitePreferences::SaveUnlessGathering() {
    // True here means only that the save is put off; the outermost Together reports the outcome.
    if (_depth > 0) return true;
    _undo.clear();
    if (_unsavedKeys.empty()) return true;
    try {
        _table->Write(_unsavedKeys, _values);
    } catch (const DatabaseError& error) {
        _log.Write(LogLevel::Error, fmt::format("Could not save {} preference(s), among them {}: {}",
                                                _unsavedKeys.size(), *_unsavedKeys.begin(), error.what()));
        return false;
    }
    _unsavedKeys.clear();
    return true;
}

}  // namespace boltyard
