/*
 * Runs coroutines and tweens frame by frame, sixty steps to a second, and checks when they advance
 * and what ends them. Actor supplies the routines, which report through references or a shared
 * counter held by the test. The use count of that counter also shows whether a suspended routine
 * was freed. Several tests destroy an object from inside its own callback, where the destruction
 * has to wait until the running code is done.
 */
#include "engine/motion/tweens.h"
#include "support/engine_test.h"

namespace boltyard {
namespace {

using MotionTest = EngineTest;

class Actor : public Component {
public:
    using Component::Component;

    // The count rises before the first wait, so the call itself already makes it 1.
    Routine Count(int& ticks) {
        for (;; co_await NextFrame()) ++ticks;
    }
    StepRoutine CountWhileShown(int& ticks) {
        for (;; co_await NextFrame()) ++ticks;
    }
    Task<int> Slow(Seconds time, bool throws = false) {
        co_await Delay(time);
        if (throws) throw std::runtime_error("broken");
        co_return 7;
    }
    Routine Race(Seconds work, bool throws, std::string& outcome) {
        try {
            // The limit cuts off the wait, not the work: an exception thrown after that second no
            // longer reaches the catch below.
            if (co_await FinishesWithin(1s, Slow(work, throws))) outcome = "in time";
            if (outcome.empty()) outcome = "late";
        } catch (const std::exception& error) {
            outcome = error.what();
        }
    }
    Routine AddUp(Actor& other, int& sum) {
        sum += co_await other.Slow(0.5s);
        sum += co_await other.Slow(0.5s);
    }
    Routine DestroyWhileWaiting(std::shared_ptr<int> held) {
        // The condition destroys the owner and then holds, so the first increment still runs; the
        // next wait is not resumed.
        co_await WaitUntil([this] {
            Owner().Destroy();
            return true;
        });
        ++*held;
        co_await NextFrame();
        ++*held;
    }
    Routine DestroySelf(std::shared_ptr<int> held) {
        co_await Tweens::Scale(Owner(), 2, 0.1s);
        Owner().Destroy();
        ++*held;
        co_await Tweens::Scale(Owner(), 1, 0.1s);
        ++*held;
    }
};

TEST_F(MotionTest, RoutinesEndWithTheirOwnerAndStepwiseOnesWhenItIsHidden) {
    auto& actor = Root().Spawn<Actor>("actor");
    int ticks = 0, shownTicks = 0;
    actor.Count(ticks);
    actor.CountWhileShown(shownTicks);
    Step();
    actor.Hide();
    actor.Show();
    Step();
    actor.Owner().Destroy();
    Step(5);
    // One from the call, one from each of the two steps, and one from the step that carries out
    // the destruction. Hiding does not stop this routine.
    EXPECT_EQ(ticks, 4);
    // Hiding ended this one for good; showing the object again does not resume it.
    EXPECT_EQ(shownTicks, 2);
}

TEST_F(MotionTest, AnAwaiterGoesOnInTheSameFrameAndEndsWithWhatItAwaits) {
    auto& other = Root().Spawn<Actor>("other");
    int sum = 0;
    const Routine adding = Root().Spawn<Actor>("actor").AddUp(other, sum);
    Step(29);
    EXPECT_EQ(sum, 0);
    Step();
    EXPECT_EQ(sum, 7);
    // The second wait belongs to this object and would have ended within the 60 steps. It dies
    // here, and the routine awaiting it ends too, although that one's own object lives on.
    other.Owner().Destroy();
    Step(60);
    EXPECT_EQ(sum, 7);
    EXPECT_FALSE(adding.IsRunning());
}

TEST_F(MotionTest, ATimeOutEndsTheWaitOnlyAndAnExceptionNobodyTakesIsAFault) {
    auto& actor = Root().Spawn<Actor>("actor");
    std::string quick, broken, late;
    actor.Race(0.5s, false, quick);
    actor.Race(0.5s, true, broken);
    actor.Race(2s, true, late);
    // 100 steps are about 1.67 s, past the limit of 1 s but before the late work throws at 2 s.
    // The 30 steps further down pass that point.
    Step(100);
    EXPECT_EQ(quick + ", " + broken + ", " + late, "in time, broken, late");
    EXPECT_EQ(_engine.FaultCount(), 0);
    Step(30);
    EXPECT_EQ(_engine.FaultCount(), 1);
    EXPECT_TRUE(_machine.Log.Contains("Fault: broken"));
}

TEST_F(MotionTest, DestroyingAnObjectInItsOwnTweenOrRoutineIsHarmless) {
    const auto steps = std::make_shared<int>();
    Root().Spawn<Actor>("actor").DestroySelf(steps);
    Object& object = Root().Add();
    Sequence(object)
        .AppendCallback([&] { object.Destroy(); })
        .Append(Tweens::Move(object, Vec3(1), 1s))
        .OnComplete([] { ADD_FAILURE(); });
    Step(90);
    EXPECT_EQ(*steps, 1);
    // Only the test's own pointer is left, so the ended routine has released its copy.
    EXPECT_EQ(steps.use_count(), 1);
    EXPECT_EQ(_engine.FaultCount(), 0);
}

/// Destroys its object from the lifecycle step that is named, once.
class SelfDestroyer : public Component {
public:
    SelfDestroyer(Object& owner, std::string step) : Component(owner), _step(std::move(step)) {}

private:
    void OnStarted() override { DestroyIn("start"); }
    void OnUpdate() override { DestroyIn("update"); }
    void OnDisabled() override { DestroyIn("disable"); }
    void DestroyIn(std::string_view step) {
        if (step != _step) return;
        Owner().Destroy();
        Owner().Destroy();
        Tweens::Kill(Owner());
    }

    std::string _step;
};

TEST_F(MotionTest, DestroyingAnObjectInItsCallbacksIsHarmless) {
    int childTicks = 0;
    for (const char* step : {"start", "update", "disable"}) {
        const Handle<Object> object = &Root().Add();
        object->Attach<SelfDestroyer>(step);
        Tweens::Move(*object, Vec3(5), 1s).OnComplete([] { ADD_FAILURE(); });
        object->Spawn<Actor>("child").Count(childTicks);
        Step();
        // The start and update cases are gone after the step and leave the handle empty; the
        // disable case is set off by this call.
        if (object) object->Hide();
    }

    const auto waits = std::make_shared<int>();
    Root().Spawn<Actor>("waiting").DestroyWhileWaiting(waits);

    int updates = 0;
    // Each callback must come exactly once: destroying the parent ends the child's tween, or
    // OnUpdate would count on in later frames.
    for (const auto how : {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnLoop}) {
        Object& object = Root().Add();
        Object& child = object.Add();
        (Tweens::Scale(child, 2, 0.2s).SetLoops(3).*how)([&] {
            ++updates;
            object.Destroy();
        });
        Tweens::Move(child, Vec3(1), 1s).OnComplete([] { ADD_FAILURE(); });
    }

    Signal<> signal;
    Object& listener = Root().Add();
    signal.Add([&] { listener.Destroy(); });
    // The listener is destroyed within a signal raised by its own timer, so its second timer must
    // not fire.
    Tweens::After(listener, 0.1s, [&] { signal(); });
    Tweens::After(listener, 0.2s, [] { ADD_FAILURE(); });

    Step(120);
    EXPECT_EQ(*waits, 1);
    EXPECT_EQ(waits.use_count(), 1);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(Root().ChildCount(), 0);
    EXPECT_EQ(_engine.FaultCount(), 0);
}

TEST_F(MotionTest, ASequenceRunsItsPartsOnOneTimeline) {
    Object& object = Root().Add();
    int laps = 0;
    // A lap lasts 1 + 0.5 + 0.5 = 2 s, or 120 steps. The joined scaling runs beside the first
    // move, half a second up and half a second back.
    const Tween sequence = Sequence(object)
                               .Append(Tweens::MoveLocalX(object, 4, 1s))
                               .Join(Tweens::Scale(object, 3, 0.5s).SetLoops(2, LoopType::Yoyo))
                               .AppendInterval(0.5s)
                               .Append(Tweens::MoveLocalX(object, 0, 0.5s).SetEase(Ease::Linear))
                               .AppendCallback([&] { ++laps; })
                               .SetLoops(2);
    Step(30);
    // Half way in time, the default ease has covered three quarters of the move: 4 × 0.75 = 3.
    EXPECT_FLOAT_EQ(object.Position().x, 3);
    EXPECT_FLOAT_EQ(object.Scale().x, 3);
    Step(75);
    // Step 105 is 1.75 s, half way through the linear return from 4 to 0.
    EXPECT_FLOAT_EQ(object.Position().x, 2);
    EXPECT_FLOAT_EQ(object.Scale().x, 1);
    // Step 239, one short of the end of the second lap.
    Step(134);
    EXPECT_EQ(laps, 1);
    Step();
    EXPECT_EQ(laps, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(MotionTest, TweensObeyTheTimeScaleTheirIdAndTheOneStepAFrameRule) {
    Object& object = Root().Add();
    int steps = 0;
    std::function<void()> stepOn = [&] {
        // A frame of about 16.7 ms would hold several of these timers, but one started from a
        // callback waits for the next frame, so 3 steps count 3. Each new timer needs the id again
        // for KillById to find it.
        Tweens::After(object, 5ms, [&] { ++steps, stepOn(); }).SetId("drive");
    };
    stepOn();
    Step(3);
    Time::SetScale(0);
    Tweens::Scale(object, 2, 0.1s).Unscaled();
    Step(10);
    EXPECT_EQ(object.Scale().x, 2);
    Time::SetScale(1);
    Tweens::KillById("drive");
    Step(3);
    EXPECT_EQ(steps, 3);
}

}  // namespace
}  // namespace boltyard
