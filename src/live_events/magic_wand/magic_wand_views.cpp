/*
 * Builds the widgets of the wand's two screens and leaves most of the texts empty for the
 * controllers. The main view stacks its lines and the progress bar in one column on a poster,
 * while the start view places its labels on a celebration's sheet.
 */
#include "live_events/magic_wand/magic_wand_views.h"

#include <fmt/core.h>

#include "engine/ui/layouts.h"

namespace boltyard {
namespace {

// Each call adds another column, so the view calls this once and reaches the same column again
// through the first label's parent.
Column& AddLines(EventPoster& poster) { return poster.Sheet.Add<Column>(Fill(), 24); }

}  // namespace

MagicWandMainView::MagicWandMainView(Widget& root)
    : Poster(root.Add<EventPoster>("Magic Wand", "events/wand_banner", theme::kPink.Darker(0.12f), 490)),
      UpperDescriptionText(AddLines(Poster).Add<Label>(Sized(760, 140), "", Inked(56))),
      ProgressSlider(UpperDescriptionText.Parent()->Add<ProgressBar>(Sized(680, 88), theme::kPurple)),
      LowerDescriptionText(UpperDescriptionText.Parent()->Add<Label>(Sized(780, 160), "", Inked(42))),
      ContinueButton(Poster.Body.Add<TextButton>(EventPoster::ButtonPlace(), "continueButton", "Continue")) {
    Pulses(ProgressSlider.Add<Image>(At(-16, 10, 150).From(Anchor::Right), "events/wand_icon"));
}

void MagicWandMainView::ShowProgress(int wonLevels, int neededLevels) {
    // The cast keeps the fraction: 2 of 5 levels give 0.4, where whole numbers would give 0.
    ProgressSlider.Value = static_cast<float>(wonLevels) / neededLevels;
    ProgressSlider.Text.SetText(fmt::format("{}/{}", wonLevels, neededLevels));
}

MagicWandStartView::MagicWandStartView(Widget& root)
    : Celebration(root.Add<EventCelebration>("Magic Wand!", "events/wand_icon", theme::kPink)),
      UpperDescriptionText(
          Celebration.Sheet.Add<Label>(At(0, 72, 800, 90), "", Inked(64).Colored(theme::kPurple))),
      LowerDescriptionText(Celebration.Sheet.Add<Label>(At(0, -44, 830, 100), "", Inked(48).OneLine())),
      ContinueButton(root.Add<TextButton>(EventCelebration::ButtonPlace(), "continueButton", "Continue")) {}

}  // namespace boltyard
