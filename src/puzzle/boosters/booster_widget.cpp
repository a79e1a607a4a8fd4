/*
 * Runs a booster from the tap on its button to the end of its mode. The look is worked out afresh
 * from the level, the saved tutorial key and the count, and the mode itself lives in the vehicle
 * manager's tap mode, so neither is stored here. `EnableMode` switches the mode on, a derived
 * class pays with `PayForUse`, and `ExitBooster` switches it off, also when the level ends.
 */
#include "puzzle/boosters/booster_widget.h"

#include "engine/core/log.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/saving/data_saver.h"
#include "puzzle/game_manager.h"
#include "window_kit/windows/shop_window.h"

namespace boltyard {

// The view reads `_kind`, not the parameter, which has been moved from by then; `_kind` must stay
// declared first.
BoosterWidget::BoosterWidget(Widget& root, Kind kind)
    : Controller(root), _kind(std::move(kind)), _view(root, _kind.Content) {}

void BoosterWidget::OnEnabled() {
    OnTap(_view.BoosterButton, &BoosterWidget::EnableMode);
    OnTap(_view.ShopButton, &BoosterWidget::SendShopForBooster);
    OnTap(_view.ExitButton, &BoosterWidget::ExitBooster);
    Listen(UIEvents::OnBoosterChanged, this, &BoosterWidget::SetBoosterForStart);
    WhileEnabled(GameManager::Instance()->LevelEnded, [this] { ExitBooster(); });
    WhileEnabled(GameManager::Instance()->LevelCleared, [this] {
        ExitBooster();
        ToggleBoosterBlocker(true);
        SetBoosterForStart();
    });
    SetBoosterForStart();
}

bool BoosterWidget::IsUnlocked() const { return CurrentLevel() >= OpeningLevel(); }

// Only the key's presence counts, not its value. Below the opening level the answer is false even
// though no key is saved.
bool BoosterWidget::IsTutorialPending() const {
    return IsUnlocked() && !DataSaver::HasKey(_kind.TutorialKey);
}

bool BoosterWidget::IsModeOn() const { return VehicleManager::Instance()->GetTapMode() == _kind.Mode; }

int BoosterWidget::Count() const { return Resources().Count(_kind.Resource); }

void BoosterWidget::SetBoosterForStart() {
    if (!IsUnlocked()) {
        _view.ShowLocked();
    } else if (IsTutorialPending()) {
        _view.ShowFree();
    } else {
        _view.ShowCount(Count());
    }
}

void BoosterWidget::EnableMode() {
    VehicleManager& vehicles = *VehicleManager::Instance();
    // The other booster's panel may not have grown over this button yet.
    if (vehicles.GetTapMode() != TapMode::Drive || Time::Scale() == 0) return;
    // A pending tutorial passes with a count of 0, since its use is free.
    if (!IsTutorialPending() && Count() <= 0) {
        SendShopForBooster();
        return LogInfo("{}", _kind.EmptyLogLine);
    }
    vehicles.SetTapMode(_kind.Mode);
    // The tutorial wants its one use made, as long as there is a vehicle to make it on.
    _view.ExitButton.SetActive(!IsTutorialPending() || !SuggestVehicle());
    _view.SetDescriptionOpen(true);
    // Raised last, so listeners find the mode set and the panel opening.
    ModeEntered();
}

void BoosterWidget::ExitBooster() {
    _view.SetDescriptionOpen(false);
    // The mode may be off already, or be the other booster's. Going on would reset that one to
    // `Drive` and raise `ModeLeft` for a mode that never began.
    if (!IsModeOn()) return;
    VehicleManager::Instance()->SetTapMode(TapMode::Drive);
    ModeLeft();
}

void BoosterWidget::SendShopForBooster() {
    OpenShop(ShopScreenMode::InGameMode);
    GameManager::Instance()->SetRaycastBlockerActive(true);
    // At scale 0, `EnableMode` also ignores taps on the button.
    Time::SetScale(0);
}

void BoosterWidget::PayForUse() {
    if (!IsTutorialPending()) return TakeOne();
    // Saved before the redraw: once the key exists the tutorial is no longer pending, and the
    // button changes from the free look to the count.
    DataSaver::SetData(_kind.TutorialKey, 1);
    SetBoosterForStart();
}

// Does nothing at a count of 0, so the count is not taken below it.
void BoosterWidget::TakeOne() {
    if (IsUnlocked() && Count() > 0) Resources().LoseResourceOfType(_kind.Resource, 1);
}

// Leaves 98 on an unlocked booster, because one is spent by the usual way; a locked one keeps 99.
void BoosterWidget::ResetBooster() {
    Resources().SetResourceOfType(_kind.Resource, 99);
    TakeOne();
}

}  // namespace boltyard
