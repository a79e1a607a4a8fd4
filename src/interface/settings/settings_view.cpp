/*
 * Lays out the settings panel and the terms dialog at fixed positions. `SettingsView` creates its
 * widgets in its initializer list and keeps references to them, so the controller can attach
 * actions later. The debug texts are created hidden at the bottom, and showing them also lengthens
 * the panel. The terms dialog is a column of headed paragraphs whose heights are reckoned from
 * line counts given by hand.
 */
#include "interface/settings/settings_view.h"

namespace boltyard {
namespace {

Dialog& AddFrame(Widget& root) {
    Dialog& dialog = root.Add<Dialog>(Vec2(920, 1100), "Settings");
    dialog.Body.Add<Card>(At(0, 235, 830, 410));
    return dialog;
}

Button& AddLink(Widget& body, const Place& place, std::string name, std::string text, Sprite icon) {
    return body.Add<TextButton>(place, std::move(name), std::move(text), theme::kPurple, std::move(icon));
}

// The panel's length below its body while the debug texts show.
constexpr float kDebugTextsLength = 170;

// `y` counts from the body's bottom edge. The calls with 22 and -62 put the centres 84 apart, so
// two texts 76 high keep a gap of 8, and the lower one ends 100 below the edge, within
// `kDebugTextsLength`.
Label& AddDebugText(Widget& body, float y) {
    Label& text =
        body.Add<Label>(At(0, y, 830, 76).From(Anchor::Bottom), "", TextStyle{.Size = 34, .HasTags = false});
    text.Hide();
    return text;
}

// `lines` must match how the text wraps at a width of 800, because nothing here measures it. Three
// lines give a height of 3 * 45 + 8 = 143. Change the count along with the wording.
void AddParagraph(Widget& sheet, int lines, std::string heading, std::string text) {
    sheet.Add<Label>(Sized(800, 64), std::move(heading), Inked(48).Colored(theme::kPurple).Left());
    sheet.Add<Label>(Sized(800, lines * 45 + 8), std::move(text), Inked(36).Left());
    sheet.Add<Widget>(Sized(0, 26));
}

}  // namespace

// The card spans 30 to 440 above the body's middle. The caption takes 65 to 135 and the button 160
// to 390, so both fit inside it.
SwitchButton& AddSwitch(Widget& body, float x, std::string name, Sprite icon, std::string caption) {
    body.Add<Label>(At(x, 100, 340, 70), std::move(caption), Inked(54));
    auto& button = body.Add<SwitchButton>(At(x, 275, 230), std::move(name), std::move(icon));
    // Switches make their sound when they flip.
    button.Feedback.SoundType = SoundType::EmptySound;
    return button;
}

// Members are initialized in the order of their declaration, not of this list. `Frame` must stay
// declared before all that is added to it, and `VersionArea` before `VersionText`.
SettingsView::SettingsView(Widget& root)
    : Frame(AddFrame(root)),
      Sound(AddSwitch(Frame.Body, -190, "soundButton", "icons/sound", "Sound")),
      Haptics(AddSwitch(Frame.Body, 190, "hapticButton", "icons/haptics", "Vibration")),
      PrivacyPolicy(
          AddLink(Frame.Body, At(-212, -90, 406, 146), "privacyPolicyButton", "Privacy", "icons/shield")),
      TermsOfUse(AddLink(Frame.Body, At(212, -90, 406, 146), "termsOfUseButton", "Terms", "icons/document")),
      TermsAndPrivacy(AddLink(Frame.Body, At(0, -262, 830, 146), "termsAndPrivacyButton", "About Your Data",
                              "icons/info")),
      TitleArea(Frame.Title.Add<Button>(Fill(40, 0), "settingsObj")),
      VersionArea(Frame.Body.Add<Button>(At(0, -436, 830, 100), "versionText")),
      VersionText(VersionArea.Add<Label>(Fill(), "", TextStyle{34}.OneLine())),
      RemoteText(AddDebugText(Frame.Body, 22)),
      AbText(AddDebugText(Frame.Body, -62)) {}

void SettingsView::ShowDebugTexts(std::string remote, std::string ab) {
    RemoteText.SetText(std::move(remote));
    AbText.SetText(std::move(ab));
    RemoteText.Show();
    AbText.Show();
    Frame.Lengthen(kDebugTextsLength);
}

void SettingsView::HideDebugTexts() {
    RemoteText.Hide();
    AbText.Hide();
    // Gives up the extra length. The controller calls this at every disabling, even when the texts
    // were never shown.
    Frame.Lengthen(0);
}

Dialog& AddTermsAndPrivacyDialog(Widget& root) {
    Dialog& dialog = root.Add<Dialog>(Vec2(960, 1320), "Terms & Privacy");
    // The four paragraphs take 256 for headings, 707 for text and 104 for spacers. That is 1067 of
    // the card's 1170, before any spacing of the column's own.
    Column& sheet = dialog.Body.Add<Card>(At(0, -26, 880, 1170)).Add<Column>(Fill().Moved(0, -12));
    AddParagraph(sheet, 3, "Terms",
                 "Boltyard is free to play and comes as it is. The shop takes no payment, and coins and "
                 "boosters have no value outside the game.");
    AddParagraph(sheet, 5, "What the game stores",
                 "On this device: your progress, coins, boosters, settings, profile and a random player id. "
                 "It also keeps a log, crash reports and a record of the levels you play and the ads you "
                 "see. It sends none of these anywhere.");
    AddParagraph(sheet, 5, "Going online",
                 "If your copy is set up to fetch game settings or to look up your country, those servers "
                 "see your internet address. Their answers, with that address and your rough location, are "
                 "kept on this device.");
    AddParagraph(sheet, 2, "Removing your data", "Delete the game's data folder, and all of this is gone.");
    return dialog;
}

}  // namespace boltyard
