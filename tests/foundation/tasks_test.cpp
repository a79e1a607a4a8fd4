/*
 * Checks the queue that opens screens one after another by importance and blocks input meanwhile.
 * Each queued task adds its letter to _opened when it runs, so that string shows which tasks ran
 * and in what order. A task stays current until ReportDone is called for its type; the helpers
 * then step the engine so that the queue can move on. Further tests cover a task that throws, a
 * scene reload, and the release of the input lock.
 */
#include "foundation/bus/event_manager.h"
#include "foundation/tasks/task_handler.h"
#include "support/foundation_test.h"

namespace boltyard {
namespace {

class TasksTest : public FoundationTest {
protected:
    TasksTest() {
        Start();
        // Owned by the kept root, so it goes on hearing about the lock after ReloadScene; an owner
        // in the scene would go with it and leave _isBlocked stale.
        Subscribe(UIEvents::BlockInput, &Scenes::KeptRoot(),
                  [this](bool isBlocked) { _isBlocked = isBlocked; });
    }

    template <class T>
    void Queue(char screen) {
        // The scene's root owns the task, which ties it to the scene. The reload tests depend on
        // this.
        Tasks().AddTask<T>(&Root(), [this, screen] { _opened += screen; });
    }
    void StartQueue() {
        Tasks().StartTaskProcess();
        Step(3);
    }
    template <class T>
    void Close() {
        Tasks().ReportDone<T>();
        Step(3);
    }
    void ExpectIdle() {
        EXPECT_FALSE(Tasks().IsProcessing());
        EXPECT_FALSE(_isBlocked);
    }

    std::string _opened;
    bool _isBlocked = false;
};

TEST_F(TasksTest, RunsOneAtATimeInOrderWithTheInputLock) {
    Queue<OpenDailyRewardsTask>('d');
    Queue<OpenRateUsPopupTask>('r');
    Queue<SagaMapAnimationTask>('m');
    // A second task of a type that is already waiting is dropped, so 'x' must not turn up in
    // _opened.
    Queue<OpenDailyRewardsTask>('x');
    StartQueue();
    // Starting again while a task runs must not open the next one.
    StartQueue();
    // The map animation was queued third but ranks first.
    EXPECT_EQ(_opened, "m");
    EXPECT_TRUE(_isBlocked);

    Close<SagaMapAnimationTask>();
    EXPECT_EQ(_opened, "md");
    EXPECT_TRUE(_isBlocked);

    Close<OpenDailyRewardsTask>();
    EXPECT_EQ(_opened, "mdr");
    // The lock is already off while the rate-us task is still running, so a free input does not
    // mean that the queue is idle.
    EXPECT_FALSE(_isBlocked);

    Close<OpenRateUsPopupTask>();
    ExpectIdle();
    // Once its task is done, the type may be queued again.
    Queue<OpenDailyRewardsTask>('d');
    StartQueue();
    EXPECT_EQ(_opened, "mdrd");
}

TEST_F(TasksTest, AMoreImportantTaskWaitsForTheRunningOne) {
    Queue<OpenDailyRewardsTask>('d');
    Queue<OpenRateUsPopupTask>('r');
    StartQueue();
    Queue<SagaMapAnimationTask>('m');
    // Reports a task that has not run yet. That neither ends the running one nor removes the
    // waiting one, which opens as soon as 'd' is done.
    Close<SagaMapAnimationTask>();
    EXPECT_EQ(_opened, "d");

    Close<OpenDailyRewardsTask>();
    EXPECT_EQ(_opened, "dm");
    EXPECT_FALSE(Tasks().IfTypeOfTaskExists<OpenDailyRewardsTask>());
}

TEST_F(TasksTest, AReportOfAWaitingTaskDoesNotUndoThatOfTheRunningOne) {
    Queue<OpenWeeklyLeagueEventFirstTimeInfoScreenTask>('i');
    StartQueue();
    Queue<OpenWeeklyLeagueEventEndTask>('e');
    // Both reports arrive before the engine steps. The second concerns a task that is still
    // waiting; if it replaced the first, 'i' would never end and 'e' would never open.
    Tasks().ReportDone<OpenWeeklyLeagueEventFirstTimeInfoScreenTask>();
    Close<OpenWeeklyLeagueEventEndTask>();
    EXPECT_EQ(_opened, "ie");
}

TEST_F(TasksTest, DropsATaskWhoseActionThrows) {
    Tasks().AddTask<SagaMapAnimationTask>(&Root(), [] { throw std::runtime_error("boom"); });
    Queue<OpenRateUsPopupTask>('r');
    StartQueue();
    // 'r' opens although nobody reported the failed task as done. The exception is counted as one
    // fault and does not leave the lock behind.
    EXPECT_EQ(_opened, "r");
    EXPECT_FALSE(_isBlocked);
    EXPECT_EQ(_engine->FaultCount(), 1);
}

TEST_F(TasksTest, DropsTasksThatWentWithTheirScene) {
    Queue<SagaMapAnimationTask>('m');
    Queue<OpenDailyRewardsTask>('d');
    StartQueue();
    // Takes away the running task and the waiting one together. No report will come for 'm', so
    // the queue has to notice the loss by itself and become idle.
    ReloadScene();
    Step();
    EXPECT_EQ(_opened, "m");
    ExpectIdle();
}

TEST_F(TasksTest, TheNextSceneCanQueueTheTypeThatWasRunning) {
    Queue<SagaMapAnimationTask>('1');
    StartQueue();
    ReloadScene();
    // Queued with no step after the reload, so the handler has not yet had a turn to clear the old
    // task. That task must not make this one look like a duplicate.
    Queue<SagaMapAnimationTask>('2');
    StartQueue();
    EXPECT_EQ(_opened, "12");
    Close<SagaMapAnimationTask>();
    ExpectIdle();
}

TEST_F(TasksTest, TheLockNeverOutlastsTheQueue) {
    // The no-ads task does not lift the lock that the task behind it asked for.
    Queue<OpenNoAdsOfferPopupTask>('n');
    Queue<OpenMagicWandEventStartTask>('w');
    StartQueue();
    EXPECT_TRUE(_isBlocked);
    // Removes the very task the lock was for. When the last task then ends, the empty queue itself
    // has to give the input back.
    Tasks().DequeueTaskIfExists<OpenMagicWandEventStartTask>();
    Close<OpenNoAdsOfferPopupTask>();
    ExpectIdle();

    // The action empties the queue from inside its own run, so 'd' is gone before its turn and the
    // lock must still be released.
    Tasks().AddTask<SagaMapAnimationTask>(&Root(), [] { Tasks().ClearTasks(); });
    Queue<OpenDailyRewardsTask>('d');
    StartQueue();
    EXPECT_EQ(_opened, "n");
    ExpectIdle();
}

TEST_F(TasksTest, ASecondHandlerIsLoggedAndTheFirstKeepsItsQueue) {
    Queue<OpenDailyRewardsTask>('d');
    TaskHandler& first = Tasks();
    // The second Create returns the handler in use, and the task queued before it still opens.
    EXPECT_EQ(&TaskHandler::Create(), &first);
    EXPECT_EQ(TaskHandler::Instance(), &first);
    EXPECT_TRUE(_machine.Log.Contains(
        "You are trying to create another instance of TASK HANDLER. Ignoring...", LogLevel::Info));
    StartQueue();
    EXPECT_EQ(_opened, "d");
}

}  // namespace
}  // namespace boltyard
