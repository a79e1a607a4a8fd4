/*
 * Lays out the offer and the confirmation on the shared poster and celebration frames. Both use
 * AddMinutes for the amount, which stays empty until a screen controller sets it.
 */
#include "live_events/x2/x2_event_views.h"

#include "engine/ui/layouts.h"

namespace boltyard {
namespace {

/// A clock, the amount and its unit; returns the amount's label.
Label& AddMinutes(Widget& sheet, float y) {
    Row& row = sheet.Add<Row>(At(0, y, 760, 130), 20);
    row.Add<Image>(Sized(124, 124), "icons/clock");
    // Hugs its text, so that the unit follows the number closely whether it has one digit or
    // three.
    Label& amount = row.Add<Label>(Sized(300, 120), "", Outlined(92, theme::kGold).OneLine()).HugText();
    row.Add<Label>(Sized(260, 80), "minutes", Inked(52).OneLine()).HugText();
    return amount;
}

}  // namespace

// The poster comes first, because the other members are placed on its sheet and body.
X2EventStartView::X2EventStartView(Widget& root)
    : Poster(root.Add<EventPoster>("Double Rewards", "events/x2_banner", theme::kTeal.Darker(0.1f), 430)),
      DescriptionText(Poster.AddText(100, 140, Inked(50))),
      EarnAmountText(AddMinutes(Poster.Sheet, -35)),
      WatchAdButton(Poster.Body.Add<TextButton>(EventPoster::ButtonPlace(), "watchAdButton", "Start")) {
    Poster.AddText(364, 60, Inked(38), "Start it again to add more time.");
}

// The amount goes on the celebration's sheet, but the button is added to the root itself.
X2EventSuccessView::X2EventSuccessView(Widget& root)
    : Celebration(root.Add<EventCelebration>("Double Rewards!", "events/x2_icon", theme::kTeal)),
      EarnAmountText(AddMinutes(Celebration.Sheet, 52)),
      CloseButton(root.Add<TextButton>(EventCelebration::ButtonPlace(), "closeButton", "Continue")) {
    Celebration.Sheet.Add<Label>(At(0, -72, 820, 90), "The clock is running. Go and win!", Inked(46));
}

}  // namespace boltyard
