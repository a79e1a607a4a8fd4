#pragma once

#include "interface/level_end/level_fail_view.h"
#include "services/ads/ad_request.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// Reports a loss and offers the ways on. It opens on the continue offers while they can help; its close
/// button then walks past the streaks at stake to retry and skip, and last of all leaves the level.
class LevelFailScreenController : public LevelScreen {
public:
    explicit LevelFailScreenController(Widget& root);
    ScreenType GetScreenType() const override { return ScreenType::LevelFailScreen; }

    /// Clears the level's counts of boosters and continues. The stage needs no reset: each showing picks its
    /// own.
    void ResetLevelFailScreen();
    void CloseLevelFailScreen() { Hide(); }

    /// Asks for a rewarded ad. Its reward lapses if the screen has been hidden by then.
    void AskForAd(AdTriggerPoint triggerPoint, std::function<void()> onRewarded);

private:
    void OnEnabled() override;
    void OnDisabled() override { _view.HideStage(); }
    void ShowStage(LevelFailScreenMode mode);
    void OnCloseButtonPressed();
    void LeaveLevel();

    LevelFailView _view;
    LevelFailScreenMode _levelFailScreenMode = LevelFailScreenMode::Continue;
};

}  // namespace boltyard
