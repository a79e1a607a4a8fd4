/*
 * Declares the two screens of the X2 event, the offer and its confirmation. Each owns its view,
 * built under the same root as the screen, and connects the buttons and fills the texts in
 * OnEnabled.
 */
#pragma once

#include "live_events/framework/event_screen.h"
#include "live_events/x2/x2_event_views.h"

namespace boltyard {

class X2EventStartScreenController : public EventScreen {
public:
    explicit X2EventStartScreenController(Widget& root)
        : EventScreen(root, ScreenType::x2EventStartScreen, EventType::X2Event), _view(root) {}

    void StartNewEvent();

private:
    void OnEnabled() override;

    X2EventStartView _view;
};

class X2EventSuccessScreenController : public EventScreen {
public:
    explicit X2EventSuccessScreenController(Widget& root)
        : EventScreen(root, ScreenType::x2EventSuccessScreen, EventType::X2Event), _view(root) {}

private:
    void OnEnabled() override;

    X2EventSuccessView _view;
};

}  // namespace boltyard
