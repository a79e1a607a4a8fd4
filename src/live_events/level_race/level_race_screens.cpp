/*
 * Runs the three screens around a race: the offer, the standings and the finish. Entering from the
 * offer leads to the standings, while leaving the finish pays the prize and leads to the reward
 * screen or, with no prize, back to the offer. Each screen wires its buttons and fills its view
 * whenever it is enabled, from the shared event data and the race's controller. The finish screen
 * also keeps the player's rank from its opening until it is closed.
 */
#include "live_events/level_race/level_race_screens.h"

#include "foundation/audio/feedback.h"
#include "foundation/bus/event_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tasks/task_handler.h"
#include "live_events/level_race/level_race_event_controller.h"
#include "services/ads/ads.h"
#include "window_kit/rewards/generic_reward_screen.h"

namespace boltyard {
namespace {

/// Both of the race's tasks lead from screen to screen until the start screen or the leaderboard is closed.
void ReportRaceTaskDone() {
    // Nothing here checks which of the two tasks opened the flow, so both are reported at either
    // exit.
    Tasks().ReportDone<OpenLevelRaceEventTask>();
    Tasks().ReportDone<OpenLevelRaceEndScreenEventTask>();
}

void ShowStandings(LevelRaceBoardView& view, const LevelRaceEventController& race) {
    const LevelRaceEventData& data = Events().LevelRaceEventData;
    view.ShowRacers(ArrangePositionsShared(data, race.GetBotProgressList()), data.TargetLevelAmount);
}

}  // namespace

void LevelRaceStartScreenController::OnEnabled() {
    OnTap(_view.StartButton, &LevelRaceStartScreenController::StartNewEvent);
    OnTap(_view.AdStartButton, &LevelRaceStartScreenController::StartAfterAd);
    OnTap(_view.Poster.Close, &LevelRaceStartScreenController::Close);

    const auto& data = EventData<LevelRaceEventData>();
    _view.DescriptionText.SetText(
        fmt::format("Beat {} levels before others and win amazing prizes!", data.TargetLevelAmount));
    _view.DurationText.SetText(fmt::format("{} min", data.EventDuration));
    // With an EnterWithAdLevel of 20, level 19 still starts free and level 20 needs an ad. The two
    // buttons take opposite states, so exactly one is shown.
    const bool needsAd = CurrentLevel() >= data.EnterWithAdLevel;
    _view.StartButton.SetActive(!needsAd);
    _view.AdStartButton.SetActive(needsAd);

    // The first race cannot be turned down, unless a player with no ad to watch would then be shut in.
    const bool isFirstShowing = !DataSaver::HasKey(Constants::LEVEL_RACE_START_SCREEN_SHOWED_FIRST_TIME);
    // Written when the offer is shown, not when a race is entered, so the next showing can be
    // closed even if no race was started.
    if (isFirstShowing) DataSaver::SetData(Constants::LEVEL_RACE_START_SCREEN_SHOWED_FIRST_TIME, true);
    _view.Poster.Close.SetActive(!isFirstShowing || needsAd);
}

void LevelRaceStartScreenController::StartAfterAd() {
    AskForRewardedAd(AdTriggerPoint::level_race_start_screen, [this] { StartNewEvent(); });
}

// Enters the race before the leaderboard opens, because that screen reads the standings as soon as
// it is enabled. The tasks are not reported here, since the leaderboard does that when it closes.
void LevelRaceStartScreenController::StartNewEvent() {
    EventController<LevelRaceEventController>().EnterRace();
    Hide();
    ShowScreen(ScreenType::LevelRaceLeaderboardScreen);
    Raise(UIEvents::OnLevelRaceEventStart);
}

void LevelRaceStartScreenController::Close() {
    Hide();
    ReportRaceTaskDone();
}

void LevelRaceLeaderboardScreenController::OnEnabled() {
    OnTap(_view.Frame.Close, &LevelRaceLeaderboardScreenController::Hide);
    OnTap(_view.ContinueButton, &LevelRaceLeaderboardScreenController::Hide);
    _view.DescriptionText.SetText(fmt::format("Beat {} levels before others to win the epic prize!",
                                              EventData<LevelRaceEventData>().TargetLevelAmount));
    ShowStandings(_view, EventController<LevelRaceEventController>());
}

// Tied to disabling and not to a button, so that both buttons end the tasks in the same way.
void LevelRaceLeaderboardScreenController::OnDisabled() { ReportRaceTaskDone(); }

void LevelRaceEndScreenController::OnEnabled() {
    PlayFeedback(SoundType::Banner_Sound_1, HapticType::Medium);
    // Not awaited, so the standings are filled in while the panel is still up.
    FlashFinishedPanel();
    OnTap(_view.ContinueButton, &LevelRaceEndScreenController::CloseEndScreen);
    // Kept for CloseEndScreen, so that the prize paid belongs to the same rank as the text shown.
    _userRank = EventsManager->GetUserRankForEvent(GetEventType());
    ShowStandings(_view, EventController<LevelRaceEventController>());
    _view.DescriptionText.SetText(LevelRaceEventEndDescriptionText(_userRank));
    _view.CountdownText.SetText("00:00:00");
    if (_userRank < LevelRaceEventModel::kPrizePlaces) _view.Confetti.Play();
}

StepRoutine LevelRaceEndScreenController::FlashFinishedPanel() {
    _view.FinishedPanel.Show();
    co_await Delay(1.5s);
    _view.FinishedPanel.Hide();
}

void LevelRaceEndScreenController::CloseEndScreen() {
    Hide();
    const std::vector<ResourceEarnData> prize = ToEarnData(LevelRacePrize(_userRank));
    // One write, so that the prize is neither lost nor paid twice if the game stops here.
    DataSaver::Together([&] {
        // This block runs for an empty prize too, since the race has to be reset either way.
        Resources().UpdateData(prize);
        EventController<LevelRaceEventController>().ResetLevelRaceEvent();
    });
    if (prize.empty()) return ShowScreen(ScreenType::LevelRaceStartScreen);
    ShowRewards(GenericRewardScreenOpeningType::LevelRaceRewards, prize);
}

}  // namespace boltyard
