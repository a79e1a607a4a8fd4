/*
 * Lets a random player loose on real game sessions and reports how far it got, once from new saves
 * and once from saves filled with progress. The run goes from seed to seed until enough frames are
 * played, and the seed settles the save, the window size and the player's choices, so a failing
 * seed can be played again alone. The failures come from the player itself; the run only adds up
 * figures and prints them. A separate test feeds the player canned games to show that it does
 * report what it should.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <set>

#include <fmt/ranges.h>

#include "foundation/saving/constants.h"
#include "sturdy/random_player.h"
#include "support/game_session.h"

namespace boltyard {
namespace {

/// Each game of a run starts afresh, so that one failure leaves the rest of the run to say what it finds.
constexpr std::int64_t kFramesPerGame = 50'000;
// Picked by seed modulo 4, so seed 1 plays at 800 by 480 and seed 4 at 540 by 960.
constexpr std::array<glm::ivec2, 4> kWindowSizes{{{540, 960}, {800, 480}, {360, 780}, {1080, 1920}}};

/// The long run sets these; `./test` plays a few seconds.
std::int64_t FromEnvironment(const char* name, std::int64_t fallback) {
    // An unset variable gives the fallback. Text that does not start with a number makes `stoll`
    // throw, which fails the test instead of quietly playing the default.
    const char* text = std::getenv(name);
    return text ? std::stoll(text) : fallback;
}

// The values are drawn from a source of their own, apart from the player's, and in the order
// written, since a braced list is evaluated left to right. Moving or adding a draw changes the
// save that every seed stands for.
SessionOptions AdvancedSave(std::uint64_t seed) {
    RandomSource random(seed);
    const auto resource = [](std::string_view name) {
        return Constants::RESOURCE_PREFIX + std::string(name);
    };
    return {.Preferences = {{Constants::CURRENT_LEVEL, random.Int(8, 400)},
                            {resource("Coin"), random.Int(0, 5000)},
                            {resource("Booster1"), random.Int(0, 6)},
                            {resource("Booster2"), random.Int(0, 6)},
                            {resource("Trophy"), random.Int(0, 900)},
                            {Constants::WIN_STREAK, random.Int(0, 12)},
                            {Constants::HELICOPTER_BOOSTER_FIRST_TIME, 1},
                            {Constants::FILL_BOOSTER_FIRST_TIME, 1},
                            {Constants::LEVEL_RACE_START_SCREEN_SHOWED_FIRST_TIME, 1},
                            {Constants::WIN_STREAK_ROCKETS_START_SCREEN_SHOWED_FIRST_TIME, 1}},
            .Seed = seed,
            .ShowsPromotions = true};
}

/// Plays games one after the other, each on a seed of its own, and reports the figures of the whole run.
void PlayRun(bool isAdvanced) {
    const std::int64_t frames = FromEnvironment("BOLTYARD_STURDY_FRAMES", 60'000);
    const auto firstSeed = static_cast<std::uint64_t>(FromEnvironment("BOLTYARD_STURDY_SEED", 1));
    const auto start = std::chrono::steady_clock::now();
    std::int64_t played = 0;
    int restarts = 0;
    int failures = 0;
    int wins = 0;
    std::set<std::string> seen;
    // Counts the frames really played, not those asked for. With the default 60'000 the first game
    // is asked for 50'000 and the second for the remaining 10'000; a game cut short by a failure
    // leaves its share to further seeds.
    for (std::uint64_t seed = firstSeed; played < frames; ++seed) {
        SessionOptions options =
            isAdvanced ? AdvancedSave(seed) : SessionOptions{.Seed = seed, .ShowsPromotions = true};
        // Phones and windows of every shape.
        options.WindowSize = kWindowSizes[seed % kWindowSizes.size()];
        // Declared before the player, whose callbacks hold it by reference.
        GameSession game(options);
        RandomPlayer player({.Command = [&](const std::string& line) { return game.Command(line); },
                             .Restart = [&](Seconds away) { game.Restart(away); },
                             .FrameCount = [] { return Time::FrameCount(); },
                             .Window = options.WindowSize},
                            seed);
        failures += !player.Play(std::min(kFramesPerGame, frames - played));
        played += player.Frames();
        restarts += player.Restarts();
        wins += player.Wins();
        seen.insert(player.Seen().begin(), player.Seen().end());
    }
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    std::cout << fmt::format(
        "{} frames from {} saves: {} restarts, {} levels won, {} failures; {:.0f} s, {:.0f} "
        "frames a second\nSeen: {}\n",
        played, isAdvanced ? "advanced" : "new", restarts, wins, failures, time.count(),
        played / time.count(), fmt::join(seen, " "));
}

/// A game on the map that answers every command and never changes, but may count a fault.
RandomPlayer::Game StillGame(int faults, std::string_view window = "ShopScreen") {
    // Doubled braces come out of `format` as single ones. The window's name is copied into the
    // state here, so the view need not outlive this call.
    const Json state = Json::Parse(fmt::format(
        R"({{"ok": true, "scene": "MainScene", "level": 3, "faults": {}, "windows": ["{}"], "buttons": [],
             "puzzle": null}})",
        faults, window));
    // Without a `FrameCount` the player goes by the frames it asks for, so time passes for it
    // although nothing runs.
    return {.Command =
                [state](const std::string& line) {
                    return line == "state" ? state : Json::Parse(R"({"ok": true})");
                },
            .Restart = [](Seconds) {}};
}

TEST(Sturdy, TheRandomPlayerTellsAStuckGameAFaultAndALevelWindowOnTheMap) {
    // The macro wants exactly one failure with this text, so it also shows that the player stops
    // after its first report. The million frames are only an upper bound.
    EXPECT_NONFATAL_FAILURE(RandomPlayer(StillGame(0), 7).Play(1'000'000), "Stuck with seed 7");
    EXPECT_NONFATAL_FAILURE(RandomPlayer(StillGame(1), 7).Play(1'000'000), "A fault with seed 7 at action 1");
    EXPECT_NONFATAL_FAILURE(RandomPlayer(StillGame(0, "QuitPopup"), 7).Play(1'000'000),
                            "QuitPopup is open outside its level with seed 7 at action 1");
}

TEST(Sturdy, ARandomPlayerNeverFaultsNorGetsStuckFromANewSave) { PlayRun(false); }

TEST(Sturdy, ARandomPlayerNeverFaultsNorGetsStuckFromAnAdvancedSave) { PlayRun(true); }

}  // namespace
}  // namespace boltyard
