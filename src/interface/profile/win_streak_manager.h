#pragma once

#include "window_kit/widgets/indicators.h"

namespace boltyard {

/// A saved count of wins in a row, shown on a bar that is full at `maxWinStreak`. No scene holds one.
class WinStreakManager : public Component {
public:
    WinStreakManager(ProgressBar& bar, int maxWinStreak)
        : Component(bar), _bar(bar), _maxWinStreak(maxWinStreak) {}

    void OnWin();
    void OnLose();

private:
    void OnStarted() override;
    void Save(int winStreak);
    void Refresh();

    ProgressBar& _bar;
    const int _maxWinStreak;
    int _winStreak = 0;
};

}  // namespace boltyard
