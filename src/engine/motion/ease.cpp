/*
 * Computes easing curves. The "in" curves are plain formulas, and most others are mirrored from
 * them by calling `Eased` again.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace boltyard {
namespace {

constexpr double kHalfTurn = std::numbers::pi;

// Four pieces of one parabola. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 / 2.75; the
// second dips to 0.75 and is back at 1 at t = 2 / 2.75.
double Bounce(double t) {
    const auto arc = [t](double middle, double floor) {
        return 7.5625 * std::pow(t - middle / 2.75, 2) + floor;
    };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

}  // namespace

double Eased(Ease ease, double t) {
    // Makes the ends exact: the elastic formula alone would give about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const auto out = [t](Ease in) { return 1 - Eased(in, 1 - t); };
    // For `InOutQuad` at 0.75 this is 1 - 0.25 / 2 = 0.875.
    const auto inOut = [t](Ease in) { return t < 0.5 ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2; };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfTurn / 2);
        case Ease::OutSine: return out(Ease::InSine);
        case Ease::InOutSine: return inOut(Ease::InSine);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return out(Ease::InQuad);
        case Ease::InOutQuad: return inOut(Ease::InQuad);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return out(Ease::InCubic);
        case Ease::InOutCubic: return inOut(Ease::InCubic);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return out(Ease::InQuart);
        // Negative until t is about 0.63, so the value first moves backwards.
        case Ease::InBack: return t * t * (2.70158 * t - 1.70158);
        case Ease::OutBack: return out(Ease::InBack);
        case Ease::InOutBack: return inOut(Ease::InBack);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75) * 2 * kHalfTurn / 3) + 1;
    }
    return t;
}

}  // namespace boltyard
