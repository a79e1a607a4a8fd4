/*
 * Carries a fetched configuration over into the live game data, section by section: events, then
 * offers and ads, then level data. Each record goes through Apply, which matches remote names to
 * live members, fills the gaps and hands the values to Tune, then logs the members that Tune turns
 * down. A section that is missing or is not an object leaves its record as it was and does not
 * stop the ones after it.
 */
#include "engine/core/log.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/events/events_so.h"
#include "foundation/records/events/level_race_event_data.h"
#include "foundation/records/events/win_streak_multiplier_event_data.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "foundation/records/events/x2_event_data.h"
#include "foundation/records/force_open_levels.h"
#include "foundation/records/level_data_so.h"
#include "foundation/records/offers/ad_settings.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/records/offers/shop_offers.h"
#include "services/config/remote_config_manager.h"
#include "services/config/tuning.h"

namespace boltyard {
namespace {

struct SectionMember {
    // Left implicit so that a plain name can stand in a member list; only a member whose remote
    // name differs needs the pair.
    SectionMember(const char* name) : SectionMember(name, name) {}
    SectionMember(std::string live, std::string remote) : Live(std::move(live)), Remote(std::move(remote)) {}

    std::string Live;
    std::string Remote;
};

/// Whether there is a section to apply.
bool IsPresent(std::string_view name, const Json& section) {
    // A missing section is passed over quietly; a list, text or number in its place gets a
    // warning.
    if (!section.IsNull() && !section.IsObject())
        LogWarning("[RemoteConfig] Ignoring {}: expected an object", name);
    return section.IsObject();
}

/// A number or flag that the section leaves out becomes 0 or false; a list keeps its live value. Without
/// `members`, the section has those of the record.
template <class Record>
void Apply(std::string_view name, const Json& section, Record& live,
           std::vector<SectionMember> members = {}) {
    if (!IsPresent(name, section)) return;
    // Serves twice: it supplies the member names when none are given, and it shows which members
    // are lists.
    const Json current = ToJson(live);
    if (members.empty()) {
        for (const auto& member : current.AsObject()) members.emplace_back(member.first, member.first);
    }
    Json::Object values;
    for (const SectionMember& member : members) {
        // A section for the win-streak multiplier with only UnlockLevel 12 sets that level and
        // turns IsEnabled to false. An explicit null counts as left out.
        if (const Json& value = section[member.Remote]; !value.IsNull()) {
            values.emplace_back(member.Live, value);
        } else if (!current[member.Live].IsArray()) {
            values.emplace_back(member.Live, 0);
        }
    }
    for (const auto& [member, reason] : Tune(live, std::move(values))) {
        // Tune answers with live names, but the warning should name what the configuration holds:
        // a refused HalfReward is logged as HalfwayReward. The search finds an entry as long as
        // Tune names only members it was given.
        const std::string& remote = std::ranges::find(members, member, &SectionMember::Live)->Remote;
        LogWarning("[RemoteConfig] Ignoring {}.{}: {}", name, remote, reason);
    }
}

void ApplyEvents(const AllConfig& config, LocalGameData& data) {
    // Shared by both rocket events. One renamed member is enough to need the whole list, because a
    // list given here replaces the record's own names, and a member missing from it would no
    // longer be updated.
    const std::vector<SectionMember> rocketsMembers{"IsEnabled",
                                                    "UnlockLevel",
                                                    "EnterWithAdLevel",
                                                    "EventDuration",
                                                    "TotalBotAmount",
                                                    "TargetLevelAmount",
                                                    "FullReward",
                                                    {"HalfReward", "HalfwayReward"},
                                                    "WinStreakRocketEliminationDatas"};
    EventsSo& events = data.EventsSo;
    Apply("LevelRaceEventRemoteConfig", config.LevelRaceEventRemoteConfig, events.LevelRaceEventData);
    Apply("ForceOpenLevelsRemoteConfig", config.ForceOpenLevelsRemoteConfig, data.ForceOpenLevelsData);
    Apply("WinStreakRocketsEventRemoteConfig", config.WinStreakRocketsEventRemoteConfig,
          events.WinStreakRocketsEventData, rocketsMembers);
    Apply("WinStreakRocketsPart2EventRemoteConfig", config.WinStreakRocketsPart2EventRemoteConfig,
          events.WinStreakRocketsPart2EventData, rocketsMembers);
    Apply("X2EventRemoteConfig", config.X2EventRemoteConfig, events.X2EventData);
    // Limits the section to these two members. With no list, each other member of the record that
    // is not a list would be reset to 0 whenever the section left it out.
    Apply("WinStreakMultiplierEventRemoteConfig", config.WinStreakMultiplierEventRemoteConfig,
          events.WinStreakMultiplierEventData, {"IsEnabled", "UnlockLevel"});
}

void ApplyOffersAndAds(const AllConfig& config, LocalGameData& data) {
    Apply("NoAdsOfferRemoteConfig", config.NoAdsOfferRemoteConfig, data.NoAdsOfferSo);
    Apply("SpecialOffersRemoteConfig", config.SpecialOffersRemoteConfig, data.SpecialOffersSo);
    Apply("BundlePacksRemoteConfig", config.BundlePacksRemoteConfig, data.BundlePackSo);
    Apply("CoinPacksRemoteConfig", config.CoinPacksRemoteConfig, data.CoinPackSo);
    Apply("InterstitialAdRemoteConfig", config.InterstitialAdRemoteConfig, data.InterstitialAdSo);
    // The values lie one level down, so the outer object is checked here and the inner one by
    // Apply.
    if (const Json& banner = config.BannerAdRemoteConfig; IsPresent("BannerAdRemoteConfig", banner)) {
        Apply("BannerAdRemoteConfigData", banner["BannerAdRemoteConfigData"],
              data.BannerAdSo.BannerAdRemoteConfigData);
        // Comes after Apply so that listeners read the new values. It is raised whenever the outer
        // section is there, even if the inner one changed nothing.
        Raise(UIEvents::OnBannerAdDataRefreshed);
    }
    if (const Json& ego = config.EgoScreenRemoteConfig; IsPresent("EgoScreenRemoteConfig", ego)) {
        Apply("EgoScreenData", ego["EgoScreenData"], data.EgoScreenSo.EgoScreenData);
    }
}

}  // namespace

void RemoteConfigManager::ApplyAllConfigToLocalData(const std::optional<AllConfig>& config) {
    // Returns before any record is touched, so the game goes on with the values it has.
    if (!config) return LogError("ApplyAllConfigToLocalData: config is null!");
    LocalGameData& data = GameData();
    ApplyEvents(*config, data);
    ApplyOffersAndAds(*config, data);
    // The live members bear a prefix that the configuration lacks, so MaxLevel fills
    // RemoteMaxLevel. Members of the record outside this list are not passed to Tune.
    Apply("LevelDataRemoteConfig", config->LevelDataRemoteConfig, data.LevelDataSo,
          {{"RemoteLevelDataList", "CustomLevels"},
           {"RemoteLoopLevelStartIndex", "LoopLevelStartIndex"},
           {"RemoteLoopLevelEndIndex", "LoopLevelEndIndex"},
           {"RemoteMaxLevel", "MaxLevel"}});
}

}  // namespace boltyard
