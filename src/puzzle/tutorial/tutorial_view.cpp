#include "puzzle/tutorial/tutorial_view.h"

#include "puzzle/scene/puzzle_overlay.h"
#include "window_kit/kit.h"

namespace boltyard {
namespace {

constexpr Vec3 kHandOffset{0.5f, 3, -3};
/// The point of the hand's picture that stands there, which puts the fingertip on the vehicle's top.
constexpr Vec2 kHandPivot{0.3f, 0.55f};
constexpr float kHandPulse = 19.f / 15;

Widget& AddHand(Widget& parent, float size) {
    Image& hand = parent.Add<Image>(At(0, 0, size).Pivoted(kHandPivot), "icons/hand");
    Pulses(hand, kHandPulse, 0.3s);
    return hand;
}

/// On the ring road's lower side, between the car park and the boosters.
Widget& AddCard(Widget& canvas) {
    Slab& card = canvas.Add<Slab>(At(0, 276, 960, 164).From(Anchor::Bottom), theme::kCream);
    card.HasHighlight = false;
    PopsIn(card);
    return card;
}

/// One ring, wide enough for any window.
Widget& AddFadeScreen(Object& target) {
    constexpr float kRadius = 15000, kGapRadius = 390;
    Billboard& screen = target.Add<Billboard>(kUp);
    screen.SortingOrder = PuzzleLayer::TutorialDim;
    screen.Add<Box>(At(0, 0, 2 * kRadius), theme::kDim.WithAlpha(0.55f), kRadius).Stroke =
        kRadius - kGapRadius;
    return screen;
}

}  // namespace

TutorialView::TutorialView(Object& root)
    : _canvas(root.Add<Canvas>(PuzzleLayer::Tutorial, "TutCanvas")),
      _card(AddCard(_canvas)),
      _picture(_card.Add<Image>(At(-390, 6, 112), "")),
      _text(_card.Add<Label>(At(66, 6, 760, 120), "", Inked(48))),
      _buttonHand(AddHand(_canvas, 120)),
      _target(root.Add("HandTarget")),
      _fadeScreen(AddFadeScreen(_target)) {
    Billboard& hand = _target.Add<Billboard>(kHandOffset);
    hand.SortingOrder = PuzzleLayer::Tutorial;
    AddHand(hand, 420);
    HideHint();
    HideHand();
}

void TutorialView::ShowHint(Sprite picture, std::string text) {
    _picture.Picture = std::move(picture);
    _text.SetText(std::move(text));
    // Each new text pops in.
    _card.Hide();
    _card.Show();
}

void TutorialView::PointAt(Vec3 place) {
    HideHand();
    _target.SetPosition(place);
    _target.Show();
}

void TutorialView::PointAt(const Widget& button) {
    HideHand();
    _buttonHand.SetPosition(Vec2(button.WorldPosition()) + Vec2(64, -14));
    _buttonHand.Show();
}

void TutorialView::HideHand() {
    _target.Hide();
    _fadeScreen.Hide();
    _buttonHand.Hide();
}

}  // namespace boltyard
