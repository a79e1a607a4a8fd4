/*
 * Exposes the widgets that the screen controllers fill and listen to. The frame is declared first
 * in each view, because members after it are built inside it.
 */
#pragma once

#include "live_events/framework/event_celebration.h"
#include "live_events/framework/event_poster.h"

namespace boltyard {

struct X2EventStartView {
    explicit X2EventStartView(Widget& root);

    EventPoster& Poster;
    Label& DescriptionText;
    Label& EarnAmountText;
    TextButton& WatchAdButton;
};

struct X2EventSuccessView {
    explicit X2EventSuccessView(Widget& root);

    EventCelebration& Celebration;
    Label& EarnAmountText;
    TextButton& CloseButton;
};

}  // namespace boltyard
