/*
 * Congratulates the player with the current tier's trophy and moves on to the ladder when Continue
 * is tapped.
 */
#include "live_events/weekly_league/screens/reward_screen.h"

#include "foundation/records/events/weekly_league_event_data.h"
#include "foundation/tasks/task_handler.h"

namespace boltyard {

WeeklyLeagueRewardView::WeeklyLeagueRewardView(Widget& root)
    : Frame(root.Add<Dialog>(Vec2(860, 1000), "Weekly League")),
      TrophyImage(Frame.Body.Add<Image>(At(0, 130, 380), "")),
      ContinueButton(Frame.Body.Add<TextButton>(At(0, -360, 500, 156), "continueButton", "Continue")) {
    Frame.Close.Hide();
    // The trophy was added earlier, so the rays have to be moved behind it.
    Frame.Body.Add<Rays>(At(0, 130, 640)).SetAsFirstSibling();
    Frame.Body.Add<Label>(At(0, -180, 760, 100), "Well played!", Outlined(68));
}

void WeeklyLeagueRewardScreenController::OnEnabled() {
    _view.TrophyImage.Picture = EventData<WeeklyLeagueEventData>().GetCurrentTierTrophySprite();
    OnTap(_view.ContinueButton, [this] {
        Hide();
        ShowScreen(ScreenType::WeeklyLeagueInfoScreen);
    });
}

// Tied to the screen's going and not to the button, so the end task is reported done however the
// screen is left.
void WeeklyLeagueRewardScreenController::OnDisabled() { Tasks().ReportDone<OpenWeeklyLeagueEventEndTask>(); }

}  // namespace boltyard
