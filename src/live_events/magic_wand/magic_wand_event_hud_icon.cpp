/*
 * Shows the wand's progress on its icon, as a text and as a ring that fills. The constructor adds
 * the ring empty, and CheckHudIconStatus sets both from the shared event data; a locked event is
 * left to the base class.
 */
#include "live_events/magic_wand/magic_wand_event_hud_icon.h"

#include "foundation/records/events/magic_wand_event_data.h"
#include "live_events/framework/events_manager.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

// The ring begins and ends behind the plate, so only this part of a turn shows progress.
constexpr float kEmptyFill = 0.1f;
constexpr float kFillRange = 0.82f;

}  // namespace

MagicWandEventHudIcon::MagicWandEventHudIcon(Widget& root)
    : EventHudIcon(root, EventType::MagicWand, "events/wand_icon", theme::kPink),
      _fillingCircle(_view.Circle.Add<Image>(At(0, 0, 176), "events/progress_ring", theme::kGold)) {
    // Puts the ring before the circle's other children, so that it is drawn beneath them.
    _fillingCircle.SetAsFirstSibling();
    _fillingCircle.SetRotation(Euler(0, 0, 180));
    _fillingCircle.RadialFill = 0;
}

void MagicWandEventHudIcon::CheckHudIconStatus() {
    const MagicWandEventData& data = Events().MagicWandEventData;
    if (data.EventStatus == EventStatus::Locked) return EventHudIcon::CheckHudIconStatus();
    ActivateColorScale();
    HideWarningIcon();
    _view.Text.SetText(data.IsActive() ? "Active"
                                       : fmt::format("{}/{}", data.UserProgress, data.ActivationAmount));
    // With 2 of 5 levels won the ring stands at 2 * 0.82 / 5 + 0.1 = 0.428, and with all 5 at
    // 0.92. The float factor comes before the division, which would otherwise drop the fraction.
    _fillingCircle.RadialFill =
        std::min(1.f, data.UserProgress * kFillRange / data.ActivationAmount + kEmptyFill);
}

void MagicWandEventHudIcon::OpenScreen() { ShowScreen(ScreenType::MagicWandMainScreen); }

}  // namespace boltyard
