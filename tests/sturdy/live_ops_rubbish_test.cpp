/*
 * Feeds damaged live data to the game inside the test process: a remote configuration, a passenger
 * pattern within it, and the answer of a country lookup. Each test starts from a good document,
 * spoils a new copy of it for every mutation, and hands it to a new GameSession through a setting
 * that names a file or a local server. PlayAWhile then plays at random across a restart and checks
 * that the player's identity and level are still there. The mutation's number seeds both session
 * and player, so a failure can be repeated from its trace.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/data/record.h"
#include "foundation/data_accessor.h"
#include "foundation/records/events/events_so.h"
#include "foundation/records/events/level_race_event_data.h"
#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "foundation/records/events/x2_event_data.h"
#include "foundation/records/force_open_levels.h"
#include "foundation/records/offers/ad_settings.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/records/offers/shop_offers.h"
#include "platform/storage/files.h"
#include "sturdy/json_mutator.h"
#include "sturdy/random_player.h"
#include "support/game_session.h"
#include "support/loopback_server.h"

namespace boltyard {
namespace {

using namespace testing;

// The saved level of every session and the level whose pattern the configuration sets; both must
// agree, or the spoiled pattern would not belong to the level in play.
constexpr int kLevel = 12;

/// `./test` tries a few; the long run many.
int Mutations(int few) { return std::getenv("BOLTYARD_STURDY_ALL_RUBBISH") ? 25 * few : few; }

/// A remote configuration that sets every section that the game reads, with the values that it has anyway,
/// an A/B test that takes in every player, and a pattern for the level to be played.
Json FullConfiguration() {
    GameSession game;
    // The records are read from a running game, so it has to get as far as its main scene first.
    game.RunUntilScene("MainScene");
    LocalGameData& data = GameData();
    // The level's own pattern, taken from its asset file, so that the unspoiled configuration
    // changes nothing about it.
    const std::string pattern = Json::Parse(ThisMachine()
                                                .Files.ReadAsset(fmt::format("Levels/Level_{}.json", kLevel))
                                                .value())["passengerPattern"]
                                    .AsString();
    // ToJson writes each record in the form of the game's own data, so a field added to a record
    // is spoiled too without a change here.
    const Json::Object sections{
        {"LevelRaceEventRemoteConfig", ToJson(data.EventsSo.LevelRaceEventData)},
        {"ForceOpenLevelsRemoteConfig", ToJson(data.ForceOpenLevelsData)},
        {"WinStreakRocketsEventRemoteConfig", ToJson(data.EventsSo.WinStreakRocketsEventData)},
        {"WinStreakRocketsPart2EventRemoteConfig", ToJson(data.EventsSo.WinStreakRocketsPart2EventData)},
        {"X2EventRemoteConfig", ToJson(data.EventsSo.X2EventData)},
        {"WinStreakMultiplierEventRemoteConfig", ToJson(data.EventsSo.WinStreakMultiplierEventData)},
        {"NoAdsOfferRemoteConfig", ToJson(data.NoAdsOfferSo)},
        {"SpecialOffersRemoteConfig", ToJson(data.SpecialOffersSo)},
        {"BundlePacksRemoteConfig", ToJson(data.BundlePackSo)},
        {"CoinPacksRemoteConfig", ToJson(data.CoinPackSo)},
        {"InterstitialAdRemoteConfig", ToJson(data.InterstitialAdSo)},
        {"BannerAdRemoteConfig", ToJson(data.BannerAdSo)},
        {"EgoScreenRemoteConfig", ToJson(data.EgoScreenSo)},
        {"LevelDataRemoteConfig",
         Json::Object{
             {"CustomLevels", Json::Array{Json::Object{{"LevelIndex", kLevel}, {"Pattern", pattern}}}},
             {"LoopLevelStartIndex", 97},
             {"LoopLevelEndIndex", 337},
             {"MaxLevel", 336}}}};
    const Json entry = Json::Object{
        {"Id", "everyone"}, {"Priority", 0}, {"TargetFilters", Json::Object{}}, {"AllConfig", sections}};
    // Full coverage and empty filters leave nobody out. The config of group 0 is empty, while that
    // of group 1 overrides one value.
    const Json test = Json::Parse(R"({"id": "early_race", "priority": 1, "coverage_percent": 100,
        "target_filters": {}, "ab_groups": [{"ab_group": 0, "weight": 1, "config": {}},
        {"ab_group": 1, "weight": 1, "config": {"LevelRace_UnlockLevel": 12}}]})");
    return Json::Object{{"RemoteConfigVersionNumber", 2},
                        {"RemoteConfig", Json::Object{{"RemoteConfig", Json::Array{entry}}}},
                        {"ABTest", Json::Object{{"ab_tests", Json::Array{test}}}}};
}

/// Plays a little, enters the level and plays on, starts again and plays on a little. The random player fails
/// the test at a fault or a stuck screen.
void PlayAWhile(GameSession& game, std::uint64_t seed, std::int64_t frames = 1500) {
    // The player gets no Restart function, so it never chooses to restart by itself; the one
    // restart is made below. Frames are counted by the engine's clock, not by the steps asked for.
    RandomPlayer player({.Command = [&](const std::string& line) { return game.Command(line); },
                         .FrameCount = [] { return Time::FrameCount(); }},
                        seed);
    game.Wait(6s);
    // Read after the first start has had time to settle, to be compared once the game has started
    // again on the same data.
    const std::string userId = game.TextPref("UserId");
    if (game.HasButton("playButton")) game.Tap("playButton");
    game.Wait(3s);
    // The result is not needed: a fault or a stuck screen is already recorded as a failure, and
    // the restart is still tried.
    player.Play(frames);
    game.Restart();
    game.Wait(6s);
    player.Play(600);
    EXPECT_EQ(game.TextPref("UserId"), userId);
    // At least, not exactly, because the random player may win levels.
    EXPECT_GE(game.IntPref("CurrentLevel"), kLevel);
}

TEST(LiveOpsRubbish, ASpoiledRemoteConfigurationOrPatternLeavesTheGameRunning) {
    const Json configuration = FullConfiguration();
    JsonMutator mutator(21);
    TempFolder folder;
    for (int mutation = 0; mutation < Mutations(6); ++mutation) {
        // The damage can fall on any node, from a single number up to the root, where the whole
        // configuration may turn into one odd value.
        const std::string text = mutator.MutateText(configuration);
        SCOPED_TRACE(fmt::format("mutation {}: {}", mutation, text.substr(0, 3000)));
        // The same file is written over each time, before the session that reads it is created.
        const auto source = folder.Write("config.json", text);
        GameSession game({.Preferences = {{"CurrentLevel", kLevel}},
                          .Settings = Json(Json::Object{{"remoteConfigSource", source.string()}}).Dump(),
                          .Seed = static_cast<std::uint64_t>(mutation)});
        PlayAWhile(game, mutation);
    }
}

TEST(LiveOpsRubbish, ASpoiledPatternLeavesTheLevelPlayable) {
    const Json configuration = FullConfiguration();
    // The two indices rest on FullConfiguration, which writes exactly one entry and one custom
    // level.
    const std::string pattern = configuration["RemoteConfig"]["RemoteConfig"]
                                    .AsArray()[0]["AllConfig"]["LevelDataRemoteConfig"]["CustomLevels"]
                                    .AsArray()[0]["Pattern"]
                                    .AsString();
    JsonMutator mutator(22);
    TempFolder folder;
    for (int mutation = 0; mutation < Mutations(3); ++mutation) {
        // Works on the good pattern each time, so damage does not pile up. Only this word changes;
        // the sections around it stay good.
        const std::string spoiled = mutator.MutateWord(pattern);
        SCOPED_TRACE(fmt::format("mutation {}: {}", mutation, spoiled.substr(0, 3000)));
        std::string text = configuration.Dump();
        // Both words are searched and put in as dumped, with quotes and escapes, so the new one
        // sits in the text as a JSON string. Were the old one not found, replace would throw
        // std::out_of_range.
        text.replace(text.find(Json(pattern).Dump()), Json(pattern).Dump().size(), Json(spoiled).Dump());
        const auto source = folder.Write("config.json", text);
        GameSession game({.Preferences = {{"CurrentLevel", kLevel}},
                          .Settings = Json(Json::Object{{"remoteConfigSource", source.string()}}).Dump(),
                          .Seed = static_cast<std::uint64_t>(mutation)});
        // Long enough to tell a level that can be neither won nor lost.
        PlayAWhile(game, mutation, 45'000);
    }
}

TEST(LiveOpsRubbish, ASpoiledCountryAnswerLeavesTheGameRunning) {
    // A flat object of 15 members, thus 16 nodes: a countdown of 0 strikes the object itself,
    // which loses a member or is replaced outright, and 1 to 15 strike a single value.
    const Json answer = Json::Parse(R"({"status": "success", "query": "203.0.113.9", "country": "Iceland",
        "countryCode": "IS", "region": "1", "regionName": "Capital", "city": "Reykjavik", "timezone":
        "Atlantic/Reykjavik", "org": "", "zip": "101", "isp": "Example", "lat": 64.1, "lon": -21.9,
        "mobile": false, "proxy": false})");
    JsonMutator mutator(23);
    // Declared outside the loop, so one server outlives every session and only its answer changes.
    LoopbackServer geolocation;
    for (int mutation = 0; mutation < Mutations(6); ++mutation) {
        const std::string text = mutator.MutateText(answer);
        SCOPED_TRACE(fmt::format("mutation {}: {}", mutation, text.substr(0, 3000)));
        // Set before the session exists, so that even a lookup during start-up gets the spoiled
        // text.
        geolocation.Answer("/json/", text);
        GameSession game({.Preferences = {{"CurrentLevel", kLevel}},
                          .Settings = Json(Json::Object{{"countryLookupHost", geolocation.Url("")}}).Dump(),
                          .Seed = static_cast<std::uint64_t>(mutation)});
        PlayAWhile(game, mutation);
    }
}

}  // namespace
}  // namespace boltyard
