/*
 * Writes the current level on the badge, tints it by difficulty and starts the level timer. Tint
 * and timer are set once at creation; the text is written again whenever a level is passed.
 */
#include "interface/in_level/level_displayer.h"

#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/saga_map_so.h"
#include "interface/level_end/level_flow.h"
#include "interface/level_map/difficulty_look.h"

namespace boltyard {

void LevelDisplayer::OnCreated() {
    RefreshLevelText();
    StartLevelTimer();
    _badge.Tint =
        DifficultyLook::Of(GameData().SagaMapSo.GetLevelDifficulty(CurrentLevel())).Tint.Darker(0.06f);
}

void LevelDisplayer::OnEnabled() { Listen(UIEvents::OnLevelPassed, this, &LevelDisplayer::RefreshLevelText); }

void LevelDisplayer::RefreshLevelText() { _badge.Text.SetText("Level " + std::to_string(CurrentLevel())); }

}  // namespace boltyard
