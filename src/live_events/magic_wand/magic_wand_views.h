#pragma once

#include "live_events/framework/event_celebration.h"
#include "live_events/framework/event_poster.h"

namespace boltyard {

/// Tells how far the wand is, and what it does.
class MagicWandMainView {
public:
    explicit MagicWandMainView(Widget& root);

    void ShowProgress(int wonLevels, int neededLevels);

    EventPoster& Poster;
    Label& UpperDescriptionText;
    ProgressBar& ProgressSlider;
    Label& LowerDescriptionText;
    TextButton& ContinueButton;
};

/// Celebrates the earned wand.
struct MagicWandStartView {
    explicit MagicWandStartView(Widget& root);

    EventCelebration& Celebration;
    Label& UpperDescriptionText;
    Label& LowerDescriptionText;
    TextButton& ContinueButton;
};

}  // namespace boltyard
