/*
 * Drives whole games through text commands and checks the answers, the reported state and the
 * effects on clock, input, network and saved values. Each test plays in its own `GameSession`,
 * which starts at a fixed moment, so dates and frame counts can be compared exactly. The last test
 * turns to the session itself and checks that a fault inside the game fails the test that played
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <set>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/text_field.h"
#include "puzzle/vehicles/vehicle.h"
#include "support/game_session.h"
#include "support/loopback_server.h"
#include "support/puzzle_player.h"

namespace boltyard {
namespace {

using namespace testing;

// The lines cover missing, surplus and malformed arguments as well as values out of range:
// 99999999999 does not fit in 32 bits, and `nan` and `inf` are words that a number parser may
// accept. The frame count and the clock are compared after all of them, so a refused `step` or
// `clock` may not take effect even in part.
TEST(Driver, AWrongCommandIsAnsweredAndChangesNothing) {
    GameSession game;
    const DateTime start = Calendar::Now();
    for (const char* line : {"",
                             "jump",
                             "step",
                             "step -1",
                             "step 1.5",
                             "step 99999999999",
                             "tap 1",
                             "tap 1 2 3",
                             "tap x y",
                             "tap nan 1",
                             "tap 541 10",
                             "drag 1 2 3",
                             "drag 1 2 3 inf",
                             "type",
                             "key",
                             "key NoSuchKey",
                             "clock",
                             "clock 9e11",
                             "clock -9e11",
                             "network maybe",
                             "shot",
                             "shot /no/such/folder/a.png",
                             "state now"}) {
        const Json answer = game.Command(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].IsString()) << line;
    }
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Calendar::Now(), start);
}

TEST(Driver, TapsDragsAndTypingReachWhatTheStateLists) {
    GameSession game({.WindowSize = {800, 480}});
    auto& canvas = Scenes::KeptRoot().Add<Canvas>(1'000'000);
    auto& field = canvas.Add<TextField>(At(0, -400, 600, 200), "probeField", TextStyle{});
    int clicks = 0;
    canvas.Add<Button>(At(200, 400, 200), "probeButton").Clicked.Add([&] { ++clicks; });

    game.TapWhenReady("probeButton");
    EXPECT_EQ(clicks, 1);
    // A canvas unit is a quarter of a pixel in this window, measured from the centre with y
    // upwards: x is 400 + 200 / 4 = 450 and y is 240 - 400 / 4 = 140.
    EXPECT_THAT(game.FindButtons("probeButton"), ElementsAre(Vec2(450, 140)));
    game.Command("drag 450 140 700 140");
    EXPECT_EQ(clicks, 1) << "the finger left the button before it lifted";

    game.Tap("probeField");
    // The two spaces must arrive as typed, and `ë` takes more than one byte in UTF-8. Backspace
    // then removes just the `x`.
    game.Command("type Zoë  Ax");
    game.Command("key backspace");
    EXPECT_EQ(field.Text(), "Zoë  A");
    EXPECT_TRUE(game.HasText("Zoë"));
}

TEST(Driver, TheCalendarFollowsTheFramesAndTheClockCommandMovesItAlone) {
    GameSession game;
    // Spaces before a command and a carriage return after it are tolerated.
    for (const char* line : {"step 120", "  clock 86400\r", "clock -0.5"})
        EXPECT_EQ(game.Command(line)["ok"], true) << line;
    // The start is 09:00 on 4 January. 120 frames at 60 a second add 2 s, the clock commands add a
    // day and take off half a second, which gives 09:00:01.5 on the 5th. The clock commands add no
    // frames.
    EXPECT_EQ(FormatDateTime(Calendar::Now()), "2027-01-05T09:00:01.5000000Z");
    EXPECT_EQ(Time::FrameCount(), 120);
}

TEST(Driver, TheNetworkCommandOverridesWhatTheMachineSays) {
    // A remote source makes the game depend on the machine's network, so without the command the
    // answer would vary with where the test runs.
    GameSession game({.Settings = R"({"remoteConfigSource": "https://config.invalid/"})"});
    game.Command("network off");
    EXPECT_FALSE(ThisMachine().Device.IsNetworkReachable());
    game.Command("network on");
    EXPECT_TRUE(ThisMachine().Device.IsNetworkReachable());
}

TEST(Driver, FramesDoNotOutrunARealServer) {
    // The server and `body` are declared before the game so that they outlive it: the callback
    // writes to `body` by reference.
    LoopbackServer server;
    server.Answer("/", "hello");
    std::string body;
    GameSession game;
    ThisMachine().Http.Get(server.Url("/"), 5s, [&](HttpResponse response) { body = response.Body; });
    game.RunUntil([&] { return body == "hello"; }, "the answer", 5s);
}

TEST(Driver, ReportsAVehicleBeyondWhatAnIntHoldsAtABound) {
    GameSession game({.Preferences = {{"CurrentLevel", 12}}});
    PuzzlePlayer(game).EnterLevel();
    // An `int` ends near 2.1e9, and converting a larger float to it is undefined in C++, so the
    // value has to be bounded first. The absolute value lets one check serve both signs.
    for (const float x : {1e10f, -1e12f, std::numeric_limits<float>::infinity()}) {
        PuzzlePlayer::VehicleWithId(1).Owner().SetPosition(Vec3(x, 0, -10));
        const Json state = game.State();
        const Json& vehicle = state["puzzle"]["vehicles"].AsArray().front();
        EXPECT_EQ(std::abs(vehicle["x"].AsInt()), 1'000'000) << x;
    }
}

TEST(Driver, NamesTheTunnelThatEachVehicleCameOutOf) {
    // Level 37 has two tunnels, whose front vehicles have no id of their own.
    GameSession game;
    PuzzlePlayer player(game);
    player.EnterLevel();
    player.LoadInPlace(37);
    // Vehicles that came out of no tunnel share the number 0. A multiset keeps repeats, so a
    // tunnel that was named twice would fail the counts below.
    std::multiset<int> tunnels;
    const Json state = game.State();
    for (const Json& vehicle : state["puzzle"]["vehicles"].AsArray()) {
        if (vehicle["tunnel"].AsInt() > 0) {
            EXPECT_EQ(vehicle["id"].AsInt(), 0);
        }
        tunnels.insert(vehicle["tunnel"].AsInt());
    }
    EXPECT_EQ(tunnels.count(1), 1);
    EXPECT_EQ(tunnels.count(2), 1);
}

TEST(Game, OpensOnlyHttpsAddresses) {
    GameSession game;
    // Besides other schemes, the list has a text that a command-line program would take for an
    // option.
    for (const char* url : {"http://localhost/", "file:///bin/sh", "--help", "https://example.com/terms"}) {
        ThisMachine().Device.OpenUrl(url);
    }
    EXPECT_THAT(game.OpenedUrls, ElementsAre("https://example.com/terms"));
}

TEST(Game, TheNextOneFindsWhatTheLastOneSaved) {
    GameSession game(
        {.Preferences = {{"preset", 3}}, .Settings = R"({"endScreens": "minimal"})", .IsDeveloper = true});
    game.Step(60);
    ThisMachine().Preferences.Set("written", "yes");
    // One second of frames and the 24 hours make up the date expected below. The settings and the
    // developer flag are not passed again, so the restart has to carry them over.
    game.Restart(24h);

    EXPECT_EQ(game.IntPref("preset"), 3);
    EXPECT_EQ(game.TextPref("written"), "yes");
    EXPECT_EQ(FormatDateTime(Calendar::Now()), "2027-01-05T09:00:01.0000000Z");
    EXPECT_EQ(Engine::Current().Settings()["endScreens"], "minimal");
    EXPECT_EQ(Engine::Current().Settings()["developer"], true);
}

TEST(GameSession, FailsItsTestForAFaultOrAButtonOutOfReach) {
    // The session lives and ends inside the lambda, so a failure that it reports at its end still
    // falls within the macro. The macro wants exactly one failure: the missing button throws and
    // is caught by `EXPECT_THROW`, which leaves only the fault.
    const auto playWithFault = [] {
        GameSession game;
        EXPECT_THROW(game.Tap("noSuchButton"), std::runtime_error);
        Guarded([] { throw std::runtime_error("flat tyre"); });
    };
    EXPECT_NONFATAL_FAILURE(playWithFault(), "flat tyre");
}

}  // namespace
}  // namespace boltyard
