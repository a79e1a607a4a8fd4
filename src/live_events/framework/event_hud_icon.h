#pragma once

#include "foundation/records/events/event_data_base.h"
#include "window_kit/hud/hud_icon.h"

namespace boltyard {

class EventsManager;

/// Base of the live events' icons in the main scene. It hides the icon of a disabled event, answers a tap on
/// a locked one, and has a look for a locked, a waiting and a running event.
class EventHudIcon : public HudIconBase {
public:
    EventHudIcon(Widget& root, EventType eventType, Sprite picture, Color tint,
                 EventType secondEventType = EventType::LevelRace);

    /// Runs after the events were set up. Overrides call this first.
    void Initialize(IGameInitializer& gameInitializer) override;

    EventType GetEventType() const { return _eventType; }
    EventType GetSecondEventType() const { return _secondEventType; }

    virtual void CheckEventEnabledStatus();
    /// Takes the look of the event's status; one that has no look changes nothing.
    virtual void CheckHudIconStatus();

    void SetCountdownText(const std::string& text) { _view.Text.SetText(text); }
    void ShowWarningIcon() { _view.WarningIcon.Show(); }
    void HideWarningIcon() { _view.WarningIcon.Hide(); }

    void ActivateLockedMode(int unlockLevel);
    virtual void ActivateNotEnteredMode();
    /// Leaves the text to the countdown, or to the icon.
    void ActivateActiveMode() { ActivateColorScale(); }

protected:
    void AddButtonListener() override;
    /// Answers a tap while the event is not locked, or after the toast when `OpensWhileLocked`.
    virtual void OpenScreen() {}
    /// Whether the event has more than the locked part, which a tap must still reach.
    virtual bool OpensWhileLocked() const { return false; }

    void ActivateGrayScale() { _view.SetGrey(true); }
    void ActivateColorScale() { _view.SetGrey(false); }
    void SetUnlockLevelText(int unlockLevel);
    void SetStartText() { _view.Text.SetText("START"); }

    EventsManager* _eventsManager = nullptr;

private:
    EventDataBase& Data() const;

    EventType _eventType;
    EventType _secondEventType;
};

}  // namespace boltyard
