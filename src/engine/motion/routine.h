#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/time.h"

// Routines are coroutines on the frame loop. One runs at once up to its first wait, and nobody needs to keep
// or await it. Its owner is the object whose member it is, or its first argument, if that is `Tracked`; it
// ends with its owner, and otherwise with the game. An exception that no awaiter takes is a fault.
//
// Take arguments by value, and do not write a routine as a lambda: its captures die at the first wait. For
// g++ 12, a lambda written inside a `co_await` expression must capture only `this`, references and numbers.
namespace boltyard {
namespace detail {

struct RoutineState {
    enum class Phase { Running, Waiting, Finished, Stopped };

    virtual ~RoutineState();
    bool IsOver() const { return Now == Phase::Finished || Now == Phase::Stopped; }
    void Stop();
    /// Throws the routine's exception, which then no longer counts as a fault.
    void RethrowError();

    Phase Now = Phase::Running;
    std::coroutine_handle<> Frame;
    std::shared_ptr<const Life> Owner;
    /// Set for a routine that ends when its owner is hidden.
    std::optional<std::uint32_t> OwnerTimesHidden;
    std::function<bool()> IsReady;
    std::shared_ptr<RoutineState> Awaited;
    std::exception_ptr Error;
    bool IsListed = false;
    bool IsStopRequested = false;
};

template <class T>
struct RoutineResult : RoutineState {
    std::optional<T> Value;
};
template <>
struct RoutineResult<void> : RoutineState {};

void Suspend(const std::shared_ptr<RoutineState>& routine, std::function<bool()> isReady,
             std::shared_ptr<RoutineState> awaited = nullptr);
void ResumeRoutines();
/// Ends the waiting routines whose owner is gone; their locals are destroyed now.
void EndOrphanedRoutines();
void EndAllRoutines();

template <class T>
struct PromiseCore {
    std::shared_ptr<RoutineResult<T>> State = std::make_shared<RoutineResult<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
        State->Now = RoutineState::Phase::Finished;
        return {};
    }
    void unhandled_exception() { State->Error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseCore<T> {
    void return_value(T value) { this->State->Value = std::move(value); }
};
template <>
struct Promise<void> : PromiseCore<void> {
    void return_void() {}
};

}  // namespace detail

/// A routine with a result. Awaiting one that was stopped ends the awaiter too.
template <class T = void, bool kEndsWhenHidden = false>
class Task {
public:
    struct promise_type : detail::Promise<T> {
        promise_type() = default;
        template <class First, class... Rest>
        promise_type(First& first, Rest&...) {
            if constexpr (std::derived_from<std::remove_cvref_t<First>, Tracked>) {
                this->State->Owner = first.GetLife();
                if (kEndsWhenHidden) this->State->OwnerTimesHidden = first.GetLife()->TimesHidden;
            } else {
                static_assert(!kEndsWhenHidden, "a step-wise routine needs an owner");
            }
        }

        Task get_return_object() {
            this->State->Frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->State);
        }
    };

    Task() = default;

    bool IsRunning() const { return _state && !_state->IsOver(); }
    /// Whether it ran to its end, with a result or an exception.
    bool IsFinished() const { return _state && _state->Now == detail::RoutineState::Phase::Finished; }
    /// Ends it at the wait that it is in, or at its next one.
    void Stop() {
        if (_state) _state->Stop();
    }

    bool await_ready() const { return !_state || IsFinished(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiter) const {
        detail::Suspend(awaiter.promise().State, nullptr, _state);
    }
    T await_resume() const {
        if (_state) _state->RethrowError();
        if constexpr (!std::is_void_v<T>) return _state->Value.value();
    }

private:
    explicit Task(std::shared_ptr<detail::RoutineResult<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::RoutineResult<T>> _state;
};

using Routine = Task<>;
/// Also ends when its owner is hidden or disabled.
using StepRoutine = Task<void, true>;

/// Resumes in the first frame in which its condition holds, but never inside the `co_await` itself.
class Wait {
public:
    explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> routine) {
        detail::Suspend(routine.promise().State, std::move(_isOver));
    }
    void await_resume() const {}

private:
    std::function<bool()> _isOver;
};

/// In game time.
Wait Delay(Seconds duration);
Wait UnscaledDelay(Seconds duration);
Wait NextFrame();
inline Wait WaitUntil(std::function<bool()> condition) { return Wait(std::move(condition)); }

/// Waits until one of two conditions holds, and gives 0 or 1: the first of them that does.
Task<int> WhenAny(std::function<bool()> first, std::function<bool()> second);

/// Waits for `task` for at most `limit` of game time and tells whether it finished; its exception passes on.
/// Running out does not stop the task.
template <class T, bool kEndsWhenHidden>
Task<bool> FinishesWithin(Seconds limit, Task<T, kEndsWhenHidden> task) {
    const Seconds end = Time::Now() + limit;
    if (task.IsRunning()) co_await WaitUntil([&] { return !task.IsRunning() || Time::Now() >= end; });
    if (!task.IsFinished()) co_return false;
    task.await_resume();
    co_return true;
}

/// Turns a callback into a wait: `co_await Answer<int>([&](auto done) { service.Ask(done); })`.
template <class T, class Ask>
Task<T> Answer(Ask ask) {
    const auto answer = std::make_shared<std::optional<T>>();
    const std::function<void(T)> done = [answer](T value) { *answer = std::move(value); };
    ask(done);
    if (!*answer) co_await WaitUntil([&] { return answer->has_value(); });
    co_return std::move(**answer);
}

}  // namespace boltyard
