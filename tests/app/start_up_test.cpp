/*
 * Follows the game from launch to its first scene: default values, the offline popup and its
 * retries, the windows that persist and a damaged installation. Most tests step a `GameSession`
 * until a button or scene appears and then count lines in its log, which shows how often a
 * start-up step ran. The last one runs the driver program from a copied installation instead.
 */
#include <gmock/gmock.h>

#include "app/scenes/client_game_manager.h"
#include "app/scenes/main_scene_initializer.h"
#include "engine/scene/scenes.h"
#include "platform/storage/files.h"
#include "support/child_process.h"
#include "support/game_session.h"
#include "window_kit/scene_ui.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

using namespace testing;

// Counts overlapping matches too, since the search resumes one character after the last hit: "aa"
// occurs twice in "aaa".
int CountOf(const std::string& text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(StartUp, AFirstStartWritesTheDefaultsAndARestartKeepsThem) {
    GameSession game;
    game.Step(60);
    EXPECT_EQ(game.Scene(), "GamePlayScene") << "the first level is entered at once";
    const std::pair<const char*, int> defaults[] = {
        {"CurrentLevel", 1},      {"SoundEnabled", 1},
        {"HapticEnabled", 1},     {"Resource_Coin", 1},
        {"Resource_Trophy", 0},   {"Resource_Booster1", 0},
        {"Resource_Booster2", 0}, {"SelectedProfileFrameIndex", 0}};
    for (const auto& [key, value] : defaults) EXPECT_EQ(game.IntPref(key), value) << key;
    EXPECT_THAT(game.TextPref("UserId"), MatchesRegex("[a-z0-9]{4}-[a-z0-9]{8}-[a-z0-9]{8}"));
    EXPECT_THAT(game.TextPref("SelectedUsername"), MatchesRegex("Player[0-9]{4}"));

    // Joined into one text so that a single comparison covers all three. The restart is two days
    // later, so a cohort date that was worked out afresh would show.
    const auto identity = [&] {
        return game.TextPref("UserId") + game.TextPref("SelectedUsername") + game.TextPref("UserCohortDate");
    };
    const std::string before = identity();
    game.Restart(48h);
    game.Step(60);
    EXPECT_EQ(identity(), before);
}

TEST(StartUp, OfflineThePopupStaysUntilARetryFindsTheNetwork) {
    // From level 2 the launch leads to the main scene; at level 1 it would go straight into the
    // level.
    GameSession game({.Preferences = {{"CurrentLevel", 2}}});
    game.SetNetwork(false);
    game.RunUntilButton("noInternetConnectionButton");
    EXPECT_THAT(game.Sounds, ElementsAre("error"));
    EXPECT_THAT(game.Haptics, ElementsAre(HapticType::Selection, HapticType::Medium));
    EXPECT_TRUE(game.HasText("No Internet"));
    // Cleared so that the checks below see only what the retry causes. A retry that fails must not
    // repeat the popup's error sound or its medium haptic.
    game.Sounds.clear();
    game.Haptics.clear();
    game.Tap("noInternetConnectionButton");
    game.Wait(1s);
    EXPECT_EQ(game.Scene(), "LaunchScene");
    EXPECT_TRUE(game.HasButton("noInternetConnectionButton"));
    EXPECT_THAT(game.Sounds, ElementsAre("click")) << "only the button's own";
    EXPECT_THAT(game.Haptics, Not(Contains(HapticType::Medium)));
    EXPECT_EQ(CountOf(game.LogText(), "att done"), 0);

    game.SetNetwork(true);
    game.Tap("noInternetConnectionButton");
    game.RunUntilScene("MainScene");
    game.RunUntilButton("profileButton");
    EXPECT_EQ(CountOf(game.LogText(), "att done"), 0);
}

TEST(StartUp, TheLoadingLabelCountsItsDotsInTurn) {
    GameSession game;
    // Staying offline keeps the launch from moving on while the label is watched.
    game.SetNetwork(false);
    std::vector<std::string> shown;
    game.RunUntil(
        [&] {
            for (const std::string& text : game.Texts()) {
                // The label stays the same over many frames, so a text is recorded only when it
                // differs from the last one. Nine entries are two full rounds of four and the
                // start of a third.
                if (text.starts_with("Loading") && (shown.empty() || shown.back() != text))
                    shown.push_back(text);
            }
            return shown.size() >= 9;
        },
        "two rounds of dots", 3s);
    EXPECT_THAT(shown, ElementsAre("Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading.",
                                   "Loading..", "Loading...", "Loading"));
}

TEST(StartUp, ARetryWhileTheServicesStartIsIgnored) {
    GameSession game;
    game.SetNetwork(false);
    game.RunUntilButton("noInternetConnectionButton");
    game.SetNetwork(true);
    auto* const manager = Scenes::Find<ClientGameManager>();
    ASSERT_TRUE(manager);
    // The first call starts the services. The second call and the tap arrive while that is under
    // way and must not start them again, which would show in the log as a second ads manager or a
    // second preloader run.
    manager->TryRelaunch();
    manager->TryRelaunch();
    game.Tap("noInternetConnectionButton");
    // At the first level the main scene only stages the level.
    game.RunUntilScene("GamePlayScene");
    EXPECT_EQ(CountOf(game.LogText(), "another instance of ADS_MANAGER"), 0);
    EXPECT_EQ(CountOf(game.LogText(), "ScenePreloader Start() called"), 1);
}

TEST(StartUp, FromLevelSevenTheMainSceneEvaluatesTheRemoteConfigurationAgain) {
    std::map<int, int> evaluations;
    for (const int level : {6, 7}) {
        GameSession game({.Preferences = {{"CurrentLevel", level}}});
        game.RunUntilButton("profileButton");
        evaluations[level] = CountOf(game.LogText(), "waiting level 5 or conversion data");
    }
    // The launch may log this line as well, so the test compares the two levels rather than
    // expecting a fixed count. Each level has its own session and log.
    EXPECT_EQ(evaluations[7], evaluations[6] + 1);
}

TEST(StartUp, WindowsAreMadeOnceAndSurviveSceneLoads) {
    GameSession game({.Preferences = {{"CurrentLevel", 2}}});
    game.RunUntilButton("profileButton");
    const Handle<Screen> loading = FindScreen(ScreenType::LoadingScreen);
    const int windowCount = WindowManager::Instance()->Root().ChildCount();
    // Holding the registry keeps it alive past its scene, so that its other owners can be counted
    // afterwards.
    const auto firstRegistry = Scenes::Find<MainSceneInitializer>()->Retain();

    loading->Show();
    // The loading screen is shown before the load to prove that an open window stays open across
    // it.
    Scenes::Load(SceneIndex::Main);
    game.Step();
    EXPECT_TRUE(game.HasWindow("LoadingScreen"));
    game.RunUntilButton("profileButton");
    EXPECT_EQ(loading, FindScreen(ScreenType::LoadingScreen));
    EXPECT_EQ(WindowManager::Instance()->Root().ChildCount(), windowCount);
    // Each window keeps a shared pointer to the registry of the last main scene. A count of 1, the
    // test's own, means that all of them have let go of the old one.
    EXPECT_EQ(firstRegistry.use_count(), 1) << "something still holds the old scene's registry";
    EXPECT_THROW(firstRegistry->Resolve<Screen>(), std::out_of_range);
}

TEST(StartUp, ABrokenDefaultFileStopsTheStartWithOneLine) {
    namespace fs = std::filesystem;
    // Each case pairs a way to damage the installation with the whole error text expected. The
    // pattern must match from start to end and allows a line break only at the end, so a second
    // line would fail.
    const std::pair<std::function<void(const TempFolder&)>, const char*> cases[] = {
        {[](const TempFolder& install) { install.Write("data/saga_map.json", R"({"EasyColor": 5})"); },
         "[^\n]*data/saga_map.json: EasyColor[^\n]*\n"},
        {[](const TempFolder& install) { fs::remove(install / "data/sounds.json"); },
         "[^\n]*data/sounds.json: the file is missing\n"},
    };
    for (const auto& [damage, line] : cases) {
        const TempFolder install;
        // The program is copied along with its data, so the damage is done to the copy and not to
        // the files that other tests use.
        fs::copy(ProgramFolder() / "boltyard-drive", install.Path());
        fs::copy(ProgramFolder() / "data", install / "data", fs::copy_options::recursive);
        damage(install);

        const auto outcome =
            ChildProcess({install / "boltyard-drive", "--data-dir", install / "save"}, "step 9\n").Await();
        EXPECT_EQ(outcome.Status, 1);
        // The `step` command goes unanswered, so the start stopped before any command was carried
        // out.
        EXPECT_EQ(outcome.Output, "");
        EXPECT_THAT(outcome.Errors, MatchesRegex(line));
    }
}

}  // namespace
}  // namespace boltyard
