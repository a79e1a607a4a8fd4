/*
 * Declares the wand's two screens, which wire their buttons when enabled and report their tasks
 * when disabled.
 */
#pragma once

#include "live_events/framework/event_screen.h"
#include "live_events/magic_wand/magic_wand_views.h"

namespace boltyard {

// Serves both before and after activation, choosing its texts by the event's status each time it
// opens.
class MagicWandMainScreenController : public EventScreen {
public:
    explicit MagicWandMainScreenController(Widget& root)
        : EventScreen(root, ScreenType::MagicWandMainScreen, EventType::MagicWand), _view(root) {}

private:
    void OnEnabled() override;
    void OnDisabled() override;

    MagicWandMainView _view;
};

/// Opens when the wand is first earned.
class MagicWandStartScreenController : public EventScreen {
public:
    explicit MagicWandStartScreenController(Widget& root);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    MagicWandStartView _view;
};

}  // namespace boltyard
