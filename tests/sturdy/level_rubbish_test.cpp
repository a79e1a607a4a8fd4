/*
 * Runs the driven game on level files that have been damaged one at a time. SpoilableGame builds a
 * folder of links around a copy of the program, so that a single level can be replaced while the
 * shipped files stay untouched. For each mutation the test reads a level, spoils it, plays it in a
 * fresh process with fresh data, and mends it. Shipped reads whatever stands in the copy, so it
 * gives the good text only while that level is mended.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/storage/files.h"
#include "platform/storage/sqlite_preferences.h"
#include "sturdy/driven_process.h"
#include "sturdy/json_mutator.h"
#include "sturdy/random_player.h"
#include "support/fake_machine.h"
#include "support/temp_folder.h"

namespace boltyard {
namespace {

namespace fs = std::filesystem;

constexpr int kShippedLevels = 336;

/// A copy of the driven game whose level files are links to the shipped ones, each of which can be spoiled
/// in turn.
class SpoilableGame {
public:
    SpoilableGame() {
        const fs::path shipped = fs::canonical(ProgramFolder());
        // The program is copied, not linked, because it finds its assets beside itself.
        fs::copy_file(DrivenProcess::DefaultProgram(), Program());
        // The link targets are made canonical, since a relative one would be resolved from the
        // link's own folder.
        for (const char* folder : {"art", "data", "sounds"})
            fs::create_directory_symlink(fs::canonical(shipped / folder), _folder / folder);
        // A real folder with one link per file: were the folder itself a link, Spoil would remove
        // shipped levels.
        fs::create_directory(_folder / "Levels");
        for (const auto& file : fs::directory_iterator(shipped / "Levels"))
            fs::create_symlink(fs::canonical(file.path()), _folder / "Levels" / file.path().filename());
    }

    fs::path Program() const { return _folder / "boltyard-drive"; }
    static std::string FileOf(int level) { return fmt::format("Levels/Level_{}.json", level); }

    std::string Shipped(int level) const { return ReadFile(_folder / FileOf(level)).value(); }
    void Spoil(int level, const std::string& text) const {
        // The link has to go first, or the write would pass through it into the shipped file.
        fs::remove(_folder / FileOf(level));
        _folder.Write(FileOf(level), text);
    }
    void Mend(int level) const {
        fs::remove(_folder / FileOf(level));
        fs::create_symlink(fs::canonical(ProgramFolder() / FileOf(level)), _folder / FileOf(level));
    }

private:
    TempFolder _folder;
};

/// Enters the level and plays it at random for a while; a crash or hang of the game throws.
void PlaySpoiledLevel(const fs::path& program, int level, int mutation) {
    TempFolder data;
    {
        // The inner scope ends the use of the preferences before the game starts on the same file.
        FakeLog log;
        SqlitePreferences(data / "prefs.db", log).Set("CurrentLevel", level);
    }
    DrivenProcess game({"--data-dir", data.Path(), "--seed", std::to_string(mutation)}, program);
    RandomPlayer player({.Command = [&](const std::string& line) { return game.Command(line); }}, mutation);
    game.Command("step 360");
    const Json state = game.Command("state");
    for (const Json& button : state["buttons"].AsArray()) {
        if (button["name"] == "playButton")
            game.Command(fmt::format("tap {} {}", button["x"].Dump(), button["y"].Dump()));
    }
    game.Command("step 180");
    EXPECT_TRUE(player.Play(3000));
    // The game must be gone before its saved level is read. That level may be higher than the one
    // set, as the random player can win.
    game.Kill();
    FakeLog log;
    const auto saved = SqlitePreferences(data / "prefs.db", log).Get("CurrentLevel");
    ASSERT_TRUE(saved);
    EXPECT_GE(std::get<std::int64_t>(*saved), level);
}

TEST(LevelRubbish, ASpoiledLevelFileLeavesTheGameRunningAndThePlayerTheirLevel) {
    const SpoilableGame copy;
    JsonMutator mutator(31);
    const int mutations = std::getenv("BOLTYARD_STURDY_ALL_RUBBISH") ? 200 : 8;
    for (int mutation = 0; mutation < mutations; ++mutation) {
        // Levels and damage are drawn from the same seeded source, so the eight mutations of a
        // short run are also the first eight of a long one.
        const int level = mutator.Random().Int(1, kShippedLevels + 1);
        const std::string text = mutator.MutateText(Json::Parse(copy.Shipped(level)));
        SCOPED_TRACE(fmt::format("mutation {} of {}: {}", mutation, SpoilableGame::FileOf(level),
                                 text.substr(0, 3000)));
        copy.Spoil(level, text);

        try {
            PlaySpoiledLevel(copy.Program(), level, mutation);
        } catch (const std::exception& error) {
            // Catching here also lets Mend run and the remaining mutations go on.
            ADD_FAILURE() << error.what();  // under the trace, which an escaping exception would lose
        }
        copy.Mend(level);
    }
}

}  // namespace
}  // namespace boltyard
