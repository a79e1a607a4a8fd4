#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "foundation/saving/constants.h"
#include "platform/storage/preference_table.h"
#include "sturdy/driven_process.h"
#include "sturdy/random_player.h"
#include "support/temp_folder.h"

namespace boltyard {
namespace {

using namespace testing;

/// What a player would miss most if it were gone.
const std::vector<std::string> kBelongings{Constants::CURRENT_LEVEL,
                                           Constants::RESOURCE_PREFIX + std::string("Coin"),
                                           Constants::RESOURCE_PREFIX + std::string("Booster1"),
                                           Constants::RESOURCE_PREFIX + std::string("Booster2")};

using Belongings = std::map<std::string, PreferenceValue>;

/// Read only while no game runs.
Belongings SavedBelongings(const std::filesystem::path& folder) {
    PreferenceMap saved = PreferenceTable(folder / "prefs.db").ReadAll();
    Belongings belongings;
    for (const std::string& key : kBelongings) {
        if (const auto found = saved.find(key); found != saved.end()) belongings.insert(*found);
    }
    return belongings;
}

std::string Describe(const Belongings& belongings) {
    std::string text;
    for (const auto& [key, value] : belongings) {
        text += key + "=" + std::visit([](const auto& held) { return fmt::format("{}", held); }, value) + " ";
    }
    return text;
}

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

/// Plays `boltyard-drive` at random and kills it at a random moment, again and again on one data folder.
/// After each kill the game must start again, and find the level, coins and boosters as they were saved.
TEST(Kills, TheGameAlwaysStartsAgainWithAllThatWasSaved) {
    const int kills = FromEnvironment("BOLTYARD_STURDY_KILLS", 6);
    const auto firstSeed = static_cast<std::uint64_t>(FromEnvironment("BOLTYARD_STURDY_SEED", 1));
    TempFolder folder;
    DateTime now = ParseDateTime("2027-01-04T09:00:00Z").value();
    Belongings saved;
    for (int kill = 0;; ++kill) {
        const std::uint64_t seed = firstSeed + kill;
        SCOPED_TRACE(fmt::format("seed {}, after {} kills", seed, kill));
        try {
            const std::vector<std::string> options{"--data-dir",         folder.Path(), "--seed",
                                                   std::to_string(seed), "--now",       FormatDateTime(now)};
            {
                // Start-up must keep what the last game saved, before anything the player does changes it.
                DrivenProcess game(options);
                const Json state = game.Command("step 90") == Json::Parse(R"({"ok": true})")
                                       ? game.Command("state")
                                       : Json();
                ASSERT_EQ(state["ok"], true) << state.Dump();
                ASSERT_EQ(state["faults"], 0) << state.Dump();
            }
            Belongings kept = SavedBelongings(folder.Path());
            // A first start writes what is missing.
            std::erase_if(kept, [&](const auto& belonging) { return !saved.contains(belonging.first); });
            ASSERT_EQ(Describe(kept), Describe(saved));
            if (kill == kills) break;

            DrivenProcess game(options);
            RandomPlayer player({.Command = [&](const std::string& line) { return game.Command(line); }},
                                seed);
            Json state = game.Command("state");
            for (int action = player.Random().Int(0, 200); action > 0; --action) state = player.Act();
            // Mostly in the middle of a stretch of frames, where it hurts most.
            if (player.Random().Int(0, 4) > 0) game.Send(fmt::format("step {}", player.Random().Int(1, 600)));
            std::this_thread::sleep_for(std::chrono::microseconds(player.Random().Int(0, 30'000)));
            game.Kill();

            saved = SavedBelongings(folder.Path());
            // A level that the game has shown as reached was saved before.
            if (state["level"].IsInteger()) {
                ASSERT_GE(std::get<std::int64_t>(saved.at(Constants::CURRENT_LEVEL)), state["level"].AsInt());
            }
            now += std::chrono::hours(player.Random().Int(0, 30));
        } catch (const std::exception& error) {
            // Here, under the trace, which an escaping exception would lose.
            FAIL() << error.what();
        }
    }
    std::cout << fmt::format("{} kills survived; saved at the end: {}\n", kills, Describe(saved));
}

}  // namespace
}  // namespace boltyard
