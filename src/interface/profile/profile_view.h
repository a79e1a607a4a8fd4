#pragma once

#include "engine/ui/controls/text_field.h"
#include "window_kit/kit.h"

namespace boltyard {

/// A picture or a frame to choose, with a mark while it is the chosen one.
class SelectionButton : public PressButton {
public:
    SelectionButton(float side, std::string name, Sprite choice);

    void SetMarked(bool isMarked);

    const Sprite Choice;
    /// Drawn under the choice, as the player's picture under a frame; empty unless set.
    Image& Behind;

private:
    Widget& _greenFrame;
    Widget& _tick;
};

/// A tab's button and the scrolling grid that it shows.
struct ProfileTab {
    ProfileTab(Widget& body, float x, std::string buttonName, std::string title, int columns);

    void SetOpen(bool isOpen);

    TextButton& TabButton;
    ScrollView& Area;
    Grid& Choices;
    const float ChoiceSide;
};

struct ProfileView {
    explicit ProfileView(Widget& root);

    Dialog& Frame;
    Portrait& Face;
    TextField& UsernameInputField;
    IconButton& EditUsernameButton;
    ProfileTab Icons;
    ProfileTab Frames;
};

}  // namespace boltyard
