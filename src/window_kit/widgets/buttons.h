#pragma once

#include "window_kit/behaviours/button_customizer.h"
#include "window_kit/widgets/slab.h"

// A button's name is that of its field without the underscore, such as "retryButton".
namespace boltyard {

/// A button of any look that shrinks and clicks when pressed. Build the look on `Body`.
class PressButton : public Button {
public:
    PressButton(const Place& place, std::string name);

    Widget& Body;
    ButtonCustomizer& Feedback;
};

/// A slab that sinks when pressed. Build its content on `Face`.
class SlabButton : public PressButton {
public:
    SlabButton(const Place& place, std::string name, Color tint, std::optional<float> radius = {});

    Slab& Plate;
    Widget& Face;
};

/// A text, with a picture before it if one is given. 160 is a good height.
class TextButton : public SlabButton {
public:
    TextButton(const Place& place, std::string name, std::string text, Color tint = theme::kGreen,
               Sprite icon = "");

    Image& Icon;
    Label& Text;

private:
    Widget& AddContentRow();
};

class IconButton : public SlabButton {
public:
    IconButton(const Place& place, std::string name, Sprite icon, Color tint = theme::kBlue,
               std::optional<float> radius = {});

    Image& Icon;
};

/// The red disc with the cross, named "closeButton".
class CloseButton : public IconButton {
public:
    /// Centred on (x, y) from `anchor` of the parent.
    CloseButton(float x, float y, Vec2 anchor = Anchor::Center);
};

}  // namespace boltyard
