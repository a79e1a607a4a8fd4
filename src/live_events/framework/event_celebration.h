#pragma once

#include "window_kit/kit.h"

namespace boltyard {

/// Fills the screen when an event has given something: a title, a large picture in a sunburst under confetti,
/// a cream sheet for a line or two, and room for one button below.
class EventCelebration : public Widget {
public:
    EventCelebration(std::string title, Sprite picture, Color tint);

    static Place ButtonPlace() { return At(0, -690, 560, 176); }

    Image& Picture;
    /// 880 x 290.
    Card& Sheet;
};

}  // namespace boltyard
