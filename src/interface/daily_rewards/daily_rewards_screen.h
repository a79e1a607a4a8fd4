#pragma once

#include "interface/daily_rewards/daily_rewards_view.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// One day of the cycle. Its tile takes taps only while it has the current look.
class DailyRewardItem : public Controller {
public:
    DailyRewardItem(DailyRewardTile& tile, int rewardAmount)
        : Controller(tile), _tile(tile), _rewardAmount(rewardAmount) {}

    void SetLook(DailyRewardTile::Look look) { _tile.SetLook(look); }
    void Claim();

private:
    void OnEnabled() override;

    DailyRewardTile& _tile;
    const int _rewardAmount;
};

/// Gives the next of seven coin rewards at every opening; whoever opens it sees to one opening a day.
class DailyRewardsScreenController : public Screen {
public:
    explicit DailyRewardsScreenController(Widget& root);
    ScreenType GetScreenType() const override { return ScreenType::DailyRewardsScreen; }

    /// By the UTC date; a claim dated after today counts as today's.
    static bool HasCollectedToday();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void SetUpItems();
    StepRoutine Claim();

    DailyRewardsView _view;
    std::vector<DailyRewardItem*> _dailyRewardItems;
};

}  // namespace boltyard
