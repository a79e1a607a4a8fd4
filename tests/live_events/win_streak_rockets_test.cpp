/*
 * Plays both parts of the rockets event in a running game session, from the offer over the climb
 * to the prizes, the wait for the next day and the ways a streak can end. A test passes saved
 * records to Begin or starts from nothing, wins or loses levels, and moves the clock. It then
 * checks which window the map icon opens, the coins and what is stored under the two keys. The
 * first part has six steps and the second eight, so the number in an offer tells which part is
 * meant.
 */
#include <gmock/gmock.h>

#include "engine/ui/graphics.h"
#include "engine/ui/label.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "foundation/records/force_open_levels.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tasks/task_handler.h"
#include "live_events/framework/events_manager.h"
#include "puzzle/game_manager.h"
#include "support/puzzle_player.h"
#include "support/widget_search.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

const std::string kStart = "WinStreakRocketsStartScreen";
const std::string kLoading = "WinStreakRocketsLoadingScreen";
const std::string kLeaderboard = "WinStreakRocketsLeaderboardScreen";
const std::string kCongrats = "WinStreakRocketsCongratsScreen";
const std::string kWaiting = "WinStreakRocketsPart2WaitingNextDayScreen";
const std::string kPart1Key = "WinStreakRocketsEvent";
const std::string kPart2Key = "WinStreakRocketsPart2Event";
const std::string kIcon = "winStreakRocketsHudIcon";
/// An hour before the game starts.
const std::string kEarlier = "2027-01-04T08:00:00Z";

// A record of a run that has begun an hour ago and is not finished, so the part still has most of
// its time.
std::string Running(int progress, int players = 50, const std::string& start = kEarlier) {
    return fmt::format(R"({{"EventStartTime": "{}", "UserProgress": {}, "RemainingBotAmount": {}}})", start,
                       progress, players);
}

std::string Finished(int part, const std::string& time = kEarlier) {
    // The numbered fields let one format serve both parts: {0} goes into the names of the keys,
    // {1} fills both times, and {2} is the full climb, 6 steps for the first part and 8 for the
    // second.
    return fmt::format(R"({{"EventStartTime": "{1}", "UserProgress": {2}, "RemainingBotAmount": 20,
                           "IsPart{0}Finished": true, "Part{0}EndTime": "{1}"}})",
                       part, time, part == 1 ? 6 : 8);
}

/// The real game with the shipped rockets, of six and eight steps, and nothing else that opens by itself.
class RocketsTest : public testing::Test {
protected:
    void Begin(std::map<std::string, PreferenceValue> preferences, int level = 23) {
        preferences["CurrentLevel"] = level;
        preferences["NoAdsAmount"] = 1000;
        _game.emplace(SessionOptions{.Preferences = std::move(preferences)});
        ReachMap();
    }
    void Restart(Seconds away = 0s) {
        _game->Restart(away);
        ReachMap();
    }
    void ReachMap() {
        _game->RunUntil([] { return DataAccessor::Instance() != nullptr; });
        for (const EventType type : EnumValues<EventType>()) {
            // The typed lookup gives null for events of another kind, so both rockets parts stay
            // on and the others are switched off. This has to happen before the main scene, where
            // events open their windows.
            if (!Events().GetEventData<WinStreakRocketsEventDataBase>(type)) {
                Events().GetEventData(type)->IsEnabled = false;
            }
        }
        GameData().ForceOpenLevelsData = {};
        // The event unlocks at level 22. The default level of 23 is past that, and tests that pass
        // 21 start just below it.
        GameData().ForceOpenLevelsData.ForceOpenLevelsWinStreakRocektsEvent = {22};
        _game->RunUntilScene("MainScene");
    }

    void EnterLevel() { PuzzlePlayer(*_game).EnterLevel(); }
    void WinLevel() {
        EnterLevel();
        GameManager::Instance()->WinGame();
        _game->TapWhenReady("continueButton", "LevelSuccessScreen");
        _game->RunUntilScene("MainScene");
    }
    /// Each close brings the fail screen's next warning, until it offers the retry.
    void LoseToTheLastChoice() {
        GameManager::Instance()->LoseGame();
        // The number of warnings depends on what the player stands to lose, so the loop goes by
        // the button and not by a count.
        while (!_game->HasButton("retryButton")) {
            _game->TapWhenReady("closeButton", "LevelFailScreen");
            _game->Wait(1s);
        }
    }
    void GiveLevelUp() {
        EnterLevel();
        _game->TapWhenReady("settingButton");
        _game->TapWhenReady("quitButton");
        _game->TapWhenReady("quitButton", "QuitPopup");
        _game->RunUntilScene("MainScene");
    }

    void StartPart() {
        _game->TapWhenReady("startButton", kStart);
        // The player cannot go on while the field is still filling up. The button has to come
        // together with the full count of 100.
        EXPECT_FALSE(_game->HasButton("continueButton", kLoading));
        _game->RunUntilButton("continueButton", kLoading);
        EXPECT_TRUE(_game->HasText("100 / 100"));
        _game->Tap("continueButton", kLoading);
        _game->Wait(3s);
        _game->Tap("closeButton", kLeaderboard);
        ExpectFreeMap();
    }
    /// Wins up to a prize, and expects the congrats screen to tell what was paid.
    void WinPrize(int levels, const std::string& key, int prize, const std::string& title) {
        const int before = Coins();
        for (int i = 0; i < levels; ++i) WinLevel();
        const int players = Saved(key)["RemainingBotAmount"].AsInt();
        // The coins must be there before the prize is claimed. The share is a whole number, so
        // 3000 coins among 40 players are 75 each.
        EXPECT_EQ(Coins() - before, prize / players);
        // The congratulations for the first part open by themselves, while those for the second
        // are reached through the icon.
        if (key == kPart2Key) _game->TapWhenReady(kIcon);
        _game->RunUntilWindow(kCongrats);
        _game->Wait(1s);
        EXPECT_THAT(_game->Texts(), testing::IsSupersetOf({title, std::to_string(prize / players)}));
        EXPECT_TRUE(_game->HasText(fmt::format("with {} winners!", players)));
        _game->Tap("tapToClaimButton");
        // The same sum as before the tap, since claiming only closes what has already been paid.
        EXPECT_EQ(Coins() - before, prize / players);
    }

    void ExpectFreeMap() {
        _game->RunUntilButton("playButton");
        _game->RunUntil([] { return !Tasks().IsProcessing(); }, "an empty task queue");
        EXPECT_THAT(_game->Windows(), testing::IsEmpty());
    }
    /// The icon offers a fresh run of the part with that many steps.
    void ExpectOffer(int steps) {
        // The map must be free first, so the window that is read next can only come from the tap
        // on the icon.
        ExpectFreeMap();
        _game->Tap(kIcon);
        EXPECT_TRUE(_game->HasText(fmt::format("beat {} levels without fail", steps)));
    }
    Json Saved(const std::string& key) { return Json::Parse(_game->TextPref(key)); }
    static int Coins() { return Resources().Count(ResourceType::Coin); }

    std::optional<GameSession> _game;
};

TEST_F(RocketsTest, BothPartsAreClimbedAndStartOverAfterMidnight) {
    // Level 21 is one below the unlock, and the win that follows brings the player to 22, where
    // the offer opens without a tap.
    Begin({}, 21);
    _game->TapWhenReady(kIcon);
    EXPECT_TRUE(_game->HasText("Not unlocked yet!"));
    WinLevel();
    _game->RunUntilButton("startButton", kStart);
    EXPECT_FALSE(_game->HasButton("closeButton"));
    StartPart();
    EXPECT_TRUE(_game->HasText("1d 23h"));

    WinPrize(3, kPart1Key, 3000, "You won the Halfway Prize!");
    ExpectFreeMap();
    // A restart halfway shows that the climb goes on from the saved record and that the first
    // prize is not paid again.
    Restart();
    WinPrize(3, kPart1Key, 6000, "You won the Grand Prize!");
    _game->RunUntilButton("closeButton", kStart);
    EXPECT_TRUE(Tasks().IsProcessing()) << "no other screen may open over the offer of the second part";
    StartPart();
    EXPECT_TRUE(_game->HasText("23h 59m"));

    WinPrize(4, kPart2Key, 5000, "You won the Halfway Prize!");
    WinPrize(4, kPart2Key, 10000, "You won the Grand Prize!");
    EXPECT_THAT(_game->Windows(), testing::ElementsAre(kWaiting));
    _game->TapWhenReady("closeButton", kWaiting);

    // With both parts done a further win must not pay anything.
    const int coins = Coins();
    WinLevel();
    EXPECT_EQ(Coins(), coins);
    // The game began at 09:00, so 14 hours lead to shortly after 23:00 and the wait goes on. The
    // next hour passes midnight, which clears both records and offers the first part again.
    Restart(14h);
    _game->TapWhenReady(kIcon);
    EXPECT_THAT(_game->Windows(), testing::ElementsAre(kWaiting));
    Restart(1h);
    ExpectOffer(6);
    EXPECT_FALSE(_game->Pref(kPart1Key) || _game->Pref(kPart2Key));
}

TEST_F(RocketsTest, TheNextPrizeOfEitherPartShowsWholeBelowTheHeader) {
    struct Case {
        bool isSecondPart;
        int step;
        Sprite nextPrize;
    };
    for (const auto& [isSecondPart, step, nextPrize] :
         {Case{false, 0, "shop/coins_3"}, Case{false, 3, "shop/coins_5"}, Case{true, 0, "shop/coins_3"},
          Case{true, 4, "shop/coins_5"}}) {
        // The second part can only be reached when the first is finished, so its cases need both
        // records.
        std::map<std::string, PreferenceValue> saved{{kPart1Key, isSecondPart ? Finished(1) : Running(step)}};
        if (isSecondPart) saved[kPart2Key] = Running(step);
        Begin(saved);
        _game->TapWhenReady(kIcon);
        _game->RunUntilWindow(kLeaderboard);
        _game->Wait(1s);
        const Widget& screen = FindScreen(ScreenType::WinStreakRocketsLeaderboardScreen)->Root();
        const auto prizes =
            FindAll<Image>(screen, [&](const Image& image) { return image.Picture == nextPrize; });
        const auto captions =
            FindAll<Label>(screen, [](const Label& label) { return label.Text() == "Levels"; });
        ASSERT_EQ(prizes.size(), 1u);
        ASSERT_EQ(captions.size(), 1u);
        // The largest y of the picture is below the smallest y of the caption, so the two cannot
        // overlap at any point.
        EXPECT_LT(OnCanvas(*prizes[0]).Max.y, OnCanvas(*captions[0]).Min.y)
            << "part " << 1 + isSecondPart << " at step " << step;
    }
}

TEST_F(RocketsTest, TheWaitCountsDownToMidnightAndEndsWithoutLeavingTheMap) {
    Begin({{kPart1Key, Finished(1)}, {kPart2Key, Finished(2)}});
    // 09:00 plus 12h 30min is 21:30, a little less than two and a half hours before midnight. The
    // second move passes it while the map stays open.
    _game->MoveClock(12h + 30min);
    _game->TapWhenReady(kIcon);
    EXPECT_TRUE(_game->HasText("2h 29m"));
    _game->TapWhenReady("closeButton", kWaiting);
    _game->MoveClock(2h + 30min);
    ExpectOffer(6);
}

TEST_F(RocketsTest, AGivenUpRunFallsAndIsOfferedAgain) {
    Begin({{kPart1Key, Running(4)}});
    GiveLevelUp();
    _game->RunUntilWindow(kLeaderboard);
    EXPECT_TRUE(_game->HasText("Your streak is over"));
    ExpectOffer(6);
    StartPart();
    EXPECT_EQ(Saved(kPart1Key)["UserProgress"].AsInt(), 0);
}

TEST_F(RocketsTest, ClosingTheFallEarlyStillResetsThePart) {
    // After 16 hours it is 01:00 of the next day, so the finished first part belongs to the day
    // before and the event starts over with six steps. On the same day only the second part is
    // offered again, with eight.
    for (const bool isNextDay : {false, true}) {
        Begin({{kPart1Key, Finished(1)}, {kPart2Key, Running(2)}});
        if (isNextDay) _game->MoveClock(16h);
        _game->RunUntilButton("playButton");
        GiveLevelUp();
        _game->TapWhenReady("closeButton", kLeaderboard);
        ExpectOffer(isNextDay ? 6 : 8);
    }
}

TEST_F(RocketsTest, ClosingTheClimbEarlyKeepsThePrizeAndFreesTheMap) {
    // Two steps are done, so the next win is the third of six and earns the halfway prize.
    Begin({{kPart1Key, Running(2)}});
    const int before = Coins();
    WinLevel();
    _game->TapWhenReady("closeButton", kLeaderboard);
    _game->Wait(3s);
    ExpectFreeMap();
    Restart();
    // The restart must not bring the prize back up, and the coins are compared after it, so a
    // second payment would show.
    ExpectFreeMap();
    EXPECT_EQ(Coins() - before, 3000 / Saved(kPart1Key)["RemainingBotAmount"].AsInt());
}

// Without the fall: the fail screen has already said what a loss costs.
TEST_F(RocketsTest, ALevelWithoutAResultOrALossClosedFromTheFailScreenEndsTheRun) {
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled ? "killed" : "closed loss");
        Begin({{kPart1Key, Finished(1)}, {kPart2Key, Running(7)}});
        EnterLevel();
        if (isKilled) {
            // The game is closed in the middle of a level. The run then has to end at the next
            // start, as no result was ever recorded.
            Restart();
        } else {
            LoseToTheLastChoice();
            _game->Tap("closeButton", "LevelFailScreen");
            _game->RunUntilScene("MainScene");
        }
        // Only the second part is lost. The first stays finished, so the offer is for eight steps
        // and not six.
        ExpectOffer(8);
        EXPECT_FALSE(_game->Pref(kPart2Key));
    }
}

TEST_F(RocketsTest, AWonRetryKeepsTheRunGoing) {
    Begin({{kPart1Key, Running(1)}});
    EnterLevel();
    LoseToTheLastChoice();
    _game->Tap("retryButton");
    PuzzlePlayer(*_game).WaitForLevel();
    GameManager::Instance()->WinGame();
    // The game is restarted from the success screen without tapping continue, so the win must
    // already be saved there to make 2 of 6.
    _game->RunUntilWindow("LevelSuccessScreen");
    Restart();
    _game->TapWhenReady(kIcon);
    EXPECT_TRUE(_game->HasText("2 / 6"));
}

TEST_F(RocketsTest, SavedRunsThatAreOverOrMakeNoSenseLeadSomewhere) {
    // Two days and half an hour before the game opens, which is just more than the two days that
    // the first part lasts.
    const std::string longAgo = "2027-01-02T08:30:00Z";
    const struct {
        const char* What;
        std::string Part1, Part2, Window, Text;
    } cases[] = {
        {"first out of time", Running(2, 50, longAgo), "", kStart, "beat 6"},
        {"first out of time under the second", Finished(1, longAgo), Running(2), kStart, "beat 6"},
        {"second out of time", Finished(1), Running(2, 50, longAgo), kStart, "beat 8"},
        {"second without a first", "{broken", Finished(2), kStart, "beat 6"},
        {"no start time", "{}", "", kStart, "beat 6"},
        {"negative counts", Running(INT_MIN, -5), "", kLeaderboard, "0 / 6"},
        {"huge counts", Running(INT_MAX, INT_MAX), Running(3, INT_MAX), kLeaderboard, "3 / 8"},
        {"the calendar went back", Running(1, 50, "9999-01-01T00:00:00Z"), "", kLeaderboard, "1 / 6"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        Begin({{kPart1Key, test.Part1}, {kPart2Key, test.Part2}});
        _game->TapWhenReady(kIcon);
        EXPECT_THAT(_game->Windows(), testing::ElementsAre(test.Window));
        EXPECT_TRUE(_game->HasText(test.Text));
    }
}

// The first part locks again when its unlock level is raised, and a second part that runs must stay in reach.
TEST_F(RocketsTest, ALockedIconTellsSoAndStillOpensTheSecondPart) {
    // The level is below the unlock in each case, so the notice is always expected. A window comes
    // with it only when the second part has a record, be it running or finished, even on the day
    // before.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {Running(2), {kLeaderboard}},
        {Finished(2), {kWaiting}},
        {Finished(2, "2027-01-03T08:00:00Z"), {kWaiting}},
    };
    for (const auto& [part2, windows] : cases) {
        SCOPED_TRACE(part2);
        Begin({{kPart1Key, Finished(1)}, {kPart2Key, part2}}, 21);
        _game->TapWhenReady(kIcon);
        EXPECT_TRUE(_game->HasText("Not unlocked yet!"));
        EXPECT_THAT(_game->Windows(), testing::ElementsAreArray(windows));
    }
}

TEST_F(RocketsTest, WildSettingsStillGiveARunThatCanBeWonAndClosed) {
    for (const int wild : {INT_MIN, 0, INT_MAX}) {
        SCOPED_TRACE(wild);
        Begin({});
        auto& part = Events().WinStreakRocketsEventData;
        // One value goes into the number of steps, the field and both prizes, so zero, negative
        // and huge settings meet in every calculation at once.
        part.TargetLevelAmount = part.TotalBotAmount = part.HalfReward = part.FullReward = wild;
        part.EnterWithAdLevel = CurrentLevel();
        const int before = Coins();
        _game->TapWhenReady(kIcon);
        _game->TapWhenReady("adStartButton", kStart);
        _game->TapWhenReady("continueButton", kLoading);
        _game->TapWhenReady("closeButton", kLeaderboard);
        WinLevel();
        // With no steps or a negative number the first win already completes the run and there is
        // something to claim. With INT_MAX steps the run just goes on. In neither case may the
        // coins change.
        if (wild <= 0) _game->TapWhenReady("tapToClaimButton");
        ExpectFreeMap();
        EXPECT_EQ(Coins(), before);
    }
}

}  // namespace
}  // namespace boltyard
