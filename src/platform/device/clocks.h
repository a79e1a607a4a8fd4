#pragma once

#include "engine/machine/machine.h"

namespace boltyard {

class SystemClock : public IClock {
public:
    DateTime Now() const override {
        return std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now());
    }
};

/// A calendar that advances with the frames, whatever time they really take.
class DrivenClock : public IClock {
public:
    explicit DrivenClock(DateTime start) : _start(start) {}

    DateTime Now() const override {
        return _start + std::chrono::round<DateTime::duration>(_frames * kFrameStep);
    }
    void AdvanceFrame() { ++_frames; }
    void Move(Seconds span) { _start += std::chrono::round<DateTime::duration>(span); }

private:
    DateTime _start;
    /// Counted, because a frame is no whole number of calendar steps.
    std::int64_t _frames = 0;
};

}  // namespace boltyard
