#pragma once

#include "window_kit/kit.h"

namespace boltyard {

struct EgoReward;

NAMED_ENUM(LevelFailScreenMode, Continue, WinStreakMultiplier, WinStreakRockets, MagicalWand, Failed);

/// A continue offer: what it grants, above what it costs.
class ContinueButtonView : public SlabButton {
public:
    ContinueButtonView(const Place& place, std::string name, Color tint, Sprite costIcon, std::string cost);

    /// Shows the first two, each with the picture of its place in the list.
    void ShowRewards(const std::vector<EgoReward>& rewards);

    Widget& Rewards;
    Label& Cost;
};

/// A panel that shows one stage of a loss at a time.
class LevelFailView {
public:
    explicit LevelFailView(Widget& root);

    void ShowStage(LevelFailScreenMode mode);
    /// Until the next `ShowStage`.
    void HideStage();

private:
    Dialog& _dialog;
    /// By mode.
    std::vector<Widget*> _areas;
    Widget& _continueButtons;
    Widget& _failButtons;

public:
    Button& CloseButton;
    /// An empty place for the coin counter, shown with the continue offers.
    Widget& TopBarCoins;
    ContinueButtonView& BuyEgoWithAdButton;
    ContinueButtonView& BuyEgoWithCoinsButton;
    TextButton& SkipLevelButton;
    TextButton& RetryButton;
};

}  // namespace boltyard
