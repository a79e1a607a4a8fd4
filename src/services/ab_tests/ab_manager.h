#pragma once

#include "services/ab_tests/ab_models.h"
#include "services/ab_tests/ab_overrider.h"
#include "services/config/trial_record.h"

namespace boltyard {

class RemoteConfigManager;

/// Places the player in at most one group of one test. The choice is saved, and holds across launches.
class ABManager {
public:
    explicit ABManager(const RemoteConfigManager& owner) : _owner(owner) {}

    /// The adopted group's config, or null. Throws `ConfigError` for a test that makes no sense.
    const Json& GetAssignedAB(const ABRootModel& model);
    /// Forces a group and applies it, for developers. False when the test or the group is unknown.
    bool SetToABFromSR(const std::string& testId, int groupNumber);

    /// "1:id:variant:priority:description:version", or "0::" without a test.
    std::string GetCurrentAbAnalyticsData() const;
    /// "id:variant:entry id:entry priority", or "0::" without a test.
    std::string GetAbIdAndGroupIdAnalyticsData() const;
    const TrialRecord& Trials() const { return _trials; }

    static std::vector<ABTestData> SortABConfigByPriority(const ABRootModel& model);
    /// None unless the player is saved as being in the test.
    static std::optional<int> TryGetAssignedVariant(const std::string& testId);
    /// Rolls for the test and saves the outcome. Null when the player is rolled out.
    static const ABTestGroup* AssignABTest(const std::string& testId, int coveragePercent,
                                           const std::vector<ABTestGroup>& groups);
    /// A negative weight counts as 0. Throws `ConfigError` when there are no groups.
    static const ABTestGroup& WeightedRandomSelect(const std::vector<ABTestGroup>& groups);
    /// Deletes the saved keys that the key "abtest_keys" lists.
    static void ResetAllABs();

    Json AssignedConfig;

private:
    static const ABTestGroup* ChooseGroup(const ABTestData& test);
    int AdoptedVariant() const { return TryGetAssignedVariant(_abTestData->id).value_or(-1); }

    const RemoteConfigManager& _owner;
    std::optional<ABTestData> _abTestData;
    TrialRecord _trials;
};

}  // namespace boltyard
