/*
 * Advances tweens and sequences and turns elapsed time into eased progress and callbacks.
 * `AdvanceTweens` walks one global list, whose entries share their state with the handles, so a
 * tween runs on when its handle is gone. A sequence holds its parts itself and passes its own time
 * down to them, so parts leave the list. Killing only sets a flag; the next pass removes the
 * entry.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace boltyard {
namespace detail {

struct TweenState {
    struct Part {
        double At;
        std::shared_ptr<TweenState> Tween;
    };

    std::shared_ptr<const Life> Target;
    std::string Id;
    double Duration = 0, Delay = 0, Elapsed = 0;
    Ease Curve = Ease::OutQuad;
    int Loops = 1, LoopsDone = 0;
    LoopType Looping = LoopType::Restart;
    bool IsUnscaled = false, IsInSequence = false, IsStarted = false, IsEnded = false;
    Tween::Callback Begin, OnStart, OnUpdate, OnLoop, OnComplete;
    std::function<void(double)> Apply;
    std::vector<Part> Parts;
    double LastAppendedAt = 0;

    bool IsActive() const { return !IsEnded && Target->IsAlive; }
    // An endless tween counts as one run here: with delay 0.5 and duration 2, 3 loops give 6.5 and
    // `kForever` gives 2.5.
    double FullDuration() const { return Delay + Duration * std::max(Loops, 1); }

    /// Moves on to `time`, counted from before the delay. Any callback may kill the tween.
    void Seek(double time) {
        constexpr double kRounding = 1e-7;
        time -= Delay;
        if (time < -kRounding || !IsActive()) return;
        if (!std::exchange(IsStarted, true)) {
            Call(OnStart);
            // `Begin` is taken out as it runs, so a part that is rewound calls `OnStart` again but
            // keeps the start value it read the first time.
            Call(std::exchange(Begin, nullptr));
        }
        // One long step can finish several runs. With duration 0.5, 3 loops and time 1.2, two runs
        // end in this loop, each shown at its exact end, and the line after it shows the third at
        // 0.2.
        while (IsActive() && time >= (LoopsDone + 1.0) * Duration - kRounding) {
            ShowRun(Duration);
            if (!IsActive()) return;
            // `LoopsDone` counts up from 0 and so does not meet the -1 of an endless tween. A
            // duration of 0 must end here, or the loop would not.
            if (++LoopsDone == Loops || Duration <= 0) {
                IsEnded = true;
                return Call(OnComplete);
            }
            Call(OnLoop);
            RewindParts();
        }
        if (IsActive()) ShowRun(time - LoopsDone * Duration);
    }

private:
    static void Call(const Tween::Callback& callback) {
        if (callback) callback();
    }

    void ShowRun(double time) {
        const double progress = Duration > 0 ? time / Duration : 1;
        // Odd runs of a yoyo go backwards. Progress is flipped before easing: a quarter into the
        // second run, the curve is read at 0.75.
        const bool isBackwards = Looping == LoopType::Yoyo && LoopsDone % 2 == 1;
        if (Apply) Apply(Eased(Curve, isBackwards ? 1 - progress : progress));
        for (std::size_t i = 0; i < Parts.size() && IsActive(); ++i) Parts[i].Tween->Seek(time - Parts[i].At);
        Call(OnUpdate);
    }

    void RewindParts() {
        for (const Part& part : Parts) {
            part.Tween->IsStarted = part.Tween->IsEnded = false;
            part.Tween->LoopsDone = 0;
            part.Tween->RewindParts();
        }
    }
};

namespace {

struct Tweener {
    std::vector<std::shared_ptr<TweenState>> Running;
};

// Only marks the tweens, so that a callback may kill while `AdvanceTweens` walks the list. Parts
// are passed over, since their sequence drives them.
void KillIf(const std::function<bool(const TweenState&)>& matches) {
    for (const auto& tween : Global<Tweener>().Running) {
        if (!tween->IsInSequence && matches(*tween)) tween->IsEnded = true;
    }
}

}  // namespace

void AdvanceTweens() {
    auto& running = Global<Tweener>().Running;
    // Those that start during the pass lie beyond `count`, and first advance in the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the state and not to the list's slot, so it still holds when a callback starts
        // a tween and the list reallocates.
        TweenState& tween = *running[i];
        const Seconds step = tween.IsUnscaled ? kFrameStep : Time::Delta();
        if (tween.IsInSequence || step <= 0s) continue;
        if (!Guarded([&] { tween.Seek(tween.Elapsed += step.count()); })) tween.IsEnded = true;
    }
    std::erase_if(running, [](const auto& tween) { return tween->IsInSequence || !tween->IsActive(); });
}

}  // namespace detail

Tween::Tween(const Tracked& target, Seconds duration, Callback begin, std::function<void(double)> apply)
    : _state(std::make_shared<detail::TweenState>()) {
    _state->Target = target.GetLife();
    _state->Duration = std::max(duration.count(), 0.0);
    _state->Begin = std::move(begin);
    _state->Apply = std::move(apply);
    Global<detail::Tweener>().Running.push_back(_state);
}

Tween& Tween::SetEase(Ease ease) {
    _state->Curve = ease;
    return *this;
}

Tween& Tween::SetDelay(Seconds delay) {
    _state->Delay = delay.count();
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // 0 becomes 1, because `LoopsDone` is at least 1 when the two are compared and would never
    // match it.
    _state->Loops = count == 0 ? 1 : count;
    _state->Looping = type;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    _state->Id = std::move(id);
    return *this;
}

Tween& Tween::Unscaled() {
    _state->IsUnscaled = true;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    _state->OnStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    _state->OnUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnLoop(Callback callback) {
    _state->OnLoop = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    _state->OnComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

void Tween::Kill() {
    if (_state) _state->IsEnded = true;
}

Wait Tween::operator co_await() const {
    return Wait([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Tracked& target) : Tween(target, 0s, nullptr, nullptr) {}

// With A of 1 s and then B of 2 s appended, B starts at 1 and the total is 3; a tween joined next
// starts at 1 as well.
Sequence& Sequence::Append(const Tween& tween) {
    _state->LastAppendedAt = _state->Duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(Seconds(_state->LastAppendedAt), tween); }

Sequence& Sequence::Insert(Seconds at, const Tween& tween) {
    tween._state->IsInSequence = true;
    _state->Parts.push_back({at.count(), tween._state});
    // The length is read now, so the delay and loops of `tween` must be set before it is added.
    _state->Duration = std::max(_state->Duration, at.count() + tween._state->FullDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(Seconds interval) {
    _state->LastAppendedAt = _state->Duration;
    _state->Duration += interval.count();
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    Tween step;
    // Made without the constructor that registers a tween, so it is never in the list. `IsActive`
    // reads the target, and the duration of 0 completes it as soon as the sequence gets there.
    step._state = std::make_shared<detail::TweenState>();
    step._state->Target = _state->Target;
    return Append(step.OnComplete(std::move(callback)));
}

namespace Tweens {

void Kill(const Tracked& target) {
    detail::KillIf([&](const auto& tween) { return tween.Target == target.GetLife(); });
}

void KillById(std::string_view id) {
    detail::KillIf([&](const auto& tween) { return tween.Id == id; });
}

void KillById(const Tracked& target, std::string_view id) {
    detail::KillIf([&](const auto& tween) { return tween.Target == target.GetLife() && tween.Id == id; });
}

void KillWithin(Object& root) {
    std::unordered_set<const Life*> lives;
    root.VisitTree([&](Object& object) {
        // A tween's target may be the object or one of its components, and each has a life of its
        // own.
        lives.insert(object.GetLife().get());
        for (const auto& component : object.Components()) lives.insert(component->GetLife().get());
    });
    detail::KillIf([&](const auto& tween) { return lives.contains(tween.Target.get()); });
}

void SetCapacity(int tweens, int sequences) { Global<detail::Tweener>().Running.reserve(tweens + sequences); }

}  // namespace Tweens
}  // namespace boltyard
