#pragma once

#include "window_kit/widgets/buttons.h"
#include "window_kit/windows/window.h"

namespace boltyard {

class PlayButtonView : public SlabButton {
public:
    explicit PlayButtonView(const Place& place);

    /// Moves "PLAY" up to make room for a band with the text.
    void ShowDifficulty(std::string text, Color textColor, Color bandTint);

    Badge& Multiplier;

private:
    Label& _play;
};

/// Starts the current level.
class PlayButtonController : public Controller {
public:
    explicit PlayButtonController(PlayButtonView& playButton)
        : Controller(playButton), _playButton(playButton) {}

private:
    void OnCreated() override { CheckLevelDifficulty(); }
    void OnEnabled() override { OnTap(_playButton, &PlayButtonController::StartLevel); }
    void CheckLevelDifficulty();
    void StartLevel();
    void CacheEventDatas();

    PlayButtonView& _playButton;
};

/// Puts the multiplier label back to "x1"; the map's flying tag brings the level's own amount.
class MultiplierController : public Component {
public:
    explicit MultiplierController(Label& multiplierText)
        : Component(multiplierText), _multiplierText(multiplierText) {}

    void Init() { _multiplierText.SetText("x1"); }

private:
    void OnEnabled() override;

    Label& _multiplierText;
};

}  // namespace boltyard
