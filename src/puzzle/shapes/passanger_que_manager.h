#pragma once

#include "engine/scene/model.h"
#include "foundation/objects/singleton_component.h"
#include "puzzle/shapes/loss_watch.h"
#include "puzzle/shapes/shape_object.h"
#include "puzzle/vehicles/vehicle.h"

namespace boltyard {

/// The queue of shapes, and the loop that moves the parked vehicles' passengers into the front one.
class PassangerQueManager : public ScopedSingletonComponent<PassangerQueManager> {
public:
    explicit PassangerQueManager(Object& owner);

    /// Front first. A shape leaves it when it is complete.
    std::vector<ShapeObject*> shapeQueue;
    LossWatch& Losses;

    void Enqueue(ShapeObject& shape);
    /// For a new attempt: forgets the shapes, and whatever was under way.
    void ResetShapeItems();

    bool IsUnloading() const { return _unloading.IsRunning(); }
    /// False when the front shape has free holes and no parked passenger fits any of them.
    bool IsFrontShapeProgressPossible() const;
    /// Empties a parked vehicle into the free holes of its colour all along the queue, front first, and sends
    /// it away. Returns the number of passengers that found a hole.
    int AutoFillVehicle(Vehicle& vehicle);

private:
    void OnEnabled() override;
    void OnUpdate() override;

    StepRoutine Unload();
    /// False when none of its passengers fits the shape.
    bool SeatNextPassenger(Vehicle& vehicle, ShapeObject& shape);
    /// Lets the front shape go and starts the others on their way up; the wait ends when they have moved.
    Wait RemoveFrontShape();
    void WinIfNothingIsLeft();
    void HideShapesOutOfSight();

    Model& _highlight;
    StepRoutine _unloading;
};

}  // namespace boltyard
