/*
 * Picks the A/B test group whose config the player gets, and keeps the choice in `DataSaver`.
 * `GetAssignedAB` walks the tests from the highest priority down and stops at the first that
 * yields a group, either the saved one or a newly rolled one. Two saved keys per test hold the
 * state: a flag for being in it and the group's number. The analytics strings combine the adopted
 * test, kept in memory, with the number read back from storage.
 */
#include "services/ab_tests/ab_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data_accessor.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"
#include "services/config/config_backup.h"
#include "services/config/remote_config_manager.h"

namespace boltyard {
namespace {

// The pointer leads into `test.ab_groups`, so it is good only while that test lives. If a number
// occurs twice, the first group wins.
const ABTestGroup* FindGroup(const ABTestData& test, int number) {
    const auto group = std::ranges::find(test.ab_groups, number, &ABTestGroup::ab_group);
    return group == test.ab_groups.end() ? nullptr : &*group;
}

// Both keys are written in one `Together` block, because a flag without its group number would
// read back as group 0.
void SaveAssignment(const std::string& testId, int groupNumber) {
    DataSaver::Together([&] {
        DataSaver::SetData(Constants::GetIncludedABTestId(testId), 1);
        DataSaver::SetData(Constants::GetVariantId(testId), groupNumber);
    });
}

}  // namespace

const Json& ABManager::GetAssignedAB(const ABRootModel& model) {
    for (const ABTestData& test : SortABConfigByPriority(model)) {
        // `Try` comes before the choice, so when the choice throws a `ConfigError`, this test is
        // the last one tried and has not been passed over.
        _trials.Try(test.id, test.priority);
        if (const ABTestGroup* group = ChooseGroup(test)) {
            _abTestData = test;
            // The sorted tests are a temporary copy that ends with this loop, so the config is
            // copied into the member and the returned reference is to that member. The next call
            // overwrites it.
            return AssignedConfig = group->config;
        }
        _trials.PassOver();
    }
    _abTestData.reset();
    return AssignedConfig = Json();
}

// A saved group is kept without checking the filters or the coverage again, so a player who no
// longer matches them stays in. If the saved number is no longer among the test's groups, the
// player is treated as new and must pass the filters and the roll.
const ABTestGroup* ABManager::ChooseGroup(const ABTestData& test) {
    const auto variant = TryGetAssignedVariant(test.id);
    if (const ABTestGroup* kept = variant ? FindGroup(test, *variant) : nullptr) {
        LogError("already have ab test, copying the values for id:{}, group: {}", test.id, *variant);
        return kept;
    }
    if (!ABEvaluator::IsUserEligible(test.target_filters, GameData().UserContextSo)) return nullptr;

    const ABTestGroup* rolled = AssignABTest(test.id, test.coverage_percent, test.ab_groups);
    if (rolled) LogError("entering new ab test, id: {}, group: {}", test.id, rolled->ab_group);
    return rolled;
}

// Skips filters and coverage, and saves the group as a roll would, so later calls to
// `GetAssignedAB` find it when they reach this test. Nothing is changed until both the test and
// the group are found.
bool ABManager::SetToABFromSR(const std::string& testId, int groupNumber) {
    const auto tests = SortABConfigByPriority(_owner.ABRootModel());
    const auto test = std::ranges::find(tests, testId, &ABTestData::id);
    if (test == tests.end()) {
        LogError("Ab id: {} not found!", testId);
        return false;
    }
    const ABTestGroup* group = FindGroup(*test, groupNumber);
    if (!group) {
        LogError("Ab id: {} found, but variant id: {} not found!", testId, groupNumber);
        return false;
    }
    AssignedConfig = group->config;
    LogError("new ab setted. Ab id: {}, variant id: {}", testId, groupNumber);
    SaveAssignment(testId, groupNumber);
    ABOverrider::OverrideABConfig(AssignedConfig);
    return true;
}

std::string ABManager::GetCurrentAbAnalyticsData() const {
    if (!_abTestData) return kNoAssignment;
    return fmt::format("1:{}:{}:{}:{}:{}", _abTestData->id, AdoptedVariant(), _abTestData->priority,
                       _abTestData->description, ConfigBackup::GetRemoteConfigVersionFromPref());
}

std::string ABManager::GetAbIdAndGroupIdAnalyticsData() const {
    if (!_abTestData) return kNoAssignment;
    return fmt::format("{}:{}:{}", _abTestData->id, AdoptedVariant(), _owner.GetConfigIdAndConfigPriority());
}

std::vector<ABTestData> ABManager::SortABConfigByPriority(const ABRootModel& model) {
    std::vector<ABTestData> tests = model.ab_tests.value_or(std::vector<ABTestData>());
    // The sort is stable, so tests of equal priority keep the config's order: priorities 5, 9, 5
    // become 9, first 5, second 5.
    std::ranges::stable_sort(tests, std::greater(), &ABTestData::priority);
    return tests;
}

std::optional<int> ABManager::TryGetAssignedVariant(const std::string& testId) {
    // Only a stored 1 counts as being in the test; a stored 0 and a missing key both give none.
    if (DataSaver::GetData(Constants::GetIncludedABTestId(testId), 0) != 1) return std::nullopt;
    return DataSaver::GetData(Constants::GetVariantId(testId), 0);
}

const ABTestGroup* ABManager::AssignABTest(const std::string& testId, int coveragePercent,
                                           const std::vector<ABTestGroup>& groups) {
    // The roll must fall below the percentage to get in: with a coverage of 30, a roll of 29
    // enters and 30 does not.
    if (Random().Int(0, 100) >= coveragePercent) {
        DataSaver::SetData(Constants::GetIncludedABTestId(testId), 0);
        return nullptr;
    }
    const ABTestGroup& group = WeightedRandomSelect(groups);
    SaveAssignment(testId, group.ab_group);
    return &group;
}

const ABTestGroup& ABManager::WeightedRandomSelect(const std::vector<ABTestGroup>& groups) {
    if (groups.empty()) throw ConfigError("a test has no groups");
    const auto weightOf = [](const ABTestGroup& group) -> std::uint64_t { return std::max(group.weight, 0); };

    // Summing in 64 bits keeps large `int` weights from overflowing.
    std::uint64_t total = 0;
    for (const ABTestGroup& group : groups) total += weightOf(group);
    const std::uint64_t draw = total > 0 ? Random().Next() % total : 0;

    std::uint64_t sum = 0;
    // Each group owns a stretch of the draw as long as its weight. With weights 1, 0 and 3 the
    // total is 4: a draw of 0 takes the first group, 1 to 3 take the third, and the second is
    // never taken.
    for (const ABTestGroup& group : groups) {
        sum += weightOf(group);
        if (draw < sum) return group;
    }
    // Reached only when all weights count as 0, since 0 < 0 never holds; the first group is then
    // the choice.
    return groups.front();
}

void ABManager::ResetAllABs() {
    // `keys` must outlive the loop, as the split parts are views into it. Only storage is cleared:
    // the adopted test and config in memory stay as they are.
    const auto keys = DataSaver::GetData<std::string>(Constants::AB_TEST_KEYS);
    DataSaver::Together([&] {
        for (const std::string_view key : Split(keys, '|')) {
            if (!key.empty()) DataSaver::DeleteKey(std::string(key));
        }
        DataSaver::DeleteKey(Constants::AB_TEST_KEYS);
    });
}

}  // namespace boltyard
