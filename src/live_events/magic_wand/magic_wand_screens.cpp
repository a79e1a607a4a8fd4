/*
 * Fills in the wand's two screens: one explains the event and shows the progress, the other
 * announces that the wand is active. Each reports its own task as done when it is disabled.
 */
#include "live_events/magic_wand/magic_wand_screens.h"

#include "foundation/tasks/task_handler.h"
#include "live_events/magic_wand/magic_wand_event_controller.h"

namespace boltyard {

void MagicWandMainScreenController::OnEnabled() {
    OnTap(_view.ContinueButton, &MagicWandMainScreenController::Hide);
    OnTap(_view.Poster.Close, &MagicWandMainScreenController::Hide);

    const auto& data = EventData<MagicWandEventData>();
    _view.UpperDescriptionText.SetActive(!data.IsActive());
    // Held at 0, so progress beyond the needed amount does not ask for a negative number of
    // levels.
    _view.UpperDescriptionText.SetText(fmt::format("Beat {} levels to activate the Magic Wand!",
                                                   std::max(0, data.ActivationAmount - data.UserProgress)));
    // The 10 seconds are written into the texts, here and on the start screen, and not read from
    // the event data.
    _view.LowerDescriptionText.SetText(
        data.IsActive() ? "Magic Wand is active until you fail! \nIt will add 10 seconds to the level time."
                        : "When activated, it adds 10 seconds to the level time limit.");
    _view.ShowProgress(data.UserProgress, data.ActivationAmount);
}

void MagicWandMainScreenController::OnDisabled() { Tasks().ReportDone<OpenMagicWandEventMainScreenTask>(); }

// These texts do not depend on progress, so they are set once here and not at each opening.
MagicWandStartScreenController::MagicWandStartScreenController(Widget& root)
    : EventScreen(root, ScreenType::MagicWandStartScreen, EventType::MagicWand), _view(root) {
    _view.UpperDescriptionText.SetText("+10 seconds per level!");
    _view.LowerDescriptionText.SetText("Magic Wand is active until you <color=#FF0000>fail!</color>");
}

void MagicWandStartScreenController::OnEnabled() {
    OnTap(_view.ContinueButton, &MagicWandStartScreenController::Hide);
    // Marked on opening, not on the tap, so the screen is not queued again if the game stops while
    // it is up.
    EventController<MagicWandEventController>().MarkCollected();
}

void MagicWandStartScreenController::OnDisabled() { Tasks().ReportDone<OpenMagicWandEventStartTask>(); }

}  // namespace boltyard
