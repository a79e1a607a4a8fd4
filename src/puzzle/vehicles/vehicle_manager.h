#pragma once

#include "foundation/objects/singleton_component.h"
#include "puzzle/vehicles/move_sequences.h"
#include "puzzle/vehicles/vehicle.h"

namespace boltyard {

/// What the next tap on a vehicle does.
enum class TapMode { Drive, Helicopter, Fill };

/// The level's vehicles as a whole: who is in play, what a tap means, and which taps were made.
class VehicleManager : public ScopedSingletonComponent<VehicleManager> {
public:
    using ScopedSingletonComponent::ScopedSingletonComponent;

    /// A tap has set a vehicle going, whether its road is clear or not.
    Signal<Vehicle&> VehicleDriven;
    Signal<Vehicle&> OnVehicleParked;

    void Register(Vehicle& vehicle) { _vehicles.emplace_back(vehicle); }
    /// All that exist, in the order in which they appeared.
    std::vector<Vehicle*> Vehicles() const;
    bool HasVehicleIn(VehicleState state) const;
    /// For a new attempt. The recorded taps stay.
    void ForgetVehicles();

    /// A vehicle is leaving the car park, in whatever way: its tunnel releases the next, and closed ones are
    /// tested.
    void ReactToDeparture(Vehicle& vehicle);
    void TestClosedVehicles();
    void FireVehicleParked(Vehicle& vehicle);

    TapMode GetTapMode() const { return _tapMode; }
    /// Parked vehicles can be tapped in fill mode only.
    void SetTapMode(TapMode mode);

    /// Raises `OnVehicleClicked`, which records the tap with the present mode.
    void ReportTap(const Vehicle& vehicle);
    std::string GetUserPlayPattern1AsString() const { return _moves.Text(0); }
    std::string GetUserPlayPattern2AsString() const { return _moves.Text(1); }
    std::string GetUserPlayPattern3AsString() const { return _moves.Text(2); }
    std::string GetUserPlayPattern4AsString() const { return _moves.Text(3); }
    std::string GetUserPlayPattern5AsString() const { return _moves.Text(4); }
    void LogPatternString() const;
    void ResetPatternList();

private:
    void OnEnabled() override;
    void AddVehicleToPlayPattern(const std::string& vehicleId);

    std::vector<Handle<Vehicle>> _vehicles;
    TapMode _tapMode = TapMode::Drive;
    MoveSequences _moves;
};

}  // namespace boltyard
