#pragma once

namespace boltyard {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

/// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1.
double Eased(Ease ease, double t);

}  // namespace boltyard
