#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace boltyard {

inline constexpr glm::ivec2 kDefaultWindowSize{540, 960};

struct GameOptions {
    /// Without one, the user's own.
    std::optional<std::filesystem::path> DataFolder;
    /// Overlays data/settings.json.
    std::optional<std::filesystem::path> SettingsFile;
    std::optional<glm::ivec2> WindowSize;
    bool IsDeveloper = false;
    bool IsVerbose = false;
    /// Takes over the process's handlers of fatal signals, to leave a crash report.
    bool ReportsFatalErrors = false;
    /// Without one, every run differs.
    std::optional<std::uint64_t> Seed;
    /// Where a driven game's calendar starts; without one, at the real time.
    std::optional<DateTime> Now;
};

}  // namespace boltyard
