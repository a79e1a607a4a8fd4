/*
 * Tells whether a single object may be created: true for a null `instance`, otherwise false after
 * logging at the caller's level.
 */
#include "foundation/objects/single_instance.h"

#include <fmt/format.h>

namespace boltyard {

bool IsFirstInstance(const void* instance, std::string_view name, LogLevel level) {
    if (instance)
        WriteLog(level, fmt::format("You are trying to create another instance of {}. Ignoring...", name));
    return !instance;
}

}  // namespace boltyard
