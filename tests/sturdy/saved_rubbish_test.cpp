#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>

#include "engine/core/named_enum.h"
#include "foundation/saving/constants.h"
#include "platform/storage/preference_table.h"
#include "sturdy/json_mutator.h"
#include "sturdy/random_player.h"
#include "support/game_session.h"

namespace boltyard {
namespace {

using namespace testing;
using Save = std::map<std::string, PreferenceValue>;

constexpr char kBackupFile[] = "LocalRemoteConfigBackup.json";

/// Every value kind of the store, each wrong somewhere: wrong kind, out of range, or broken text.
const std::vector<PreferenceValue> kRubbish{std::string(""),
                                            std::string("\x01rubbish\xff"),
                                            std::string(R"({"Status": 2, "Rewards": [)"),
                                            std::string("[]"),
                                            std::string("{}"),
                                            std::string("null"),
                                            std::string("2027-02-30T25:61:00Z"),
                                            std::numeric_limits<std::int64_t>::max(),
                                            std::numeric_limits<std::int64_t>::min(),
                                            std::int64_t{-1},
                                            std::int64_t{2147483648},
                                            1e300,
                                            -0.5};

/// The keys that a game may save, whether or not one game has saved them all.
std::set<std::string> KnownKeys() {
    using namespace Constants;
    std::set<std::string> keys{SOUND_ENABLED,
                               HAPTIC_ENABLED,
                               USER_ID,
                               SELECTED_USERNAME,
                               USER_COHORT_DATE,
                               USER_PAY_AMOUNT,
                               SELECTED_PROFILE_PICTURE_INDEX,
                               SELECTED_PROFILE_FRAME_INDEX,
                               CURRENT_LEVEL,
                               PREVIOUS_LEVEL_ATTEMPT_NO,
                               USER_WEEKLY_PASSED_LEVEL_DATA,
                               NO_ADS_AMOUNT,
                               DAILY_REWARD_COLLECTED_DATE,
                               WIN_STREAK,
                               HELICOPTER_BOOSTER_FIRST_TIME,
                               FILL_BOOSTER_FIRST_TIME,
                               FILL_BOOSTER_FIRST_TIME_ADDED,
                               LEVEL_RACE_START_SCREEN_SHOWED_FIRST_TIME,
                               WIN_STREAK_ROCKETS_START_SCREEN_SHOWED_FIRST_TIME,
                               COUNTRY_INFO_JSON,
                               UA_CAMPAIGN,
                               UA_NETWORK,
                               AF_STATUS,
                               HAS_CONVERSION_DATA,
                               REMOTE_CONFIG_VERSION_NUMBER,
                               GetIncludedABTestId("early_race"),
                               GetVariantId("early_race"),
                               GetDailyRewardDayInfo(0),
                               GetDailyRewardDayInfo(6)};
    for (const char* resource : {"Coin", "Trophy", "Booster1", "Booster2", "Multiplier"})
        keys.insert(RESOURCE_PREFIX + std::string(resource));
    for (const EventType event : EnumValues<EventType>()) keys.insert(GetEventName(event));
    return keys;
}

std::string Describe(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return Json(held).Dump(); }, value);
}

/// A save that a player has lived in, with events running, rewards claimed and a remote configuration backed
/// up, and the files beside it.
struct LivedInSave {
    Save Preferences;
    std::map<std::string, std::string> Files;
    /// A day after it was last played.
    std::string Now;
};

LivedInSave LiveIn() {
    GameSession game(
        {.Preferences = {{Constants::CURRENT_LEVEL, 60}, {"Resource_Coin", 900}}, .ShowsPromotions = true});
    RandomPlayer player({.Command = [&](const std::string& line) { return game.Command(line); },
                         .FrameCount = [] { return Time::FrameCount(); }},
                        3);
    EXPECT_TRUE(player.Play(40'000));
    game.Wait(2s);
    LivedInSave save{.Files = {{kBackupFile, game.DataFile(kBackupFile)}},
                     .Now = FormatDateTime(Calendar::Now() + std::chrono::days(1))};
    for (auto& [key, value] : PreferenceTable(game.DataFolder() / "prefs.db").ReadAll())
        save.Preferences.emplace(key, value);
    return save;
}

/// Starts a game on the save, lets it run and enter a level, starts it again, and returns what it saved.
Save RunOn(const LivedInSave& save) {
    std::map<std::string, std::string> files = save.Files;
    GameSession game({.Preferences = save.Preferences, .DataFiles = files, .Seed = 5, .Now = save.Now});
    game.Wait(8s);
    if (game.HasButton("playButton")) game.Tap("playButton");
    game.Wait(6s);
    game.Restart();
    game.Wait(6s);
    EXPECT_THAT(game.Scene(), AnyOf("MainScene", "GamePlayScene"));
    Save saved;
    for (auto& [key, value] : PreferenceTable(game.DataFolder() / "prefs.db").ReadAll())
        saved.emplace(key, value);
    return saved;
}

/// Whether a key is made anew with another.
bool DependsOn(const std::string& key, const std::string& other) {
    // An attempt's id goes with its number; the levels passed in a league week are emptied when a league
    // starts, as it does in place of one whose record is lost.
    return (!other.empty() && key.starts_with(other + "_")) ||
           (key == Constants::USER_WEEKLY_PASSED_LEVEL_DATA &&
            other == Constants::GetEventName(EventType::WeeklyLeague));
}

class SavedRubbish : public Test {
protected:
    static void SetUpTestSuite() {
        _save = new LivedInSave(LiveIn());
        // What a game that finds all in order changes by itself is no loss.
        const Save after = RunOn(*_save);
        _keptKeys = new std::set<std::string>;
        for (const auto& [key, value] : _save->Preferences) {
            if (after.contains(key) && after.at(key) == value) _keptKeys->insert(key);
        }
    }
    static void TearDownTestSuite() {
        std::cout << _starts << " spoiled saves started\n";
        delete _save;
        delete _keptKeys;
    }

    /// Runs on the save with one thing spoiled, and checks that everything else is still there.
    void ExpectTheRestKept(const LivedInSave& spoiled, const std::string& spoiledKey) {
        const Save after = RunOn(spoiled);
        ++_starts;
        for (const std::string& key : *_keptKeys) {
            if (key == spoiledKey || DependsOn(key, spoiledKey)) continue;
            ASSERT_TRUE(after.contains(key)) << key << " is gone";
            EXPECT_EQ(Describe(after.at(key)), Describe(_save->Preferences.at(key))) << key;
        }
    }

    static inline LivedInSave* _save = nullptr;
    static inline std::set<std::string>* _keptKeys = nullptr;
    static inline int _starts = 0;
};

/// `./test` tries a few kinds of rubbish under each key; the long run tries them all.
bool TriesAll() { return std::getenv("BOLTYARD_STURDY_ALL_RUBBISH") != nullptr; }

TEST_F(SavedRubbish, RubbishUnderAnyKeyLeavesTheGameRunningAndTheOtherValuesKept) {
    std::set<std::string> keys = KnownKeys();
    for (const auto& [key, value] : _save->Preferences) keys.insert(key);
    int turn = 0;
    for (const std::string& key : keys) {
        for (std::size_t kind = 0; kind < kRubbish.size(); ++kind) {
            if (!TriesAll() && (kind + turn) % 5 != 0) continue;
            SCOPED_TRACE(key + " = " + Describe(kRubbish[kind]));
            LivedInSave spoiled = *_save;
            spoiled.Preferences[key] = kRubbish[kind];
            ExpectTheRestKept(spoiled, key);
        }
        ++turn;
    }
}

TEST_F(SavedRubbish, ASpoiledRecordLeavesTheGameRunningAndTheOtherValuesKept) {
    JsonMutator mutator(5);
    for (const auto& [key, value] : _save->Preferences) {
        const auto* text = std::get_if<std::string>(&value);
        if (!text || !text->starts_with("{")) continue;
        for (int mutation = 0; mutation < (TriesAll() ? 40 : 3); ++mutation) {
            LivedInSave spoiled = *_save;
            spoiled.Preferences[key] = mutator.MutateText(Json::Parse(*text));
            SCOPED_TRACE(key + " = " + Describe(spoiled.Preferences[key]).substr(0, 2000));
            ExpectTheRestKept(spoiled, key);
        }
    }
}

TEST_F(SavedRubbish, ASpoiledConfigurationBackupLeavesTheGameRunningAndTheSaveKept) {
    const Json backup = Json::Parse(_save->Files.at(kBackupFile));
    JsonMutator mutator(11);
    for (int mutation = 0; mutation < (TriesAll() ? 200 : 12); ++mutation) {
        LivedInSave spoiled = *_save;
        spoiled.Files[kBackupFile] = mutation == 0 ? "" : mutator.MutateText(backup);
        SCOPED_TRACE(spoiled.Files[kBackupFile].substr(0, 2000));
        ExpectTheRestKept(spoiled, "");
    }
}

}  // namespace
}  // namespace boltyard
