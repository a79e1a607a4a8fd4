/*
 * Plays the level race through its screens: entering it, winning levels against the clock, reading
 * the standings and collecting the prize. The fixture enters the first race at level 15, and its
 * tests then win levels, move the clock or change the live event data before they look at the
 * board, the end screen and the coins. Leaving the end screen pays the prize and deletes the
 * record, which makes room for the next race. The remaining tests start their own sessions for the
 * ad entry, a race without bots and stored records.
 */
#include "foundation/records/events/level_race_event_data.h"
#include "live_events/event_player.h"
#include "live_events/level_race/level_race_reward_screen.h"
#include "live_events/level_race/views/race_widgets.h"
#include "support/temp_folder.h"
#include "support/widget_search.h"

namespace boltyard {
namespace {

constexpr char kStart[] = "LevelRaceStartScreen";
constexpr char kBoard[] = "LevelRaceLeaderboardScreen";
constexpr char kEnd[] = "LevelRaceEndScreen";

int Coins() { return Resources().Count(ResourceType::Coin); }

/// The shipped race, in a remote section that leaves the bots out.
constexpr char kRaceWithoutBots[] = R"({"RemoteConfigVersionNumber": 1, "ABTest": {"ab_tests": []},
    "RemoteConfig": {"RemoteConfig": [{"Id": "solo", "Priority": 0, "TargetFilters": {}, "AllConfig": {
        "LevelRaceEventRemoteConfig": {"IsEnabled": 1, "UnlockLevel": 15, "EnterWithAdLevel": 120,
            "EventDuration": 45, "TargetLevelAmount": 7, "BeforeAfterLevelIndex": 60,
            "BotPowerRepeatAmount": 3}}}]}})";

/// Has just entered the first race, at its unlock level.
class LevelRaceTest : public testing::Test, protected EventPlayer {
protected:
    LevelRaceTest() : EventPlayer(15) {
        EXPECT_TRUE(Settle(kStart));
        // At the unlock level the start screen has no closeButton, so the first race can't be
        // turned down.
        EXPECT_EQ(game.Buttons(), std::vector<std::string>{"startButton"});
        game.Tap("startButton");
        EXPECT_TRUE(Settle(kBoard));
        Settle();
    }

    /// Leaves the end screen, and tells how many coins that paid.
    int Collect() {
        const int before = Coins();
        game.TapWhenReady("continueButton", kEnd);
        // The record must be gone once the prize is paid, or the next start could show the end
        // screen and pay again.
        EXPECT_TRUE(Record(EventType::LevelRace).IsNull());
        return Coins() - before;
    }
};

TEST_F(LevelRaceTest, ALevelEveryThreeMinutesWinsEvenIfThePrizeIsFetchedNextDay) {
    WinLevels(3, 3min);
    EXPECT_TRUE(game.HasText("3/7"));
    const Json record = Record(EventType::LevelRace);
    game.Restart();
    Settle();
    game.Tap("levelRaceHudIcon");
    // The board must show the bots of the saved record after the restart, not newly drawn ones.
    for (const Json& name : record["BotNames"].AsArray()) EXPECT_TRUE(game.HasText(name.AsString()));
    // Three wins use 9 of the 45 minutes and the play itself a little more, so 35 minutes and some
    // seconds remain.
    EXPECT_TRUE(game.HasText("35m"));

    WinLevels(4, 3min);
    // An unclaimed prize waits: both restarts, a day apart, meet the end screen, and nothing is
    // collected in between.
    for (int day = 0; day < 2; ++day) {
        game.Restart(24h);
        ASSERT_TRUE(Settle(kEnd));
        EXPECT_TRUE(game.HasText("You won the Level Race"));
    }
    const int helicopters = Resources().Count(BoosterType::Booster1);
    EXPECT_EQ(Collect(), 300);
    EXPECT_EQ(Resources().Count(BoosterType::Booster1), helicopters + 1);
    EXPECT_TRUE(game.HasWindow("GenericRewardsScreen"));

    const int coins = Coins();
    game.Restart();
    EXPECT_FALSE(Settle(kEnd));
    EXPECT_EQ(Coins(), coins);
}

TEST_F(LevelRaceTest, ThreeBotsAtTheFinishEndItEarlyAndTheNextRaceIsOffered) {
    // 35 minutes are fewer than the 45 of the race, so it ends here because three bots are home,
    // not because time is up.
    WinLevel(35min);
    ASSERT_TRUE(Settle(kEnd));
    EXPECT_TRUE(game.HasText("You haven't won any prizes."));
    EXPECT_EQ(Collect(), 0);
    game.TapWhenReady("startButton", kStart);
    Settle();
    EXPECT_EQ(Record(EventType::LevelRace)["EnterLevel"].AsInt(), 16);

    // No level is won this time; the tap on the icon finds the race over and opens the end screen
    // instead of the board.
    game.MoveClock(35min);
    game.Tap("levelRaceHudIcon");
    EXPECT_TRUE(game.HasWindow(kEnd));
    Settle();
    EXPECT_TRUE(game.HasText("START"));
}

TEST_F(LevelRaceTest, WhenTheTimeRunsOutThePlacesStandAsTheyAre) {
    // Three wins of 190 seconds use 570 of the 600 seconds, so the countdown runs out soon after,
    // on the map. The further hour must not move the bots, and second place stands.
    Events().LevelRaceEventData.EventDuration = 10;
    WinLevels(3, 190s);
    Settle();
    game.RunUntil([&] { return game.HasText("ENDED"); }, "the end of the countdown");
    game.MoveClock(1h);
    game.Tap("levelRaceHudIcon");
    EXPECT_TRUE(game.HasText("You finished 2nd and won a prize!"));
    EXPECT_EQ(Collect(), 150);
    Settle();
}

TEST_F(LevelRaceTest, APrizeLeadsOnToTheNextRaceAndFreesTheQueue) {
    for (int level = 0; level < 7; ++level) EventsManager::Instance()->ProcessLevelSuccess(5);
    EXPECT_EQ(Record(EventType::LevelRace)["UserProgress"].AsInt(), 7);
    game.Restart();
    ASSERT_TRUE(Settle(kEnd));
    EXPECT_EQ(Collect(), 300);
    EXPECT_TRUE(Settle(kStart));
    // Settle comes back only when no task is being processed, so it could not finish if closing
    // the start screen left the queue blocked.
    game.Tap("closeButton", kStart);
    Settle();
}

TEST_F(LevelRaceTest, TheBoardFollowsAChangedFieldOfBots) {
    // Two bots and the player make three rows. Asking for nine gives five, as the race was drawn
    // with four bots.
    for (const auto& [botAmount, rows] : {std::pair(2, 3), {9, 5}}) {
        Events().LevelRaceEventData.BotAmount = botAmount;
        game.Tap("levelRaceHudIcon");
        EXPECT_EQ(std::ranges::count(game.Texts(), "0/7"), rows);
        Settle();
    }
}

TEST_F(LevelRaceTest, TheChestScreenPaysTheConfiguredRewardOfThePlace) {
    const int before = Coins();
    auto& screen = ScreenAs<LevelRaceRewardScreenController>(ScreenType::LevelRaceRewardScreen);
    screen.Show();
    screen.Hide();
    EXPECT_EQ(Coins(), before);

    // One level puts the player ahead of bots that still have 0, where a tie would go to them.
    // First place pays Rewards[0], so its amount is set to a number that stands out.
    Events().LevelRaceEventData.UserProgress = 1;
    Events().LevelRaceEventData.Rewards[0].RewardItems[0].Amount = 77;
    screen.Show();
    screen.OpenChest();
    game.Wait(2s);
    EXPECT_EQ(Coins(), before + 77);
    EXPECT_THAT(game.Texts(), testing::Contains("77"));
}

TEST(LevelRaceAdTest, FromItsLevelOnARaceTakesAWholeAdAndCanBeTurnedDown) {
    EventPlayer play(120);
    GameSession& game = play.game;
    play.Settle();
    game.Tap("levelRaceHudIcon");
    EXPECT_THAT(game.Buttons(), testing::UnorderedElementsAre("adStartButton", "closeButton"));

    game.Tap("adStartButton");
    // Closing the ad early earns no race. The second ad is left to run to its end, and then the
    // board opens.
    game.TapWhenReady("adCloseButton");
    game.Wait(3s);
    EXPECT_TRUE(play.Record(EventType::LevelRace).IsNull());

    game.Tap("adStartButton");
    game.RunUntilWindow(kBoard);
    const LevelRaceEventData& race = Events().LevelRaceEventData;
    // Level 120 lies past the BeforeAfterLevelIndex of 60, so the bots take their schedules from
    // BotPowersAfter.
    EXPECT_EQ(race.BotPowers[0].PowerValues, race.BotPowersAfter[0].PowerValues);
}

TEST(LevelRaceWithoutBotsTest, OnlyAPlayerWhoReachesTheTargetIsPaid) {
    const struct {
        bool IsRemote;
        int Wins;
        const char* Text;
        int Coins;
        std::size_t Medals;
    } cases[] = {
        {true, 0, "You haven't won any prizes.", 0, 0},
        {false, 3, "You haven't won any prizes.", 0, 0},
        {false, 7, "You won the Level Race", 300, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} remote, {} wins", test.IsRemote, test.Wins));
        // The folder is declared before the player and so destroyed after it, which keeps the
        // config file in place while the game runs.
        const TempFolder folder;
        const std::string source = folder.Write("config.json", kRaceWithoutBots).string();
        EventPlayer play(15, {}, false,
                         test.IsRemote ? Json(Json::Object{{"remoteConfigSource", source}}).Dump() : "{}");
        GameSession& game = play.game;
        ASSERT_TRUE(play.Settle(kStart));
        // The remote section names no BotAmount, which leaves it at 0. With the shipped settings
        // it is set to 0 here, before the race is entered.
        if (!test.IsRemote) Events().LevelRaceEventData.BotAmount = 0;
        ASSERT_EQ(Events().LevelRaceEventData.BotAmount, 0);
        game.Tap("startButton");
        ASSERT_TRUE(play.Settle(kBoard));
        EXPECT_EQ(std::ranges::count(game.Texts(), "0/7"), 1);

        play.WinLevels(test.Wins, 1min);
        // An hour is more than the 45 minutes, so the race is over even for a player who is short
        // of the target.
        game.Restart(1h);
        ASSERT_TRUE(play.Settle(kEnd));
        EXPECT_TRUE(game.HasText(test.Text));
        const auto rows = FindAll<RaceLineController>(FindScreen(ScreenType::LevelRaceEndScreen)->Owner(),
                                                      [](const auto&) { return true; });
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(FindAll<RankMedal>(*rows.front(), [](const auto&) { return true; }).size(), test.Medals);
        const int before = Coins();
        game.TapWhenReady("continueButton", kEnd);
        EXPECT_EQ(Coins() - before, test.Coins);
        EXPECT_TRUE(play.Record(EventType::LevelRace).IsNull());
    }
}

// The 08:00 races are over when the game starts, and the 08:59 one still runs. Four pictures
// against two names contradict each other and drop the record, while lists that are all empty
// agree, so that race ends in the usual way. Two complete bots race on and, with the player, fill
// three rows.
TEST(LevelRaceRecordTest, ARecordWhoseBotListsDisagreeIsDroppedAndAShortFieldRacesOn) {
    const auto record = [](const char* start, const char* bots) {
        return fmt::format(
            R"({{"EventType": 0, "EventStartTime": "2027-01-04T{}:00.0000000Z", "UserProgress": 0,
                               "EnterLevel": 16, "IsCollected": false, {}}})",
            start, bots);
    };
    const struct {
        const char* What;
        std::string Record;
        /// What the player comes to: the map, or a screen that opens by itself or from the icon.
        std::string Window;
        const char* Text;
    } cases[] = {
        {"lists that disagree",
         record(
             "08:00",
             R"("ProfilePictures": [1, 2, 3, 4], "ProfileFrames": [1, 2, 3, 4], "BotNames": ["Ann", "Bo"])"),
         "", "START"},
        {"no lists", record("08:00", R"("BotNames": [])"), kEnd, "You haven't won any prizes."},
        {"two bots of four",
         record("08:59", R"("ProfilePictures": [1, 2], "ProfileFrames": [3, 4], "BotNames": ["Ann", "Bo"])"),
         kBoard, "Bo"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        EventPlayer play(16, {{"LevelRaceEvent", test.Record}});
        GameSession& game = play.game;
        if (test.Window.empty()) {
            EXPECT_FALSE(play.Settle(kEnd));
            EXPECT_TRUE(play.Record(EventType::LevelRace).IsNull());
            EXPECT_NE(game.LogText().find("level race record dropped"), std::string::npos);
        } else if (test.Window == kBoard) {
            play.Settle();
            game.Tap("levelRaceHudIcon");
            EXPECT_EQ(std::ranges::count(game.Texts(), "0/7"), 3);
        } else {
            ASSERT_TRUE(play.Settle(test.Window));
            game.Wait(1s);
        }
        EXPECT_TRUE(game.HasText(test.Text));
        const int before = Coins();
        play.Settle();
        EXPECT_EQ(Coins(), before);
    }
}

}  // namespace
}  // namespace boltyard
