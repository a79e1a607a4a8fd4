#pragma once

#include "window_kit/kit.h"

namespace boltyard {

class StarButton : public PressButton {
public:
    explicit StarButton(const Place& place);
    void SetLit(bool isLit) { Body.Alpha = isLit ? 1 : 0.4f; }
};

struct RateUsView {
    explicit RateUsView(Widget& root);

    /// Lights the first `count` and dims the others.
    void LightStars(int count);

    Dialog& Frame;
    std::vector<StarButton*> StarButtons;
};

}  // namespace boltyard
