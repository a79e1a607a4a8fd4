#pragma once

#include "engine/data/record.h"

namespace boltyard {

struct UserContextSo;

/// A fetched configuration is well formed and still makes no sense. It ends the step that met it.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct VersionCondition {
    /// One of "<", "<=", ">", ">=" and "==".
    std::string op;
    /// Two to four numbers joined by dots. A missing one ranks lowest: 1.2 is below 1.2.0.
    std::string value;
    RECORD(op, value)

    /// Whether "the app's version `op` target" holds. Throws `ConfigError` for a bad operator or version.
    bool EvaluateVersion(const std::string& target) const;
};

struct NumericCondition {
    std::string op;
    float value = 0;
    RECORD(op, value)

    /// False for an unknown operator.
    bool Evaluate(float input) const;
};

/// Whom an entry or an A/B test is for. A list that is absent or empty lets everybody through.
struct TargetFilters {
    using List = std::optional<std::vector<std::string>>;

    List platform, country, ua_campaign, ua_network, environment;
    std::optional<VersionCondition> app_version;
    RECORD(platform, country, ua_campaign, ua_network, environment, app_version)
};

struct RemoteConfigEvaluator {
    /// Logs why not. Throws `ConfigError` for a version condition that cannot be evaluated.
    static bool IsUserEligible(const TargetFilters& filters, const UserContextSo& user);
};

struct ABEvaluator {
    static bool IsUserEligible(const TargetFilters& filters, const UserContextSo& user);
};

}  // namespace boltyard
