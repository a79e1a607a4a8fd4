/*
 * Plays a timed doubling of the multiplier through the game's own screens. The fixture watches the
 * first ad while it is being built, after noting the plain multiplier; the tests then move the
 * clock, watch again or restart, and compare the text on show, the saved record and the
 * multiplier.
 */
#include "live_events/event_player.h"

namespace boltyard {
namespace {

/// Has just started the first stretch.
class X2EventTest : public testing::Test, protected EventPlayer {
protected:
    X2EventTest() : EventPlayer(26) {
        Settle();
        _plainMultiplier = Resources().GetMultiplierAmount();
        ExpectOver();
        Start();
    }

    void Start() {
        game.Tap("x2HudIcon");
        game.TapWhenReady("watchAdButton");
        // Forgets earlier sounds, so that "reward" can only come from what follows the ad.
        game.Sounds.clear();
        EXPECT_TRUE(Settle("x2EventSuccessScreen"));
        game.Wait(0.5s);
        EXPECT_THAT(game.Sounds, testing::Contains("reward")) << "the confetti bursts with a cheer";
        Settle();
    }

    void ExpectRunning(const std::string& timeLeft) {
        EXPECT_THAT(game.Texts(), testing::Contains(testing::StartsWith(timeLeft)));
        EXPECT_EQ(Resources().GetMultiplierAmount(), 2 * _plainMultiplier);
    }

    void ExpectOver() {
        EXPECT_TRUE(game.HasText("15mins"));
        EXPECT_TRUE(Record(EventType::X2Event).IsNull());
        EXPECT_EQ(Resources().GetMultiplierAmount(), _plainMultiplier);
    }

    float _plainMultiplier = 0;
};

TEST_F(X2EventTest, IsExtendedResumedAndRunsOutOnTheMap) {
    ExpectRunning("14m ");
    game.MoveClock(10min);
    Start();
    // Of 15 minutes 10 are gone; 5 and another 15 make just under 20.
    ExpectRunning("19m ");
    EXPECT_EQ(Record(EventType::X2Event)["EarnedTime"].AsInt(), 30);

    game.Restart(19min + 30s);
    Settle();
    ExpectRunning("0m ");
    game.Wait(30s);
    ExpectOver();
}

TEST_F(X2EventTest, TimeThatRanOutUnseenIsNeitherKeptNorOwed) {
    game.MoveClock(1h);
    // A full 15 minutes again: the 45 overdue are not deducted.
    Start();
    ExpectRunning("14m ");

    game.Restart(15min);
    Settle();
    ExpectOver();
}

}  // namespace
}  // namespace boltyard
