#pragma once

#include <string>

namespace boltyard {

/// The level that the player plays next, and the attempts at it.
class UserLevelData {
public:
    /// Loads the saved progress.
    void Initialize();

    /// After a level was won or skipped; uses up one ad-free level.
    void IncreaseCurrentLevel();
    /// At every level start.
    void IncreaseCurrentLevelAttemptNoAndRefreshPrevious();
    /// Jumps to a level and leaves the attempt as it is; for developers.
    void SetCurrentLevelSR(int level);

    int GetCurrentLevelAttemptNo() const { return CurrentLevelAttemptNo; }
    const std::string& GetCurrentLevelAttemptId() const { return CurrentLevelAttemptId; }
    std::string GetPreviousLevelDetailsAnalyticsData() const;
    std::string GetPreviousLevelAttemptDetailsAnalyticsData() const;

    int CurrentLevel = 1;
    /// 0 until the level is first started.
    int CurrentLevelAttemptNo = 0;
    std::string CurrentLevelAttemptId;

    // The three above as they were before the last level start or rise.
    int PreviousLevel = 1;
    int PreviousLevelAttemptNo = 0;
    std::string PreviousLevelAttemptId;

private:
    void CopyCurrentIntoPrevious();
    void BeginAttempt(int attemptNo);
};

}  // namespace boltyard
