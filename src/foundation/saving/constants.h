#pragma once

#include <string>

#include "foundation/records/events/event_type.h"

/// Every save key stands here, so that no two owners use the same one.
namespace boltyard::Constants {

// The player.
inline constexpr char SOUND_ENABLED[] = "SoundEnabled";
inline constexpr char HAPTIC_ENABLED[] = "HapticEnabled";
inline constexpr char USER_ID[] = "UserId";
inline constexpr char SELECTED_USERNAME[] = "SelectedUsername";
inline constexpr char USER_COHORT_DATE[] = "UserCohortDate";
inline constexpr char USER_PAY_AMOUNT[] = "UserPayAmount";
inline constexpr char SELECTED_PROFILE_PICTURE_INDEX[] = "SelectedProfilePictureIndex";
inline constexpr char SELECTED_PROFILE_FRAME_INDEX[] = "SelectedProfileFrameIndex";

// Progress and belongings.
inline constexpr char CURRENT_LEVEL[] = "CurrentLevel";
inline constexpr char PREVIOUS_LEVEL_ATTEMPT_NO[] = "PreviousLevelAttemptNo";
inline constexpr char USER_WEEKLY_PASSED_LEVEL_DATA[] = "UserWeeklyPassedLevelData";
/// Followed by the name of the resource or booster type.
inline constexpr char RESOURCE_PREFIX[] = "Resource_";
inline constexpr char NO_ADS_AMOUNT[] = "NoAdsAmount";
inline constexpr char DAILY_REWARD_COLLECTED_DATE[] = "DailyRewardCollectedDate";
inline constexpr char WIN_STREAK[] = "winStreak";

// What the player has been shown.
inline constexpr char HELICOPTER_BOOSTER_FIRST_TIME[] = "HelicopterBooster_FirstTime";
inline constexpr char FILL_BOOSTER_FIRST_TIME[] = "FillBooster_FirstTime";
inline constexpr char FILL_BOOSTER_FIRST_TIME_ADDED[] = "FillBooster_FirstTimeAdded";
inline constexpr char LEVEL_RACE_START_SCREEN_SHOWED_FIRST_TIME[] = "LevelRaceStartScreenShowedFirstTime";
inline constexpr char WIN_STREAK_ROCKETS_START_SCREEN_SHOWED_FIRST_TIME[] =
    "WinStreakRocketsStartScreenShowedFirstTime";
/// The last level at which the rate-us popup opened by itself.
inline constexpr char RATE_US_POPUP_SHOWED_LEVEL[] = "RateUsPopupShowedLevel";

// Answers of outside services.
inline constexpr char COUNTRY_INFO_JSON[] = "CountryInfoJSON";
inline constexpr char UA_CAMPAIGN[] = "ua_campaign";
inline constexpr char UA_NETWORK[] = "ua_network";
inline constexpr char AF_STATUS[] = "af_status";
inline constexpr char HAS_CONVERSION_DATA[] = "HasConversionData";

// Remote configuration: its keys, its backup file and its sections.
inline constexpr char REMOTE_CONFIG[] = "RemoteConfig";
inline constexpr char AB_TEST[] = "ABTest";
inline constexpr char AB_TEST_KEYS[] = "abtest_keys";
inline constexpr char WEEKLY_LEAGUE_WITHOUT_WSM[] = "WeeklyLeagueWithoutWSM";
inline constexpr char REMOTE_CONFIG_VERSION_NUMBER[] = "RemoteConfigVersionNumber";
inline constexpr char LOCAL_REMOTE_CONFIG_BACKUP[] = "LocalRemoteConfigBackup";
inline constexpr char LEVEL_RACE_EVENT_REMOTE_CONFIG[] = "LevelRaceEventRemoteConfig";
inline constexpr char WIN_STREAK_ROCKETS_EVENT_REMOTE_CONFIG[] = "WinStreakRocketsEventRemoteConfig";
inline constexpr char WIN_STREAK_ROCKETS_PART2_EVENT_REMOTE_CONFIG[] =
    "WinStreakRocketsPart2EventRemoteConfig";
inline constexpr char FORCE_OPEN_LEVELS_REMOTE_CONFIG[] = "ForceOpenLevelsRemoteConfig";

// Countdown and stopwatch ids.
inline constexpr char LEVEL_RACE_TIMER[] = "LevelRaceTimer";
inline constexpr char WIN_STREAK_ROCKETS_TIMER[] = "WinStreakRocketsTimer";
inline constexpr char WEEKLY_LEAGUE_TIMER[] = "WeeklyLeagueTimer";
inline constexpr char X2_EVENT_TIMER[] = "X2EventTimer";
inline constexpr char GAMEPLAY_TIMER[] = "GameplayTimer";
inline constexpr char LEVEL_TIMER[] = "LevelTimer";

// From the start number on, screens are forced open in a fixed rhythm instead of by the level lists.
inline constexpr int LAST_FORCE_OPEN_START_NUMBER = 50;
inline constexpr int LAST_FORCE_OPEN_DEFAULT_EVENT_NUMBER = 52;
inline constexpr int LAST_FORCE_OPEN_SPECIAL_OFFER_NUMBER = 53;
inline constexpr int FORCE_OPEN_DEFAULT_LOOP_NUMBER = 6;
inline constexpr int LAST_FORCE_OPEN_RATE_US_NUMBER = 8;

/// The key of a live event's saved record.
std::string GetEventName(EventType eventType);
std::string GetIncludedABTestId(const std::string& testId);
std::string GetVariantId(const std::string& testId);
/// The first day is 0.
std::string GetDailyRewardDayInfo(int dayIndex);
std::string GetCurrentLevelAttemptNoString(int level);
std::string GetCurrentLevelAttemptIdString(int level, int attemptNo);

}  // namespace boltyard::Constants
