#pragma once

#include "puzzle/boosters/booster_widget.h"

namespace boltyard {

/// Lifts any open vehicle over the jam and sets it down on the first free slot.
class HelicopterBooster : public ScopedSingletonComponent<HelicopterBooster, BoosterWidget> {
public:
    explicit HelicopterBooster(Widget& root);

    /// A tap in its mode. Without a free slot nothing happens, and the mode stays on.
    void Use(Vehicle& vehicle);
    /// A blocked one before a clear one, and of those one that the front shape needs.
    Vehicle* SuggestVehicle() const override;
};

}  // namespace boltyard
