/*
 * Builds the strip of levels around the current one and sets the scroll for the main scene. After
 * a win it starts lower on the road and queues a task that scrolls on; otherwise it rests at once
 * and only the tag flies, half a second later.
 */
#include "interface/level_map/saga_map_controller.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/end_game_data.h"
#include "foundation/records/saga_map_so.h"
#include "foundation/tasks/task_handler.h"

namespace boltyard {
namespace {

/// The scroll offset that leaves `levels` of the upper ones in sight.
float OffsetShowing(float levels) {
    // The strip starts with the highest level at offset 0. With 10 upper levels the resting offset
    // is 7.8 * 400 = 3120 and the one before a win 3480, so the road moves by 360.
    return SagaMapItem::kHeight * (GameData().SagaMapSo.UpperLevelAmount - levels);
}
float OffsetBeforeWin() { return OffsetShowing(1.3f); }
float RestingOffset() { return OffsetShowing(2.2f); }

}  // namespace

void SagaMapController::Init() {
    BuildStrip();
    if (GameData().EndGameData.LastMatchWon()) {
        _view.Scroll.SetOffset(OffsetBeforeWin());
        Tasks().AddTask<SagaMapAnimationTask>(this, [this] { RunAsyncTask(); });
    } else {
        _view.Scroll.SetOffset(RestingOffset());
        Tweens::After(*this, 0.5s, [this] { PlayTagAnimation(); });
    }
}

void SagaMapController::BuildStrip() {
    const SagaMapSo& map = GameData().SagaMapSo;
    const int current = CurrentLevel();
    // Keeps the current level in the strip and stops at level 1: at level 3 with a lower amount of
    // 5, the clamp gives 3 and the lowest is 1. The current level must be at least 1, or the
    // clamp's bounds cross.
    const int lowest = current - std::clamp(map.LowerLevelAmount, 1, current) + 1;
    for (int level = SaturatingAdd(current, std::max(map.UpperLevelAmount, 0)); level >= lowest; --level) {
        SagaMapItem& item = _view.AddLevel(level, map.GetLevelDifficulty(level));
        if (level == current) _currentItem = item;
        if (level < current) item.MarkPassed();
    }
    _currentItem->MarkCurrent();
}

Routine SagaMapController::RunAsyncTask() {
    _view.Scroll.ScrollTo(RestingOffset(), 1s);
    // Both delays add up to the scroll's 1s, so the task ends as the road comes to rest. The tag's
    // 0.6s flight starts at 0.3s and is over by then.
    co_await Delay(0.3s);
    PlayTagAnimation();
    co_await Delay(0.7s);
    Tasks().ReportDone<SagaMapAnimationTask>();
}

}  // namespace boltyard
