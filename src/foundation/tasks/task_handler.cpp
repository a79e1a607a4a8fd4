/*
 * Runs queued tasks one at a time, in ascending order of type, inside a single routine.
 * `ProcessTaskQ` starts the front task, then waits until `CompleteTask` reports its type or its
 * owner is gone, and `Finish` takes it out. A task therefore normally stays in the queue while it
 * runs. Input is locked and released through the `BlockInput` event, which the handler also
 * listens to. When the queue is empty, `ClearTasks` resets the state for the next run.
 */
#include "foundation/tasks/task_handler.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "foundation/bus/event_manager.h"
#include "foundation/objects/single_instance.h"

namespace boltyard {
namespace {

std::string NameOf(const std::shared_ptr<ITask>& task) { return EnumName(task->TaskType); }

std::unique_ptr<TaskHandler>& Stored() { return Global<std::unique_ptr<TaskHandler>>(); }

}  // namespace

TaskHandler& TaskHandler::Create() {
    if (IsFirstInstance(Stored().get(), "TASK HANDLER", LogLevel::Info)) Stored().reset(new TaskHandler());
    return *Stored();
}

// Null until `Create` has been called.
TaskHandler* TaskHandler::Instance() { return Stored().get(); }

TaskHandler::TaskHandler() {
    // Tasks raise this event too, so the flag follows the latest state and not just the handler's
    // own requests.
    Subscribe(UIEvents::BlockInput, this, [this](bool isBlocked) { _isInputBlocked = isBlocked; });
}

void TaskHandler::AddTask(std::shared_ptr<ITask> task) {
    // The leftover of an earlier scene must not keep out the new scene's task of its type.
    DropOrphans();
    // One task per type: a second one is discarded and the queued one stays, even if it is already
    // running.
    if (std::ranges::count(_tasksQ, task->TaskType, &ITask::TaskType) == 0) {
        LogInfo("Add Task : {}", NameOf(task));
        _tasksQ.push_back(std::move(task));
    }
    // A late arrival may sort ahead of the running task, which is why `Finish` erases by pointer
    // and not from the front.
    std::ranges::stable_sort(_tasksQ, {}, &ITask::TaskType);
    for (const auto& queued : _tasksQ) LogInfo("List order : {}", NameOf(queued));
}

void TaskHandler::AddAndStartTask(std::shared_ptr<ITask> task) {
    AddTask(std::move(task));
    if (_tasksQ.size() == 1) StartTaskProcess();
}

void TaskHandler::StartTaskProcess() {
    // A running loop looks at the front again after each task, so it picks up later additions
    // without a second start.
    if (!_isProcessing) _processing = ProcessTaskQ();
}

Routine TaskHandler::ProcessTaskQ() {
    for (DropOrphans(); !_tasksQ.empty(); DropOrphans()) {
        _isProcessing = true;
        // Cleared before the start, so that an earlier report cannot finish this task, while one
        // made during `StartTask` still counts.
        _currentDoneTask = _currentActionTask = TaskType::None;
        _currentTask = _tasksQ.front();
        // This local share keeps the task alive if the queue and `_currentTask` let go of it
        // during the run.
        const std::shared_ptr<ITask> task = _currentTask;
        ShouldInputBeLocked();
        LogError("Started Task : {}", NameOf(task));
        try {
            co_await task->StartTask();
            _currentActionTask = task->TaskType;
            const ITask& running = *task;
            // Without the owner check, a destroyed screen that never reports would hold up the
            // queue for good.
            co_await WaitUntil([&] { return _currentDoneTask == running.TaskType || !running.Owner; });
        } catch (...) {
            // A fault ends this task only; the loop goes on to `Finish` and the next one.
            ReportFault(std::current_exception());
        }
        Finish(task);
    }
    ClearTasks();
}

void TaskHandler::Finish(const std::shared_ptr<ITask>& task) {
    // Erased before its `CompleteTask` runs, so that call may queue a new task of the same type.
    const bool wasQueued = std::erase(_tasksQ, task) > 0;
    if (_currentDoneTask == task->TaskType) {
        LogError("Completed Task : {}", NameOf(task));
        Guarded([&] { task->CompleteTask(); });
    } else if (wasQueued) {
        LogWarning("Dropped Task : {}", NameOf(task));
    }
    _currentTask = nullptr;
}

void TaskHandler::DropOrphans() {
    std::erase_if(_tasksQ, [](const auto& task) {
        if (!task->Owner) LogWarning("Dropped Task : {}", NameOf(task));
        return !task->Owner;
    });
}

void TaskHandler::CompleteTask(TaskType type) {
    // Only records the report, and ignores types other than the current one; the waiting routine
    // does the rest.
    if (IsCurrentTaskIsThisType(type)) _currentDoneTask = type;
}

bool TaskHandler::IfTypeOfTaskExists(TaskType type) const {
    const auto matches = [&](const auto& task) { return task && task->TaskType == type && task->Owner; };
    // The current task is checked separately because `DequeueTaskIfExists` can take it out of the
    // queue while it runs.
    return matches(_currentTask) || std::ranges::any_of(_tasksQ, matches);
}

void TaskHandler::DequeueTaskIfExists(TaskType type) {
    std::erase_if(_tasksQ, [&](const auto& task) { return task->TaskType == type; });
}

bool TaskHandler::IsCurrentTaskIsThisType(TaskType type) const {
    return _currentTask && _currentTask->TaskType == type;
}

// One waiting task is enough: `OpenRateUsPopupTask` asks for no lock, yet runs locked if
// `OpenMagicWandEventStartTask` is queued behind it.
bool TaskHandler::IsInputLocked() const { return std::ranges::any_of(_tasksQ, &ITask::ShouldLockInput); }

void TaskHandler::ShouldInputBeLocked() {
    const bool isLocked = IsInputLocked();
    LogInfo("Should be input locked :  {}", isLocked);
    Raise(UIEvents::BlockInput, isLocked);
}

void TaskHandler::ClearTasks() {
    _processing.Stop();
    _currentTask = nullptr;
    _currentActionTask = TaskType::None;
    _tasksQ.clear();
    _isProcessing = false;
    LogInfo("Clear tasks");
    // Raised last, after the state is reset, and only if input is still blocked.
    if (_isInputBlocked) Raise(UIEvents::BlockInput, false);
}

void TaskHandler::LogTasks() const {
    LogError("queued task amount: {}", _tasksQ.size());
    for (const auto& task : _tasksQ) LogError("{}", NameOf(task));
    LogError("------------");
}

void TaskHandler::LogAllTasks() const {
    if (!_currentTask && _tasksQ.empty()) return LogInfo("All tasks are done!");
    if (_currentTask) LogInfo("Task at current : {}", NameOf(_currentTask));
    // A running task is usually listed twice, as current and under its index.
    for (std::size_t i = 0; i < _tasksQ.size(); ++i) LogInfo("Task at index : {}, {}", i, NameOf(_tasksQ[i]));
}

}  // namespace boltyard
