#pragma once

#include <string>

namespace boltyard {

/// Who the player is. The id, the first name and the cohort date are made at the first start.
class UserData {
public:
    void Initialize();

    const std::string& UserID() const { return _userId; }
    /// Whether a no-ads offer had ever been granted when the game started.
    bool IsPayer() const { return _isPayer; }
    /// Saves the name and raises `OnUsernameChanged`.
    void UpdateUsername(const std::string& name);

    /// Random lower-case letters and digits.
    static std::string GenerateSegment(int length);

    std::string Username;

private:
    std::string _userId;
    bool _isPayer = false;
};

}  // namespace boltyard
