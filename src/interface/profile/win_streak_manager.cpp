/*
 * Keeps the streak in memory, in the saved data and on the bar. Wins and losses both go through
 * Save, which updates all three in that order, while the start only loads and shows.
 */
#include "interface/profile/win_streak_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/motion/tweens.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {

void WinStreakManager::OnStarted() {
    _winStreak = DataSaver::GetData<int>(Constants::WIN_STREAK);
    Refresh();
}

void WinStreakManager::OnWin() {
    // The count stops at the largest int instead of overflowing.
    Save(SaturatingAdd(_winStreak, 1));
    LogInfo("Current Win Streak: {}", _winStreak);
}

void WinStreakManager::OnLose() {
    Save(0);
    LogInfo("Win Streak reset to 0.");
}

void WinStreakManager::Save(int winStreak) {
    _winStreak = winStreak;
    DataSaver::SetData(Constants::WIN_STREAK, _winStreak);
    Refresh();
}

// With a maximum of 7, each win adds 14%, so six fill 0.84 and the seventh jumps to 1.
void WinStreakManager::Refresh() {
    // Each win fills a whole percentage; halves round to the even one.
    const double fill =
        _winStreak < _maxWinStreak ? std::nearbyint(100.0 / _maxWinStreak) / 100 * _winStreak : 1;
    // Stops a fill still under way, or two tweens would write to the bar; the new one starts from
    // the value reached.
    Tweens::Kill(*this);
    Tweens::Value(*this, _bar.Value, fill, 0.2s, [this](double value) { _bar.Value = value; });
    _bar.Text.SetText(fmt::format("Win Streak: {}", _winStreak));
}

}  // namespace boltyard
