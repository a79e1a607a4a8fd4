#pragma once

#include <string>

namespace boltyard {

/// What analytics are told in place of an entry or a test when the player has none.
inline constexpr char kNoAssignment[] = "0::";

/// The entries or tests that were tried for the player, for analytics: "A:B" when A was passed over and B
/// taken, "A:B:" when neither was.
struct TrialRecord {
    std::string Ids;
    std::string Priorities;

    void Try(const std::string& id, int priority) {
        Ids += id;
        Priorities += std::to_string(priority);
    }
    void PassOver() {
        Ids += ':';
        Priorities += ':';
    }
};

}  // namespace boltyard
