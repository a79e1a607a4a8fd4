#include "app/scenes/scene_list.h"
#include "interface/level_end/level_success_screen.h"
#include "live_events/win_streak_rockets/screens/rockets_leaderboard_screen.h"
#include "live_events/win_streak_rockets/screens/rockets_screens.h"
#include "window_kit/rewards/generic_reward_screen.h"
#include "window_kit/windows/loading_screen.h"

namespace boltyard {

std::vector<WindowTemplate> WindowList() {
    return {
        MakeWindow<LoadingScreenController>,
        MakeWindow<GenericRewardScreenController>,
        MakeWindow<LevelSuccessScreenController>,
        MakeWindow<WinStreakRocketsStartScreenController>,
        MakeWindow<WinStreakRocketsLoadingScreenController>,
        MakeWindow<WinStreakRocketsLeaderboardScreenController>,
        MakeWindow<WinStreakRocketsCongratsScreenController>,
        MakeWindow<WinStreakRocketsWaitingNextDayScreenController>,
    };
}

}  // namespace boltyard
