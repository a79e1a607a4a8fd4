/*
 * Runs coroutines by polling. `Suspend` stores what a routine waits for and lists it with the
 * scheduler; `ResumeRoutines` tests the waits, resumes those that are over and drops finished
 * routines. A routine also ends when it is stopped, when the one it awaits was stopped, or when
 * its owner dies or is hidden.
 */
#include "engine/motion/routine.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace boltyard {
namespace detail {
namespace {

using Phase = RoutineState::Phase;

struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> Routines;
};

bool IsOrphaned(const RoutineState& routine) {
    if (routine.IsStopRequested || (routine.Awaited && routine.Awaited->Now == Phase::Stopped)) return true;
    if (!routine.Owner) return false;
    const auto timesHidden = routine.Owner->TimesHidden;
    // Without a recorded count the owner's count is compared with itself, so hiding the owner does
    // not end the routine.
    return !routine.Owner->IsAlive || routine.OwnerTimesHidden.value_or(timesHidden) != timesHidden;
}

/// Resumes the routine if its wait is over, and tells whether it did.
bool TryResume(std::shared_ptr<RoutineState> routine) {
    // The caller's pointer is taken by value, because the running coroutine may add routines and
    // so move the list.
    if (routine->Now != Phase::Waiting) return false;
    bool isReady = false;
    const auto test = [&] { isReady = routine->Awaited ? routine->Awaited->IsOver() : routine->IsReady(); };
    if (IsOrphaned(*routine) || !Guarded(test)) routine->Stop();
    // The test itself may have stopped this routine, so its phase is checked again.
    if (!isReady || routine->IsOver()) return false;

    routine->Now = Phase::Running;
    // Cleared before resuming, as the coroutine may store its next wait during `resume`.
    routine->IsReady = nullptr;
    routine->Awaited = nullptr;
    routine->Frame.resume();
    return true;
}

Wait WaitOnClock(Seconds (*clock)(), Seconds duration) {
    // The margin keeps a wait of whole frames from taking one more through rounding.
    return Wait([clock, end = clock() + duration - 1us] { return clock() >= end; });
}

}  // namespace

RoutineState::~RoutineState() {
    // Reports an error that nobody collected; `RethrowError` empties the field so that one is not
    // reported twice.
    if (Error) ReportFault(Error);
}

void RoutineState::Stop() {
    IsStopRequested = true;
    // A running frame must not be destroyed from within. The request stays set and takes effect at
    // its next wait.
    if (Now != Phase::Waiting) return;
    // Set before the frame is destroyed, so a destructor in it that calls `Stop` again returns
    // early.
    Now = Phase::Stopped;
    IsReady = nullptr;
    Awaited = nullptr;
    Frame.destroy();
}

void RoutineState::RethrowError() {
    if (Error) std::rethrow_exception(std::exchange(Error, nullptr));
}

void Suspend(const std::shared_ptr<RoutineState>& routine, std::function<bool()> isReady,
             std::shared_ptr<RoutineState> awaited) {
    routine->Now = Phase::Waiting;
    routine->IsReady = std::move(isReady);
    routine->Awaited = std::move(awaited);
    if (!std::exchange(routine->IsListed, true)) Global<Scheduler>().Routines.push_back(routine);
}

void ResumeRoutines() {
    auto& routines = Global<Scheduler>().Routines;
    // The count is taken beforehand, so routines added during this pass are not tested in it.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) TryResume(routines[i]);

    // A routine that waits for another goes on in the frame in which that one ends.
    for (bool anyResumed = true; std::exchange(anyResumed, false);) {
        // Repeats until nothing moves. If A waits for B, B for C, and A is listed before B, then B
        // ends in one pass and A goes on in the next.
        for (std::size_t i = 0; i < routines.size(); ++i) {
            if (routines[i]->Awaited) anyResumed |= TryResume(routines[i]);
        }
    }

    // Released only after the list is in order: reporting a fault may start routines.
    std::vector<std::shared_ptr<RoutineState>> over;
    std::erase_if(routines, [&](const auto& routine) {
        if (routine->IsOver()) over.push_back(routine);
        return routine->IsOver();
    });
}

void EndOrphanedRoutines() {
    auto& routines = Global<Scheduler>().Routines;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (IsOrphaned(*routines[i])) routines[i]->Stop();
    }
}

void EndAllRoutines() {
    // Takes the list out first, so destructors that start routines don't change it during the
    // loop.
    for (const auto& routine : std::exchange(Global<Scheduler>().Routines, {})) routine->Stop();
}

}  // namespace detail

// Follows scaled time, so at a time scale of 0 it does not end; `UnscaledDelay` does.
Wait Delay(Seconds duration) { return detail::WaitOnClock(Time::Now, duration); }
Wait UnscaledDelay(Seconds duration) { return detail::WaitOnClock(Time::UnscaledNow, duration); }

Wait NextFrame() {
    return Wait([frame = Time::FrameCount()] { return Time::FrameCount() > frame; });
}

// Returns 0 or 1 for the condition that held. `first` wins a tie, and neither needs a frame to
// pass if it already holds.
Task<int> WhenAny(std::function<bool()> first, std::function<bool()> second) {
    while (!first()) {
        if (second()) co_return 1;
        co_await NextFrame();
    }
    co_return 0;
}

}  // namespace boltyard
