/*
 * Checks how the filters of a configuration entry are matched against the player, and how versions
 * and numbers are compared. `IsEligible` parses a filter from JSON as the game would and evaluates
 * it against the live user context, so the fixture has to be started first.
 */
#include "services/config/target_filters.h"

#include "foundation/records/player/user_context_so.h"
#include "support/foundation_test.h"

namespace boltyard {
namespace {

using TargetFiltersTest = FoundationTest;

bool IsEligible(const char* filters) {
    return RemoteConfigEvaluator::IsUserEligible(FromJsonText<TargetFilters>(filters),
                                                 GameData().UserContextSo);
}

TEST_F(TargetFiltersTest, EveryFilterThatIsGivenMustHold) {
    // Version and attribution are set before `Start`, so that the user context is filled from
    // them.
    _machine.Device.Version = "1.10.0";
    Saved() = {{"ua_network", "radio"}, {"ua_campaign", "spring"}};
    Start();
    // A missing, empty or null filter lets everyone through; matching respects case, so `Android`
    // fails where `android` holds. Version parts compare as numbers, which puts 1.10.0 above
    // 1.9.5. A missing part ranks below zero, so 1.10.0 is greater than 1.10 and less than
    // 1.10.0.0.
    const std::pair<const char*, bool> cases[]{
        {R"({})", true},
        {R"({"platform": [], "country": null})", true},
        {R"({"platform": ["ios", "android"], "country": ["US"], "environment": ["prod"],
             "ua_network": ["radio"], "ua_campaign": ["spring"]})",
         true},
        {R"({"platform": ["Android"]})", false},
        {R"({"country": ["DE"]})", false},
        {R"({"ua_network": ["spring"]})", false},
        {R"({"ua_campaign": ["radio"]})", false},
        {R"({"environment": ["test"]})", false},
        {R"({"app_version": {"op": ">", "value": "1.9.5"}})", true},
        {R"({"app_version": {"op": ">", "value": "1.10"}})", true},
        {R"({"app_version": {"op": "==", "value": "1.10"}})", false},
        {R"({"app_version": {"op": "<", "value": "1.10.0.0"}})", true},
        {R"({"app_version": {"op": "<=", "value": "1.10.0"}})", true},
        {R"({"app_version": {"op": ">=", "value": "2.0"}})", false},
    };
    for (const auto& [filters, isEligible] : cases) EXPECT_EQ(IsEligible(filters), isEligible) << filters;

    // Refused in turn: a single part, a part that is no number, a negative part, five parts, and a
    // part too large for a 32-bit integer.
    for (const char* version : {"1", "1.x", "1.-2", "1.2.3.4.5", "1.99999999999"}) {
        EXPECT_THROW((VersionCondition{"<", version}.EvaluateVersion(version)), ConfigError) << version;
    }
}

TEST(NumericConditionTest, EqualityIsLooseAndAnUnknownOperatorNeverHolds) {
    // A difference of 0.0005 still counts as equal while 0.002 does not.
    EXPECT_TRUE((NumericCondition{"==", 2}.Evaluate(2.0005f)));
    EXPECT_FALSE((NumericCondition{"==", 2}.Evaluate(2.002f)));
    EXPECT_TRUE((NumericCondition{"<", 2}.Evaluate(1)));
    // 1 does differ from 2, but `!=` is not a known operator here, so the condition fails instead
    // of throwing as a version condition does.
    EXPECT_FALSE((NumericCondition{"!=", 2}.Evaluate(1)));
}

}  // namespace
}  // namespace boltyard
