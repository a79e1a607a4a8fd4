/*
 * Shows the player's place on the tier ladder through a timed play of tint, raised tier and
 * highlight. An opening refreshes the promotion and demotion texts, clears the highlights and then
 * picks one of two routines by whether the week's end task is still there. Continue leads to the
 * running board, and closing that board is what reports the end task done.
 */
#include "live_events/weekly_league/screens/info_screen.h"

#include "foundation/audio/feedback.h"
#include "foundation/tasks/task_handler.h"
#include "live_events/weekly_league/screens/leaderboard_screen.h"

namespace boltyard {
namespace {

constexpr float kTintAlpha = 0.85f;
constexpr Seconds kItemHighlightingDuration = 1s;

}  // namespace

WeeklyLeagueInfoScreenController::WeeklyLeagueInfoScreenController(Widget& root)
    : EventScreen(root, ScreenType::WeeklyLeagueInfoScreen, EventType::WeeklyLeague),
      _league(Events().WeeklyLeagueEventData),
      _view(root, _league.TrophySprites) {}

void WeeklyLeagueInfoScreenController::OnEnabled() {
    OnTap(_view.ContinueButton, &WeeklyLeagueInfoScreenController::CloseWeeklyLeagueInfoScreen);
    RefreshZoneTexts();
    _view.CloseAllHighlights();
    if (Tasks().IfTypeOfTaskExists<OpenWeeklyLeagueEventEndTask>()) {
        ShowTierChange();
    } else {
        PointOutTier();
    }
}

void WeeklyLeagueInfoScreenController::RefreshZoneTexts() {
    // A league that is locked or switched off has no segment.
    if (!_league.UserSegmentInfo) return;
    for (const auto& [type, tier] : _league.UserSegmentInfo->WeeklyLeagues) {
        const bool promotes = tier.PromoteRanking != WeeklyLeagueTierInfo::kNoPromotion;
        const bool demotes = tier.DemoteRanking != WeeklyLeagueTierInfo::kNoDemotion;
        // DemoteRanking counts the places above the demotion zone: if the league had 30 places and
        // DemoteRanking were 25, the text would be "Last 5".
        _view.SetZoneTexts(type, promotes ? fmt::format("Top {}", tier.PromoteRanking) : "",
                           demotes ? fmt::format("Last {}", kLeagueSize - tier.DemoteRanking) : "");
    }
}

StepRoutine WeeklyLeagueInfoScreenController::PointOutTier() {
    _view.Raise(_league.UserTier);
    _view.FadeTint(0);
    co_await Delay(600ms);
    _view.FadeTint(kTintAlpha, 1.2s);
    Shine(_league.UserTier, true);
}

// The old tier starts to fade at 0.8s and sinks under the tint at 1.4s with 0.4s of its fade left;
// the new one rises at 1.55s. If the tier has not changed, the same row and trophy go out and
// light up again.
StepRoutine WeeklyLeagueInfoScreenController::ShowTierChange() {
    _view.Raise(_league.UserPreviousTier);
    _view.FadeTint(kTintAlpha);
    _view.AnimateTierHighlight(_league.UserPreviousTier, true);
    co_await Delay(800ms);
    Shine(_league.UserPreviousTier, false);
    co_await Delay(600ms);
    _view.Raise(std::nullopt);
    co_await Delay(150ms);
    _view.Raise(_league.UserTier);
    Shine(_league.UserTier, true);
}

void WeeklyLeagueInfoScreenController::Shine(WeeklyLeagueTierType tier, bool isOpen) {
    PlayFeedback(SoundType::Shine_1, HapticType::Light);
    _view.AnimateTierHighlight(tier, isOpen, kItemHighlightingDuration);
}

void WeeklyLeagueInfoScreenController::CloseWeeklyLeagueInfoScreen() {
    Hide();
    ShowWeeklyLeagueLeaderboard(WeeklyLeagueLeaderboardMode::Active);
}

}  // namespace boltyard
