/*
 * Turns elapsed time into a number of fixed steps and tells how long the caller may idle before
 * the next frame.
 */
#include "platform/window/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace boltyard {

int FramePacer::TakeDueSteps(Seconds now) {
    if (!_nextStep) _nextStep = now;
    // Counts the step at _nextStep itself: 2.5 steps past it gives 2 + 1 = 3, and half a step
    // before it gives 0.
    const int due = static_cast<int>(std::floor((now - *_nextStep) / kFrameStep)) + 1;
    if (due > kMaxStepsPerFrame) {
        // Drops the backlog, which would otherwise be carried into later frames.
        _nextStep = now + kFrameStep;
        return kMaxStepsPerFrame;
    }
    *_nextStep += due * kFrameStep;
    return due;
}

Seconds FramePacer::IdleTime(Seconds now, int framesPerSecond) const {
    const Seconds frame(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0);
    // At 30 frames per second and a step of 1/60 s, the wait ends 1/60 s past the next step, when
    // two steps are due.
    const Seconds beyondOneStep = std::max(frame - kFrameStep, Seconds(0));
    return std::max(_nextStep.value_or(now) + beyondOneStep - now, Seconds(0));
}

}  // namespace boltyard
