/*
 * Runs countdowns as tweens from the remaining seconds down to 0 and turns those seconds into
 * short text. A registry keeps the calendar end and the callbacks of each id, because a tween
 * makes no progress while no frames run. On resume, each countdown still active is started again
 * with the time left until its end.
 */
#include "live_events/framework/countdown_helper.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

#include "engine/core/global.h"
#include "engine/core/saturating.h"
#include "engine/engine.h"
#include "engine/motion/tweens.h"

namespace boltyard::CountdownHelper {
namespace {

// Keeps the seconds within what an `int` can hold.
constexpr double kLongestSeconds = std::numeric_limits<int>::max();

/// The last countdown of each id, with what it takes to start it again after time has passed without frames.
class Countdowns {
public:
    struct Entry {
        Handle<const Tracked> Owner;
        DateTime End;
        TextCallback ShowText;
        std::function<void()> OnComplete;
        Tween Running;
    };

    Countdowns() {
        Engine::Current().Resumed.Add([this] { CatchUp(); });
    }

    std::map<std::string, Entry> ById;

private:
    void CatchUp() {
        // Goes through a copy, because `StartCountdown` writes to the map and calls `ShowText`,
        // which might start further countdowns.
        for (const auto entries = ById; const auto& [id, entry] : entries) {
            // Finished and killed countdowns keep their entries, so the tween tells whether there
            // is anything to catch up with.
            if (!entry.Owner || !entry.Running.IsActive()) continue;
            const Seconds remaining = entry.End - Calendar::Now();
            StartCountdown(*entry.Owner, id, remaining.count(), entry.ShowText, entry.OnComplete);
        }
    }
};

}  // namespace

void StartCountdown(const Tracked& owner, const std::string& timerId, double remainingSeconds,
                    TextCallback showText, std::function<void()> onComplete) {
    KillCountdown(timerId);
    const Seconds remaining{std::clamp(remainingSeconds, 0.0, kLongestSeconds)};
    const auto show = [showText](double seconds) {
        if (showText) showText(GetShorterRemainingTimeText(seconds));
    };
    Tween tween = Tweens::Value(owner, remaining.count(), 0, remaining, show);
    // Linear easing makes the value fall by one per second, and unscaled time keeps it right while
    // the game is slowed or paused.
    tween.SetEase(Ease::Linear).SetId(timerId).Unscaled();
    if (onComplete) tween.OnComplete(onComplete);
    const DateTime end = Calendar::Now() + std::chrono::duration_cast<DateTime::duration>(remaining);
    // The callbacks can be moved only now: `show` has its own copy of the text callback, and the
    // tween was given the completion callback above.
    Global<Countdowns>().ById[timerId] = {&owner, end, std::move(showText), std::move(onComplete), tween};
    show(remaining.count());
}

void KillCountdown(const std::string& timerId) { Tweens::KillById(timerId); }

int GetRemainingTimeInSeconds(const std::string& eventStartTime, int eventDuration) {
    const std::optional<DateTime> start = ParseDateTime(eventStartTime);
    if (!start) return 0;
    const auto passed = std::chrono::duration_cast<std::chrono::seconds>(Calendar::Now() - *start);
    // 64 bits keep the product from overflowing: 40,000,000 minutes are 2.4 billion seconds, more
    // than an `int` holds. A start in the future makes `passed` negative, so the result exceeds
    // the duration.
    return std::max(0, Saturate(std::int64_t{eventDuration} * 60 - passed.count()));
}

std::string GetShorterRemainingTimeText(double remainingSeconds) {
    // Rounds to milliseconds before dropping the fraction, so that a tiny floating-point error
    // does not cost a second: 59.9999 gives 60, while 59.9 gives 59.
    const long long seconds = std::llround(std::clamp(remainingSeconds, 0.0, kLongestSeconds) * 1000) / 1000;
    const long long minutes = seconds / 60, hours = minutes / 60;
    // 205,200 seconds are 57 hours, shown as "2d 9h".
    if (hours >= 24) return fmt::format("{}d {}h", hours / 24, hours % 24);
    if (hours >= 1) return fmt::format("{}h {}m", hours, minutes % 60);
    return fmt::format("{}m {}s", minutes, seconds % 60);
}

}  // namespace boltyard::CountdownHelper
