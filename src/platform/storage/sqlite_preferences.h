#pragma once

#include "platform/storage/preference_table.h"

namespace boltyard {

/// Reads come from a copy in memory. A change that cannot be written stays in that copy, so play goes on
/// unharmed, and is written with the next change that can.
class SqlitePreferences : public IPreferenceStore {
public:
    /// A file that cannot be read is set aside and a fresh one begun. Throws when that fails too.
    SqlitePreferences(const std::filesystem::path& path, ILogSink& log);
    ~SqlitePreferences() override;

    std::optional<PreferenceValue> Get(const std::string& key) const override;
    bool Set(const std::string& key, const PreferenceValue& value) override;
    bool Delete(const std::string& key) override;
    bool DeleteAll() override;
    /// An exception out of `changes` takes them back.
    bool Together(const std::function<void()>& changes) override;

private:
    struct Entry {
        std::string Key;
        std::optional<PreferenceValue> Value;
    };

    void Open(const std::filesystem::path& path);
    bool Change(const Entry& entry);
    void Apply(const Entry& entry);
    bool SaveUnlessGathering();

    ILogSink& _log;
    std::optional<PreferenceTable> _table;
    PreferenceMap _values;
    std::set<std::string> _unsavedKeys;
    /// How many `Together` calls are open, and what the changes made within them replaced.
    int _depth = 0;
    std::vector<Entry> _undo;
};

}  // namespace boltyard
