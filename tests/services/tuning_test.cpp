/*
 * Checks how configuration sections and A/B overrides are written into the live game data, and
 * what happens to values that do not fit. `Apply` sends whole sections through the remote
 * configuration, while `Override` sets single members by keys made of a record's prefix and a
 * member name. The tests then read the records back through `GameData` and look in the machine's
 * log, since a refused value has to leave its member alone and be reported.
 */
#include "foundation/records/events/events_so.h"
#include "foundation/records/events/level_race_event_data.h"
#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "foundation/records/events/x2_event_data.h"
#include "foundation/records/force_open_levels.h"
#include "foundation/records/level_data_so.h"
#include "foundation/records/offers/ad_settings.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/records/offers/shop_offers.h"
#include "services/config/remote_config_manager.h"
#include "support/foundation_test.h"

namespace boltyard {
namespace {

class TuningTest : public FoundationTest {
protected:
    // Each test gets a started game, because the records and the log that it compares belong to
    // one.
    void SetUp() override { Start(); }

    static void Apply(const std::string& sections) {
        RemoteConfigManager::ApplyAllConfigToLocalData(FromJsonText<AllConfig>(sections));
    }
    static void Override(const std::string& config) { ABOverrider::OverrideABConfig(Json::Parse(config)); }
    static EventsSo& Events() { return GameData().EventsSo; }
};

// The sections carry the numbers 1 to 14 in order, so a value that lands in the wrong record shows
// up as a number out of place.
TEST_F(TuningTest, EverySectionReachesItsLiveRecord) {
    Apply(R"({
        "LevelRaceEventRemoteConfig": {"UnlockLevel": 1},
        "ForceOpenLevelsRemoteConfig": {"ForceOpenLevelsWinStreakRocektsEvent": [2]},
        "WinStreakRocketsEventRemoteConfig": {"HalfwayReward": 3, "TargetLevelAmount": 4},
        "WinStreakRocketsPart2EventRemoteConfig": {"HalfwayReward": 4, "TargetLevelAmount": 4},
        "X2EventRemoteConfig": {"EarnAmount": 5},
        "WinStreakMultiplierEventRemoteConfig": {"UnlockLevel": 6, "WinStreakMultipliers": []},
        "NoAdsOfferRemoteConfig": {"NoAdsAmountsPerItem": [7]},
        "SpecialOffersRemoteConfig": {"SpecialOfferItems": [{"DiscountAmount": 8}]},
        "BundlePacksRemoteConfig": {"BundlePacksItems": [{"DiscountAmount": 9}]},
        "CoinPacksRemoteConfig": {"CoinPackItems": [{"DiscountAmount": 10}]},
        "InterstitialAdRemoteConfig": {"FirstShowLevel": 11},
        "BannerAdRemoteConfig": {"BannerAdRemoteConfigData": {"FirstShowLevel": 12}},
        "EgoScreenRemoteConfig": {"EgoScreenData": {"EgoPrice": 13}},
        "LevelDataRemoteConfig": {"LoopLevelStartIndex": 14, "LoopLevelEndIndex": 21, "MaxLevel": 20,
                                  "CustomLevels": [{"LevelIndex": 1, "Pattern": "1-0R1R-2"}]}})");
    LocalGameData& data = GameData();
    // The last item checks the level loop through its effect: level 28 lies beyond `MaxLevel` 20
    // and is mapped back to file 14, the start of the loop.
    EXPECT_THAT(
        (std::vector{Events().LevelRaceEventData.UnlockLevel,
                     data.ForceOpenLevelsData.ForceOpenLevelsWinStreakRocektsEvent.at(0),
                     Events().WinStreakRocketsEventData.HalfReward,
                     Events().WinStreakRocketsPart2EventData.HalfReward, Events().X2EventData.EarnAmount,
                     Events().WinStreakMultiplierEventData.UnlockLevel,
                     data.NoAdsOfferSo.NoAdsAmountsPerItem.at(0),
                     data.SpecialOffersSo.SpecialOfferItems.at(0).DiscountAmount,
                     data.BundlePackSo.BundlePacksItems.at(0).DiscountAmount,
                     data.CoinPackSo.CoinPackItems.at(0).DiscountAmount, data.InterstitialAdSo.FirstShowLevel,
                     data.BannerAdSo.BannerAdRemoteConfigData.FirstShowLevel,
                     data.EgoScreenSo.EgoScreenData.EgoPrice, data.LevelDataSo.GetFileNumber(28)}),
        testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    // The custom pattern given for level 1 takes the place of that level's own layout.
    EXPECT_EQ(data.LevelDataSo.GetCurrentLevelData()->passengerPattern, "1-0R1R-2");
    // The section sent an empty list of multipliers. The record keeps its old ones, and as the
    // next check shows, this is not logged as an ignored value.
    EXPECT_FALSE(Events().WinStreakMultiplierEventData.WinStreakMultipliers.empty());
    EXPECT_FALSE(_machine.Log.Contains("Ignoring")) << _machine.Log.Text();
}

TEST_F(TuningTest, ANumberThatIsLeftOutBecomesZeroWhileAListOrARecordKeepsItsValue) {
    // A reference to the live record, so the checks after `Apply` see the new values without
    // fetching it again.
    const LevelRaceEventData& race = Events().LevelRaceEventData;
    const Json rewards = ToJson(race.Rewards);
    const Json banner = ToJson(GameData().BannerAdSo);

    // The race section is given but names only `IsEnabled`, so its numbers are read as 0, whereas
    // the list of rewards stays. The banner section is empty, and the record inside it stays
    // whole.
    Apply(R"({"LevelRaceEventRemoteConfig": {"IsEnabled": true}, "BannerAdRemoteConfig": {}})");
    EXPECT_THAT((std::vector{race.UnlockLevel, race.EventDuration, race.BotAmount, race.TargetLevelAmount}),
                testing::Each(0));
    EXPECT_EQ(ToJson(race.Rewards), rewards);
    EXPECT_EQ(ToJson(GameData().BannerAdSo), banner);
}

TEST_F(TuningTest, AValueThatCannotBeUsedIsLoggedAndCostsOnlyItself) {
    // The cases cover wrong types, fractions, numbers out of range, lists of the wrong size or
    // content, and a member such as `EventType` that refuses the value. Some values are wrong only
    // in their context: five bots are refused here but accepted in the last test, where both lists
    // of powers grow to five as well.
    const std::pair<std::string, const char*> cases[]{
        {"LevelRace_UnlockLevel", "-1"},
        {"LevelRace_UnlockLevel", "2.5"},
        {"LevelRace_UnlockLevel", R"("soon")"},
        {"LevelRace_UnlockLevel", "null"},
        {"LevelRace_EventDuration", "2000000000"},
        {"LevelRace_EventDuration", "1e300"},
        {"LevelRace_BotAmount", "5"},
        {"LevelRace_BotPowersAfter", R"([{"PowerValues": [1]}])"},
        {"LevelRace_BotPowerRepeatAmount", "999999"},
        {"LevelRace_Rewards", "[]"},
        {"LevelRace_Rewards", R"([{}, {}, {"RewardItems": [{"RewardType": 7}]}])"},
        {"LevelRace_EventType", "2"},
        {"LevelRace_EventStartTime", R"("yesterday")"},
        {"WinStreakRockets_TargetLevelAmount", "1"},
        {"WinStreakRockets_WinStreakRocketEliminationDatas", R"([{"MaxPercentage": 80}])"},
        {"WinStreakRockets_StartScreenEventImage", R"("../art/icons/coin")"},
    };
    // Covers the two records that the cases aim at. The interstitial settings are left out because
    // they change in each round.
    const auto snapshot = [] {
        return ToJsonText(Events().LevelRaceEventData) + ToJsonText(Events().WinStreakRocketsEventData);
    };
    const std::string before = snapshot();
    // The frequency goes up with each case, so the good value sent beside the bad one is new each
    // time and cannot be a leftover from the round before.
    for (int frequency = 1; const auto& [key, value] : cases) {
        SCOPED_TRACE(key + " = " + value);
        // Emptied so that a warning from an earlier case with the same key cannot satisfy the
        // check.
        _machine.Log.Lines.clear();
        Override(
            fmt::format(R"({{"{}": {}, "InterstitialAdSo_ShowTimeFrequency": {}}})", key, value, frequency));
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(_machine.Log.Contains("[Override] Failed to set field " + key + ": ", LogLevel::Warning));
        // The increment takes effect after the comparison and prepares the number for the next
        // case.
        EXPECT_EQ(GameData().InterstitialAdSo.ShowTimeFrequency, frequency++);
    }
}

TEST_F(TuningTest, ASectionCannotLeaveThePlayerWithoutALevelOrAContinue) {
    // The whole level record is kept as text, because none of the four level values below may
    // change it.
    const std::string levels = ToJsonText(GameData().LevelDataSo);
    // Six values are unusable: the number in place of a section, the empty list of rewards, and
    // the four level members, which point at a file 900 that does not exist or hold a pattern that
    // cannot be read.
    Apply(R"({"X2EventRemoteConfig": 5,
              "EgoScreenRemoteConfig": {"EgoScreenData": {"EgoPrice": 5, "BuyEgoWithAdRewards": []}},
              "LevelDataRemoteConfig": {"LoopLevelStartIndex": 900, "LoopLevelEndIndex": 900, "MaxLevel": 900,
                                        "CustomLevels": [{"LevelIndex": 1, "Pattern": "what"}]}})");
    EXPECT_EQ(ToJsonText(GameData().LevelDataSo), levels);
    EXPECT_FALSE(GameData().EgoScreenSo.EgoScreenData.BuyEgoWithAdRewards.empty());
    // The price sits beside the refused list and is still applied, so a bad member does not cost
    // its neighbours.
    EXPECT_EQ(GameData().EgoScreenSo.EgoScreenData.EgoPrice, 5);
    // One line for each of the six, so nothing is dropped silently or reported twice.
    EXPECT_EQ(_machine.Log.Count("[RemoteConfig] Ignoring"), 6);
    EXPECT_TRUE(_machine.Log.Contains("LevelDataRemoteConfig.MaxLevel: there is no level file 900"));
}

TEST_F(TuningTest, OverridesConvertPlainValuesAndMayDependOnEachOther) {
    // Remembered because the prefix of the second part begins with that of the first; an override
    // for part two must not end up in part one.
    const int firstPartReward = Events().WinStreakRocketsEventData.FullReward;
    _machine.Log.Lines.clear();
    // `BotAmount` comes before the lists that it depends on, so members of one configuration must
    // not be judged one at a time in the order given. The plain values are converted to the type
    // of the member: 0 to false, "12" to 12, false to 0, 77.0 to 77 and "True" to true.
    Override(R"({"LevelRace_BotAmount": 5, "LevelRace_BotPowersBefore": [{}, {}, {}, {}, {}],
                 "LevelRace_BotPowersAfter": [{}, {}, {}, {}, {}], "LevelRace_IsEnabled": 0,
                 "LevelRace_UnlockLevel": "12", "LevelRace_NoSuchMember": 1, "InterstitialAdSo_IsEnabled": false,
                 "WinStreakRocketsPart2_FullReward": 77.0, "WinStreakRocketsPart2_IsPart2Finished": "True"})");
    // Even the member that does not exist leaves no line: an unknown name is passed over, unlike a
    // known one with a bad value.
    EXPECT_EQ(_machine.Log.Text(), "");
    EXPECT_EQ(Events().LevelRaceEventData.BotAmount, 5);
    EXPECT_FALSE(Events().LevelRaceEventData.IsEnabled);
    EXPECT_EQ(Events().LevelRaceEventData.UnlockLevel, 12);
    EXPECT_EQ(GameData().InterstitialAdSo.IsEnabled, 0);
    EXPECT_EQ(Events().WinStreakRocketsPart2EventData.FullReward, 77);
    EXPECT_TRUE(Events().WinStreakRocketsPart2EventData.IsPart2Finished);
    EXPECT_EQ(Events().WinStreakRocketsEventData.FullReward, firstPartReward);
}

}  // namespace
}  // namespace boltyard
