/*
 * Names the screens and popups by which windows are looked up, shown and labelled.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace boltyard {

// Counting from `None` at 0, `GamePlaySettingsScreen` is 26; the pinned 30 skips 27 to 29, and 37
// skips 36. A name inserted before a pinned one shifts those between it and the pin. The last name
// says popup but is a `ScreenType`, so only the screen functions find it.
NAMED_ENUM(ScreenType, None, LevelRaceStartScreen, LevelRaceLeaderboardScreen, LevelRaceCongratsScreen,
           LevelRaceEndScreen, LevelRaceRewardScreen, WinStreakRocketsStartScreen,
           WinStreakRocketsLoadingScreen, WinStreakRocketsLeaderboardScreen, WinStreakRocketsCongratsScreen,
           WinStreakRocketsEndScreen, WinStreakRocketsPart2WaitingNextDayScreen, WeeklyLeagueInfoScreen,
           WeeklyLeagueLeaderboardScreen, WeeklyLeagueRewardScreen, LevelSuccessWeeklyLeagueLeaderboardScreen,
           MagicWandMainScreen, MagicWandStartScreen, ShopScreen, ProfileScreen, NoAdsScreen,
           LevelSuccessScreen, LevelSuccessScreenMVP, LevelFailScreen, LevelFailScreenMVP, SettingsScreen,
           GamePlaySettingsScreen, x2EventStartScreen = 30, x2EventSuccessScreen, DailyRewardsScreen,
           NoInternetConnectionScreen, GenericRewardsScreen, LoadingScreen,
           WinStreakMultiplierInfoPopup = 37);

NAMED_ENUM(PopupType, RateUsPopup, SpecialOfferPopup, SettingsPopup, AreYouSurePopup, TermsAndPrivacyPopup,
           QuitPopup);

}  // namespace boltyard
