#pragma once

#include "window_kit/kit.h"

namespace boltyard {

struct StreakStakes;

/// Adds the level's label and its settings button along the top of the gameplay scene.
struct LevelHeaderView {
    explicit LevelHeaderView(Widget& root);

    Badge& Level;
    Button& SettingButton;
};

/// The paused level's panel, with the switches for sound and haptics. The cross and the resume button mean
/// the same.
struct PauseView {
    explicit PauseView(Widget& root);

    Dialog& Frame;
    Button& CloseButton = Frame.Close;
    Button& ResumeButton;
    Button& QuitButton;
};

class QuitPopupView {
public:
    explicit QuitPopupView(Widget& root);

    void ShowStakes(const StreakStakes& stakes);

    Dialog& Frame;
    Button& CloseButton = Frame.Close;
    Button& QuitButton;
    Button& StayButton;

private:
    Card& _card;
    Widget& _warnings;
    Widget& _winStreakRockets;
    Widget& _winStreakMultiplier;
    Widget& _magicWand;
    Widget& _noStake;
};

}  // namespace boltyard
