/*
 * Lays out the profile dialog and its two tabs, leaving the behaviour to the controllers. Both
 * tabs put their scroll areas on the same sheet, so SetOpen has to leave just one of them active.
 * The name field lies exactly over a plate that AddFrame paints.
 */
#include "interface/profile/profile_view.h"

namespace boltyard {
namespace {

constexpr float kGap = 16;
const Place kSheet = At(0, -290, 880, 740);

Dialog& AddFrame(Widget& root) {
    Dialog& dialog = root.Add<Dialog>(Vec2(960, 1420), "Profile");
    // Low enough that the toast of a refused character, which rises to 400 above the middle, leaves the name
    // in sight.
    dialog.Panel.SetPosition(dialog.Panel.Position() - Vec3(0, 170, 0));
    dialog.Body.Add<Card>(At(0, 440, 880, 330));
    dialog.Body.Add<Label>(At(80, 530, 400, 60), "Your name", Inked(44).Left());
    // The inner radius is the outer one less the inset, 34 - 5 = 29, which keeps the border evenly
    // thick round the corners. The place must match that of UsernameInputField.
    dialog.Body.Add<Box>(At(80, 420, 420, 120), theme::kInk, 34).Add<Box>(Fill(5), kWhite, 29);
    dialog.Body.Add<Card>(kSheet);
    return dialog;
}

}  // namespace

SelectionButton::SelectionButton(float side, std::string name, Sprite choice)
    : PressButton(At(0, 0, side), std::move(name)),
      Choice(std::move(choice)),
      Behind(Body.Add<Image>(Fill(8), "")),
      _greenFrame(Body.Add<Box>(Fill(-4), theme::kGreen, side * 0.26f)),
      _tick(Body.Add<Image>(At(side * 0.35f, side * -0.35f, 80), "icons/check")) {
    Body.Add<Box>(Fill(side * 0.1f), theme::kSand, side * 0.17f);
    // The reference members had to be added in the initializer list, before the sand plate. Moving
    // this one to the end, then adding the choice and moving the tick, gives the order from below:
    // green frame, sand, picture behind, choice, tick.
    Behind.SetAsLastSibling();
    Body.Add<Image>(Fill(8), Choice);
    _tick.SetAsLastSibling();
}

void SelectionButton::SetMarked(bool isMarked) {
    _greenFrame.SetActive(isMarked);
    _tick.SetActive(isMarked);
}

// The side leaves a margin round the columns: four give (880 - 32) / 4 - 16 = 196, and four
// buttons with three gaps take 832 of the 880. Three columns give about 266.7 and the same total.
ProfileTab::ProfileTab(Widget& body, float x, std::string buttonName, std::string title, int columns)
    : TabButton(body.Add<TextButton>(At(x, 176, 428, 136), std::move(buttonName), std::move(title))),
      Area(body.Add<ScrollView>(kSheet)),
      Choices(Area.Content.Add<Grid>(Sized(kSheet.Size.x, 0), columns, kGap)),
      ChoiceSide((kSheet.Size.x - 2 * kGap) / columns - kGap) {
    Area.Content.Padding = 50;
    Choices.FitsContent = true;
}

// Changes this tab alone; the caller has to close the other.
void ProfileTab::SetOpen(bool isOpen) {
    TabButton.Plate.Tint = isOpen ? theme::kGold : theme::kNavy;
    Area.SetActive(isOpen);
}

// Frame is declared first and so is built first, which the other members need, as they are added
// to its body.
ProfileView::ProfileView(Widget& root)
    : Frame(AddFrame(root)),
      Face(Frame.Body.Add<Portrait>(At(-285, 443, 270))),
      UsernameInputField(Frame.Body.Add<TextField>(At(80, 420, 420, 120), "usernameInputField", Inked(54))),
      EditUsernameButton(
          Frame.Body.Add<IconButton>(At(364, 420, 116), "editUsernameButton", "icons/pencil", theme::kGreen)),
      Icons(Frame.Body, -226, "iconsTabButton", "Picture", 4),
      Frames(Frame.Body, 226, "framesTabButton", "Frame", 3) {}

}  // namespace boltyard
