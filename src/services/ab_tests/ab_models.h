#pragma once

#include "services/config/target_filters.h"

namespace boltyard {

struct ABTestGroup {
    int ab_group = 0;
    int weight = 0;
    /// An object of keys such as "LevelRace_UnlockLevel", each with the value that its member takes.
    Json config;
    RECORD(ab_group, weight, config)
};

struct ABTestData {
    std::string id;
    int priority = 0;
    std::string description;
    int coverage_percent = 0;
    TargetFilters target_filters;
    std::vector<ABTestGroup> ab_groups;
    RECORD(id, priority, description, coverage_percent, target_filters, ab_groups)
};

struct ABRootModel {
    std::optional<std::vector<ABTestData>> ab_tests;
    RECORD(ab_tests)
};

}  // namespace boltyard
