/*
 * Writes a test group's config over the live game data. Each settings record has its own prefix;
 * the keys that carry it are gathered, stripped of it and handed to `Tune`, which returns the
 * members it could not set along with the reasons. The records are changed in place, so whoever
 * reads `GameData()` afterwards sees the new values.
 */
#include "services/ab_tests/ab_overrider.h"

#include "engine/core/log.h"
#include "foundation/data_accessor.h"
#include "foundation/records/events/events_so.h"
#include "foundation/records/events/level_race_event_data.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "foundation/records/offers/ad_settings.h"
#include "services/config/tuning.h"

namespace boltyard {
namespace {

template <class Record>
void ApplyTypedOverrides(Record& live, const Json& config, const std::string& prefix) {
    Json::Object values;
    for (const auto& [key, value] : config.AsObject()) {
        // "LevelRace_UnlockLevel" becomes "UnlockLevel". The underscore is part of the match:
        // without it, "WinStreakRocketsPart2_" keys would also be taken for the "WinStreakRockets"
        // record.
        if (key.starts_with(prefix + '_')) values.emplace_back(key.substr(prefix.size() + 1), value);
    }
    for (const auto& [member, reason] : Tune(live, std::move(values))) {
        LogWarning("[Override] Failed to set field {}_{}: {}", prefix, member, reason);
    }
}

}  // namespace

void ABOverrider::OverrideABConfig(const Json& config) {
    // Null means there is nothing to override, so it passes without the warning that other
    // non-objects get.
    if (config.IsNull()) return;
    if (!config.IsObject()) return LogWarning("[Override] Ignoring a group's config: expected an object");

    LocalGameData& data = GameData();
    ApplyTypedOverrides(data.EventsSo.LevelRaceEventData, config, "LevelRace");
    ApplyTypedOverrides(data.EventsSo.WinStreakRocketsEventData, config, "WinStreakRockets");
    ApplyTypedOverrides(data.EventsSo.WinStreakRocketsPart2EventData, config, "WinStreakRocketsPart2");
    ApplyTypedOverrides(data.InterstitialAdSo, config, "InterstitialAdSo");
}

}  // namespace boltyard
