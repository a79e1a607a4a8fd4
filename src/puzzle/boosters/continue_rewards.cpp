/*
 * Carries a lost level on when its rewards arrive. The event starts a routine, kept in `_pending`,
 * that calls off the pending loss, waits half a second, applies the rewards and resumes the game.
 * Clearing the level stops the routine.
 */
#include "puzzle/boosters/continue_rewards.h"

#include "engine/core/log.h"
#include "foundation/bus/event_manager.h"
#include "puzzle/boosters/sort_booster.h"
#include "puzzle/game_manager.h"
#include "puzzle/parking/parking_manager.h"
#include "puzzle/shapes/passanger_que_manager.h"

namespace boltyard {

void ContinueRewards::OnEnabled() {
    Listen(UIEvents::OnActivateEgo, this,
           [this](const std::vector<EgoReward>& rewards) { _pending = OnEgoRewardReceived(rewards); });
    WhileEnabled(GameManager::Instance()->LevelCleared, [this] { _pending.Stop(); });
}

// Takes the list by value, because the routine still reads it after the delay, when the event's
// own list may be gone.
StepRoutine ContinueRewards::OnEgoRewardReceived(std::vector<EgoReward> rewards) {
    GameManager& game = *GameManager::Instance();
    // Done before the wait, so that the loss cannot strike during it.
    PassangerQueManager::Instance()->Losses.CancelPending();
    game.SetOutOfSlotBannerActive(false);
    co_await Delay(500ms);

    LogInfo(" Ego ödülü alındı. Toplam ödül: {}", rewards.size());
    // The order of the list matters: a `Reward2` after a `Reward1` picks its vehicle from the
    // slots as they are after the opening.
    for (const EgoReward& reward : rewards) {
        LogInfo(" EgoReward → Type: {}, Value: {}", EnumName(reward.RewardType), reward.RewardAmount);
        if (reward.RewardType == EgoRewardType::Reward1) {
            LogInfo(" Sadece slot açma ödülü geldi!");
            ParkingManager::Instance()->OpenFirstClosedSlot();
        } else if (reward.RewardType == EgoRewardType::Reward2) {
            LogInfo(" Slot aç + booster ödülü geldi!");
            TriggerSortBoosterOnSecondLastParkedVehicle();
        }
    }
    game.ResumeGame();
}

// After a reward that opened a slot, that is the vehicle in what was the last slot before.
void ContinueRewards::TriggerSortBoosterOnSecondLastParkedVehicle() {
    const auto& slots = ParkingManager::Instance()->parkingSlots;
    // The size is unsigned, so with one slot the index below would wrap around to a huge number.
    if (slots.size() < 2) return;
    if (Vehicle* vehicle = slots[slots.size() - 2]->ParkedVehicle())
        SortBooster::Instance()->UseForEgo(*vehicle);
}

}  // namespace boltyard
