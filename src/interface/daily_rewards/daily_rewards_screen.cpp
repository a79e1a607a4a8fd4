/*
 * Pays out the daily coins and keeps the progress in saved data, as one flag per day and the date
 * of the last claim. Opening the screen sets the tiles from the flags. The button and a tap on the
 * current tile both end in the screen's Claim, which saves, pays and hides the screen after a
 * delay. Hiding it reports the task done, so the task queue can go on.
 */
#include "interface/daily_rewards/daily_rewards_screen.h"

#include <array>

#include "foundation/audio/feedback.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"
#include "foundation/tasks/task_handler.h"

namespace boltyard {
namespace {

using Constants::GetDailyRewardDayInfo;
using Look = DailyRewardTile::Look;

// The length sets the length of the cycle. The view treats index 6 as the wide last tile, so its
// kLastDay must change along with this list.
constexpr std::array kCoinsByDay{50, 75, 100, 125, 150, 200, 400};
constexpr int kDays = kCoinsByDay.size();

/// `kDays` when all are claimed.
int FirstUnclaimedDay() {
    // Days are claimed in order, so the first false flag marks the next reward: with days 0 to 2
    // claimed this returns 3, worth 125 coins.
    int day = 0;
    while (day < kDays && DataSaver::GetData<bool>(GetDailyRewardDayInfo(day))) ++day;
    return day;
}

}  // namespace

void DailyRewardItem::OnEnabled() {
    OnTap(_tile, [] { Raise(UIEvents::OnDailyRewardItemClicked); });
}

void DailyRewardItem::Claim() {
    Raise(UIEvents::OnCollectDailyReward);
    PlayFeedback(SoundType::Reward_Collect_1, HapticType::Medium);
    Resources().UpdateData({{ResourceType::Coin, _rewardAmount}});
    _tile.SetLook(Look::Claimed);
    _tile.FlyTick();
}

DailyRewardsScreenController::DailyRewardsScreenController(Widget& root) : Screen(root), _view(root) {
    for (int day = 0; day < kDays; ++day) {
        const int coins = kCoinsByDay[day];
        _dailyRewardItems.push_back(&_view.AddDay(day, coins).Attach<DailyRewardItem>(coins));
    }
}

bool DailyRewardsScreenController::HasCollectedToday() {
    const auto time = ParseDateTime(DataSaver::GetData<std::string>(Constants::DAILY_REWARD_COLLECTED_DATE));
    // A claim dated later than today was made before the calendar was set back, and pays for today too.
    return time && Calendar::DayOf(*time) >= Calendar::Today();
}

void DailyRewardsScreenController::OnEnabled() {
    DataSaver::Together([this] { SetUpItems(); });
    _view.ClaimButton.IsInteractable = true;
    OnTap(_view.ClaimButton, &DailyRewardsScreenController::Claim);
    Listen(UIEvents::OnDailyRewardItemClicked, this, [this] { Claim(); });
}

void DailyRewardsScreenController::OnDisabled() { Tasks().ReportDone<OpenDailyRewardsTask>(); }

void DailyRewardsScreenController::SetUpItems() {
    // A finished cycle is cleared at the next opening, not by the seventh claim itself. The search
    // below must come after this, so that it finds day 0 again.
    if (FirstUnclaimedDay() == kDays) {
        for (int day = 0; day < kDays; ++day) DataSaver::DeleteKey(GetDailyRewardDayInfo(day));
    }
    const int current = FirstUnclaimedDay();
    for (int day = 0; day < kDays; ++day) {
        const bool isClaimed = DataSaver::GetOrCreate(GetDailyRewardDayInfo(day), false);
        _dailyRewardItems[day]->SetLook(isClaimed        ? Look::Claimed
                                        : day == current ? Look::Current
                                                         : Look::Default);
    }
}

StepRoutine DailyRewardsScreenController::Claim() {
    const int day = FirstUnclaimedDay();
    // Past the last day there is no flag to set and no item to index.
    if (day == kDays) co_return;
    DataSaver::Together([&] {
        DataSaver::SetData(GetDailyRewardDayInfo(day), true);
        DataSaver::SetData(Constants::DAILY_REWARD_COLLECTED_DATE, FormatDateTime(Calendar::Now()));
        _dailyRewardItems[day]->Claim();
    });
    // Claim picks the next unclaimed day without looking at the date, so a second call would pay
    // the following day too. The tile has already lost its taps with the claimed look, and the
    // button loses them here, before the delay.
    _view.ClaimButton.IsInteractable = false;
    co_await Delay(1.1s);
    Hide();
}

}  // namespace boltyard
