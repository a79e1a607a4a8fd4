/*
 * Checks how amounts of coins, boosters and the like are changed, limited, saved and announced.
 * The tests start the engine on a prepared save, change amounts through Resources, and compare the
 * saved values, the number of writes and the events that listeners on the bus receive. The last
 * test covers the multiplier, which combines the level's difficulty with two running events.
 */
#include <climits>

#include "foundation/bus/event_manager.h"
#include "foundation/records/events/events_so.h"
#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/records/reward_data.h"
#include "foundation/records/saga_map_so.h"
#include "foundation/resources/resource_manager.h"
#include "support/foundation_test.h"

namespace boltyard {
namespace {

using namespace testing;
using ResourcesTest = FoundationTest;

TEST_F(ResourcesTest, SavesEachChangeBeforeAnnouncingIt) {
    Saved()["Resource_Coin"] = 10;
    Start();
    std::vector<PreferenceValue> announced;
    // Records what the save holds at the moment of the event, not what the resource says, so a
    // change announced before it was saved would show the old amount.
    Subscribe(UIEvents::OnCoinChanged, &Root(), [&] { announced.push_back(Saved()["Resource_Coin"]); });
    const auto& coins = Resources().GetResourceOfType<int>(ResourceType::Coin);
    const auto state = [&] { return std::tuple(coins.CurrentValue(), coins.OldValue(), coins.EarnAmount()); };

    Resources().EarnResourceOfType(ResourceType::Coin, 5);
    EXPECT_THAT(state(), FieldsAre(15, 10, 5));
    // Losing 20 out of 15 stops at 0, and a loss leaves the earned amount at 0 instead of a
    // negative number.
    Resources().LoseResourceOfType(ResourceType::Coin, 20);
    EXPECT_THAT(state(), FieldsAre(0, 15, 0));
    // Setting an amount saves it but raises no event, so only 15 and 0 are heard.
    Resources().SetResourceOfType(ResourceType::Coin, 7);
    EXPECT_THAT(announced, ElementsAre(PreferenceValue(15), PreferenceValue(0)));

    Start();
    EXPECT_EQ(Resources().GetResourceAmountOfType(ResourceType::Coin), 7);
}

TEST_F(ResourcesTest, StopsAtTheEndsOfTheRange) {
    Start();
    // A fresh save holds one coin, so this sum would overflow an int; it has to stop at INT_MAX.
    Resources().EarnResourceOfType(ResourceType::Coin, INT_MAX);
    EXPECT_EQ(Resources().Count(ResourceType::Coin), INT_MAX);
    Resources().UpdateData({{ResourceType::Coin, INT_MIN}});
    EXPECT_EQ(Resources().Count(ResourceType::Coin), 0);

    for (int i = 0; i < 2; ++i) NoAdsOfferSo::AddNoAdsAmount(INT_MAX);
    EXPECT_EQ(NoAdsOfferSo::GetNoAdsAmount(), INT_MAX);
}

TEST_F(ResourcesTest, GrantsAListInOneWriteAndSkipsWhatDoesNotFit) {
    Saved()["Resource_Booster2"] = 3;
    Start();
    int boosterChanges = 0;
    Subscribe(UIEvents::OnBoosterChanged, &Root(), [&] { ++boosterChanges; });
    // Three entries have no whole-number resource to change: reward type 9, the multiplier and the
    // chest. They are skipped without holding up the others.
    auto changes = ToEarnData({{RewardType::Coin, 50}, {RewardType::Booster1, 4}, {RewardType{9}, 1}});
    changes.insert(changes.end(), {{BoosterType::Booster2, -1},
                                   {BoosterType::Booster2, 0},
                                   {ResourceType::Multiplier, 3},
                                   {ResourceType::Chest, 1}});

    _machine.Preferences.Commits.clear();
    Resources().UpdateData(changes);
    EXPECT_THAT(_machine.Preferences.Commits, SizeIs(1));
    // Coins go from 1 to 51, the first booster from 0 to 4 and the second from 3 to 2.
    EXPECT_EQ(Resources().GetInventoryForDataAnalytics(), "51:0:4:2");
    // One event for each booster that really changed. The zero entry raises none and does not
    // overwrite the earned amount of -1.
    EXPECT_EQ(boosterChanges, 2);
    EXPECT_EQ(Resources().GetResourceDataOfType<int>(BoosterType::Booster2).EarnAmount(), -1);
    EXPECT_EQ(Resources().GetResourceAmountOfType(ResourceType::Multiplier), 1.1f);
    EXPECT_THAT(
        [] { Resources().GetResourceOfType<int>(ResourceType::Multiplier); },
        ThrowsMessage<std::exception>(StrEq("Resource of type Multiplier not found or mismatched type.")));
}

TEST_F(ResourcesTest, MultipliesX2DifficultyAndStreak) {
    Start();
    GameData().SagaMapSo.NoLoopLevelDifficulties = {LevelDifficulty::Hard};
    float& streak = GameData().EventsSo.WinStreakMultiplierEventData.UserProgress;
    // A streak of 0 counts as a factor of 1; otherwise the product would be 0 instead of the 3
    // that a Hard level gives.
    streak = 0;
    EXPECT_EQ(Resources().GetMultiplierAmount(), 3);

    // Hard gives 3, the running X2 event 2 and the streak 1.5, so 3 * 2 * 1.5 = 9.
    streak = 1.5;
    GameData().EventsSo.GetEventData(EventType::X2Event)->EventStatus = EventStatus::Active;
    EXPECT_EQ(Resources().GetMultiplierAmount(), 9);
}

}  // namespace
}  // namespace boltyard
