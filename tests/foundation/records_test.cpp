/*
 * Checks the game's records against a fake machine whose preferences, files, clock and log the
 * tests can set and inspect. Most tests fill the save first, call Start to load the records, act
 * on them through GameData, and then compare the save or the log. A second Start plays the part of
 * a restart, which shows what was really stored. Level selection and the saga map also get plain
 * tests that need no engine.
 */
#include <set>

#include "foundation/bus/event_manager.h"
#include "foundation/records/events/bot_names_so.h"
#include "foundation/records/events/events_so.h"
#include "foundation/records/events/level_race_event_data.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "foundation/records/level_data_so.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/records/player/profile_picture_data.h"
#include "foundation/records/player/user_context_so.h"
#include "foundation/records/player/user_data.h"
#include "foundation/records/player/user_level_data.h"
#include "foundation/records/player/user_weekly_passed_level_data.h"
#include "foundation/records/saga_map_so.h"
#include "support/foundation_test.h"

namespace boltyard {
namespace {

using namespace testing;
using RecordsTest = FoundationTest;

// Matches only the 64-bit integer alternative, so the same number saved as a double or as text
// fails.
auto Whole(std::int64_t value) { return VariantWith<std::int64_t>(value); }
auto Text(const char* pattern) { return VariantWith<std::string>(MatchesRegex(pattern)); }

TEST_F(RecordsTest, AFirstStartWritesTheDefaultsAndARestartKeepsThem) {
    Start();
    // The list is exhaustive: one extra or absent key fails the test, so a new default has to be
    // added here too.
    EXPECT_THAT(Saved(), UnorderedElementsAre(
                             Pair("SoundEnabled", Whole(1)), Pair("HapticEnabled", Whole(1)),
                             Pair("UserId", Text("[a-z0-9]{4}-[a-z0-9]{8}-[a-z0-9]{8}")),
                             Pair("SelectedUsername", Text("Player[0-9]{4}")),
                             Pair("UserCohortDate", Text("2027-01-04T09:00:00.0000000Z")),
                             Pair("SelectedProfilePictureIndex", Whole(0)),
                             Pair("SelectedProfileFrameIndex", Whole(0)), Pair("CurrentLevel", Whole(1)),
                             Pair("PreviousLevelAttemptNo", Whole(0)), Pair("level_1_attempt_no", Whole(0)),
                             Pair("level_1_attempt_no_0", Text("[a-z0-9]{10}")),
                             Pair("Resource_Coin", Whole(1)), Pair("Resource_Trophy", Whole(0)),
                             Pair("Resource_Booster1", Whole(0)), Pair("Resource_Booster2", Whole(0)),
                             Pair("Resource_Multiplier", VariantWith<double>(1.1))));
    EXPECT_FALSE(GameData().UserData.IsPayer());

    // The clock moves two days before the restart, so a cohort date or user id that was written
    // anew would differ from this copy.
    const auto first = Saved();
    _machine.Clock.Advance(48h);
    Start();
    EXPECT_EQ(Saved(), first);
    EXPECT_EQ(PreferenceValue(GameData().UserData.UserID()), first.at("UserId"));

    // A second Create hands back the existing accessor and logs a warning, so pointers to the
    // first one stay valid.
    DataAccessor* const root = DataAccessor::Instance();
    EXPECT_EQ(&DataAccessor::Create(), root);
    EXPECT_TRUE(_machine.Log.Contains("another instance of DATA_ACCESSOR", LogLevel::Warning));
}

TEST_F(RecordsTest, ABadDefaultFileStopsTheStartAndIsNamed) {
    // An empty Text stands for a file that is not there. In the last case the name "BGM" and the
    // number 0 mean the same sound, so duplicates are recognised by value and not by spelling.
    const struct {
        std::string File;
        std::optional<std::string> Text;
        std::string Problem;
    } cases[] = {
        {"data/events/x2.json", std::nullopt, "the file is missing"},
        {"data/events/x2.json", R"({"IsEnabled": true, "UnlockLevel": 3})", "EarnAmount: missing"},
        {"data/ads/banner.json", R"({"BannerAdRemoteConfigData": {"IsEnabled": "yes"}})",
         "BannerAdRemoteConfigData.IsEnabled: expected a whole number"},
        {"data/profile.json", R"({"AvailableProfilePictures": ["a"], "AvailableProfileFrames": []})",
         "AvailableProfileFrames: must not be empty"},
        {"data/sounds.json", R"({"sounds": [{"SoundType": "BGM"}, {"SoundType": 0}]})",
         "sounds: BGM stands twice"},
    };
    for (const auto& bad : cases) {
        // Assigning the whole map drops the previous round's bad file; otherwise the start could
        // stop at that one and name the wrong file.
        _machine.Files.Assets = {{bad.File, bad.Text}};
        EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(Eq(bad.File + ": " + bad.Problem)));
    }
    // None of the failed starts may leave a half-written set of defaults behind.
    EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(RecordsTest, StartsOnADamagedSave) {
    // Each entry is damaged in its own way except the frame index. That one is valid and must
    // survive: index 2 counts from zero and so selects frame_03. The picture index 99 is out of
    // range, falls back to the first picture and is corrected to 0 in the save as well.
    Saved() = {{"CurrentLevel", -4},
               {"SelectedProfilePictureIndex", 99},
               {"SelectedProfileFrameIndex", 2},
               {"UserWeeklyPassedLevelData", "{oops"},
               {"NoAdsAmount", -3}};
    Start();
    EXPECT_EQ(CurrentLevel(), 1);
    EXPECT_EQ(GameData().ProfilePictureData.SelectedProfilePicture, "profile/picture_01");
    EXPECT_THAT(Saved()["SelectedProfilePictureIndex"], Whole(0));
    EXPECT_EQ(GameData().ProfilePictureData.SelectedProfileFrame, "profile/frame_03");
    // Unreadable text still yields all seven days, so code that looks up a day finds an entry.
    EXPECT_THAT(GameData().UserWeeklyPassedLevelData.PassedLevelsByDay, SizeIs(7));
    EXPECT_TRUE(_machine.Log.Contains("UserWeeklyPassedLevelData cannot be read", LogLevel::Error));
    // The negative amount reads as 0, yet this user counts as a payer, which a fresh save does
    // not.
    EXPECT_EQ(NoAdsOfferSo::GetNoAdsAmount(), 0);
    EXPECT_TRUE(GameData().UserData.IsPayer());
}

TEST_F(RecordsTest, ProfileChoicesAreAnnouncedAndSurviveARestart) {
    Start();
    std::vector<std::string> heard;
    // Both events carry a string, so one listener type serves both, and the order in heard follows
    // the order of the updates.
    for (const UIEvents key : {UIEvents::OnProfilePictureChanged, UIEvents::OnUsernameChanged}) {
        Subscribe(key, &Root(), [&](const std::string& value) { heard.push_back(value); });
    }
    GameData().ProfilePictureData.UpdateProfilePicture("profile/picture_05");
    GameData().UserData.UpdateUsername("Ada");
    EXPECT_THAT(heard, ElementsAre("profile/picture_05", "Ada"));

    Start();
    EXPECT_EQ(GameData().ProfilePictureData.SelectedProfilePicture, "profile/picture_05");
    EXPECT_EQ(GameData().UserData.Username, "Ada");
}

TEST_F(RecordsTest, CountsAttemptsAndRaisesTheLevelInOneWrite) {
    Saved() = {
        {"CurrentLevel", 5}, {"level_5_attempt_no", 2}, {"level_5_attempt_no_2", "old"}, {"NoAdsAmount", 1}};
    Start();
    UserLevelData& progress = GameData().UserLevelData;
    EXPECT_EQ(progress.GetPreviousLevelDetailsAnalyticsData(), "4:4:1");

    // The running attempt becomes the previous one before the counter moves: id "old" and number 2
    // are kept, then 3 is saved. The new id is stored under a key made of the level and the new
    // attempt number.
    progress.IncreaseCurrentLevelAttemptNoAndRefreshPrevious();
    EXPECT_EQ(progress.GetPreviousLevelAttemptDetailsAnalyticsData(), "old:2");
    EXPECT_THAT(Saved()["level_5_attempt_no"], Whole(3));
    EXPECT_EQ(Saved()["level_5_attempt_no_3"], PreferenceValue(progress.CurrentLevelAttemptId));

    // Forget the writes made so far, so that the list below holds only those of the level change.
    _machine.Preferences.Commits.clear();
    progress.IncreaseCurrentLevel();
    EXPECT_EQ(progress.PreviousLevelAttemptNo, 3);
    // ElementsAre with a single matcher demands exactly one commit. The new level, its fresh
    // attempt counter and the used-up no-ads amount (1 to 0) have to be in it together, so an
    // interruption cannot save one without the others.
    EXPECT_THAT(_machine.Preferences.Commits,
                ElementsAre(AllOf(Contains(Pair("CurrentLevel", Whole(6))),
                                  Contains(Pair("level_6_attempt_no", Whole(0))),
                                  Contains(Pair("NoAdsAmount", Whole(0))))));

    // With the amount already at 0, another level must not push it below zero.
    progress.IncreaseCurrentLevel();
    EXPECT_THAT(Saved()["NoAdsAmount"], Whole(0));
}

TEST_F(RecordsTest, KeepsTheWeeksLevelsOnlyWhileTheLeagueRuns) {
    Start();
    // The league is not running yet, so level 20 is neither saved now nor included in the text
    // expected after level 21.
    GameData().UserWeeklyPassedLevelData.AddLevel(20);
    EXPECT_FALSE(Saved().contains("UserWeeklyPassedLevelData"));

    GameData().EventsSo.GetEventData(EventType::WeeklyLeague)->EventStatus = EventStatus::Active;
    GameData().UserWeeklyPassedLevelData.AddLevel(21);
    // The test clock stands at 4 January 2027, a Monday, which is day 1 when Sunday is 0. All
    // seven days are written, the empty ones too.
    EXPECT_EQ(Saved()["UserWeeklyPassedLevelData"],
              PreferenceValue(R"({"0":[],"1":[21],"2":[],"3":[],"4":[],"5":[],"6":[]})"));

    Start();
    const auto& week = GameData().UserWeeklyPassedLevelData.PassedLevelsByDay;
    EXPECT_THAT(week.at(1), ElementsAre(21));
    // A new league empties the week in memory and removes its key, so the next restart cannot
    // bring level 21 back.
    Raise(UIEvents::OnWeeklyLeagueEventStart);
    EXPECT_THAT(week.at(1), IsEmpty());
    EXPECT_FALSE(Saved().contains("UserWeeklyPassedLevelData"));
}

TEST_F(RecordsTest, ABoundBelongsToTheLowerPayerSegment) {
    using enum PayerSegment;
    Start();
    // A bound still counts as the lower segment: 20 is MidPayer while 20.5 is HighPayer, and 50 is
    // HighPayer while 51 is Whale.
    for (const auto& [paid, segment] : std::map<double, PayerSegment>{
             {0, NonPayer}, {5, LowPayer}, {20, MidPayer}, {20.5, HighPayer}, {50, HighPayer}, {51, Whale}}) {
        // The segment is worked out from the save on each call, so no restart is needed between
        // rounds.
        Saved()["UserPayAmount"] = paid;
        EXPECT_EQ(UserContextSo::GetPayerSegment(), segment) << paid;
    }
}

TEST_F(RecordsTest, TheCountryFallsBackToTheLookupAndTheDevice) {
    Start();
    UserContextSo& context = GameData().UserContextSo;
    // The sources are tried in order: the saved answer, then the lookup, then the device. Here the
    // saved text is not readable JSON and there is no lookup yet, which leaves the device's "US".
    Saved()["CountryInfoJSON"] = "<html>";
    EXPECT_EQ(context.GetCountryTwoCharLetterCountryCode(), "US");
    // A failed lookup is ignored even though it carries a country code; only the status "success"
    // makes "DE" count.
    context.CountryLookupAnswer = {.status = "fail", .countryCode = "DE"};
    EXPECT_EQ(context.GetCountryTwoCharLetterCountryCode(), "US");
    context.CountryLookupAnswer->status = "success";
    EXPECT_EQ(context.GetCountryTwoCharLetterCountryCode(), "DE");
    // Once the saved answer can be read, it wins over the successful lookup.
    Saved()["CountryInfoJSON"] = R"({"countryCode": "TR"})";
    EXPECT_EQ(context.GetCountryTwoCharLetterCountryCode(), "TR");
}

TEST(SagaMap, RepeatsTheLoopAfterTheFirstLevels) {
    using enum LevelDifficulty;
    // Levels 1 and 2 take the first list. From level 3 on the three loop entries repeat: 3 is Hard
    // (3), 4 SuperHard (4), 5 Easy (1), and 6 is Hard again. Level 0 lies before the list and
    // gives 1, like level 1.
    const SagaMapSo map{.NoLoopLevelDifficulties = {Easy, Medium},
                        .LoopLevelDifficulties = {Hard, SuperHard, Easy}};
    std::vector<int> amounts;
    for (int level = 0; level <= 7; ++level) amounts.push_back(map.GetLevelDifficultyAmount(level));
    EXPECT_THAT(amounts, ElementsAre(1, 1, 2, 3, 4, 1, 3, 4));
}

TEST_F(RecordsTest, TheShippedDifficultiesStartEasyAndLoopWithTheLevelFiles) {
    Start();
    const SagaMapSo& saga = GameData().SagaMapSo;
    const auto& loop = saga.LoopLevelDifficulties;
    EXPECT_EQ(saga.NoLoopLevelDifficulties.size(), 96u);
    ASSERT_FALSE(loop.empty());
    // If the loop's length divides 240, a level file meets the same difficulty each time it
    // returns. A loop of 7 would shift by 2 on each pass, since 240 % 7 is 2.
    EXPECT_EQ(240 % loop.size(), 0u) << "the level files repeat every 240 levels";

    int easy = 0;
    // Walks the fixed levels and one full pass of the loop. The first six must be Easy and are
    // left out of the share, hence 90 rather than 96 below: about half of the others should be
    // Easy, give or take a tenth.
    for (int level = 1; level <= 96 + static_cast<int>(loop.size()); ++level) {
        const LevelDifficulty difficulty = saga.GetLevelDifficulty(level);
        EXPECT_TRUE(level > 6 || difficulty == LevelDifficulty::Easy) << level;
        easy += level > 6 && difficulty == LevelDifficulty::Easy;
    }
    EXPECT_NEAR(easy / (90.0 + loop.size()), 0.5, 0.1);
}

TEST(LevelSelection, RepeatsARangeOfFilesThatIsNeverEmpty) {
    LevelDataSo levels;
    // Up to 336 a level has its own file. After that files 97 to 336 repeat, which is 240 files:
    // 337 gives 97, 576 gives 97 + 239 = 336, and 577 starts over at 97.
    for (const auto& [level, file] :
         std::map<int, int>{{1, 1}, {336, 336}, {337, 97}, {576, 336}, {577, 97}}) {
        EXPECT_EQ(levels.GetFileNumber(level), file) << level;
    }
    // Negative remote bounds must not lead to an empty range, which would mean a remainder by
    // zero; even the largest level still gets file 1.
    levels.RemoteLoopLevelStartIndex = levels.RemoteMaxLevel = -5;
    EXPECT_EQ(levels.GetFileNumber(std::numeric_limits<int>::max()), 1);

    levels.RemoteLoopLevelStartIndex = 0;
    levels.maxLevel = 10;
    EXPECT_EQ(levels.GetFileNumber(340), 4);
}

TEST_F(RecordsTest, ReadsTheCurrentLevelWithItsFirstRemotePattern) {
    // Level 337 is played from file 97, as the selection test shows, so that is the file to
    // replace.
    Saved()["CurrentLevel"] = 337;
    Start();
    LevelDataSo& levels = GameData().LevelDataSo;
    // A reference into the fake files: later assignments change what the next read sees. The file
    // is read again on each call, with no restart in between.
    auto& file = _machine.Files.Assets["Levels/Level_97.json"];

    // Contains an empty part and malformed ones next to well-formed ones; the count must come to 4
    // instead of failing on them.
    file = R"({"passengerPattern": "3-0R1r12B-3, 5-0G1X2-2,,bad-0R-1,4-R1G-1"})";
    EXPECT_EQ(levels.GetCurrentLevelPassengerCount(), 4);

    // Remote patterns are looked up by file number, not by level, so the entry for 337 is passed
    // over. Of the two entries for 97 the first one counts.
    levels.RemoteLevelDataList = {{337, "never"}, {97, "1-0R-1"}, {97, "second"}};
    EXPECT_EQ(levels.GetCurrentLevelData()->passengerPattern, "1-0R-1");

    // A remote pattern does not stand in for a broken file: without readable JSON there is no
    // level data at all. When the file is absent, the count is 0 and the log names it.
    file = "[";
    EXPECT_FALSE(levels.GetCurrentLevelData());
    file = std::nullopt;
    EXPECT_EQ(levels.GetCurrentLevelPassengerCount(), 0);
    EXPECT_TRUE(_machine.Log.Contains(" JSON dosyası bulunamadı: Levels/Level_97", LogLevel::Error));
}

TEST_F(RecordsTest, FindsEachEventsDataAndItsRunTimeMembers) {
    Start();
    const EventsSo& events = GameData().EventsSo;
    for (const EventType type : EnumValues<EventType>())
        EXPECT_EQ(events.GetEventData(type)->EventType, type);
    // A value outside the enumerators finds no record.
    EXPECT_EQ(events.GetEventData(EventType{7}), nullptr);
    // A record exists for this type but is of another class, so the typed lookup gives null
    // instead of a wrong cast.
    EXPECT_EQ(events.GetEventData<LevelRaceEventData>(EventType::MagicWand), nullptr);

    std::vector<std::string> names;
    // The visitor has to reach the members shared by events as well as those that this kind of
    // event adds, such as Part2EndTime.
    events.WinStreakRocketsPart2EventData.VisitRunTimeMembers(
        [&](auto name, auto&) { names.emplace_back(name); });
    EXPECT_THAT(names, IsSupersetOf({"EventStatus", "UserProgress", "Part2EndTime"}));
}

TEST_F(RecordsTest, DealsOutDistinctBotNames) {
    Start();
    const BotNamesSo& bots = GameData().BotNamesSo;
    // Asks for more names than there are: the request is cut to the supply, and the set shows 262
    // different names. The result must also differ from the stored order.
    const auto all = bots.GetShuffledNames(300);
    EXPECT_THAT(std::set(all.begin(), all.end()), SizeIs(262));
    EXPECT_NE(all, bots.BotNames);
    EXPECT_THAT(bots.GetShuffledNames(4), SizeIs(4));
    EXPECT_THAT(bots.GetShuffledNames(-1), IsEmpty());
    // With no names loaded there is still one fallback name, the same one GetRandomName gives, so
    // a request for four returns just that one.
    EXPECT_THAT(BotNamesSo().GetShuffledNames(4), ElementsAre(BotNamesSo().GetRandomName()));
}

}  // namespace
}  // namespace boltyard
