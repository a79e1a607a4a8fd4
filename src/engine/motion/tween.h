#pragma once

#include <string>

#include "engine/motion/ease.h"
#include "engine/motion/routine.h"

namespace boltyard {

namespace detail {
struct TweenState;
void AdvanceTweens();
}  // namespace detail

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a running change; tweens.h makes them. A tween starts by itself, reads its start value when
/// it first advances, and ends with its target. `co_await` waits until it has completed or been killed.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    /// Calls `begin` once when it starts, then `apply` with the eased progress.
    Tween(const Tracked& target, Seconds duration, Callback begin, std::function<void(double)> apply);

    /// Out-quad unless set.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(Seconds delay);
    /// `count` runs in all, or `kForever`. A sequence can only restart.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    /// Keeps moving while the time scale is 0.
    Tween& Unscaled();
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    /// After each run that another follows.
    Tween& OnLoop(Callback callback);
    Tween& OnComplete(Callback callback);

    bool IsActive() const;
    /// Stops where it is, without its completion callback.
    void Kill();

    Wait operator co_await() const;

protected:
    friend class Sequence;
    std::shared_ptr<detail::TweenState> _state;
};

/// Tweens on one timeline. They then run on the sequence's time, and are killed only with it.
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& target);

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// Together with the last one appended.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(Seconds at, const Tween& tween);
    Sequence& AppendInterval(Seconds interval);
    Sequence& AppendCallback(Callback callback);
};

class Object;

namespace Tweens {
void Kill(const Tracked& target);
void KillById(std::string_view id);
void KillById(const Tracked& target, std::string_view id);
/// Kills the tweens of `root`, of everything below it, and of their components.
void KillWithin(Object& root);
/// Makes room for this many at once; more are still fine.
void SetCapacity(int tweens, int sequences);
}  // namespace Tweens

}  // namespace boltyard
