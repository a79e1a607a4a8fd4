#pragma once

#include "engine/core/time.h"

namespace boltyard {

/// Turns real time, counted from any origin, into fixed steps.
class FramePacer {
public:
    /// A machine that falls further behind than this lets the game slow down instead.
    static constexpr int kMaxStepsPerFrame = 8;

    /// The next call of `TakeDueSteps` gives one step, however long the pause has been.
    void Restart() { _nextStep.reset(); }
    int TakeDueSteps(Seconds now);
    /// How long there is nothing to do when the game draws at this rate.
    Seconds IdleTime(Seconds now, int framesPerSecond) const;

private:
    std::optional<Seconds> _nextStep;
};

}  // namespace boltyard
