/*
 * Drives scenes, object placement and collision queries through the public calls, advancing frames
 * with Step. Loads, unloads and destruction are only requested by a call and carried out during a
 * step, so many checks look at the state both before and after one. Probe writes its lifecycle
 * steps into a string shared by the test, which makes their order across objects comparable as
 * plain text.
 */
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace boltyard {
namespace {

using SceneTest = EngineTest;

class Probe : public Component {
public:
    Probe(Object& owner, std::string& story) : Component(owner), _story(story) { Tell("built"); }

private:
    void Tell(const char* step) { _story += Owner().Name + ":" + step + " "; }
    void OnCreated() override { Tell("created"); }
    void OnEnabled() override { Tell("enabled"); }
    void OnStarted() override { Tell("started"); }
    void OnUpdate() override { Tell("updated"); }
    void OnDisabled() override { Tell("disabled"); }
    void OnDestroyed() override { Tell("destroyed"); }

    std::string& _story;
};

TEST_F(SceneTest, LifecycleRunsInOrderOnceTheWholeSceneExists) {
    std::string story;
    Handle<Probe> hidden;
    Scenes::Register("Play", [&](Object& root) {
        root.Spawn<Probe>("a", story);
        // Hidden while the scene is still being built, this one gets no further than its
        // constructor until it is shown.
        hidden = root.Spawn<Probe>("b", story);
        hidden->Hide();
    });
    Scenes::Load("Play");
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
    Step(2);
    // Two steps but one update: the first is used up by the load. The exchange empties the story
    // for the next part.
    EXPECT_EQ(std::exchange(story, ""), "a:built b:built a:created a:enabled a:started a:updated ");

    hidden->Show();
    // Showing creates and enables at once, while the start waits for the next step.
    EXPECT_EQ(std::exchange(story, ""), "b:created b:enabled ");
    hidden->Owner().Destroy();
    EXPECT_TRUE(hidden);
    Step();
    // Starts come before the updates of all objects, and the destruction asked for earlier comes
    // after them, so b still gets one update.
    EXPECT_EQ(story, "b:started a:updated b:updated b:disabled b:destroyed ");
    EXPECT_FALSE(hidden);
    EXPECT_THROW(hidden->Show(), std::logic_error);
}

TEST_F(SceneTest, KeptObjectsAndSharedComponentsOutliveALoad) {
    std::string story;
    const Handle<Object> kept = Root().Add("kept");
    Scenes::KeepAcrossLoads(*kept);
    const auto shared = Share(Root().Spawn<Probe>("shared", story));
    Scenes::Load(0);
    Step();
    EXPECT_TRUE(kept && kept->IsShown());
    // Sharing keeps the component's memory valid for these calls, not the component alive in its
    // scene.
    EXPECT_FALSE(shared->IsAlive());
    EXPECT_FALSE(shared->IsShown());
}

TEST_F(SceneTest, ALoadTellsOfTheScenesThatGoAndStartsTheNewOneUnfrozen) {
    // By index, and whether the scene is still there to be looked at.
    std::vector<std::string> gone;
    const auto remove = Scenes::Unloading().Add([&](int index) {
        gone.push_back(fmt::format("{} {}", index, Scenes::IsLoaded(index == 0 ? "Empty" : "Beside")));
    });
    Scenes::Register("Beside", [](Object&) {});
    // An additive load takes a frame to get ready.
    Scenes::LoadAdditive("Beside");
    Step(2);
    Time::SetScale(0);
    Scenes::Load(0);
    // The load is still pending here, so the frozen time must not have been reset yet.
    EXPECT_EQ(Time::Scale(), 0);
    Step();
    EXPECT_EQ(gone, (std::vector<std::string>{"1 true", "0 true"}));
    EXPECT_EQ(Time::Scale(), 1);

    Scenes::LoadAdditive("Beside");
    Step(2);
    Time::SetScale(0.5);
    EXPECT_TRUE(Scenes::Unload("Beside"));
    Step();
    EXPECT_EQ(gone.back(), "1 true");
    // Only a load that replaces the scenes starts afresh.
    EXPECT_EQ(Time::Scale(), 0.5);
    // The listener refers to the local list, so it has to go before the list does.
    remove();
}

TEST_F(SceneTest, AdditiveLoadWaitsForItsActivation) {
    Scenes::Register("Beside", [](Object&) {});
    const auto load = Scenes::LoadAdditive("Beside");
    // Holds the load at the ready mark however many frames pass. Until it is let go the new scene
    // cannot become active, and the old one, being the only one loaded, cannot be unloaded.
    load->AllowsActivation = false;
    Step(5);
    EXPECT_EQ(load->Progress, SceneLoad::kReady);
    EXPECT_FALSE(Scenes::SetActive("Beside"));
    EXPECT_FALSE(Scenes::Unload("Empty"));

    load->AllowsActivation = true;
    Step();
    // The order matters: the new scene becomes active before the old one is given up.
    EXPECT_TRUE(load->IsDone && Scenes::SetActive("Beside") && Scenes::Unload("Empty"));
    Step();
    EXPECT_FALSE(Scenes::IsLoaded("Empty"));
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    Object& carrier = Root().Add();
    carrier.SetPosition(Vec3(5, 1, 0));
    carrier.SetRotation(Euler(0, 90, 0));
    carrier.SetScale(2);
    EXPECT_NEAR(carrier.Forward().x, 1, 1e-5);

    Object& load = Root().Add();
    load.SetPosition(Vec3(7, 1, 0));
    load.SetParent(carrier);
    // The load is 2 units along the carrier's forward axis, which points to +x; divided by the
    // scale of 2 that is 1 on the local z axis.
    EXPECT_LT(glm::distance(load.Position(), Vec3(0, 0, 1)), 1e-5);
    EXPECT_NEAR(Yaw(load.WorldRotation()), 0, 1e-3);
    carrier.SetPosition(Vec3(0));
    EXPECT_LT(glm::distance(load.WorldPosition(), Vec3(2, 0, 0)), 1e-5);
}

TEST_F(SceneTest, CollisionQueriesRespectRotationLayersAndTheStartOfARay) {
    Object& plank = Root().Add();
    plank.Layer = "Wood";
    plank.SetRotation(Euler(0, 45, 0));
    auto& collider = plank.Attach<BoxCollider>(Vec3(0), Vec3(2, 1, 10));

    // The long side lies 1 from the plank's axis and the ray meets it at 45 degrees, so it hits √2
    // before the centre: 5 - 1.414 = 3.586. That is also why a length of 3 falls short below.
    EXPECT_NEAR(Physics::Raycast({{0, 0, -5}, kForward}, 20, "Wood").value().Distance, 5 - std::sqrt(2),
                1e-4);
    EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, kForward}, 3));
    EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, kForward}, 20, "Stone"));
    // A ray that starts inside a collider does not hit it.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}));
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 3}, 0.2f).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox({{3, 0, 3}, Vec3(1)}).size(), 1u);
    // This box lies off the plank but within the plank's axis-aligned bounds, which reach about
    // 4.24 each way, so a test by bounds alone would wrongly report it.
    EXPECT_TRUE(Physics::OverlapBox({{3, 0, -3}, Vec3(1)}).empty());
    collider.SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapSphere({3, 0, 3}, 0.2f).empty());
}

TEST_F(SceneTest, ATriggerReportsEachEntryOnce) {
    int entries = 0;
    Root().Add().Attach<BoxCollider>(Vec3(0), Vec3(2), true).TriggerEntered.Add([&](BoxCollider&) {
        ++entries;
    });
    Object& ball = Root().Add();
    ball.Attach<BoxCollider>(Vec3(0), Vec3(1));
    // The half sizes add up to 1 + 0.5, so the two overlap below a distance of 1.5. The ball
    // enters at the first 1, stays in at 0, leaves at 5 and enters again.
    for (const float x : {5.f, 1.f, 0.f, 5.f, 1.f}) {
        ball.SetPosition(Vec3(x, 0, 0));
        Step();
    }
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace boltyard
