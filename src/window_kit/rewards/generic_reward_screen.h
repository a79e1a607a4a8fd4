#pragma once

#include "window_kit/rewards/generic_reward_view.h"
#include "window_kit/windows/window.h"

namespace boltyard {

NAMED_ENUM(GenericRewardScreenOpeningType, None, EgoRewards, BundlePackMainMenuRewards,
           BundlePackInGameRewards, CoinRewardsMainMenuRewards, CoinRewardsInGameRewards,
           SpecialOfferRewardsMainMenuRewards, SpecialOfferInGameRewards, NoAdsRewards, LevelRaceRewards,
           WinStreakRewards, WeeklyLeagueRewards);

// Both only show what the caller has granted. After the prize of a running race-end or league-end task the
// screen opens the race's start screen or the league's info screen.
void ShowRewards(GenericRewardScreenOpeningType type, std::vector<ResourceEarnData> rewards);
void ShowNoAdsReward(int levels);

/// Presents rewards. Those of the main menu then fly to the play button and the coin counter.
class GenericRewardScreenController : public Screen {
public:
    explicit GenericRewardScreenController(Widget& root) : Screen(root), _view(root) {}
    ScreenType GetScreenType() const override { return ScreenType::GenericRewardsScreen; }

    /// Shows the inputs below, in place of an earlier opening that is still on screen.
    void Open();

    GenericRewardScreenOpeningType OpeningType = GenericRewardScreenOpeningType::None;
    /// The first seven are shown. Null for the no-ads opening.
    std::optional<std::vector<ResourceEarnData>> ChangingResources{std::in_place};
    int EarnedNoAdsAmount = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Present();
    void ShowRewards();
    StepRoutine Close();
    void PlayRewardAnimations();
    void StopFlight();

    GenericRewardView _view;
    std::vector<Widget*> _spawnedRewards;
    Handle<Widget> _flight;
    StepRoutine _closing;
};

}  // namespace boltyard
