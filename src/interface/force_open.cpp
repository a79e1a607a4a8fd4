#include "interface/force_open.h"

#include <algorithm>

#include "foundation/data_accessor.h"
#include "foundation/records/force_open_levels.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"
#include "foundation/tasks/task_handler.h"
#include "interface/daily_rewards/daily_rewards_screen.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

bool HoldsCurrentLevel(const std::vector<int>& levels) { return std::ranges::count(levels, CurrentLevel()); }

void CheckDailyRewards(const Tracked& mainScene) {
    const std::vector<int>& levels = GameData().ForceOpenLevelsData.ForceOpenLevelsDailyReward;
    if (levels.empty() || CurrentLevel() < levels.front()) return;
    if (DailyRewardsScreenController::HasCollectedToday()) return;
    Tasks().AddTask<OpenDailyRewardsTask>(&mainScene, [] { ShowScreen(ScreenType::DailyRewardsScreen); });
}

void CheckRateUsLevels(const Tracked& mainScene) {
    if (!HoldsCurrentLevel(GameData().ForceOpenLevelsData.ForceOpenLevelsRateUs)) return;
    // Once at a listed level, however often the map is seen there, since levels only rise.
    if (DataSaver::GetData<int>(Constants::RATE_US_POPUP_SHOWED_LEVEL) >= CurrentLevel()) return;
    Tasks().AddTask<OpenRateUsPopupTask>(&mainScene, [] {
        DataSaver::SetData(Constants::RATE_US_POPUP_SHOWED_LEVEL, CurrentLevel());
        ShowPopup(PopupType::RateUsPopup);
    });
}

bool IsNoAdsOfferDue() {
    using namespace Constants;
    // While ad-free levels are left, there are only two reminders before they run out.
    if (const int left = NoAdsOfferSo::GetNoAdsAmount(); left > 0) return left == 10 || left == 5;
    if (CurrentLevel() < LAST_FORCE_OPEN_START_NUMBER) {
        return HoldsCurrentLevel(GameData().ForceOpenLevelsData.ForceOpenLevelsSpecialOfferPopup);
    }
    return (CurrentLevel() - LAST_FORCE_OPEN_SPECIAL_OFFER_NUMBER) % FORCE_OPEN_DEFAULT_LOOP_NUMBER == 0;
}

void CheckNoAdsPopupTask(const Tracked& mainScene) {
    if (!IsNoAdsOfferDue()) return;
    Tasks().AddTask<OpenNoAdsOfferPopupTask>(&mainScene, [] { ShowPopup(PopupType::SpecialOfferPopup); });
}

}  // namespace

void CheckForceOpen(const Tracked& mainScene) {
    // At level 1 the main scene is never seen, and a window would open over the tutorial.
    if (CurrentLevel() < 2) return;
    CheckDailyRewards(mainScene);
    CheckRateUsLevels(mainScene);
    CheckNoAdsPopupTask(mainScene);
}

}  // namespace boltyard
