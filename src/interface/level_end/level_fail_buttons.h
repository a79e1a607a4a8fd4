#pragma once

#include "foundation/records/offers/ego_screen_so.h"
#include "interface/level_end/level_fail_screen.h"
#include "window_kit/behaviours/button_action.h"

// The ways on from a lost level. Each hides the screen as it takes effect, so none can be taken twice.
namespace boltyard {

class LevelFailButton : public ButtonAction {
public:
    LevelFailButton(Button& button, LevelFailScreenController& screen)
        : ButtonAction(button), _levelFailScreenController(screen) {}

protected:
    LevelFailScreenController& _levelFailScreenController;
};

/// A new attempt, in place.
class RetryButton : public LevelFailButton {
public:
    using LevelFailButton::LevelFailButton;

private:
    void OnClicked() override;
};

/// On to the next level for a rewarded ad. The live events do not count it as a win.
class SkipLevelButton : public LevelFailButton {
public:
    using LevelFailButton::LevelFailButton;

private:
    void OnClicked() override;
    void SkipLevel();
};

/// A continue: the same attempt goes on, with the offer's rewards.
class BuyEgoButton : public LevelFailButton {
public:
    BuyEgoButton(ContinueButtonView& view, LevelFailScreenController& screen)
        : LevelFailButton(view, screen), _view(view) {}

protected:
    void Offer(std::vector<EgoReward> rewards);
    void Grant(bool isPaidWithCoins);

    ContinueButtonView& _view;

private:
    std::vector<EgoReward> _rewards;
};

class BuyEgoWithAdButton : public BuyEgoButton {
public:
    using BuyEgoButton::BuyEgoButton;
    static const std::vector<EgoReward>& Rewards();

private:
    void OnEnabled() override { Offer(Rewards()); }
    void OnClicked() override;
};

/// Short of coins, it opens the shop, and tries again when coins bought there have been collected.
class BuyEgoWithCoinButton : public BuyEgoButton {
public:
    using BuyEgoButton::BuyEgoButton;
    /// They grow with the attempts at the level.
    static const std::vector<EgoReward>& Rewards();

private:
    void OnEnabled() override;
    void OnClicked() override;
    StepRoutine SendToShop();

    int _price = 0;
    /// From the moment this button opens the shop until what was bought there has been collected.
    bool _awaitsBoughtCoins = false;
};

}  // namespace boltyard
