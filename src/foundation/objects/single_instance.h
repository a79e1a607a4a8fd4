#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace boltyard {

/// For the plain objects of which a game keeps the first one made: whether `instance`, the first one, is
/// still to be made. If it is not, the try is logged at `level` and the caller ignores it. `name` is the
/// class as the log spells it, such as "ADS_MANAGER".
bool IsFirstInstance(const void* instance, std::string_view name, LogLevel level);

}  // namespace boltyard
