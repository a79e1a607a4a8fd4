/*
 * Builds the splash picture and runs the dots behind its "Loading" text, on unscaled time so that
 * a paused game does not stop them.
 */
#include "window_kit/windows/loading_screen.h"

#include "window_kit/kit.h"

namespace boltyard {

Label& AddSplash(Widget& parent) {
    parent.Add<Wallpaper>(theme::kSky, theme::kBlue);
    parent.Add<Image>(At(0, 260, 920, 430), "brand/logo");

    Image& screw = parent.Add<Image>(At(0, -250, 150), "icons/screw");
    Bobs(screw, 30, 0.4s);
    // Left-aligned, so that the word stands still while the dots come and go.
    Label& text = parent.Add<Label>(At(80, -410, 440, 100), "Loading", Outlined(72).Left());
    text.Attach<SplashTextAnim>();
    return text;
}

void SplashTextAnim::AnimateDots() {
    const auto showDots = [this](double count) {
        // Rounding splits each 0.6 s round unevenly: no dots for 0.1 s, one and two for 0.2 s
        // each, three for 0.1 s.
        _loadingText.SetText("Loading" + std::string(std::lround(count), '.'));
    };
    Tweens::Value(*this, 0, 3, 0.6s, showDots).SetEase(Ease::Linear).SetLoops(kForever).Unscaled();
}

LoadingScreenController::LoadingScreenController(Widget& root) : Screen(root) {
    root.SortingOrder = SortingLayer::Loading;
    AddSplash(root);
}

}  // namespace boltyard
