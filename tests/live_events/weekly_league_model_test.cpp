/*
 * Checks the score of a single league bot at a given time. Some bots score for the player's wins
 * on their playing days, others for the minutes that have passed on those days. Each case sets the
 * clock, the wins by weekday and a fresh league, and then reads the score that
 * CalculateBotViewData puts into the league's list.
 */
#include "live_events/weekly_league/weekly_league_model.h"
#include "foundation/records/player/user_weekly_passed_level_data.h"
#include "support/foundation_test.h"

namespace boltyard {
namespace {

/// When a league started, and whether it was the player's first.
struct LeagueStart {
    const char* Time;
    bool IsFirstLeague;
};
// 2027-01-04 is a Monday.
constexpr LeagueStart kWeek{"2027-01-04T00:00:00.0000000Z", false};
constexpr LeagueStart kFirstOnMonday{"2027-01-04T00:00:00.0000000Z", true};
// This Sunday closes the week that began on 2027-01-04, so a first league started on it lasts one
// day.
constexpr LeagueStart kFirstOnSunday{"2027-01-10T00:00:00.0000000Z", true};

WeeklyLeagueBot FollowBot(std::vector<int> power, std::vector<int> days, int most, int frequency) {
    return {.BotPower = std::move(power),
            .PlayingDays = std::move(days),
            .MaxUserFollowProgress = most,
            .UserFollowFrequency = frequency};
}

WeeklyLeagueBot MinuteBot(std::vector<int> days, int minute, int progress) {
    return {.PlayingDays = std::move(days), .Minute = minute, .MinuteProgress = progress};
}

const WeeklyLeagueBot kMondayAndWednesday = MinuteBot({1, 3}, 60, 5);
const WeeklyLeagueBot kEveryHour = MinuteBot({0, 1, 2, 3, 4, 5, 6}, 60, 1);
// On Tuesday and Thursday the first six wins count, and every second one earns the next power.
const WeeklyLeagueBot kEverySecondOfSix = FollowBot({10, 20, 30, 40}, {2, 4}, 6, 2);

class LeagueBotTest : public FoundationTest {
protected:
    LeagueBotTest() { Start(); }
};

// By Wednesday 10:30 Monday has given 24 full hours and Wednesday 10, so 34 times 5 is 170; the
// half hour earns nothing. Seven wins on Tuesday count as six and give 10, 20 and 30, then
// Thursday's two wins begin at 10 again, for 70 in all. Wednesday's five fall outside the playing
// days.
TEST_F(LeagueBotTest, ABotFollowsThePlayersWinsAndTheClockOfItsPlayingDays) {
    const struct {
        const char* What;
        WeeklyLeagueBot Bot;
        LeagueStart League;
        const char* Now;
        int Score;
        /// The player's wins by weekday, Sunday 0.
        std::map<int, int> Wins;
    } cases[] = {
        {"on Wednesday 10:30", kMondayAndWednesday, kWeek, "2027-01-06T10:30:00Z", (1440 + 630) / 60 * 5},
        {"on the following Tuesday", kMondayAndWednesday, kWeek, "2027-01-12T10:30:00Z", 2 * 1440 / 60 * 5},
        {"a new league on Thursday counts from Monday", kEveryHour, kWeek, "2027-01-07T09:00:00Z",
         3 * 24 + 9},
        {"a first league on Sunday, that afternoon", kEveryHour, kFirstOnSunday, "2027-01-10T15:00:00Z", 15},
        {"a first league on Sunday, after it ended", kEveryHour, kFirstOnSunday, "2027-01-12T10:00:00Z", 24},
        {"a first league on Monday lasts the week", kEveryHour, kFirstOnMonday, "2027-01-11T05:00:00Z",
         7 * 24},
        {"every second win, on Tuesday and Thursday",
         kEverySecondOfSix,
         kWeek,
         "2027-01-08T09:00:00Z",
         10 + 20 + 30 + 10,
         {{2, 7}, {3, 5}, {4, 2}}},
        {"a long day stops at the limit",
         kEverySecondOfSix,
         kWeek,
         "2027-01-06T09:00:00Z",
         10 + 20 + 30,
         {{2, 11}}},
        {"the powers start over, and a day listed twice counts twice",
         FollowBot({10, 20}, {1, 1}, 10, 1),
         kWeek,
         "2027-01-05T09:00:00Z",
         2 * (10 + 20 + 10 + 20 + 10),
         {{1, 5}}},
        {"no frequency and no minutes",
         FollowBot({10}, {1}, 5, 0),
         kWeek,
         "2027-01-05T09:00:00Z",
         0,
         {{1, 3}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        _machine.Clock.Time = *ParseDateTime(test.Now);
        auto& passed = GameData().UserWeeklyPassedLevelData.PassedLevelsByDay;
        // The cases share the game data, so a weekday without wins is emptied, or those of the
        // case before would count.
        for (auto& [day, levels] : passed) levels.assign(test.Wins.contains(day) ? test.Wins.at(day) : 0, 1);
        WeeklyLeagueTierInfo tier{.Bots = {test.Bot}};
        WeeklyLeagueEventData league;
        league.EventStartTime = test.League.Time;
        league.FirstTimeWeeklyLeague = test.League.IsFirstLeague;
        // The league keeps a pointer to the tier, which has to live until the score is computed.
        league.UserTierInfo = &tier;

        WeeklyLeagueEventModel(league).CalculateBotViewData();
        EXPECT_EQ(league.LeaderboardItemsBotViewDataList.at(0).BotProgress, test.Score);
    }
}

}  // namespace
}  // namespace boltyard
