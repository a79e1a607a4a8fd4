#include "app/scenes/scene_list.h"
#include "interface/level_end/level_success_screen.h"
#include "window_kit/rewards/generic_reward_screen.h"
#include "window_kit/windows/loading_screen.h"

namespace boltyard {

std::vector<WindowTemplate> WindowList() {
    return {
        MakeWindow<LoadingScreenController>,
        MakeWindow<GenericRewardScreenController>,
        MakeWindow<LevelSuccessScreenController>,
    };
}

}  // namespace boltyard
