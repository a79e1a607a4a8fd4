/*
 * Builds the widgets over the puzzle that show a lost level and hold its header. The blocker and
 * the banner start hidden, for other code to show.
 */
#include "puzzle/scene/puzzle_overlay.h"

#include "window_kit/kit.h"

namespace boltyard {
namespace {

/// Just under the slots, which stay in sight: they show why the level is lost.
Widget& AddOutOfSlotBanner(Widget& parent) {
    Widget& banner = parent.Add<Widget>(At(0, -70, 800, 170), "OutOfSlotBanner");
    // Sorts above the tap blocker, so the banner is not covered when both show.
    banner.SortingOrder = PuzzleLayer::Header;
    banner.Hide();
    banner.Add<Slab>(Sized(800, 170), theme::kRed);
    banner.Add<Image>(At(-300, 8, 116), "icons/warning");
    banner.Add<Label>(At(62, 8, 580, 120), "Out of slots!", Outlined(88).OneLine());
    PopsIn(banner);
    return banner;
}

}  // namespace

// The members are references, so each child is created here, in the order in which the struct
// declares them.
PuzzleOverlay::PuzzleOverlay()
    : RaycastBlockerForFail(Add<Canvas>(PuzzleLayer::TapBlocker, "RaycastBlockerForFail")),
      LevelDisplayerAndSettingCanvas(Add<Canvas>(PuzzleLayer::Header, "LevelDisplayerAndSettingCanvas")),
      OutOfSlotBanner(AddOutOfSlotBanner(*this)) {
    RaycastBlockerForFail.BlocksTaps = true;
    RaycastBlockerForFail.Bleed = Edges::All;
    RaycastBlockerForFail.Hide();
}

}  // namespace boltyard
