#pragma once

#include "app/game_options.h"
#include "engine/data/json.h"

namespace boltyard {

/// data/settings.json under the player's overlay. The shipped file names every setting and gives its type;
/// anything else in the overlay throws. No message quotes a value, which may be a key.
Json LoadSettings(const GameOptions& options);

/// Whether any service is set to an address on another machine.
bool UsesRemoteService(const Json& settings);

}  // namespace boltyard
