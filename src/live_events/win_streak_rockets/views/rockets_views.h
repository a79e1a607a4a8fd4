/*
 * Declares four views that keep references to widgets created under the root they are given. The
 * widgets belong to that tree, so a view must not be used after its root is gone. The holder calls
 * ShowPart for the current part and uses the public members to set texts and receive taps.
 */
#pragma once

#include "live_events/win_streak_rockets/views/rocket_fleet.h"

// The small screens around the leaderboard.
namespace boltyard {

class RocketsStartView {
    Dialog& _dialog;
    Image& _eventImage;
    Image& _headerImage;
    Badge& _partName;

public:
    explicit RocketsStartView(Widget& root);
    void ShowPart(const WinStreakRocketsEventDataBase& part);

    Label& DescriptionText;
    TextButton& StartButton;
    TextButton& AdStartButton;
    // The type is qualified because the member has the same name and would hide it.
    boltyard::CloseButton& CloseButton;

private:
    // Holds the two prize tiles, which ShowPart replaces.
    Widget& _prizes;
};

/// The field gathers, rocket by rocket, under the grand prize.
class RocketsLoadingView {
    RocketSky& _sky;
    RocketsTitle& _title;
    Widget& _stage;
    // Not owned: it points into _stage, is null until ShowPart and changes with each call of it.
    RocketFleet* _fleet = nullptr;

public:
    explicit RocketsLoadingView(Widget& root);
    void ShowPart(const WinStreakRocketsEventDataBase& part);
    void ShowGathered(int count, int total);

    Label& PrizeText;
    ProgressBar& BotLoadingAmount;
    Label& TapToContinueText;
    /// The whole window.
    Button& ContinueButton;
};

class RocketsCongratsView {
    RocketSky& _sky;
    Rays& _rays;
    Image& _platform;
    Image& _treasure;
    Slab& _sheet;

public:
    explicit RocketsCongratsView(Widget& root);
    /// Also throws the confetti.
    void ShowPart(const WinStreakRocketsEventDataBase& part);

    Label& TitleText;
    Label& PrizeText;
    Label& PrizeAmountText;
    Label& WinnerAmountText;
    Label& EarnedPrizeText;
    TextButton& TapToClaimButton;

private:
    // Declared after the public widgets, so it is also created after them and lies in front of the
    // sheet.
    Particles& _confetti;
};

class RocketsWaitingView {
    Dialog& _dialog;
    Image& _eventImage;

public:
    explicit RocketsWaitingView(Widget& root);
    void ShowPart(const WinStreakRocketsEventDataBase& part);

    Label& CountdownText;
    boltyard::CloseButton& CloseButton;
};

}  // namespace boltyard
