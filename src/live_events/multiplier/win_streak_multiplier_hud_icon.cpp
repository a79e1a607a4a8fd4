/*
 * Swaps the plate's usual text for a streak bar and a badge while the event is active. Both are
 * refreshed from the shared event data on each status check.
 */
#include "live_events/multiplier/win_streak_multiplier_hud_icon.h"

#include <fmt/core.h>

#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "live_events/framework/events_manager.h"

namespace boltyard {

WinStreakMultiplierHudIcon::WinStreakMultiplierHudIcon(Widget& root)
    : EventHudIcon(root, EventType::WinStreakMultiplier, "events/multiplier_icon", theme::kOrange),
      _streak(_view.Plate.Add<Widget>()),
      _slider(_streak.Add<ProgressBar>(At(0, -17, 170, 30), theme::kOrange)),
      _multiplier(_streak.Add<Badge>(At(-62, 170, 96, 72), "", theme::kGold)) {
    _view.HudIconButton.TakesInput = false;
    _streak.Add<Label>(At(0, 18, 184, 40), "Win Streak", TextStyle{32}.OneLine());
    _streak.Hide();
}

void WinStreakMultiplierHudIcon::CheckHudIconStatus() {
    const WinStreakMultiplierEventData& data = Events().WinStreakMultiplierEventData;
    EventHudIcon::CheckHudIconStatus();
    _streak.SetActive(data.IsActive());
    _view.Text.SetActive(!data.IsActive());
    // An empty ladder has no last rung to read, and the lower bound of 1 keeps the division below
    // from a zero. With a top of 5, a multiplier of 3 fills 0.6 of the bar.
    const float top = data.WinStreakMultipliers.empty() ? 1 : data.WinStreakMultipliers.back();
    _slider.Value = data.UserProgress / std::max(top, 1.f);
    _multiplier.Text.SetText(fmt::format("x{}", data.UserProgress));
}

}  // namespace boltyard
