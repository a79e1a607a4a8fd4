/*
 * Gathers the game's screens and popups in one vector, with an entry for each controller class. An
 * entry names the MakeWindow template for that class without calling it, so putting the list
 * together opens no window. The headers above supply the controller types, so a new window needs
 * both its include and its entry.
 */
#include "app/scenes/scene_list.h"
#include "interface/daily_rewards/daily_rewards_screen.h"
#include "interface/in_level/game_play_settings.h"
#include "interface/level_end/level_fail_screen.h"
#include "interface/level_end/level_success_screen.h"
#include "interface/level_end/minimal_screens.h"
#include "interface/profile/profile_screen.h"
#include "interface/rate_us/rate_us_popup.h"
#include "interface/settings/settings_screen.h"
#include "interface/shop/no_ads_windows.h"
#include "interface/shop/shop_screen.h"
#include "interface/system/no_internet_screen.h"
#include "live_events/level_race/level_race_reward_screen.h"
#include "live_events/level_race/level_race_screens.h"
#include "live_events/magic_wand/magic_wand_screens.h"
#include "live_events/weekly_league/screens/info_screen.h"
#include "live_events/weekly_league/screens/leaderboard_screen.h"
#include "live_events/weekly_league/screens/reward_screen.h"
#include "live_events/win_streak_rockets/screens/rockets_leaderboard_screen.h"
#include "live_events/win_streak_rockets/screens/rockets_screens.h"
#include "live_events/x2/x2_event_screens.h"
#include "window_kit/rewards/generic_reward_screen.h"
#include "window_kit/windows/loading_screen.h"

namespace boltyard {

// Each call fills a new vector and gives it to the caller; no copy is kept here, so changing the
// result does not affect a later call.
std::vector<WindowTemplate> WindowList() {
    // The list is fixed: no setting, level or event state filters it. LevelSuccessScreenController
    // and LevelSuccessScreenControllerMVP are both in it, as are the two level-fail classes, so
    // whoever opens a window has to choose between them. No controller appears twice, and an added
    // entry should keep it that way.
    return {
        MakeWindow<LoadingScreenController>,
        MakeWindow<ShopScreenController>,
        MakeWindow<NoAdsScreenController>,
        MakeWindow<NoAdsPopupController>,
        MakeWindow<DailyRewardsScreenController>,
        MakeWindow<ProfileScreenController>,
        MakeWindow<SettingsScreenController>,
        MakeWindow<TermsAndPrivacyPopupController>,
        MakeWindow<RateUsPopupController>,
        MakeWindow<NoInternetConnectionScreenController>,
        MakeWindow<GenericRewardScreenController>,
        MakeWindow<LevelSuccessScreenController>,
        MakeWindow<LevelRaceStartScreenController>,
        MakeWindow<LevelRaceLeaderboardScreenController>,
        MakeWindow<LevelRaceEndScreenController>,
        MakeWindow<LevelRaceRewardScreenController>,
        MakeWindow<MagicWandMainScreenController>,
        MakeWindow<MagicWandStartScreenController>,
        MakeWindow<X2EventStartScreenController>,
        MakeWindow<X2EventSuccessScreenController>,
        MakeWindow<WeeklyLeagueInfoScreenController>,
        MakeWindow<WeeklyLeagueLeaderboardScreenController>,
        MakeWindow<WeeklyLeagueRewardScreenController>,
        MakeWindow<WinStreakRocketsStartScreenController>,
        MakeWindow<WinStreakRocketsLoadingScreenController>,
        MakeWindow<WinStreakRocketsLeaderboardScreenController>,
        MakeWindow<WinStreakRocketsCongratsScreenController>,
        MakeWindow<WinStreakRocketsWaitingNextDayScreenController>,
        MakeWindow<LevelFailScreenController>,
        MakeWindow<LevelSuccessScreenControllerMVP>,
        MakeWindow<LevelFailScreenControllerMVP>,
        MakeWindow<GamePlaySettingsScreenController>,
        MakeWindow<SettingsPopupController>,
        MakeWindow<QuitPopupController>,
    };
}

}  // namespace boltyard
