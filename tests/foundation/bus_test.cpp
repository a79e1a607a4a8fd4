/*
 * Checks the event bus through a listener that appends one character per call, so the order and
 * reach of a dispatch can be compared as a string. The fixture starts the engine and spawns that
 * recorder; CallsOf raises a key, returns what was heard and empties the record for the next
 * round. The tests cover call order, matching by payload and enum type, changes made while a
 * dispatch runs, a throwing listener, and listeners that end with their owner or when it is
 * hidden.
 */
#include "foundation/bus/event_manager.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "support/foundation_test.h"

namespace boltyard {
namespace {

constexpr UIEvents kKey = UIEvents::OnCoinHit;

struct Recorder : Component {
    using Component::Component;
    void A() { Calls += 'A'; }
    void B() { Calls += 'B'; }
    void Flag(bool value) { Calls += value ? '1' : '0'; }
    void Rewards(const std::vector<EgoReward>& rewards) { Calls += std::to_string(rewards.size()); }

    std::string Calls;
};

class BusTest : public FoundationTest {
protected:
    BusTest() {
        Start();
        _recorder = &Root().Spawn<Recorder>("Recorder");
    }
    std::string CallsOf(UIEvents key, const auto&... payload) {
        Raise(key, payload...);
        return std::exchange(_recorder->Calls, {});
    }

    Recorder* _recorder;
};

TEST_F(BusTest, CallsInOrderAndUnsubscribesTheLastEqualListener) {
    for (const auto method : {&Recorder::A, &Recorder::B, &Recorder::A}) Subscribe(kKey, _recorder, method);
    EXPECT_EQ(CallsOf(kKey), "ABA");

    // A different owner matches nothing, so B stays. Removing A then takes the later of its two
    // entries: "ABA" becomes "AB", not "BA".
    Unsubscribe(kKey, &Root().Spawn<Recorder>("Other"), &Recorder::B);
    Unsubscribe(kKey, _recorder, &Recorder::A);
    EXPECT_EQ(CallsOf(kKey), "AB");
}

TEST_F(BusTest, KeepsPayloadTypesAndEnumTypesApart) {
    Subscribe(kKey, _recorder, &Recorder::A);
    Subscribe(kKey, _recorder, &Recorder::Flag);
    Subscribe(kKey, _recorder, &Recorder::Rewards);
    // Same number, different enum type: B must stay out of all three results below.
    EventManager<>::Subscribe(static_cast<SoundType>(kKey), _recorder, &Recorder::B);

    EXPECT_EQ(CallsOf(kKey), "A");
    EXPECT_EQ(CallsOf(kKey, true), "1");
    EXPECT_EQ(CallsOf(kKey, std::vector<EgoReward>(3)), "3");
}

TEST_F(BusTest, ChangesDuringADispatchCountFromTheNext) {
    // Runs first and swaps A for B mid-dispatch, yet the round under way still calls A and not B.
    // In the second round it adds another B, which again has to wait, so one "B" is heard.
    Subscribe(kKey, _recorder, [this] {
        Unsubscribe(kKey, _recorder, &Recorder::A);
        Subscribe(kKey, _recorder, &Recorder::B);
    });
    Subscribe(kKey, _recorder, &Recorder::A);
    EXPECT_EQ(CallsOf(kKey), "A");
    EXPECT_EQ(CallsOf(kKey), "B");
}

TEST_F(BusTest, AThrowingListenerEndsTheDispatchButNotTheCaller) {
    Subscribe(kKey, _recorder, &Recorder::Flag);
    // Stands between two equal listeners, so "1" instead of "11" shows that the rest of the round
    // was dropped.
    Subscribe(kKey, _recorder, [](bool) { throw std::runtime_error("boom"); });
    Subscribe(kKey, _recorder, &Recorder::Flag);

    EXPECT_EQ(CallsOf(kKey, true), "1");
    EXPECT_TRUE(_machine.Log.Contains(
        "Error while invoking event type : OnCoinHit with event data : true! Error : boom", LogLevel::Error));
    EXPECT_EQ(_engine->FaultCount(), 1);
}

TEST_F(BusTest, ListenEndsAtTheNextDisable) {
    Listen(kKey, _recorder, &Recorder::A);
    Listen(kKey, _recorder, [this] { _recorder->B(); });
    Subscribe(kKey, _recorder, [this] { _recorder->Flag(true); });
    EXPECT_EQ(CallsOf(kKey), "AB1");

    // Hiding ends both Listen entries, method and lambda alike, and showing again does not bring
    // them back. The plain Subscribe entry outlives both steps.
    _recorder->Hide();
    _recorder->Show();
    EXPECT_EQ(CallsOf(kKey), "1");
}

TEST_F(BusTest, NeverCallsAListenerWhoseOwnerIsGone) {
    auto owner = std::make_unique<Tracked>();
    // Destroys the next listener's owner mid-dispatch. Unlike a listener that was merely
    // unsubscribed, this one must be skipped in the same round.
    Subscribe(kKey, _recorder, [&] { owner.reset(); });
    Subscribe(kKey, owner.get(), [this] { _recorder->A(); });
    EXPECT_EQ(CallsOf(kKey), "");
}

}  // namespace
}  // namespace boltyard
