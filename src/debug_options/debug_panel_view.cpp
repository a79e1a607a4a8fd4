/*
 * Lays out the widgets of the developers' panel and leaves their behaviour to DebugPanel. The
 * constructor makes the corner button and the dialog, both hidden, and the list inside the dialog.
 * The public Add methods then append to that list, and those that make a control return it for the
 * caller to wire and fill.
 */
#include "debug_options/debug_panel_view.h"

#include "debug_options/debug_option.h"

namespace boltyard {
namespace {

constexpr float kWidth = 860;
constexpr float kLineHeight = 132;
// Counted from the line's middle: a control 390 wide around 215 reaches from 20 to 410, within the
// line's half width of 430. The name's label ends at 0.
constexpr float kControlX = 215;
constexpr float kControlWidth = 390;

std::string CaptionOf(const DebugOption& option) {
    return option.Caption.empty() ? SpacedName(option.Name) : option.Caption;
}

}  // namespace

// Members are built in the order in which the header declares them, so Panel must stay ahead of
// List, which is added to its body.
DebugPanelView::DebugPanelView(Widget& root)
    : OpenButton(root.Add<IconButton>(At(84, 96, 104).From(Anchor::BottomLeft), "debugPanelButton",
                                      "icons/wrench", theme::kNavy, kRound)),
      Panel(root.Add<Dialog>(Vec2(980, 1640), "Developer", theme::kNavy)),
      List(Panel.Body.Add<ScrollView>(At(0, -40, 900, 1480), 14)) {
    OpenButton.Alpha = 0.75f;
    // Stays hidden until DebugPanel::OnUpdate finds the player's data loaded.
    OpenButton.Hide();
    Panel.Close.Name = "debugCloseButton";
    List.ClipsChildren = true;
    List.Content.Padding = 10;
    Panel.Hide();
}

void DebugPanelView::AddHeading(const std::string& category) {
    List.Content.Add<Label>(Sized(kWidth, 84), category, Outlined(48, theme::kGold).Left().OneLine());
}

Card& DebugPanelView::AddLine(const DebugOption& option) {
    Card& line = List.Content.Add<Card>(Sized(kWidth, kLineHeight), theme::kCream, 32);
    line.Add<Label>(At(-205, 0, 410, kLineHeight - 16), CaptionOf(option), Inked(38).Left());
    return line;
}

TextField& DebugPanelView::AddField(const DebugOption& option, bool isNumber) {
    Card& line = AddLine(option);
    line.Add<Card>(At(kControlX, 0, kControlWidth, 96), kWhite, 24);
    TextField& field =
        line.Add<TextField>(At(kControlX, 0, kControlWidth - 30, 90), option.Name, Inked(44).OneLine());
    // Nine digits reach 999,999,999, which fits an int; ten could overflow it.
    field.MaxLength = isNumber ? 9 : 40;
    return field;
}

TextButton& DebugPanelView::AddSwitch(const DebugOption& option) {
    // Centred 95 further right at a width of 200, the switch ends at 410, level with the fields.
    // "Off" stands only until the first refresh.
    return AddLine(option).Add<TextButton>(At(kControlX + 95, 0, 200, 108), option.Name, "Off", theme::kGrey);
}

Label& DebugPanelView::AddReading(const DebugOption& option) {
    return AddLine(option).Add<Label>(At(kControlX, 0, kControlWidth, 110), "",
                                      Inked(34).Colored(theme::kBlue));
}

TextButton& DebugPanelView::AddButton(const DebugOption& option) {
    return List.Content.Add<TextButton>(Sized(kWidth, kLineHeight), option.Name, CaptionOf(option),
                                        theme::kBlue);
}

void DebugPanelView::ShowSwitch(TextButton& button, bool isOn) {
    button.Plate.Tint = isOn ? theme::kGreen : theme::kGrey;
    button.Text.SetText(isOn ? "On" : "Off");
}

}  // namespace boltyard
