#pragma once

#include "engine/data/json.h"

namespace boltyard {

struct ABOverrider {
    /// Sets the live members that a group's config names as "<prefix>_<member>". An unknown key is ignored; a
    /// value that cannot be used is logged, and its member keeps the one it has.
    static void OverrideABConfig(const Json& config);
};

}  // namespace boltyard
