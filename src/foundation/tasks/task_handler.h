#pragma once

#include <memory>
#include <vector>

#include "foundation/tasks/game_task.h"

namespace boltyard {

/// Lets the screens that open by themselves do so one at a time. The next starts when the screen before has
/// reported its task done, and input is locked for as long as a queued task asks for it.
///
///     Tasks().AddTask<OpenDailyRewardsTask>(this, [this] { ... });  // whoever wants the screen
///     Tasks().ReportDone<OpenDailyRewardsTask>();                   // the screen, when it closes
///
/// A task whose owner is destroyed, or whose action throws, is dropped.
class TaskHandler : public Tracked {
public:
    /// A second call is logged and ignored.
    static TaskHandler& Create();
    /// Null before `Create`.
    static TaskHandler* Instance();

    /// A task of a type that is queued or running is ignored. Adding does not start the queue.
    void AddTask(std::shared_ptr<ITask> task);
    /// `owner` should belong to the scene in which the screen is to open.
    template <std::derived_from<ITask> T>
    void AddTask(const Tracked* owner, std::function<void()> action) {
        AddTask(std::make_shared<T>(owner, std::move(action)));
    }
    /// Also starts the queue, if this is its only task.
    void AddAndStartTask(std::shared_ptr<ITask> task);
    /// Does nothing while the queue runs.
    void StartTaskProcess();
    bool IsProcessing() const { return _isProcessing; }

    /// Reports the running task done; a report of any other type has no effect.
    void CompleteTask(TaskType type);
    template <class T>
    void ReportDone() {
        CompleteTask(T::kType);
    }

    /// Whether one is queued or running.
    bool IfTypeOfTaskExists(TaskType type) const;
    template <class T>
    bool IfTypeOfTaskExists() const {
        return IfTypeOfTaskExists(T::kType);
    }
    void DequeueTaskIfExists(TaskType type);
    template <class T>
    void DequeueTaskIfExists() {
        DequeueTaskIfExists(T::kType);
    }
    bool IsCurrentTaskIsThisType(TaskType type) const;
    /// Whether the running task is of that type and has opened its screen.
    bool IsCurrentAction(TaskType type) const { return _currentActionTask == type; }

    /// Whether a queued task asks for the lock.
    bool IsInputLocked() const;
    /// Raises `BlockInput` with that answer.
    void ShouldInputBeLocked();

    /// Stops the running task, forgets the others and lifts the lock.
    void ClearTasks();
    void DeinitializeTaskHandler() { ClearTasks(); }

    void LogTasks() const;
    void LogAllTasks() const;

private:
    TaskHandler();
    Routine ProcessTaskQ();
    void Finish(const std::shared_ptr<ITask>& task);
    void DropOrphans();

    /// Sorted by type. The running task stays in it until it is done.
    std::vector<std::shared_ptr<ITask>> _tasksQ;
    std::shared_ptr<ITask> _currentTask;
    TaskType _currentDoneTask = TaskType::None;
    TaskType _currentActionTask = TaskType::None;
    bool _isProcessing = false;
    bool _isInputBlocked = false;
    Routine _processing;
};

}  // namespace boltyard
