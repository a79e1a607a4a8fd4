/*
 * Teaches on particular levels with a hint, a hand and sometimes a hidden canvas.
 * InitializeTutorial runs when a load finishes and picks the lesson; driven vehicles then advance
 * it through HandleTutorialVehicleClick. _lesson says which rules apply,
 * _currentTutorialVehicleIndex which vehicle is expected, and _currentTarget which vehicle the
 * hand points at. Entering a booster's mode ends the lesson and may point at a vehicle instead.
 * EndLesson is the common way out and puts the canvas back.
 */
#include "puzzle/tutorial/tutorial_manager.h"

#include "engine/core/random.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "puzzle/boosters/helicopter_booster.h"
#include "puzzle/boosters/sort_booster.h"
#include "puzzle/game_manager.h"
#include "puzzle/loading/save_load_manager.h"
#include "puzzle/shapes/passanger_que_manager.h"
#include "puzzle/vehicles/vehicle_click_handler.h"

namespace boltyard {
namespace {

constexpr int kGuidedTaps = 2;

/// Null once it has gone, and beyond the layout's last.
Vehicle* PlacedVehicle(int index) {
    const auto& placed = SaveLoadManager::Instance()->totalVehicle;
    return index < std::ssize(placed) ? placed[index].Get() : nullptr;
}

bool IsDesigning() { return SaveLoadManager::Instance()->isLevelDesign; }

bool IsNewInThisLevel(const BoosterWidget& booster) {
    // Both are needed: a booster is introduced in the level that opens it, and not again once its
    // tutorial is done.
    return CurrentLevel() == booster.OpeningLevel() && booster.IsTutorialPending();
}

}  // namespace

TutorialManager::TutorialManager(Object& owner, Widget& levelDisplayerAndSettingCanvas)
    : ScopedSingletonComponent(owner),
      _view(owner),
      _levelDisplayerAndSettingCanvas(levelDisplayerAndSettingCanvas) {}

void TutorialManager::OnEnabled() {
    Listen(UIEvents::OnLoadFinished, this, &TutorialManager::InitializeTutorial);
    WhileEnabled(GameManager::Instance()->LevelCleared, [this] { EndLesson(); });
    WhileEnabled(GameManager::Instance()->LevelEnded, [this] { EndLesson(); });
    VehicleManager& vehicles = *VehicleManager::Instance();
    WhileEnabled(vehicles.VehicleDriven, [this](Vehicle& vehicle) { HandleTutorialVehicleClick(vehicle); });
    WatchBooster(*HelicopterBooster::Instance(), true);
    WatchBooster(*SortBooster::Instance(), false);
}

void TutorialManager::InitializeTutorial() {
    if (IsDesigning()) return;
    _currentTutorialVehicleIndex = 0;
    const int level = CurrentLevel();
    if (level == 1) {
        _lesson = Lesson::AnyVehicle;
        _view.ShowHint("icons/screw", "Tap a vehicle to send its screws to the matching holes!");
        MoveHandToObject(PlacedVehicle(0));
    } else if (level == 2) {
        _lesson = Lesson::ClearTheRoad;
        SetCanvasItemsShown(false);
        _view.ShowHint("icons/warning", "Vehicles only follow their arrow. Move this one out of the way!");
        // Guided vehicles are named by their place in totalVehicle, so this lesson depends on the
        // blocking vehicle being listed first and the blocked one second.
        MoveHandToObject(PlacedVehicle(0));
    } else if (level == 4) {
        _lesson = Lesson::InOrder;
        _view.ShowHint("icons/parking_slot", "Slots are few! Send what the first shape needs.");
        MoveHandToObject(PlacedVehicle(0));
    } else if (level == 6) {
        // No lesson is set here, so the hint stays until the level ends or a booster's mode is
        // entered or left.
        _view.ShowHint("icons/bulb", "Clear the road ahead of a mystery vehicle to reveal it!");
    } else if (IsNewInThisLevel(*HelicopterBooster::Instance())) {
        _view.ShowHint("icons/helicopter", "New! The helicopter lifts any vehicle out. Try it for free!");
        _view.PointAt(HelicopterBooster::Instance()->BoosterButton());
    } else if (IsNewInThisLevel(*SortBooster::Instance())) {
        _lesson = Lesson::Magnet;
    }
}

void TutorialManager::EndLesson() {
    _lesson = Lesson::None;
    // Without this, a step waiting out its delay would bring back the hint and hide the canvas
    // after the lesson.
    _delayedStep.Stop();
    MoveHandToObject(nullptr);
    _view.HideHint();
    SetCanvasItemsShown(true);
}

void TutorialManager::HandleTutorialVehicleClick(Vehicle& clicked) {
    const bool isNext = &clicked == PlacedVehicle(_currentTutorialVehicleIndex);
    if (_lesson == Lesson::AnyVehicle && _currentTarget == &clicked) {
        PointAtAnotherVehicle();
    } else if (_lesson == Lesson::ClearTheRoad && &clicked == PlacedVehicle(1)) {
        // Tested before isNext, because vehicle 1 is also the next one once vehicle 0 has driven,
        // and the other branch would start the delayed step again. This also ends the lesson if
        // vehicle 1 drives during that delay.
        EndLesson();
    } else if (_lesson == Lesson::ClearTheRoad && isNext) {
        ++_currentTutorialVehicleIndex;
        _delayedStep = HandleTutorial2DelayedStep();
    } else if (_lesson == Lesson::InOrder && isNext) {
        // With kGuidedTaps at 2, driving vehicle 0 moves the hand to vehicle 1, and driving that
        // one leaves no target and ends the lesson. A vehicle driven out of turn changes nothing.
        MoveHandToObject(++_currentTutorialVehicleIndex < kGuidedTaps
                             ? PlacedVehicle(_currentTutorialVehicleIndex)
                             : nullptr);
        if (!IsPointing()) EndLesson();
    }
}

void TutorialManager::PointAtAnotherVehicle() {
    std::vector<Vehicle*> candidates = VehicleManager::Instance()->Vehicles();
    std::erase_if(candidates,
                  [](const Vehicle* vehicle) { return vehicle->State != VehicleState::Standing; });
    if (candidates.empty()) return EndLesson();
    MoveHandToObject(Random().Pick(candidates));
}

StepRoutine TutorialManager::HandleTutorial2DelayedStep() {
    SetCanvasItemsShown(true);
    _view.HideHint();
    MoveHandToObject(nullptr);
    co_await Delay(2s);
    SetCanvasItemsShown(false);
    _view.ShowHint("icons/check", "Now the road is clear. Send this one too!");
    MoveHandToObject(PlacedVehicle(1));
}

void TutorialManager::MoveHandToObject(Vehicle* target) {
    // The comparison relies on the order of VehicleState: a vehicle can be pointed at in Standing,
    // in the states before it, or in a parking slot. A null target or one on the move hides the
    // hand.
    const bool standsStill = target && (target->State <= VehicleState::Standing || target->IsOnParkingSlot());
    _currentTarget = standsStill ? target : nullptr;
    if (standsStill) {
        _view.PointAt(target->Owner().WorldPosition());
    } else {
        _view.HideHand();
    }
}

void TutorialManager::SetCanvasItemsShown(bool isShown) {
    _levelDisplayerAndSettingCanvas.Alpha = isShown ? 1 : 0;
    // Alpha alone would leave invisible controls that still react.
    _levelDisplayerAndSettingCanvas.IsInteractable = isShown;
}

void TutorialManager::WatchBooster(BoosterWidget& booster, bool dimsScreen) {
    WhileEnabled(booster.ModeEntered, [this, &booster, dimsScreen] {
        // The booster's own panel takes over from any hint.
        EndLesson();
        if (!booster.IsTutorialPending() || IsDesigning()) return;
        // This has to follow EndLesson, which hides the hand. Without a vehicle to suggest, no
        // hand shows and the screen is not dimmed.
        MoveHandToObject(booster.SuggestVehicle());
        if (dimsScreen && IsPointing()) _view.Spotlight();
    });
    WhileEnabled(booster.ModeLeft, [this] {
        EndLesson();
        // Entering the mode cleared the magnet's lesson; it comes back while its tutorial is still
        // pending.
        if (!IsDesigning() && IsNewInThisLevel(*SortBooster::Instance())) _lesson = Lesson::Magnet;
    });
}

void TutorialManager::OnUpdate() {
    // A parked vehicle may empty and leave from under the hand.
    if (_currentTarget && _currentTarget->State > VehicleState::Parked) MoveHandToObject(nullptr);
    // Tried each frame, because the offer has to wait for a suitable vehicle and a quiet moment.
    if (_lesson == Lesson::Magnet) IntroduceMagnet();
}

void TutorialManager::IntroduceMagnet() {
    SortBooster& magnet = *SortBooster::Instance();
    const bool isWanted = magnet.SuggestVehicle() && !PassangerQueManager::Instance()->IsUnloading() &&
                          !GameManager::Instance()->IsBlockingTaps();
    if (!isWanted || IsPointing()) return;
    _view.ShowHint("icons/magnet", "New! The magnet empties a parked vehicle. Try it for free!");
    _view.PointAt(magnet.BoosterButton());
}

StepRoutine TutorialManager::InvokeClickAfterFrame() {
    co_await NextFrame();
    // Looked up after the wait, so a vehicle that goes in that frame gives null and no tap.
    if (Vehicle* second = PlacedVehicle(1)) second->Owner().Get<VehicleClickHandler>()->OnTap();
}

}  // namespace boltyard
