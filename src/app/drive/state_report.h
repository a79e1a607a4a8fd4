#pragma once

#include "engine/data/json.h"

namespace boltyard {

/// Adds what a player could see and do in the running game to the answer of the driver's `state`.
void AddStateReport(Json& answer);

}  // namespace boltyard
