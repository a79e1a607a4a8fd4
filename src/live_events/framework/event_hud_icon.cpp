/*
 * Shows a live event on the HUD and opens its screen. `Initialize` hides the icon of a disabled
 * event; otherwise it connects the tap and picks a look from the event's status. The status is
 * read from the shared event data each time, so `CheckHudIconStatus` has to run again before a
 * later change becomes visible.
 */
#include "live_events/framework/event_hud_icon.h"

#include "live_events/framework/events_manager.h"
#include "window_kit/behaviours/toasts.h"

namespace boltyard {

EventHudIcon::EventHudIcon(Widget& root, EventType eventType, Sprite picture, Color tint,
                           EventType secondEventType)
    : HudIconBase(root, std::move(picture), tint), _eventType(eventType), _secondEventType(secondEventType) {}

void EventHudIcon::Initialize(IGameInitializer& gameInitializer) {
    HudIconBase::Initialize(gameInitializer);
    _eventsManager = gameInitializer.Resolve<EventsManager>();
    CheckEventEnabledStatus();
    // A disabled event gets neither a listener nor a status look.
    if (!Data().IsEnabled) return;
    AddButtonListener();
    CheckHudIconStatus();
}

void EventHudIcon::CheckEventEnabledStatus() { Root().SetActive(Data().IsEnabled); }

void EventHudIcon::CheckHudIconStatus() {
    switch (Data().EventStatus) {
        case EventStatus::Locked: ActivateLockedMode(Data().UnlockLevel); return HideWarningIcon();
        case EventStatus::NotEntered: ActivateNotEnteredMode(); return ShowWarningIcon();
        case EventStatus::Active: ActivateActiveMode(); return HideWarningIcon();
        // Any other status leaves the icon and its warning as they are.
        default: return;
    }
}

void EventHudIcon::ActivateLockedMode(int unlockLevel) {
    ActivateGrayScale();
    SetUnlockLevelText(unlockLevel);
}

void EventHudIcon::ActivateNotEnteredMode() {
    ActivateColorScale();
    SetStartText();
}

void EventHudIcon::AddButtonListener() {
    OnTap(_view.HudIconButton, [this] {
        // The status is read at the tap, not when the listener is added, so an event unlocked
        // since then opens without the toast. A locked one shows the toast even if its screen
        // opens too.
        if (Data().EventStatus == EventStatus::Locked) {
            ShowToast("Not unlocked yet!");
            if (!OpensWhileLocked()) return;
        }
        OpenScreen();
    });
}

void EventHudIcon::SetUnlockLevelText(int unlockLevel) {
    _view.Text.SetText("Unlock Level  " + std::to_string(unlockLevel));
}

EventDataBase& EventHudIcon::Data() const { return *Events().GetEventData(_eventType); }

}  // namespace boltyard
