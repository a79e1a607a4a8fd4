/*
 * Checks what the live events share: countdown texts and timers, the copy of a record kept at
 * level start, the start screens that open by themselves, locked icons and the loading of damaged
 * records. The countdown and cache tests call these functions directly, while the later ones play
 * whole sessions through EventPlayer. Those start from a saved level, let Settle run until the map
 * is free, and then look at screens, tasks and records.
 */
#include "foundation/records/force_open_levels.h"
#include "live_events/event_player.h"
#include "live_events/framework/countdown_helper.h"
#include "live_events/framework/event_model_base.h"
#include "live_events/framework/level_start_cache.h"
#include "live_events/magic_wand/magic_wand_event_controller.h"
#include "support/engine_test.h"
#include "support/foundation_test.h"
#include "window_kit/scene_ui.h"

namespace boltyard {
namespace {

std::string Ago(Seconds span) {
    return FormatDateTime(Calendar::Now() - std::chrono::round<DateTime::duration>(span));
}

using CountdownTest = EngineTest;

// Fractions are cut, so 59.4 shows 59s, but a value within a hair of the next second, such as
// 59.9996, goes up to it. 180000 seconds are two days of 86400 plus 7200, which gives 2d 2h. A
// negative time reads as zero.
TEST_F(CountdownTest, ShowsTheTwoLargestUnits) {
    const std::pair<double, const char*> cases[] = {{-5, "0m 0s"},     {59.4, "0m 59s"}, {59.9996, "1m 0s"},
                                                    {3599, "59m 59s"}, {3600, "1h 0m"},  {86399, "23h 59m"},
                                                    {86400, "1d 0h"},  {180000, "2d 2h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CountdownHelper::GetShorterRemainingTimeText(seconds), text);
}

// The time left rounds up: 3600 less 3570.7 is 29.3, which counts as 30. It stops at zero, and an
// empty start leaves nothing.
TEST_F(CountdownTest, ReadsTheTimeLeftFromTheCalendar) {
    using CountdownHelper::GetRemainingTimeInSeconds;
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(GetRemainingTimeInSeconds(Ago(59min + 30.7s), 60), 30);
    EXPECT_EQ(GetRemainingTimeInSeconds(Ago(2h), 60), 0);
    EXPECT_EQ(GetRemainingTimeInSeconds("", 60), 0);
    // 2147483647 minutes are sixty times as many seconds, too many for an int, so the result is
    // held at the largest one.
    EXPECT_EQ(GetRemainingTimeInSeconds(Ago(1s), kMost), kMost);
    EXPECT_FALSE(IsEventTimeFinished(Ago(3599s), 60));
    EXPECT_TRUE(IsEventTimeFinished(Ago(3600s), 60));
    EXPECT_FALSE(IsEventTimeFinished(Ago(-1s), 60));
    EXPECT_TRUE(IsEventTimeFinished("yesterday", kMost));
}

// Starting an id again drops its first callback, and a killed countdown calls nothing. The one of
// -1 seconds still ends, ahead of the one of two. The second round of steps, after a resume, shows
// that no callback fires twice.
TEST_F(CountdownTest, OnlyTheLastOfAnIdCompletes) {
    std::string ends;
    CountdownHelper::StartCountdown(Root(), "one", 1, {}, [&] { ends += "replaced "; });
    CountdownHelper::StartCountdown(Root(), "one", 2, {}, [&] { ends += "last "; });
    CountdownHelper::StartCountdown(Root(), "two", 1, {}, [&] { ends += "killed "; });
    CountdownHelper::StartCountdown(Root(), "three", -1, {}, [&] { ends += "empty "; });
    CountdownHelper::KillCountdown("two");
    Step(130);
    _engine.Resumed();
    Step(130);
    EXPECT_EQ(ends, "empty last ");
}

TEST_F(CountdownTest, CatchesUpWithTheCalendarWhenTheGameIsResumed) {
    std::string text;
    int ends = 0;
    CountdownHelper::StartCountdown(
        Root(), "id", 600, [&](const std::string& now) { text = now; }, [&] { ++ends; });
    // The clock jumps without any steps, so the new text has to come from the calendar: 600 less
    // 240 seconds is 6m 0s.
    _machine.Clock.Time += 4min;
    _engine.Resumed();
    EXPECT_EQ(text, "6m 0s");
    _machine.Clock.Time += 1h;
    _engine.Resumed();
    Step(2);
    EXPECT_EQ(ends, 1);
}

using LevelStartCacheTest = FoundationTest;

TEST_F(LevelStartCacheTest, NeitherStepDoesHarmWhenItIsRepeated) {
    using Record = MagicWandEventPrefData;
    Start();
    const auto saved = [] { return FindEventRecord<Record>(EventType::MagicWand)->UserProgress; };
    const auto fail = [](Record& record) { record.UserProgress = 0; };
    LevelStartCache<Record> cache(EventType::MagicWand);
    EXPECT_FALSE(cache.Keep(fail));

    SaveEventRecord(Record(3));
    cache.Keep(fail);
    // The second call finds a record that already holds 0. It must not replace the kept 3, or
    // Reload would bring back 0.
    cache.Keep(fail);
    EXPECT_EQ(saved(), 0);
    cache.Reload();
    EXPECT_EQ(saved(), 3);
    // The first Reload uses up the kept copy, so a repeated one leaves the newer 4 alone.
    SaveEventRecord(Record(4));
    cache.Reload();
    EXPECT_EQ(saved(), 4);
}

// Level 49 is in both lists and opens the rockets, while 48 is in the race list alone. From 50 on
// the lists are ignored, and 52 and 58 open something; 46 has the same rhythm but lies below fifty
// and is in no list. At 58 the race gets its turn when the rockets are off.
TEST(ForceOpenTest, TheListsCountBelowFiftyAndThenEverySixthLevelWithTheRocketsFirst) {
    struct Case {
        int Level;
        bool AreRocketsOn;
        bool IsRaceOn;
        std::string Opens;
    };
    const Case cases[] = {{49, true, true, "rockets"}, {48, true, true, "race"}, {47, true, true, ""},
                          {46, true, true, ""},        {50, true, true, ""},     {52, true, true, "rockets"},
                          {58, false, true, "race"},   {59, false, true, ""},    {58, false, false, ""}};
    for (const Case& test : cases) {
        EventPlayer play(test.Level);
        play.Settle();
        GameData().ForceOpenLevelsData.ForceOpenLevelsWinStreakRocektsEvent = {49, 50};
        GameData().ForceOpenLevelsData.ForceOpenLevelsLevelRaceEvent = {48, 49, 50};
        Events().GetEventData(EventType::WinStreakRockets)->IsEnabled = test.AreRocketsOn;
        Events().GetEventData(EventType::LevelRace)->IsEnabled = test.IsRaceOn;
        Events().GetEventData(EventType::LevelRace)->EventStatus = EventStatus::NotEntered;
        DeleteEventRecord(EventType::LevelRace);
        Scenes::Load(SceneIndex::Main);
        // After two steps the tasks are still in the queue, where they can be looked up. The later
        // Settle runs it empty.
        play.game.Step(2);

        std::string opens;
        if (Tasks().IfTypeOfTaskExists<OpenWinStreakRocketsStartScreenEventTask>()) opens += "rockets";
        if (Tasks().IfTypeOfTaskExists<OpenLevelRaceEventTask>()) opens += "race";
        EXPECT_EQ(opens, test.Opens) << "level " << test.Level;
        play.Settle();
        EXPECT_EQ(play.game.HasButton("levelRaceHudIcon"), test.IsRaceOn);
    }
}

TEST(ForceOpenTest, TheRocketsIntroduceThemselvesAtTheirUnlockLevel) {
    EventPlayer play(21);
    play.WinLevel();
    EXPECT_TRUE(play.Settle("WinStreakRocketsStartScreen"));
    play.Settle();
}

TEST(EventIconsTest, LockedEventsNameTheirLevelAndOpenNothing) {
    for (const auto& [icon, level] : {std::pair("levelRaceHudIcon", 15),
                                      {"weeklyLeagueHudIcon", 18},
                                      {"x2HudIcon", 26},
                                      {"magicWandHudIcon", 30}}) {
        EventPlayer play(level - 1);
        play.Settle();
        EXPECT_TRUE(play.game.HasText(fmt::format("Unlock Level  {}", level)));
        play.game.Sounds.clear();
        play.game.Tap(icon);
        EXPECT_TRUE(play.game.HasText("Not unlocked yet!"));
        EXPECT_THAT(play.game.Sounds, testing::Contains("error"));
        EXPECT_THAT(play.game.Windows(), testing::IsEmpty());
    }
}

// The texts range from broken JSON and wrong types to the limits of an int, bot lists of unequal
// length and dates at the ends of the calendar. After one win the multiplier must be 2, even where
// 2147483647 was stored.
TEST(EventRecordsTest, WhateverIsStoredTheGameGoesOn) {
    const std::string start = R"("EventStartTime":"2027-01-04T08:59:00Z")";
    const std::string bots =
        R"("ProfilePictures":[-1,999],"ProfileFrames":[7777,-3,1],"BotNames":["","<color=",""])";
    const std::string records[] = {
        "",
        "{oops",
        "[1]",
        "{}",
        R"({"UserProgress":"many","EarnedTime":[]})",
        R"({"EventType":4,"UserProgress":-2147483648,"EarnedTime":-2147483648,)" + start + "," + bots + "}",
        R"({"UserProgress":2147483647,"EarnedTime":2147483647,"TargetReachedTime":"?",)" + start + "," +
            bots + "}",
        R"({"EventStartTime":"9999-12-31T23:59:59Z","TargetReachedTime":"0001-01-01T00:00:00Z",)" + bots +
            "}"};
    for (const std::string& record : records) {
        SCOPED_TRACE(record);
        EventPlayer play(31, {{"LevelRaceEvent", record},
                              {"MagicWandEvent", record},
                              {"X2EventEvent", record},
                              {"WinStreakMultiplierEvent", record}});
        for (const char* icon : {"levelRaceHudIcon", "magicWandHudIcon", "x2HudIcon"}) {
            play.Settle();
            play.game.Tap(icon);
            EXPECT_EQ(play.game.Windows().size(), 1u);
        }
        // The x2 icon comes last in the loop, so its window is still open here and offers the ad.
        play.game.TapWhenReady("watchAdButton");
        play.WinLevel();
        play.Settle();
        EXPECT_TRUE(Events().GetEventData(EventType::X2Event)->IsActive());
        EXPECT_GT(play.Record(EventType::MagicWand)["UserProgress"].AsInt(), 0);
        EXPECT_EQ(play.Record(EventType::WinStreakMultiplier)["UserProgress"].AsFloat(), 2);
    }
}

}  // namespace
}  // namespace boltyard
