#include "foundation/tasks/game_task.h"

#include "foundation/bus/event_manager.h"

namespace boltyard {

GameTask::GameTask(boltyard::TaskType type, bool shouldLockInput, const Tracked* owner,
                   std::function<void()> action) {
    TaskType = type;
    Action = std::move(action);
    ShouldLockInput = shouldLockInput;
    Owner = owner;
}

Routine GameTask::StartTask() {
    co_await Delay(TaskStartDelayTime);
    // A copy, because the action may clear the queue, and this task with it.
    if (const auto action = Action; action && Owner) action();
}

void GameTask::BlockInput(bool isBlocked) { Raise(UIEvents::BlockInput, isBlocked); }

Routine SagaMapAnimationTask::StartTask() {
    BlockInput(true);
    return GameTask::StartTask();
}

}  // namespace boltyard
