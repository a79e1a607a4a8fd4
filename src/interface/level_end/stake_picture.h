#pragma once

#include "engine/ui/widget.h"

namespace boltyard {

enum class Stake { Multiplier, Rockets, Wand };

/// A streak event's picture on a disc of its colour, with a broken heart on it and its name below.
class StakePicture : public Widget {
public:
    StakePicture(const Place& place, Stake stake);
};

}  // namespace boltyard
