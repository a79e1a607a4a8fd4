#pragma once

#include "foundation/resources/resource_type.h"
#include "puzzle/boosters/booster_view.h"
#include "puzzle/vehicles/vehicle_manager.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// What both boosters share: a lock, a count, a free first use, and a mode in which a vehicle is picked.
class BoosterWidget : public Controller {
public:
    struct Kind {
        BoosterType Resource;
        TapMode Mode;
        /// Saved once its tutorial has ended.
        const char* TutorialKey;
        const char* EmptyLogLine;
        BoosterView::Content Content;
    };

    BoosterWidget(Widget& root, Kind kind);

    /// The button has switched its mode on.
    Signal<> ModeEntered;
    /// The mode is off again, after a use or without one.
    Signal<> ModeLeft;

    int OpeningLevel() const { return _kind.Content.OpeningLevel; }
    bool IsUnlocked() const;
    /// Unlocked, and never used yet. That use is free, whatever the count.
    bool IsTutorialPending() const;
    bool IsModeOn() const;
    Widget& BoosterButton() const { return _view.BoosterButton; }
    /// A vehicle that it would do some good on; null when there is none.
    virtual Vehicle* SuggestVehicle() const = 0;

    /// Shows the lock, the free first use or the count, whichever applies.
    void SetBoosterForStart();
    void ExitBooster();
    void SendShopForBooster();
    /// False lets taps pass through the widget.
    void ToggleBoosterBlocker(bool isActive) { Root().TakesInput = isActive; }

    // For developers.
    void TriggerBoosterForTutorial() { _view.ShowFree(); }
    void ResetBooster();

protected:
    void OnEnabled() override;
    /// Takes one from the count, or ends the tutorial in place of that.
    void PayForUse();

private:
    void EnableMode();
    void TakeOne();
    int Count() const;

    const Kind _kind;
    BoosterView _view;
};

}  // namespace boltyard
