/*
 * Feeds hand-made SDL events to WindowEvents and made-up clock times to FramePacer, so neither
 * needs a real window or any waiting. The input tests compare the kinds of input that come out, in
 * order, while Translate checks the pixel of each one on the way.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/window/frame_pacer.h"
#include "platform/window/window_events.h"

namespace boltyard {
namespace {

using Kind = InputEvent::Kind;

SDL_Event Button(Uint32 type, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = button, .x = 10, .y = 20}};
}

SDL_Event WindowChange(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

std::vector<Kind> Translate(WindowEvents& events, const std::vector<SDL_Event>& incoming) {
    std::vector<Kind> kinds;
    for (const SDL_Event& event : incoming) {
        // The factor of 2 turns a button's point (10, 20) into pixel (20, 40).
        if (const auto input = events.Handle(event, {2, 2})) {
            EXPECT_EQ(input->Pixel, Vec2(20, 40));
            kinds.push_back(input->Type);
        }
    }
    return kinds;
}

TEST(WindowEvents, ATouchIsOnePressWhateverElseIsPressed) {
    WindowEvents events;
    EXPECT_THAT(Translate(events, {Button(SDL_MOUSEBUTTONDOWN),
                                   {SDL_FINGERDOWN},
                                   Button(SDL_MOUSEBUTTONDOWN),
                                   Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
                                   {SDL_FINGERUP},
                                   Button(SDL_MOUSEBUTTONUP),
                                   Button(SDL_MOUSEBUTTONUP)}),
                testing::ElementsAre(Kind::PointerDown, Kind::PointerUp));
}

TEST(WindowEvents, MinimisingPausesAndEndsThePressWithoutAClick) {
    WindowEvents events;
    // The release comes after the cancel and must yield nothing, or it would count as a click.
    EXPECT_THAT(Translate(events, {Button(SDL_MOUSEBUTTONDOWN), WindowChange(SDL_WINDOWEVENT_MINIMIZED),
                                   Button(SDL_MOUSEBUTTONUP)}),
                testing::ElementsAre(Kind::PointerDown, Kind::PointerCancel));
    EXPECT_TRUE(events.IsPaused());
    Translate(events, {WindowChange(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(events.IsPaused());
}

TEST(FramePacer, GivesSixtyStepsASecondAtAnyDrawingRate) {
    for (const int rate : {11, 30, 60, 144}) {
        FramePacer pacer;
        int steps = 0;
        // The times run from 0 s to 10 s with both ends included, so 600 steps are due, give or
        // take one for rounding.
        for (int frame = 0; frame <= 10 * rate; ++frame)
            steps += pacer.TakeDueSteps(Seconds(1.0 * frame / rate));
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
}

TEST(FramePacer, DropsTheTimeOfALongStall) {
    FramePacer pacer;
    pacer.TakeDueSteps(0s);
    EXPECT_EQ(pacer.TakeDueSteps(60s), FramePacer::kMaxStepsPerFrame);
    // A backlog kept from the stall would hand out more steps here, 1 ms later.
    EXPECT_EQ(pacer.TakeDueSteps(60.001s), 0);
    // Counted from the call at 60 s, 10 ms have gone: 6.7 ms remain of a frame at 60 a second, and
    // 23.3 ms at 30.
    EXPECT_NEAR(pacer.IdleTime(60.01s, 60).count(), 1 / 60.0 - 0.01, 1e-6);
    EXPECT_NEAR(pacer.IdleTime(60.01s, 30).count(), 1 / 30.0 - 0.01, 1e-6);
}

}  // namespace
}  // namespace boltyard
