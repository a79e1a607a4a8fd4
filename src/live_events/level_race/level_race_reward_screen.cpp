/*
 * Shows what a finished race paid and sends the prizes flying from a chest. Enabling the screen
 * looks up the prizes by the player's rank, hands them to the resources and closes the chest;
 * OpenChest later opens it and shows rewards from the same list.
 */
#include "live_events/level_race/level_race_reward_screen.h"

#include "foundation/resources/resource_manager.h"
#include "live_events/level_race/race_standings.h"

namespace boltyard {

void Reward::Fly(const std::array<float, 4>& sideways) {
    constexpr std::array<float, 4> kHeights{10, 20, 25, 20};
    constexpr float kCanvasUnitsPerStep = 16;
    std::vector<Vec3> path;
    for (std::size_t i = 0; i < kHeights.size(); ++i) {
        // Every point is an offset from where the reward starts. The heights become 160, 320, 400
        // and 320 units, so it rises and then drops a little.
        path.push_back(WorldPosition() + Vec3(sideways[i], kHeights[i], 0) * kCanvasUnitsPerStep);
    }
    Tweens::MoveAlong(*this, std::move(path), 0.7s).SetEase(Ease::InSine);
}

LevelRaceRewardView::LevelRaceRewardView(Widget& root)
    : Celebration(root.Add<EventCelebration>("Level Race", "", theme::kSky)),
      ChestTransform(root.Add<Widget>(At(0, 140))),
      DescriptionText(Celebration.Sheet.Add<Label>(Fill(50), "", Inked(58))),
      ContinueButton(root.Add<TextButton>(EventCelebration::ButtonPlace(), "continueButton", "Continue")) {}

void LevelRaceRewardScreenController::OnEnabled() {
    OnTap(_view.ContinueButton, [this] {
        Hide();
        ShowScreen(ScreenType::LevelRaceStartScreen);
    });
    const int rank = EventsManager->GetUserRankForEvent(GetEventType());
    const std::vector<RewardGroup>& groups = EventData<LevelRaceEventData>().Rewards;
    // A rank past the last group, such as 3 with three groups, gives an empty list, and the chest
    // then opens without a reward.
    _prizes = ToEarnData(rank < std::ssize(groups) ? groups[rank].RewardItems : std::vector<RewardData>());
    Resources().UpdateData(_prizes);
    _view.DescriptionText.SetText(LevelRaceEventEndDescriptionText(rank));
    _view.SetChestOpen(false);
    // Removes the rewards left over from an earlier showing.
    _view.ChestTransform.DestroyChildren();
}

StepRoutine LevelRaceRewardScreenController::OpenChest() {
    co_await Delay(1s);
    _view.SetChestOpen(true);
    if (_prizes.size() == 1) {
        _view.ChestTransform.Add<Reward>(_prizes[0]).AnimateRewardToUp();
    } else if (!_prizes.empty()) {
        _view.ChestTransform.Add<Reward>(_prizes[0]).AnimateRewardToLeft();
        _view.ChestTransform.Add<Reward>(_prizes[1]).AnimateRewardToRight();
    }
}

}  // namespace boltyard
