#pragma once

#include "engine/ui/graphics.h"
#include "engine/ui/label.h"

namespace boltyard {

/// A pointing hand, a card with a hint, and a dimmed screen with a gap. None of them takes taps.
class TutorialView {
public:
    explicit TutorialView(Object& root);

    void ShowHint(Sprite picture, std::string text);
    void HideHint() { _card.Hide(); }

    /// `place` is a vehicle's position.
    void PointAt(Vec3 place);
    void PointAt(const Widget& button);
    /// Dims all but the surroundings of the vehicle that the hand points at, for as long as it does.
    void Spotlight() { _fadeScreen.Show(); }
    void HideHand();

    bool IsPointing() const { return _target.IsActive() || _buttonHand.IsActive(); }

private:
    Widget& _canvas;
    Widget& _card;
    Image& _picture;
    Label& _text;
    Widget& _buttonHand;
    /// Stands on the vehicle, and carries the hand and the dimmed screen.
    Object& _target;
    Widget& _fadeScreen;
};

}  // namespace boltyard
