#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/label.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// Adds the picture that the game shows while it starts and between scenes; returns its "Loading" label.
Label& AddSplash(Widget& parent);

/// Counts dots after a label's "Loading".
class SplashTextAnim : public Component {
public:
    explicit SplashTextAnim(Label& loadingText) : Component(loadingText), _loadingText(loadingText) {}

private:
    void OnStarted() override { AnimateDots(); }
    void AnimateDots();

    Label& _loadingText;
};

class LoadingScreenController : public Screen {
public:
    explicit LoadingScreenController(Widget& root);
    ScreenType GetScreenType() const override { return ScreenType::LoadingScreen; }
};

}  // namespace boltyard
