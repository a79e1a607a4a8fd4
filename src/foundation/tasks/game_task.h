#pragma once

#include <functional>

#include "engine/core/named_enum.h"
#include "engine/motion/routine.h"

namespace boltyard {

/// Queued tasks run in ascending order of these numbers.
NAMED_ENUM(TaskType, None = -1, DummyTestTask = 0, SagaMapAnimation = 1000, OpenDailyRewardsTask = 1010,
           OpenWinStreakRocketsStartScreenEventTask = 1020,
           OpenWinStreakRocketsLeaderboardScreenEventTask = 1025, OpenLevelRaceEventTask = 1030,
           OpenLevelRaceEndScreenEventTask = 1035, OpenWeeklyLeagueEventEndTask = 1040,
           OpenRateUsPopupTask = 1050, OpenWeeklyLeagueEventFirstTimeInfoScreenTask = 1060,
           OpenNoAdsOfferPopupTask = 1070, OpenMagicWandEventStartTask = 1080,
           OpenMagicWandEventMainScreenTask = 1090);

/// A screen's wish to open by itself, as `TaskHandler` sees it.
class ITask : public Tracked {
public:
    /// Ends as soon as the screen has been opened.
    virtual Routine StartTask() = 0;
    /// Runs after the task was reported done.
    virtual void CompleteTask() = 0;

    boltyard::TaskType TaskType = boltyard::TaskType::None;
    /// Opens the screen; it never runs once the owner is gone.
    std::function<void()> Action;
    bool ShouldLockInput = false;
    /// The task is dropped when this is destroyed.
    Handle<const Tracked> Owner;
};

class GameTask : public ITask {
public:
    GameTask(boltyard::TaskType type, bool shouldLockInput, const Tracked* owner,
             std::function<void()> action);

    Routine StartTask() override;
    void CompleteTask() override {}

    /// The wait before the action, in game time. Even without one, the action waits for the routines' turn.
    Seconds TaskStartDelayTime{0};

protected:
    static void BlockInput(bool isBlocked);
};

/// A task of one type that lifts the input lock when it completes.
template <TaskType kTaskType, bool kLocksInput = true>
class ScreenTask : public GameTask {
public:
    static constexpr boltyard::TaskType kType = kTaskType;

    ScreenTask(const Tracked* owner, std::function<void()> action)
        : GameTask(kType, kLocksInput, owner, std::move(action)) {}

    void CompleteTask() override { BlockInput(false); }
};

class SagaMapAnimationTask : public ScreenTask<TaskType::SagaMapAnimation> {
public:
    using ScreenTask::ScreenTask;
    Routine StartTask() override;
};

class OpenNoAdsOfferPopupTask : public ScreenTask<TaskType::OpenNoAdsOfferPopupTask, false> {
public:
    using ScreenTask::ScreenTask;
    void CompleteTask() override {}
};

using OpenDailyRewardsTask = ScreenTask<TaskType::OpenDailyRewardsTask>;
using OpenWinStreakRocketsStartScreenEventTask =
    ScreenTask<TaskType::OpenWinStreakRocketsStartScreenEventTask>;
using OpenWinStreakRocketsLeaderboardScreenEventTask =
    ScreenTask<TaskType::OpenWinStreakRocketsLeaderboardScreenEventTask>;
using OpenLevelRaceEventTask = ScreenTask<TaskType::OpenLevelRaceEventTask>;
using OpenLevelRaceEndScreenEventTask = ScreenTask<TaskType::OpenLevelRaceEndScreenEventTask>;
using OpenWeeklyLeagueEventEndTask = ScreenTask<TaskType::OpenWeeklyLeagueEventEndTask>;
using OpenRateUsPopupTask = ScreenTask<TaskType::OpenRateUsPopupTask, false>;
using OpenWeeklyLeagueEventFirstTimeInfoScreenTask =
    ScreenTask<TaskType::OpenWeeklyLeagueEventFirstTimeInfoScreenTask>;
using OpenMagicWandEventStartTask = ScreenTask<TaskType::OpenMagicWandEventStartTask>;
using OpenMagicWandEventMainScreenTask = ScreenTask<TaskType::OpenMagicWandEventMainScreenTask>;

}  // namespace boltyard
