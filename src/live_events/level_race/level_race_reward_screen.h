#pragma once

#include "foundation/records/reward_data.h"
#include "live_events/framework/event_celebration.h"
#include "live_events/framework/event_screen.h"

namespace boltyard {

/// A prize that flies out of the chest.
class Reward : public RewardIcon {
public:
    explicit Reward(const ResourceEarnData& prize) : RewardIcon(At(0, 0, 200), prize) {}

    void AnimateRewardToLeft() { Fly({-2, -4, -6, -8}); }
    void AnimateRewardToRight() { Fly({2, 4, 6, 7}); }
    void AnimateRewardToUp() { Fly({0, 0, 0, 0}); }

private:
    /// Up and a little down again, through these offsets to the side.
    void Fly(const std::array<float, 4>& sideways);
};

struct LevelRaceRewardView {
    explicit LevelRaceRewardView(Widget& root);

    void SetChestOpen(bool isOpen) {
        Celebration.Picture.Picture = isOpen ? "icons/chest_open" : "icons/chest_1";
    }

    EventCelebration& Celebration;
    /// Where the prizes start.
    Widget& ChestTransform;
    Label& DescriptionText;
    TextButton& ContinueButton;
};

/// Pays the configured `Rewards` of the player's place, with a chest. The game's own flow pays on the end
/// screen and never opens this one.
class LevelRaceRewardScreenController : public EventScreen {
public:
    explicit LevelRaceRewardScreenController(Widget& root)
        : EventScreen(root, ScreenType::LevelRaceRewardScreen, EventType::LevelRace), _view(root) {}

    /// Lets the first two prizes fly out.
    StepRoutine OpenChest();

private:
    void OnEnabled() override;

    LevelRaceRewardView _view;
    std::vector<ResourceEarnData> _prizes;
};

}  // namespace boltyard
