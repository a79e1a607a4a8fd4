/*
 * Exercises the engine's building blocks one at a time: tweens and eases, routines, random draws,
 * handles, layouts, world labels, animators and particles. Most tests add objects under Root() and
 * move time on with Step, which counts frames at sixty to the second, so 30 steps bring a
 * one-second tween to its middle. Layout positions are worked out by hand and are read only after
 * RefreshLayouts has placed the children.
 */
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/ease.h"
#include "engine/motion/tweens.h"
#include "engine/ui/layouts.h"
#include "engine/ui/particles.h"
#include "support/engine_test.h"

namespace boltyard {
namespace {

using namespace testing;
using KindsTest = EngineTest;

// Compares by distance, so the rounding of float arithmetic does not fail a position that is right
// to a thousandth.
MATCHER_P(Near, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST_F(KindsTest, EachTweenReachesItsEndAndPassesThroughTheMiddle) {
    Object& mover = Root().Add();
    // The path has two legs of length 4, so at linear speed half the time ends exactly on the
    // corner.
    Tweens::MoveAlong(mover, {Vec3(4, 0, 0), Vec3(4, 0, 4)}, 1s).SetEase(Ease::Linear);
    Object& turner = Root().Add();
    Tweens::Spin(turner, kUp, 720, 1s);
    Object& facer = Root().Add();
    Tweens::Face(facer, Vec3(5, 0, 0), 1s);
    Object& shaker = Root().Add();
    shaker.SetPosition(Vec3(1, 2, 3));
    Tweens::Shake(shaker, 1s, Vec3(1), 20);
    double value = 0;
    Tweens::Value(mover, 10, 20, 1s, [&](double at) { value = at; }).SetEase(Ease::Linear);
    Widget& widget = Root().Add<Widget>();
    Tweens::Fade(widget, 0.25f, 1s);

    Step(30);
    EXPECT_THAT(mover.Position(), Near(Vec3(4, 0, 0)));
    EXPECT_DOUBLE_EQ(value, 15);
    EXPECT_GT(glm::distance(shaker.Position(), Vec3(1, 2, 3)), 0);
    // At half time out-quad gives 1 - 0.5 * 0.5 = 0.75 of the way from 1 to 0.25, an alpha of
    // 0.4375.
    EXPECT_FLOAT_EQ(widget.Alpha, 1 - 0.75f * 0.75f) << "out-quad is the default ease";

    Step(30);
    EXPECT_THAT(mover.Position(), Near(Vec3(4, 0, 4)));
    EXPECT_DOUBLE_EQ(value, 20);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(turner.Rotation(), kNoRotation)), 1, 1e-4) << "two whole turns";
    EXPECT_NEAR(Yaw(facer.Rotation()), 90, 1e-3);
    EXPECT_THAT(shaker.Position(), Near(Vec3(1, 2, 3)));
    EXPECT_FLOAT_EQ(widget.Alpha, 0.25f);
}

// Fails in its first update only. The count goes up before the throw, so the failed update is
// counted too and 60 frames give 60.
class Thrower : public Component {
public:
    using Component::Component;
    int Updates = 0;

private:
    void OnUpdate() override {
        if (++Updates == 1) throw std::runtime_error("update broke");
    }
};

TEST_F(KindsTest, AnExceptionOutOfATweenOrALifecycleStepIsAFaultAndTheFrameGoesOn) {
    std::vector<std::string> reported;
    _engine.Faulted.Add([&](const std::string& message) { reported.push_back(message); });
    Object& object = Root().Add();
    Tweens::After(object, 0.1s, [] { throw std::runtime_error("tween broke"); });
    Tweens::Move(object, Vec3(1), 0.5s);
    auto& thrower = Root().Spawn<Thrower>("thrower");
    Step(60);
    // One fault comes from the first update and one from the delayed call at 0.1 seconds; a
    // component dropped or a tween repeated after its fault would change the figures below.
    EXPECT_EQ(_engine.FaultCount(), 2);
    EXPECT_THAT(reported, UnorderedElementsAre(HasSubstr("update broke"), HasSubstr("tween broke")));
    EXPECT_EQ(object.Position(), Vec3(1)) << "the other tweens went on";
    EXPECT_EQ(thrower.Updates, 60) << "and so did the updates";
}

TEST_F(KindsTest, EasesStartAtZeroAndEndAtOne) {
    // Walks the enum by number, so OutElastic has to stay its last value for a new ease to be
    // covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease) {
        EXPECT_NEAR(Eased(Ease(ease), 0), 0, 1e-9) << ease;
        EXPECT_NEAR(Eased(Ease(ease), 1), 1, 1e-9) << ease;
    }
    EXPECT_DOUBLE_EQ(Eased(Ease::Linear, 0.3), 0.3);
    EXPECT_DOUBLE_EQ(Eased(Ease::InQuad, 0.5), 0.25);
    EXPECT_LT(Eased(Ease::InBack, 0.2), 0) << "it draws back first";
}

class Waiter : public Component {
public:
    using Component::Component;

    // The routine goes on after this call has returned and keeps the references, so the caller's
    // variables must outlive it. The result is the position of the condition that held: 0 for a, 1
    // for b.
    Routine FirstOf(const bool& a, const bool& b, int& winner) {
        winner = co_await WhenAny([&] { return a; }, [&] { return b; });
    }
};

TEST_F(KindsTest, WhenAnyGivesTheConditionThatHeldFirst) {
    bool a = false, b = false;
    int winner = -1;
    Root().Spawn<Waiter>("waiter").FirstOf(a, b, winner);
    Step(3);
    EXPECT_EQ(winner, -1);
    b = true;
    Step();
    EXPECT_EQ(winner, 1);
}

TEST(RandomSource, GivesTheSameDrawsForTheSameSeedEverywhere) {
    RandomSource first(0), second(0);
    EXPECT_EQ(first.Next(), 0xE220A8397B1DCDAFu) << "SplitMix64";
    // Passes over the draw that the first source has just made, to keep the two in step; the
    // unused Float in the loop does the same.
    second.Next();
    for (int i = 0; i < 100; ++i) {
        const int draw = first.Int(-3, 4);
        EXPECT_EQ(second.Int(-3, 4), draw);
        EXPECT_THAT(draw, AllOf(Ge(-3), Lt(4)));
        EXPECT_THAT(first.Float(2, 3), AllOf(Ge(2), Lt(3)));
        second.Float(2, 3);
    }
    // The upper bound is excluded, yet an empty range gives its bound instead of failing.
    EXPECT_EQ(first.Int(5, 5), 5);

    std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8};
    RandomSource(9).Shuffle(deck);
    std::vector<int> again{1, 2, 3, 4, 5, 6, 7, 8};
    RandomSource(9).Shuffle(again);
    EXPECT_EQ(deck, again);
    EXPECT_THAT(deck, UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(KindsTest, AHandleReadsAsEmptyOnceItsObjectIsGone) {
    Object& object = Root().Add("doomed");
    const Handle<Object> handle = object;
    object.Destroy();
    EXPECT_TRUE(handle) << "until the end of the frame";
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    // Get answers null for a lost object, while access through the arrow throws, so a stale handle
    // cannot be read by mistake.
    EXPECT_THROW(handle->Name, std::logic_error);
}

TEST_F(KindsTest, SiblingOrderIsTheOrderOfDrawingAndOfLayouts) {
    Row& row = Root().Add<Row>(Sized(600, 100), 10);
    Widget& a = row.Add<Widget>(Sized(100, 100), "a");
    Widget& b = row.Add<Widget>(Sized(200, 100), "b");
    RefreshLayouts();
    // The children and the gap take 100 + 10 + 200 = 310, so the row starts at -155. The centre of
    // a is at -155 + 50 = -105, and that of b at -155 + 110 + 100 = 55.
    EXPECT_FLOAT_EQ(a.Position().x, -105);
    EXPECT_FLOAT_EQ(b.Position().x, 55);

    b.SetAsFirstSibling();
    RefreshLayouts();
    EXPECT_EQ(a.SiblingIndex(), 1);
    // With b first, its centre is at -155 + 100 = -55 and a follows at -155 + 210 + 50 = 105.
    EXPECT_FLOAT_EQ(b.Position().x, -55);
    EXPECT_FLOAT_EQ(a.Position().x, 105);

    a.Hide();
    RefreshLayouts();
    EXPECT_FLOAT_EQ(b.Position().x, 0) << "a hidden child takes no room";

    Column& column = Root().Add<Column>(Sized(100, 600));
    column.Add<Widget>(Sized(100, 100), "top");
    column.Add<Widget>(Sized(100, 100), "bottom");
    Grid& grid = Root().Add<Grid>(Sized(300, 300), 2);
    for (int i = 0; i < 3; ++i) grid.Add<Widget>(Sized(100, 100));
    RefreshLayouts();
    EXPECT_GT(column.Child(0).Position().y, column.Child(1).Position().y) << "UI y points up";
    EXPECT_FLOAT_EQ(grid.Child(0).Position().y, grid.Child(1).Position().y);
    EXPECT_FLOAT_EQ(grid.Child(2).Position().x, 0) << "a row that is not full is centred";
}

TEST_F(KindsTest, ALabelInTheWorldFollowsItsObjectOnTheCanvas) {
    MainCamera() = {.Pitch = 55, .Size = 20};
    Object& vehicle = Root().Add();
    vehicle.SetPosition(Vec3(3, 0, -2));
    Widget& label = vehicle.Add<Billboard>(Vec3(0, 1, 0));
    const Vec2 above = MainCamera().WorldToCanvas(Vec3(3, 1, -2));
    EXPECT_THAT(Vec3(label.WorldPosition()), Near(Vec3(above, 0)));

    vehicle.SetPosition(Vec3(-3, 0, 2));
    // No frame is stepped after the move, so the label's place must be worked out when it is asked
    // for.
    EXPECT_THAT(Vec3(label.WorldPosition()), Near(Vec3(MainCamera().WorldToCanvas(Vec3(-3, 1, 2)), 0)));
    const Ray ray = MainCamera().RayThrough(Vec2(label.WorldPosition()));
    // The cross product vanishes when the offset from the ray's origin runs along its direction.
    EXPECT_LT(glm::length(glm::cross(ray.Direction, Vec3(-3, 1, 2) - ray.Origin)), 1e-3f)
        << "the label's point lies on the ray through it";
}

TEST_F(KindsTest, AnAnimatorPlaysOneStateAtATimeWhileItIsEnabled) {
    Object& object = Root().Add();
    auto& animator = object.Attach<Animator>();
    // The first state added starts by itself, without a call to Play.
    animator.AddState("idle", [&] { return Tweens::Scale(object, 2, 1s); }).AddState("jump", [&] {
        return Tweens::MoveLocalY(object, 5, 1s);
    });
    EXPECT_EQ(animator.State(), "idle");
    Step(60);
    EXPECT_FLOAT_EQ(object.Scale().x, 2);

    animator.Play("jump");
    // Hiding and showing must bring back the state that was playing, not the first one.
    object.Hide();
    object.Show();
    Step(60);
    EXPECT_EQ(animator.State(), "jump");
    EXPECT_FLOAT_EQ(object.Position().y, 5);

    // After an unknown name no state drives the object, so the position set next stays as it is.
    animator.Play("unknown");
    object.SetPosition(Vec3(0));
    Step(60);
    EXPECT_FLOAT_EQ(object.Position().y, 0);
    animator.SetFlag("happy", true);
    EXPECT_TRUE(animator.Flag("happy"));
}

TEST_F(KindsTest, ABurstOfParticlesLastsItsLifetimeEvenWhileTheGameStandsStill) {
    Time::SetScale(0);
    auto& burst = Root().Add<Particles>(Sized(100, 100), ParticleStyle{.Lifetime = 0.5s});
    // Held by a handle because the object destroys itself after its burst, which would leave a
    // plain reference dangling.
    const Handle<Particles> once = &Root().Add<Particles>(Sized(100, 100), ParticleStyle{.Lifetime = 0.5s});
    EXPECT_FALSE(burst.IsPlaying());
    burst.Play();
    once->PlayOnce();
    // Half a second is 30 frames, so the checks fall one frame before the end and one after it.
    Step(29);
    EXPECT_TRUE(burst.IsPlaying());
    Step(2);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_FALSE(once) << "it destroys itself";
}

}  // namespace
}  // namespace boltyard
