/*
 * Runs the star popup from the first tap to its close. A tap lights the stars up to the chosen
 * one; after a short pause, a low rating simply hides the popup, while a high one first awaits the
 * store's review flow under a time limit. The tap handler starts a single routine, kept in
 * `_rating`, which in turn awaits the review task. Disabling the popup reports its task as done,
 * whatever the rating was.
 */
#include "interface/rate_us/rate_us_popup.h"

#include "engine/core/log.h"
#include "engine/services/review_service.h"
#include "foundation/data_accessor.h"
#include "foundation/tasks/task_handler.h"

namespace boltyard {
namespace {

// Counted from 0 like the buttons, so indexes 3 and 4 ask for a review and 0 to 2 do not.
constexpr int kFirstReviewStar = 3;
constexpr Seconds kReviewTimeout = 5s;

const char* SuccessText(const ReviewAnswer& answer) { return answer.IsSuccessful() ? "True" : "False"; }

Routine RunReviewFlow() {
    IReviewService& store = Service<IReviewService>();
    const ReviewAnswer request =
        co_await Answer<ReviewAnswer>([&](auto done) { store.RequestReviewFlow(done); });
    LogWarning("is rate us successful: {}", SuccessText(request));
    LogWarning("request flow operation error code: {}", EnumName(request.Error));
    // The launch needs `request.Info`, so a refused request ends here. That is a normal end, and
    // `AskForReview` returns true for it.
    if (!request.IsSuccessful()) co_return;

    const ReviewAnswer launch =
        co_await Answer<ReviewAnswer>([&](auto done) { store.LaunchReviewFlow(request.Info, done); });
    LogWarning("launch flow: {}", SuccessText(launch));
    LogWarning("launch flow operation error code: {}", EnumName(launch.Error));
    if (launch.IsSuccessful()) LogWarning("android rate us done");
}

/// Whether the flow came to its end in time, which it also does when the store refuses.
Task<bool> AskForReview() {
    // Stays the logged reason when time runs out; an exception replaces it.
    std::string problem = "The operation has timed out.";
    try {
        const bool isFinished = co_await FinishesWithin(kReviewTimeout, RunReviewFlow());
        if (isFinished) co_return true;
    } catch (const std::exception& error) {
        problem = error.what();
    }
    LogWarning("Review flow timeout or error: {}", problem);
    co_return false;
}

}  // namespace

void RateUsPopupController::Initialize(IGameInitializer& gameInitializer) {
    Popup::Initialize(gameInitializer);
    _view.LightStars(0);
}

void RateUsPopupController::OnEnabled() {
    OnTap(_view.Frame.Close, [this] { Hide(); });
    for (int index = 0; index < std::ssize(_view.StarButtons); ++index) {
        OnTap(*_view.StarButtons[index], [this, index] {
            // Taps during the pause or the review are dropped, so one rating runs at a time.
            if (!_rating.IsRunning()) _rating = OnStarButtonClicked(index);
        });
    }
}

void RateUsPopupController::OnDisabled() { Tasks().ReportDone<OpenRateUsPopupTask>(); }

StepRoutine RateUsPopupController::OnStarButtonClicked(int index) {
    _view.LightStars(index + 1);
    co_await Delay(0.6s);
    if (index >= kFirstReviewStar) {
        const bool isReviewOver = co_await AskForReview();
        // After a timeout or an error the popup stays open with its stars lit.
        if (!isReviewOver) co_return;
    }
    Hide();
}

}  // namespace boltyard
