/*
 * Builds buttons in layers: a body that takes the press feedback, a slab plate with a face on it,
 * and then text or a picture on the face. Each layer sizes itself from the one before while it is
 * constructed, so the order of the fields in the classes matters.
 */
#include "window_kit/widgets/buttons.h"

#include <algorithm>

#include "engine/ui/layouts.h"

namespace boltyard {

PressButton::PressButton(const Place& place, std::string name)
    : Button(place, std::move(name)), Body(Add<Widget>()), Feedback(Attach<ButtonCustomizer>(Body)) {}

SlabButton::SlabButton(const Place& place, std::string name, Color tint, std::optional<float> radius)
    : PressButton(place, std::move(name)),
      Plate(Body.Add<Slab>(Sized(Size().x, Size().y), tint, radius)),
      Face(Body.Add<Widget>(Fill(theme::kOutlineWidth, theme::kOutlineWidth + Plate.Lip / 2))) {
    // The plate was made with a fixed size because Slab works out its radius and lip from that in
    // its constructor; from here on it fills the body.
    Plate.SetPlace(Fill());
    const auto sink = [this](bool isSunk) {
        Plate.IsSunk = isSunk;
        // The content travels 0.7 of the lip, as far as Slab::Paint lowers the face. With a lip of
        // 10 it goes from 5 to -2.
        Face.SetPosition(Vec2(0, Plate.Lip * (isSunk ? -0.2f : 0.5f)));
    };
    sink(false);
    Pressed.Add([sink] { sink(true); });
    Released.Add([sink] { sink(false); });
}

TextButton::TextButton(const Place& place, std::string name, std::string text, Color tint, Sprite icon)
    : SlabButton(place, std::move(name), tint),
      Icon(AddContentRow().Add<Image>(At(0, 0, std::min(Face.Size().y * 0.72f, 110.f)), std::move(icon))),
      Text(Icon.Parent()->Add<Label>(Sized(0, 0), std::move(text),
                                     Outlined(std::clamp(Size().y * 0.42f, 36.f, 84.f)))) {
    // The icon exists even without a picture, because the text finds its row through it; switched
    // off, it also gives its width back to the text below.
    Icon.SetActive(!Icon.Picture.empty());
    Text.SetSize(Face.Size() - Vec2(Icon.IsActive() ? Icon.Size().x + 60 : 44, 12));
    Text.HugText();
}

Widget& TextButton::AddContentRow() { return Face.Add<Row>(Fill(), 16); }

IconButton::IconButton(const Place& place, std::string name, Sprite icon, Color tint,
                       std::optional<float> radius)
    : SlabButton(place, std::move(name), tint, radius),
      Icon(Face.Add<Image>(Fill(Size().y * 0.1f), std::move(icon))) {}

CloseButton::CloseButton(float x, float y, Vec2 anchor)
    : IconButton(At(x, y, 112).From(anchor), "closeButton", "icons/close", theme::kRed, kRound) {
    Icon.SetScale(0.85f);
}

}  // namespace boltyard
