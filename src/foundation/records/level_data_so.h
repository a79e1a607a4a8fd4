#pragma once

#include "foundation/records/level_save_data.h"

namespace boltyard {

/// Replaces the passenger pattern of one level file.
struct RemoteLevelData {
    /// A file number, so it also holds for every level that repeats the file.
    int LevelIndex = 0;
    std::string Pattern;
    RECORD(LevelIndex, Pattern)
};

/// Chooses the file that a level plays: from level `loopStartPoint` on, the files `loopCopyStartIndex` to
/// `maxLevel` repeat without end.
class LevelDataSo {
public:
    int loopCopyStartIndex = 1;
    int loopStartPoint = 1;
    int maxLevel = 1;
    std::vector<RemoteLevelData> RemoteLevelDataList;
    // These take the place of the first three, unless the first of them is 0.
    int RemoteLoopLevelStartIndex = 97;
    int RemoteLoopLevelEndIndex = 337;
    int RemoteMaxLevel = 336;
    RECORD(loopCopyStartIndex, loopStartPoint, maxLevel, RemoteLevelDataList, RemoteLoopLevelStartIndex,
           RemoteLoopLevelEndIndex, RemoteMaxLevel)

    void Initialize(const LevelDataSo& defaultSo) { *this = defaultSo; }

    /// Reads the file anew. None, and a line in the log, when it is missing or unreadable.
    std::optional<LevelSaveData> GetCurrentLevelData();
    /// Also settles the three loop members.
    int GetFileNumber(int level);
    int GetMaxLevelFromResources() const { return maxLevel; }
    /// The number of holes to fill in the current level.
    int GetCurrentLevelPassengerCount();

    /// One file as it stands, without the loop rule or a remote pattern; it fails as `GetCurrentLevelData`
    /// does.
    static std::optional<LevelSaveData> ReadLevelFile(int fileNumber);
};

}  // namespace boltyard
