/*
 * Plays a weekly league of one player against 99 bots in a running game session and checks its
 * standings, prizes, tiers and screens. A test passes a saved record to Begin, which starts the
 * game at a chosen time, then moves the clock by restarts or waits and taps through the windows.
 * Results are read from three places: the live data behind League(), the saved record and the
 * widgets on screen. Begin has to come first, since the fixture's helpers work on the session it
 * creates. The balance test at the end skips the screens and books wins straight into the data.
 */
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "foundation/records/player/user_data.h"
#include "foundation/records/player/user_weekly_passed_level_data.h"
#include "foundation/records/saga_map_so.h"
#include "live_events/event_player.h"
#include "live_events/weekly_league/board/leaderboard_item.h"
#include "live_events/weekly_league/league_standings.h"
#include "live_events/weekly_league/weekly_league_controller.h"

namespace boltyard {
namespace {

const std::string kInfo = "WeeklyLeagueInfoScreen";
const std::string kBoard = "WeeklyLeagueLeaderboardScreen";
const std::string kReward = "GenericRewardsScreen";
const std::string kKey = "WeeklyLeagueEvent";
constexpr char kMonday[] = "2027-01-04T09:00:00Z";
constexpr char kSunday[] = "2027-01-10T09:00:00Z";

// Builds the saved record of a league in progress. The default start is the Monday of the week
// that kMonday and kSunday lie in, so that league still runs, while a start of 2026-12-28 is
// already over when the game opens. The doubled braces are how fmt writes a literal brace.
std::string Running(int tier, int progress, const std::string& start = "2027-01-04T00:00:00Z") {
    return fmt::format(
        R"({{"EventType": 4, "EventStartTime": "{}", "UserProgress": {}, "UserTier": {}, "FirstTimeWeeklyLeague": false}})",
        start, progress, tier);
}

WeeklyLeagueEventData& League() { return Events().WeeklyLeagueEventData; }
int Coins() { return Resources().Count(ResourceType::Coin); }

/// The real game with the shipped league, and no other event in the way.
class LeagueTest : public testing::Test {
protected:
    void Begin(std::map<std::string, PreferenceValue> preferences, const std::string& now = kMonday) {
        // emplace leaves a level that the test has passed alone, such as 28 or 17, and fills in 18
        // otherwise.
        preferences.emplace("CurrentLevel", 18);
        preferences["NoAdsAmount"] = 1000;
        // Setting the optional again destroys the session before it, so a test can call Begin in a
        // loop and get a new game for each case.
        _game.emplace(SessionOptions{.Preferences = std::move(preferences), .Now = now});
        ReachMap();
    }
    void Restart(Seconds away) {
        _game->Restart(away);
        ReachMap();
    }
    void ReachMap() {
        _game->RunUntil([] { return DataAccessor::Instance() != nullptr; });
        // The other events must be off after the data exists but before the main scene loads, or
        // their windows could open over the map. The switch is made in the loaded data, which is
        // why Restart comes through here again.
        for (const EventType type : EnumValues<EventType>()) {
            if (type != EventType::WeeklyLeague) Events().GetEventData(type)->IsEnabled = false;
        }
        _game->RunUntilScene("MainScene");
    }

    // Parses the stored text anew on each call, so a check sees what the game has saved and not
    // just what it holds in memory.
    Json Record() const { return Json::Parse(_game->TextPref(kKey)); }
    WeeklyLeagueEventController& Controller() const {
        return *EventsManager::Instance()->GetEventController<WeeklyLeagueEventController>(
            EventType::WeeklyLeague);
    }
    /// The map is free, with every queued task done.
    void ExpectMapFree() {
        // Both conditions are needed, because between two queued windows the screen can be empty
        // while the queue is still at work.
        _game->RunUntil([&] { return _game->Windows().empty() && !Tasks().IsProcessing(); }, "a free map");
        EXPECT_TRUE(_game->HasButton("playButton"));
    }
    void OpenBoard() {
        _game->TapWhenReady("weeklyLeagueHudIcon");
        _game->RunUntilWindow(kBoard);
    }

    void EnterLevel() { PuzzlePlayer(*_game).EnterLevel(); }
    /// Stops on the success screen once its continue takes taps, after the difficulty's badge has struck.
    void WinLevel() {
        EnterLevel();
        GameManager::Instance()->WinGame();
        _game->RunUntilButton("continueButton", "LevelSuccessScreen");
        _game->Wait(1s);
    }
    void WinAndContinue() {
        WinLevel();
        _game->Tap("continueButton", "LevelSuccessScreen");
    }
    // Counts since the last time a test cleared Sounds, so a test that compares the number clears
    // the list first.
    int RankUps() const { return static_cast<int>(std::ranges::count(_game->Sounds, "rank_up")); }

    /// From the final standings of a finished week through its coins and the ladder to the new week's board,
    /// which the player closes.
    void SettleEndedWeek() {
        // Each wait names the window that the step before must lead to, so a missing window stops
        // the test at that step. The first and the last board are the same window, and the text
        // ENDED tells them apart.
        _game->RunUntilWindow(kBoard);
        EXPECT_TRUE(_game->HasText("ENDED"));
        EXPECT_FALSE(_game->HasButton("closeButton", kBoard)) << "the final standings must be taken";
        _game->Tap("continueButton", kBoard);
        _game->RunUntilWindow(kReward);
        _game->TapWhenReady("closeButton", kReward);
        _game->RunUntilWindow(kInfo);
        _game->Wait(3s);
        _game->TapWhenReady("continueButton", kInfo);
        _game->RunUntilWindow(kBoard);
        EXPECT_FALSE(_game->HasText("ENDED"));
        _game->TapWhenReady("closeButton", kBoard);
        ExpectMapFree();
    }

    std::optional<GameSession> _game;
};

TEST_F(LeagueTest, AFirstLeagueStartsOnTheDayOfEntryAndEndsOnMonday) {
    struct Case {
        const char* Now;
        const char* Start;
        Seconds StillRunning;
    };
    // Both cases stop a minute before the same midnight: Sunday 09:00 plus 14h 59min is 23:59, and
    // Monday 09:00 needs six days more. The start differs, because a league entered on Sunday
    // begins that Sunday and not on the Monday before.
    for (const Case& test : {Case{kSunday, "2027-01-10T00:00:00", 14h + 59min},
                             Case{kMonday, "2027-01-04T00:00:00", 6 * 24h + 14h + 59min}}) {
        SCOPED_TRACE(test.Now);
        Begin({}, test.Now);
        _game->RunUntilWindow(kInfo);
        EXPECT_THAT(Record()["EventStartTime"].AsString(), testing::StartsWith(test.Start));
        EXPECT_TRUE(Record()["FirstTimeWeeklyLeague"].AsBool());
        // The 99 bots and the player make up the 100 places of the board.
        EXPECT_EQ(Record()["BotNames"].AsArray().size(), 99);
        EXPECT_TRUE(_game->HasText("Bronze II"));
        _game->Wait(3s);
        _game->TapWhenReady("continueButton", kInfo);
        _game->RunUntilWindow(kBoard);
        _game->TapWhenReady("closeButton", kBoard);
        ExpectMapFree();

        Restart(test.StillRunning);
        ExpectMapFree();
        // Two more minutes pass midnight, so the same league that was still running at 23:59 now
        // opens with its final standings.
        Restart(2min);
        SettleEndedWeek();
        EXPECT_FALSE(Record()["FirstTimeWeeklyLeague"].AsBool());
        EXPECT_THAT(Record()["EventStartTime"].AsString(), testing::StartsWith("2027-01-1"));
    }
}

TEST_F(LeagueTest, ABotOfASundayLeagueEarnsForTheSundayAlone) {
    Begin({}, kSunday);
    // The league began on Sunday at 00:00 although the player came at 09:00, so exactly one full
    // day of it has passed here.
    Restart(15h);  // Monday, 00:00
    Controller().CalculateBotProgress();
    const WeeklyLeagueTierInfo& tier = *League().UserTierInfo;
    for (const WeeklyLeagueLeaderboardItemViewData& row : League().LeaderboardItemsBotViewDataList) {
        const WeeklyLeagueBot& bot = tier.Bots[row.BotId];
        // Day 0 is Sunday. It is counted and not just looked up, so a bot that lists the day twice
        // is expected to earn twice.
        const int sundays = static_cast<int>(std::ranges::count(bot.PlayingDays, 0));
        // 1440 is the number of minutes in a day. A bot with one Sunday, a Minute of 60 and a
        // MinuteProgress of 2 makes 1440 / 60 = 24 steps and earns 48. A bot without a Sunday must
        // stand at 0.
        ASSERT_EQ(row.BotProgress, sundays * 1440 / bot.Minute * bot.MinuteProgress) << row.BotId;
    }
}

TEST_F(LeagueTest, AWinClimbsPastRowsAndASeparatorOnTheSuccessScreen) {
    // Just outside the promotion zone of Silver II, close behind the bots above.
    Begin({{kKey, Running(2, 0)}});
    // The bots need their progress for the current time first, as the player's trophies are set
    // from it below.
    Controller().CalculateBotProgress();
    const std::vector<WeeklyLeagueLeaderboardItemViewData> bots =
        ByRank(League().LeaderboardItemsBotViewDataList);
    const int promote = League().UserTierInfo->PromoteRanking;
    // Puts the player one trophy behind the last bot inside the promotion line. With a line of 10
    // and bots[9] at 40 trophies, the player gets 39 and has ten bots ahead, which is index 10,
    // the first place outside.
    ChangeEventRecord<WeeklyLeagueEventPrefData>(
        EventType::WeeklyLeague,
        [&](WeeklyLeagueEventPrefData& record) { record.UserProgress = bots[promote - 1].BotProgress - 1; });
    // The change is made to the saved record, and a restart without any time away loads it while
    // the bots stay nearly where they were.
    Restart(0s);

    WinAndContinue();
    // Indexes count from 0 at the top, so a climb makes the number smaller, and before - after is
    // the number of rows passed: from 12 to 8 makes four sounds.
    const int before = League().UserPreviousRankIndexBeforeLevelSuccess, after = League().UserRankIndex;
    ASSERT_GE(before, promote);
    ASSERT_LT(after, promote) << "the win must cross the promotion line";
    _game->Sounds.clear();
    _game->RunUntilScene("MainScene");
    EXPECT_EQ(RankUps(), before - after) << "one sound for each row passed";
    ExpectMapFree();
    OpenBoard();
    EXPECT_THAT(_game->Texts(), testing::Contains(DescribeStanding(League(), after)));
}

TEST_F(LeagueTest, OnABadgeLevelTheContinueTakesTapsOnceItLeadsToTheBoard) {
    Begin({{kKey, Running(1, 0)}, {"CurrentLevel", 28}});  // SuperHard
    EnterLevel();
    GameManager::Instance()->WinGame();
    _game->RunUntilWindow("LevelSuccessScreen");
    _game->Wait(0.5s);
    EXPECT_TRUE(_game->HasText("x4"));
    EXPECT_FALSE(_game->HasButton("continueButton", "LevelSuccessScreen")) << "no target before it counts";
    _game->Wait(0.3s);
    // The place is kept as a point, because the second tap has to land there even when the first
    // has already taken the button away.
    const Vec2 continueButton = _game->FindButtons("continueButton", "LevelSuccessScreen").at(0);
    _game->Sounds.clear();
    _game->TapAt(continueButton);
    _game->TapAt(continueButton);
    _game->Wait(0.6s);
    // Two quick taps must count as one, so the sound may play a single time.
    EXPECT_EQ(std::ranges::count(_game->Sounds, "whoop"), 1);
    EXPECT_TRUE(_game->HasButton("closeButton")) << "the board should be open";
}

TEST_F(LeagueTest, ThePanelClosedEarlyLeadsHomeWithoutAnAd) {
    Begin({{kKey, Running(2, 0)}, {"NoAdsAmount", 0}});
    WinAndContinue();
    _game->Wait(0.9s);
    _game->Sounds.clear();
    _game->TapWhenReady("closeButton");
    _game->RunUntilScene("MainScene");
    EXPECT_EQ(RankUps(), 0);
    EXPECT_FALSE(_game->HasButton("adCloseButton"));
    ExpectMapFree();
    // Closing the panel cuts the climb short but not the win, whose trophies are in the record all
    // the same.
    EXPECT_GT(Record()["UserProgress"].AsInt(), 0);
}

TEST_F(LeagueTest, AWeekEndsInPromotionOrDemotion) {
    struct Case {
        const char* Name;
        int Tier;
        int Progress;
        int NewTier;
        int Booster1;
    };
    for (const Case& test :
         {Case{"first place in Gold II", 4, 100000, 6, 2}, Case{"last place in Silver II", 2, 0, 0, 0}}) {
        SCOPED_TRACE(test.Name);
        Begin({{kKey, Running(test.Tier, test.Progress, "2026-12-28T00:00:00Z")}});
        const WeeklyLeagueTierInfo& tier =
            League().UserSegmentInfo->WeeklyLeagues[test.Tier].WeeklyLeagueTierInfo;
        // Rewards are looked up by an index from 0, so 99 is the last of the 100 places.
        const int rank = test.Progress ? 0 : 99;
        const int prize = tier.Rewards[rank].RewardItems[0].Amount;
        // The amounts are read before the week is settled, since the settlement pays at once and
        // moves the player to another tier.
        const int coins = Coins(), boosters = Resources().Count(BoosterType::Booster1);

        SettleEndedWeek();
        EXPECT_EQ(Coins(), coins + prize);
        EXPECT_EQ(Resources().Count(BoosterType::Booster1), boosters + test.Booster1);
        EXPECT_EQ(Record()["UserTier"].AsInt(), test.NewTier);
        EXPECT_EQ(Record()["UserProgress"].AsInt(), 0);
        EXPECT_THAT(Record()["EventStartTime"].AsString(), testing::StartsWith("2027-01-04T00:00:00"));
    }
}

TEST_F(LeagueTest, AWeekThatEndsOnTheMapIsSettledFromTheIcon) {
    // Ten seconds before the week ends, so the countdown runs out while the player stands on the
    // map.
    Begin({{kKey, Running(2, 50)}}, "2027-01-10T23:59:50Z");
    _game->RunUntil([&] { return _game->HasText("ENDED"); }, "the end of the countdown");
    EXPECT_EQ(League().EventStatus, EventStatus::Finished);
    // Whole seconds end the countdown up to one early, and a tap before midnight does nothing.
    EXPECT_LT(Calendar::Now(), ParseDateTime("2027-01-11T00:00:00Z"));
    _game->Tap("weeklyLeagueHudIcon");
    EXPECT_THAT(_game->Windows(), testing::IsEmpty());
    // One second carries the clock over midnight, and from then on the icon opens the final
    // standings.
    _game->Wait(1s);
    _game->Tap("weeklyLeagueHudIcon");
    SettleEndedWeek();
    EXPECT_EQ(League().EventStatus, EventStatus::Active);
    // The new week has just begun, so a little less than seven days are left.
    EXPECT_TRUE(_game->HasText("6d 23h"));
}

TEST_F(LeagueTest, AWinWithoutALeagueInTheSceneOnlyAddsToTheRecord) {
    // Level 17 is one below the level that Begin sets by default. The win must still raise the
    // saved trophies above 50.
    Begin({{kKey, Running(2, 50)}, {"CurrentLevel", 17}});
    WinAndContinue();
    _game->RunUntilScene("MainScene");
    EXPECT_GT(Record()["UserProgress"].AsInt(), 50);
    ExpectMapFree();
}

TEST_F(LeagueTest, AReturnAfterThreeWeeksIsPaidOnceForTheLastLeague) {
    // The league began on Monday 2026-12-14, three weeks before the game opens. It is settled as
    // one week: one payment and one fall from tier 4 to 2, with nothing for the weeks in between.
    Begin({{kKey, Running(4, 50, "2026-12-14T00:00:00Z")}});
    const int coins = Coins();
    SettleEndedWeek();
    const int paid = Coins() - coins;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Record()["UserTier"].AsInt(), 2) << "fifty trophies are the last place of Gold II";
    Restart(1h);
    ExpectMapFree();
    EXPECT_EQ(Coins(), coins + paid);
}

TEST_F(LeagueTest, ADamagedRecordStillGivesABoardAndAWeekToSettle) {
    struct Case {
        const char* Name;
        std::string Record;
    };
    // A start that cannot be read has to count as a week that is over, since the final standings
    // are expected for it too. In the second record the lists of names, pictures and frames are
    // too short for 99 bots and must be filled up.
    const Case cases[] = {
        {"a start that does not parse", R"({"EventStartTime": "soon", "UserProgress": 30, "UserTier": 3})"},
        {"a tier out of range", R"({"EventStartTime": "2026-12-28T00:00:00Z", "UserTier": 40,
                                   "BotNames": ["Ann"], "ProfilePictures": [900], "ProfileFrames": []})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Begin({{kKey, test.Record}});
        SettleEndedWeek();
        EXPECT_EQ(Record()["BotNames"].AsArray().size(), 99);
        OpenBoard();
        _game->TapWhenReady("closeButton", kBoard);
        ExpectMapFree();
    }
}

TEST_F(LeagueTest, ThePanelOpensWithThePlayersRowInSightFromAnyOldRank) {
    Begin({{kKey, Running(2, 0)}});
    // The values crowd at both ends of the list, where a row cannot be scrolled to the middle,
    // with 50 for the plain case.
    for (const int before : {0, 1, 4, 50, 95, 96, 97, 98, 99}) {
        SCOPED_TRACE(before);
        WinLevel();
        // Bots ten trophies apart, and the player between two of them.
        auto& bots = League().LeaderboardItemsBotViewDataList;
        // Bot 0 gets 995 trophies and bot 98 gets 15. A player who was at index 4 had 10 * 95 + 6
        // = 956, between bot 3 with 965 and bot 4 with 955. The 20 trophies added below make 976,
        // between bots 1 and 2, which is index 2. These figures replace those of the real win, so
        // they must be set after WinLevel and before the tap that opens the panel.
        for (int i = 0; i < std::ssize(bots); ++i) bots[i].BotProgress = 10 * (99 - i) + 5;
        League().UserPreviousProgressBeforeLevelSuccess = 10 * (99 - before) + 6;
        League().UserPreviousRankIndexBeforeLevelSuccess = before;
        League().UserProgress = League().UserPreviousProgressBeforeLevelSuccess + 20;
        // From index 0 or 1 there are no two rows left to climb, so the rank stops at the top.
        League().UserRankIndex = std::max(0, before - 2);
        _game->Tap("continueButton", "LevelSuccessScreen");

        std::optional<Rect> board, player;
        _game->RunUntil(
            [&] {
                for (const ShownWidget& shown : ShownWidgets()) {
                    // Any row will do for the board, as its clip is the part of the canvas where
                    // the rows can be seen. The player's own row is found by the name on its
                    // label.
                    if (dynamic_cast<const WeeklyLeagueLeaderboardItem*>(shown.Self) && !board)
                        board = shown.Clip;
                    const auto* label = dynamic_cast<const Label*>(shown.Self);
                    if (label && label->Text() == GameData().UserData.Username) {
                        player = shown.Self->ToCanvas(shown.Self->Extent());
                    }
                }
                return board && player;
            },
            "the panel");
        ASSERT_TRUE(board && player);
        // Both corners are checked, so a name that is cut off at the edge of the board fails too.
        EXPECT_TRUE(board->Contains(player->Min) && board->Contains(player->Max));
        _game->TapWhenReady("closeButton");
        _game->RunUntilScene("MainScene");
        ExpectMapFree();
    }
}

TEST_F(LeagueTest, TheBoardDrawsOnlyTheRowsInSightAsItScrolls) {
    // Late on in the week the bots have earned theirs, which leaves a player with no trophies near
    // the bottom.
    Begin({{kKey, Running(2, 0)}}, kSunday);
    OpenBoard();
    _game->Wait(2s);
    const auto rowsDrawn = [] {
        return std::ranges::count_if(ShownWidgets(), [](const ShownWidget& shown) {
            return dynamic_cast<const WeeklyLeagueLeaderboardItem*>(shown.Self) != nullptr;
        });
    };
    // Near the bottom, and in sight.
    EXPECT_GT(League().UserRankIndex, 90);
    EXPECT_TRUE(_game->HasText(GameData().UserData.Username));
    // The lower bound keeps the upper one honest, because a board that draws no rows at all would
    // also stay below 16.
    EXPECT_GT(rowsDrawn(), 8);
    EXPECT_LT(rowsDrawn(), 16);
    // Twenty drags are more than enough to reach the top, and the list must simply stop there.
    for (int i = 0; i < 20; ++i) _game->Drag({270, 300}, {270, 700});
    _game->Wait(1s);
    EXPECT_TRUE(_game->HasText("DOUBLE PROMOTION"));
    EXPECT_LT(rowsDrawn(), 16);
    _game->TapWhenReady("closeButton", kBoard);

    // First now, and the last rows are all bots.
    League().UserProgress = 100000;
    OpenBoard();
    for (int i = 0; i < 20; ++i) _game->Drag({270, 700}, {270, 300});
    _game->Wait(1s);
    EXPECT_LT(rowsDrawn(), 16);
    std::map<std::string, Color> tints;
    for (const ShownWidget& shown : ShownWidgets()) {
        if (const auto* row = dynamic_cast<const WeeklyLeagueLeaderboardItem*>(shown.Self)) {
            // Keyed by the rank as it is shown, so the last two rows can be compared whatever
            // order the widgets come in.
            tints[row->Rank.Text()] = row->Tint;
        }
    }
    ASSERT_TRUE(tints.contains("99") && tints.contains("100"));
    EXPECT_EQ(tints["100"], tints["99"]) << "the last place lies in the zone of the one above";
}

}  // namespace
}  // namespace boltyard

namespace boltyard {
namespace {

/// The tiers that a player reaches by winning `winsPerDay` levels on each day of each week.
std::vector<int> TiersAfterWeeks(int winsPerDay, int weeks) {
    GameSession game({.Preferences = {{"CurrentLevel", 18}}, .Now = "2027-01-04T00:00:00Z"});
    game.RunUntilScene("MainScene");
    auto& league =
        *EventsManager::Instance()->GetEventController<WeeklyLeagueEventController>(EventType::WeeklyLeague);
    int level = 18;
    std::vector<int> tiers;
    for (int week = 0; week < weeks; ++week) {
        for (int day = 0; day < 7; ++day) {
            // The first step of a week goes from Monday 00:00 to 20:00 and each later one to 20:00
            // of the next day. After Sunday the four hours below reach midnight, so the next week
            // starts from the same hour.
            game.MoveClock(day == 0 ? 20h : 24h);
            std::vector<int>& today =
                GameData().UserWeeklyPassedLevelData.PassedLevelsByDay[Calendar::Weekday(Calendar::Now())];
            // The level runs on across days and weeks, as in a real game. Ten wins a day pass 70
            // levels a week, so the second week starts at level 88.
            for (int win = 0; win < winsPerDay; ++win, ++level) {
                today.push_back(level);
                League().UserProgress +=
                    GameData().SagaMapSo.GetLevelDifficultyAmount(level) * kTrophiesPerLevel;
            }
        }
        game.MoveClock(4h);  // Monday
        // The bots are brought up to the end of the week before it is settled, as the player's
        // rank is taken against them.
        league.CalculateBotProgress();
        league.SettleWeek();
        tiers.push_back(static_cast<int>(League().UserTier));
    }
    return tiers;
}

// Measured with the shipped ladder: ten wins a day reach Silver II in a week and stop at Gold I; twenty-five
// a day reach Diamond II in the sixth week.
TEST(LeagueBalanceTest, TenWinsADayLeaveBronzeAndDiamondTakesMore) {
    const std::vector<int> typical = TiersAfterWeeks(10, 8);
    EXPECT_GE(typical[0], static_cast<int>(WeeklyLeagueTierType::Silver2));
    // The highest tier of the eight weeks is checked and not the last, so the slower pace may not
    // touch Diamond II even for one week. The faster pace only has to stand there at the end.
    EXPECT_LT(std::ranges::max(typical), static_cast<int>(WeeklyLeagueTierType::Diamond2));
    EXPECT_GE(TiersAfterWeeks(25, 8).back(), static_cast<int>(WeeklyLeagueTierType::Diamond2));
}

}  // namespace
}  // namespace boltyard
