/*
 * Tests the SQLite key-value store from two sides: through its own methods, and through a second,
 * plain connection that sees only what has been committed. The difference between the two shows
 * what the store holds in memory but has not yet written. Opening the same path again stands for a
 * new run of the game.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <csignal>

#include "platform/storage/sqlite_preferences.h"
#include "support/fake_machine.h"
#include "support/temp_folder.h"

namespace boltyard {
namespace {

using namespace std::string_literals;
using testing::KilledBySignal;

/// Another program's connection to the store's file.
class Outsider {
public:
    explicit Outsider(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &_database); }
    ~Outsider() { sqlite3_close(_database); }

    /// The first column of every row, each followed by a blank.
    std::string Run(const char* sql) {
        std::string result;
        // sqlite3_exec takes a plain function pointer, so the lambda captures nothing and gets the
        // result through the void pointer. Returning 0 asks for the next row.
        const auto collect = [](void* text, int, char** columns, char**) {
            *static_cast<std::string*>(text) += columns[0] + " "s;
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(_database, sql, collect, &result, nullptr), SQLITE_OK) << sql;
        return result;
    }
    // Joining with || turns numbers into text, so an integer 100 reads as coins=100.
    std::string Rows() { return Run("SELECT key || '=' || value FROM prefs ORDER BY key"); }

private:
    sqlite3* _database = nullptr;
};

class PreferenceStore : public testing::Test {
protected:
    SqlitePreferences Open() { return SqlitePreferences(_path, _log); }

    TempFolder _folder;
    std::filesystem::path _path = _folder / "prefs.db";
    FakeLog _log;
};

TEST_F(PreferenceStore, KeepsEachValueWithItsType) {
    // Each value would suffer from a careless store: the first needs more than 32 bits, 2.0 could
    // turn into an integer and "12" into a number, and the last holds a zero byte in mid-text. The
    // last key would break a statement that was pasted together.
    const std::map<std::string, PreferenceValue> values{{"a", -(std::int64_t{1} << 40)},
                                                        {"b", 2.0},
                                                        {"c", "12"},
                                                        {"d", ""},
                                                        {"e'; DROP TABLE prefs; --", "ü\0x"s}};
    {
        // The block closes this store, so the one opened below has to read everything from the
        // file.
        auto store = Open();
        for (const auto& [key, value] : values) EXPECT_TRUE(store.Set(key, value));
        store.Set("gone", 1);
        EXPECT_TRUE(store.Delete("gone"));
    }
    EXPECT_EQ(Outsider(_path).Run("SELECT typeof(value) FROM prefs ORDER BY key"),
              "integer real text text text ");

    auto store = Open();
    for (const auto& [key, value] : values) EXPECT_EQ(store.Get(key), value) << key;
    EXPECT_EQ(store.Get("gone"), std::nullopt);

    EXPECT_TRUE(store.DeleteAll());
    EXPECT_EQ(store.Get("a"), std::nullopt);
    EXPECT_EQ(Outsider(_path).Rows(), "");
}

TEST_F(PreferenceStore, AKillKeepsTheWritesThatReturnedAndNoneOfAnUnfinishedGroup) {
    const auto playAndDie = [&] {
        auto store = Open();
        store.Set("coins", 100);
        store.Together([&] {
            store.Set("coins", 0);
            // The inner group has ended, but the outer one has not, so this write must vanish with
            // it.
            store.Together([&] { store.Set("boosters", 1); });
            std::raise(SIGKILL);
        });
    };
    EXPECT_EXIT(playAndDie(), KilledBySignal(SIGKILL), "");

    const auto store = Open();
    EXPECT_EQ(store.Get("coins"), PreferenceValue(100));
    EXPECT_EQ(store.Get("boosters"), std::nullopt);
    // Undoing the unfinished group is ordinary recovery and logs nothing.
    EXPECT_EQ(_log.Text(), "");
}

TEST_F(PreferenceStore, AnExceptionTakesBackOnlyItsOwnGroup) {
    auto store = Open();
    const auto failingPurchase = [&] {
        store.Set("coins", 0);
        store.Set("boosters", 1);
        throw std::runtime_error("sold out");
    };
    EXPECT_TRUE(store.Together([&] {
        store.Set("coins", 100);
        // The exception is caught inside the outer group, which therefore goes on and commits.
        // Coins return from 0 to 100, the value set just before, rather than to nothing.
        EXPECT_THROW(store.Together(failingPurchase), std::runtime_error);
    }));
    EXPECT_EQ(store.Get("boosters"), std::nullopt);
    EXPECT_EQ(Outsider(_path).Rows(), "coins=100 ");
}

TEST_F(PreferenceStore, AFailedWriteIsReportedAndCaughtUpLater) {
    auto store = Open();
    Outsider outsider(_path);
    // Makes the database itself refuse one key, so that the group fails at its second write.
    outsider.Run(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'level' BEGIN SELECT RAISE(ABORT, 'no "
        "room'); END");

    EXPECT_FALSE(store.Together([&] {
        store.Set("coins", 5);
        store.Set("level", 2);
    }));
    EXPECT_FALSE(store.Set("level", 2)) << "the same value is still not on disk";
    EXPECT_TRUE(_log.Contains("no room", LogLevel::Error));
    // The store goes on answering with the new value, though the file has neither it nor the coins
    // of the same group.
    EXPECT_EQ(store.Get("level"), PreferenceValue(2));
    EXPECT_EQ(outsider.Rows(), "");

    outsider.Run("DROP TRIGGER refuse");
    // Once writing works again, the next write takes the held-back coins and level along, though
    // neither is set anew.
    EXPECT_TRUE(store.Set("name", "Ann"));
    EXPECT_EQ(outsider.Rows(), "coins=5 level=2 name=Ann ");
}

TEST_F(PreferenceStore, EveryUnreadableFileIsSetAsideUntouched) {
    // The temporary store closes at the end of this statement, before the file is read.
    Open().Set("long", std::string(20'000, 'x'));
    const std::string sound = _folder.Read("prefs.db");
    Outsider(_folder / "other.db").Run("CREATE TABLE prefs(something)");
    // In turn: no database at all, one cut in half, one with 64 bytes overwritten behind an intact
    // header, and a sound one whose table has other columns.
    const std::vector<std::string> damaged{"this is no database", sound.substr(0, sound.size() / 2),
                                           std::string(sound).replace(4096, 64, 64, '\xff'),
                                           _folder.Read("other.db")};

    for (const std::string& bytes : damaged) {
        _folder.Write("prefs.db", bytes);
        auto store = Open();
        EXPECT_EQ(store.Get("long"), std::nullopt);
        EXPECT_TRUE(store.Set("level", 1));
    }
    EXPECT_EQ(_log.Count("set aside", LogLevel::Error), std::ssize(damaged));
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // Numbers count from 1, so no damaged file replaces an earlier one. Comparing with ==
        // keeps thousands of bytes out of a failure message.
        EXPECT_TRUE(_folder.Read(fmt::format("prefs.db.unreadable-{}", i + 1)) == damaged[i]) << i;
    }
}

TEST_F(PreferenceStore, AFileThatIsOnlyLockedIsLeftInPlace) {
    {
        Outsider outsider(_path);
        outsider.Run(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('level', 7); BEGIN "
            "EXCLUSIVE");
        // A locked file may be perfectly sound, so opening gives up instead of setting it aside.
        // Closing the outsider ends its transaction and the lock; the row was committed before
        // that began.
        EXPECT_THROW(Open(), std::runtime_error);
    }
    EXPECT_EQ(Open().Get("level"), PreferenceValue(7));
}

}  // namespace
}  // namespace boltyard
