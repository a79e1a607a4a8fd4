#pragma once

#include "puzzle/boosters/booster_widget.h"

namespace boltyard {

/// The fill booster: a magnet that empties a parked vehicle into the shapes, however far back they stand.
class SortBooster : public ScopedSingletonComponent<SortBooster, BoosterWidget> {
public:
    explicit SortBooster(Widget& root);

    /// A tap in its mode. One on a vehicle that is not parked only ends the mode.
    void Use(Vehicle& vehicle);
    /// The same for a continue: free, at any level, and no part of the tutorial.
    void UseForEgo(Vehicle& vehicle);
    /// The parked one with the most passengers.
    Vehicle* SuggestVehicle() const override;

private:
    void Empty(Vehicle& vehicle);
};

}  // namespace boltyard
