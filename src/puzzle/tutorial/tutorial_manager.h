#pragma once

#include "foundation/objects/singleton_component.h"
#include "puzzle/tutorial/tutorial_view.h"
#include "puzzle/vehicles/vehicle.h"

namespace boltyard {

class BoosterWidget;

/// Guides levels 1, 2, 4 and 6, and the first use of each booster. It only watches and points: the player may
/// tap anything. While a level is being designed it shows nothing.
class TutorialManager : public ScopedSingletonComponent<TutorialManager> {
public:
    TutorialManager(Object& owner, Widget& levelDisplayerAndSettingCanvas);

    bool IsPointing() const { return _view.IsPointing(); }
    /// The vehicle that the hand points at, or null.
    Vehicle* PointedVehicle() const { return IsPointing() ? _currentTarget.Get() : nullptr; }

    /// Taps the second vehicle of the layout in the next frame.
    StepRoutine InvokeClickAfterFrame();

private:
    enum class Lesson { None, AnyVehicle, ClearTheRoad, InOrder, Magnet };

    void OnEnabled() override;
    void OnUpdate() override;
    void InitializeTutorial();
    void EndLesson();

    void HandleTutorialVehicleClick(Vehicle& clicked);
    void PointAtAnotherVehicle();
    StepRoutine HandleTutorial2DelayedStep();
    /// Hides the hand for null and for a vehicle that is on the move.
    void MoveHandToObject(Vehicle* target);
    void SetCanvasItemsShown(bool isShown);

    void WatchBooster(BoosterWidget& booster, bool dimsScreen);
    /// Points at the magnet once there is a parked vehicle to use it on.
    void IntroduceMagnet();

    TutorialView _view;
    Widget& _levelDisplayerAndSettingCanvas;
    Lesson _lesson = Lesson::None;
    int _currentTutorialVehicleIndex = 0;
    Handle<Vehicle> _currentTarget;
    StepRoutine _delayedStep;
};

}  // namespace boltyard
