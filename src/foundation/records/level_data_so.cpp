/*
 * Finds the layout for the player's current level. `GetFileNumber` maps the level to a file,
 * `ReadLevelFile` parses it, and a remote entry for that file may replace the passenger pattern.
 * The passenger count is taken from the result, so it includes the replacement.
 */
#include "foundation/records/level_data_so.h"

#include <algorithm>

#include "engine/machine/machine.h"
#include "foundation/data_accessor.h"

namespace boltyard {
namespace {

/// The holes of an entry such as "3-0R1R2B-3": its pairs of an index and a colour letter.
int CountHoles(std::string_view entry) {
    constexpr std::string_view kColorLetters = "RGBYOVTPrgbyovtp";
    const auto parts = Split(Trim(entry), '-');
    // Both outer parts must be numbers, or the entry counts as having no holes.
    if (parts.size() != 3 || !ParseInt(parts[0]) || !ParseInt(parts[2])) return 0;

    int count = 0;
    for (std::string_view holes = parts[1];;) {
        const std::size_t letter = holes.find_first_not_of("0123456789");
        // Ends at a letter without an index or when no letter is left, keeping the count so far.
        // An unknown letter is passed over: "0R1X2B" gives 2.
        if (letter == 0 || letter == holes.npos) return count;
        if (kColorLetters.find(holes[letter]) != holes.npos) ++count;
        holes.remove_prefix(letter + 1);
    }
}

}  // namespace

std::optional<LevelSaveData> LevelDataSo::GetCurrentLevelData() {
    const int fileNumber = GetFileNumber(CurrentLevel());
    std::optional<LevelSaveData> layout = ReadLevelFile(fileNumber);
    // Matched by file number, not by level, so a replaced pattern returns whenever the loop reuses
    // that file.
    const auto remote = std::ranges::find(RemoteLevelDataList, fileNumber, &RemoteLevelData::LevelIndex);
    if (layout && remote != RemoteLevelDataList.end()) layout->passengerPattern = remote->Pattern;
    return layout;
}

int LevelDataSo::GetFileNumber(int level) {
    // A nonzero remote start index overrides all three bounds together, and they stay overridden
    // in the members.
    if (RemoteLoopLevelStartIndex != 0) {
        loopCopyStartIndex = RemoteLoopLevelStartIndex;
        loopStartPoint = RemoteLoopLevelEndIndex;
        maxLevel = RemoteMaxLevel;
    }
    loopCopyStartIndex = std::max(1, loopCopyStartIndex);
    loopStartPoint = std::max(1, loopStartPoint);
    // Keeps the divisor below at 1 or more.
    maxLevel = std::max(maxLevel, loopCopyStartIndex);

    if (level < loopStartPoint) return level;
    // With a loop start of 101, a copy start of 21 and a maximum of 100, level 101 maps to file
    // 21, 180 to 100 and 181 to 21 again.
    return (level - loopStartPoint) % (maxLevel - loopCopyStartIndex + 1) + loopCopyStartIndex;
}

int LevelDataSo::GetCurrentLevelPassengerCount() {
    int count = 0;
    if (const auto layout = GetCurrentLevelData()) {
        for (const std::string_view entry : Split(layout->passengerPattern, ',')) count += CountHoles(entry);
    }
    LogError("passenger count: {}", count);
    return count;
}

std::optional<LevelSaveData> LevelDataSo::ReadLevelFile(int fileNumber) {
    const std::string path = fmt::format("Levels/Level_{}", fileNumber);
    const auto text = ThisMachine().Files.ReadAsset(path + ".json");
    if (!text) {
        LogError(" JSON dosyası bulunamadı: {}", path);
        return std::nullopt;
    }
    try {
        // Text that does not parse ends like an absent file, in a log entry and an empty result,
        // which the passenger count takes as 0.
        return FromJsonText<LevelSaveData>(*text);
    } catch (const JsonError& error) {
        LogError("{} cannot be read: {}", path, error.what());
        return std::nullopt;
    }
}

}  // namespace boltyard
