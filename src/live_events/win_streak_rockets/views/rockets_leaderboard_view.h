#pragma once

#include "live_events/win_streak_rockets/views/rocket_ladder.h"

namespace boltyard {

/// The ladder in its sky, between a header with the run's figures and a line of explanation.
class RocketsLeaderboardView {
    RocketSky& _sky;
    ScrollView& _scroll;
    Box& _header;
    RocketsTitle& _title;
    Slab& _footer;

public:
    explicit RocketsLeaderboardView(Widget& root);

    /// Builds the part's ladder afresh, with `rivals` small rockets beside the player's at `step`.
    void Arrange(const WinStreakRocketsEventDataBase& part, int step, int rivals, bool showsHalfwayPrize);
    void ShowCountdown(bool isShown) { CountdownText.Parent()->SetActive(isShown); }
    void ShowHint(std::string text, bool isBadNews = false);

    void LookAtTop() { _scroll.SetOffset(0); }
    void PanTo(int step, Seconds duration);
    Tween ClimbTo(int step, int survivors, Seconds duration);
    Tween Fall(Seconds duration) { return _ladder->Fall(duration); }

    boltyard::CloseButton& CloseButton;
    Label& UserProgressText;
    Label& RemainingBotAmountText;
    Label& CountdownText;

private:
    float OffsetFor(int step) const;

    Label& _hint;
    RocketLadder* _ladder = nullptr;
};

}  // namespace boltyard
