#pragma once

#include "engine/data/record.h"

namespace boltyard {

/// Display names for simulated opponents. An empty table deals out one fixed name.
struct BotNamesSo {
    std::vector<std::string> BotNames;
    RECORD(BotNames)

    /// Distinct names in random order; fewer than `count` when the table is shorter.
    std::vector<std::string> GetShuffledNames(int count) const;
    std::string GetRandomName() const;
};

}  // namespace boltyard
