/*
 * Feeds random values into the live game data and then plays, to show that the game still finds
 * its way back to the map. `Sections` draws values for the remote configuration and `GroupConfig`
 * for the A/B overrides; both take member names from the live records, so they need a started
 * game. The test applies the two, reloads the map, enters the events, plays one level and returns.
 * All draws come from `_random`, which is seeded anew for each round, so a failing round can be
 * repeated from its seed alone.
 */
#include <random>

#include "engine/scene/scenes.h"
#include "foundation/records/events/events_so.h"
#include "foundation/records/events/level_race_event_data.h"
#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "foundation/records/events/x2_event_data.h"
#include "foundation/records/force_open_levels.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/records/offers/shop_offers.h"
#include "services/live_ops_test.h"
#include "support/puzzle_player.h"
#include "window_kit/scene_ui.h"

namespace boltyard {
namespace {

/// Values of every kind that a careless or hostile configuration might hold.
constexpr char kValues[] = R"([
    -5, 0, 1, 2, 3, 7, 10, 30, 1000000, 2.5, 1e300, "x", null, true, {}, [], [1, 2], [{}],
    [{"RewardItems": [{"RewardType": 0, "Amount": -3}]}], [{"PowerValues": []}], [{"PowerValues": [1, 2, 3]}],
    [{"LevelDifficulty": 1, "MinPercentage": 0.5, "MaxPercentage": 0.2}], [{"RewardType": 1, "RewardAmount": 2}],
    [{"RewardType": 2, "RewardAmount": 0}], [{"LevelIndex": 31, "Pattern": "1-0R"}]])";

class OutsideValuesTest : public LiveOpsTest {
protected:
    const Json& AnyValue() {
        // Parsed once and shared by all calls; the reference returned stays valid because the
        // array is static.
        static const Json::Array values = Json::Parse(kValues).AsArray();
        return values[_random() % values.size()];
    }

    /// Names about half of the members, each with any value.
    std::string Section(const Json& like, std::vector<std::string> names = {}) {
        // The names passed in come first and the record's own members follow. The order matters
        // for repeatability, since each name uses up a draw.
        for (const auto& member : like.AsObject()) names.push_back(member.first);
        std::vector<std::string> members;
        for (const std::string& name : names) {
            // One draw decides whether the member appears, and a second draw, made only then,
            // picks its value. A section may therefore come out as an empty object.
            if (_random() % 2) members.push_back(fmt::format(R"("{}": {})", name, AnyValue().Dump()));
        }
        return '{' + Join(members, ",") + '}';
    }

    AllConfig Sections() {
        LocalGameData& data = GameData();
        EventsSo& events = data.EventsSo;
        // The keys are those of the configuration, which are not always those of the record:
        // `HalfwayReward` is passed by hand because the record calls that member `HalfReward`. The
        // level section takes no names from a record at all, only the four listed. The braces
        // evaluate their items from first to last, so the draws keep the same order in each run.
        const std::vector<std::pair<const char*, std::string>> sections{
            {"LevelRaceEventRemoteConfig", Section(ToJson(events.LevelRaceEventData))},
            {"ForceOpenLevelsRemoteConfig", Section(ToJson(data.ForceOpenLevelsData))},
            {"WinStreakRocketsEventRemoteConfig",
             Section(ToJson(events.WinStreakRocketsEventData), {"HalfwayReward"})},
            {"WinStreakRocketsPart2EventRemoteConfig",
             Section(ToJson(events.WinStreakRocketsPart2EventData), {"HalfwayReward"})},
            {"X2EventRemoteConfig", Section(ToJson(events.X2EventData))},
            {"WinStreakMultiplierEventRemoteConfig", Section(ToJson(events.WinStreakMultiplierEventData))},
            {"NoAdsOfferRemoteConfig", Section(ToJson(data.NoAdsOfferSo))},
            {"SpecialOffersRemoteConfig", Section(ToJson(data.SpecialOffersSo))},
            {"BundlePacksRemoteConfig", Section(ToJson(data.BundlePackSo))},
            {"CoinPacksRemoteConfig", Section(ToJson(data.CoinPackSo))},
            {"InterstitialAdRemoteConfig", Section(ToJson(data.InterstitialAdSo))},
            {"BannerAdRemoteConfig", fmt::format(R"({{"BannerAdRemoteConfigData": {}}})",
                                                 Section(ToJson(data.BannerAdSo.BannerAdRemoteConfigData)))},
            {"EgoScreenRemoteConfig",
             fmt::format(R"({{"EgoScreenData": {}}})", Section(ToJson(data.EgoScreenSo.EgoScreenData)))},
            {"LevelDataRemoteConfig", Section(Json::Object(), {"LoopLevelStartIndex", "LoopLevelEndIndex",
                                                               "MaxLevel", "CustomLevels"})},
        };
        std::vector<std::string> members;
        // Each section is always present, even when no member was drawn for it, so sections with
        // everything left out are covered too.
        for (const auto& [name, section] : sections)
            members.push_back(fmt::format(R"("{}": {})", name, section));
        return FromJsonText<AllConfig>('{' + Join(members, ",") + '}');
    }

    /// Reaches run-time members too, which only the game should set.
    Json GroupConfig() {
        LocalGameData& data = GameData();
        const std::vector<std::pair<const char*, Json>> objects{
            {"LevelRace", ToJson(data.EventsSo.LevelRaceEventData)},
            {"WinStreakRockets", ToJson(data.EventsSo.WinStreakRocketsEventData)},
            {"WinStreakRocketsPart2", ToJson(data.EventsSo.WinStreakRocketsPart2EventData)},
            {"InterstitialAdSo", ToJson(data.InterstitialAdSo)}};
        Json config = Json::Object();
        for (const auto& [prefix, like] : objects) {
            // These names are added by hand so that they are tried whether or not the record's
            // JSON lists them.
            std::vector<std::string> names{"UserProgress", "EventStatus", "EventStartTime", "BotNames"};
            for (const auto& member : like.AsObject()) names.push_back(member.first);
            for (const std::string& name : names) {
                // About one name in three is overridden. The key joins prefix and member with an
                // underscore, as in `LevelRace_UserProgress`.
                if (_random() % 3 == 0) config.Set(fmt::format("{}_{}", prefix, name), AnyValue());
            }
        }
        return config;
    }

    /// Taps the first vehicle that can go until the level ends, whatever its layout has become.
    void PlayOut(PuzzlePlayer& player) {
        // The bound keeps a level that cannot be finished from hanging the test. Each pass uses up
        // one of the 200, whether it taps or only waits.
        for (int tap = 0; tap < 200; ++tap) {
            // Read afresh on each pass, because the previous tap may have moved vehicles or ended
            // the level. The puzzle is null when no level is on the screen.
            const Json puzzle = _game->State()["puzzle"];
            if (puzzle.IsNull() || puzzle["ended"].AsBool()) return;
            const auto& vehicles = puzzle["vehicles"].AsArray();
            const auto ready = std::ranges::find_if(vehicles, [](const Json& vehicle) {
                return vehicle["state"] == "standing" && vehicle["clear"].AsBool();
            });
            // Nothing can go at the moment, so a second is given for running movements to free a
            // vehicle.
            if (ready == vehicles.end()) {
                _game->Wait(1s);
                continue;
            }
            _game->TapAt({(*ready)["x"].AsFloat(), (*ready)["y"].AsFloat()});
            player.WaitUntilAtRest();
        }
    }

    /// Takes whatever way a window offers until the map can be played again.
    void ReturnToTheMap() {
        // Twelve steps of two seconds give the windows at most 24 seconds of waiting. If the play
        // button is still missing then, the method returns quietly and leaves the verdict to its
        // caller.
        for (int step = 0; step < 12 && !_game->HasButton("playButton"); ++step) {
            // Only the first button found is tapped in a step, so a reward is claimed before its
            // window is closed. The pause afterwards lets the next window appear.
            for (const char* name : {"claimButton", "continueButton", "closeButton", "adCloseButton"}) {
                if (_game->HasButton(name)) {
                    _game->Tap(name);
                    break;
                }
            }
            _game->Wait(2s);
        }
    }

    /// Opens each event that the map offers, and enters it where it can be entered.
    void EnterTheEvents() {
        for (const char* icon : {"levelRaceHudIcon", "winStreakRocketsHudIcon", "magicWandHudIcon",
                                 "x2HudIcon", "weeklyLeagueHudIcon", "shopHudIcon"}) {
            // Random values may hide an event altogether, so a missing icon is no failure.
            if (!_game->HasButton(icon)) continue;
            _game->Tap(icon);
            _game->Wait(1.5s);
            // Both buttons are looked for in turn; an event that offers neither is only opened and
            // then left again.
            for (const char* start : {"startButton", "adStartButton"}) {
                if (_game->HasButton(start)) _game->Tap(start);
            }
            // Long enough for a rewarded ad to pay.
            _game->Wait(6s);
            // The next icon can be tapped only from the map.
            ReturnToTheMap();
        }
    }

    std::mt19937 _random;
};

// Each of the 25 rounds replaces the session with a new one. Nothing is published on the server
// here; the values go in directly through the two calls after the start. A fault during play fails
// the test, as does a map that cannot be reached at the end.
TEST_F(OutsideValuesTest, NoValueFromOutsideCanMakeTheGameFault) {
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        _random.seed(seed);
        // Level 31 is the one that the custom level in `kValues` names, so a drawn pattern can
        // reach the level that is played.
        Start({.Preferences = {{"CurrentLevel", 31}}, .Seed = seed});
        RemoteConfigManager::ApplyAllConfigToLocalData(Sections());
        ABOverrider::OverrideABConfig(GroupConfig());
        // The map has already been built once by `Start`, so it is loaded again to meet the
        // changed values.
        Scenes::Load(SceneIndex::Main);
        ReturnToTheMap();
        EnterTheEvents();

        PuzzlePlayer player(*_game);
        player.EnterLevel();
        PlayOut(player);
        ReturnToTheMap();
        EXPECT_TRUE(_game->HasButton("playButton"));
    }
}

}  // namespace
}  // namespace boltyard
