#include "interface/level_end/level_flow.h"

#include "engine/engine.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/end_game_data.h"
#include "foundation/records/player/user_level_data.h"
#include "foundation/records/player/user_weekly_passed_level_data.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {

bool UsesMinimalEndScreens() { return Engine::Current().Settings()["endScreens"].AsString() == "minimal"; }

void CommitWin(const WinTerms&) {
    DataSaver::Together([&] {
        GameData().UserWeeklyPassedLevelData.AddLevel(CurrentLevel());
        GameData().UserLevelData.IncreaseCurrentLevel();
        GameData().EndGameData.SetLastMatchWon(true);
    });
}

}  // namespace boltyard
