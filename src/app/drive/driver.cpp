/*
 * Runs the game one frame at a time on command. Input is pushed to the engine, then StepOnce waits
 * for the network if need be, moves the driven clock by one frame and steps the engine. Tap, Drag,
 * Type and PressKey each pair their pushes with such steps, so the game has run with the input by
 * the time they return. Between commands no frame runs. Parts owns the game, the peripherals that
 * replace a real machine's, and an offscreen window that Draw makes when it is first needed.
 */
#include "app/drive/driver.h"

#include "app/game.h"
#include "platform/audio/silent_audio.h"
#include "platform/device/clocks.h"
#include "platform/device/haptics.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/gl_window.h"
#include "platform/window/window_events.h"

namespace boltyard {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDragFrames = 12;
/// A server that answers within this real time is heard in the very next frame, so that runs repeat exactly.
constexpr Seconds kPromptAnswer = 0.25s;

class AbsentDesktop : public IDesktop {
public:
    bool OpenBrowser(const std::string& url) override {
        // Success is reported even without a listener, so the game carries on as if a browser had
        // opened.
        if (OnUrlOpened) OnUrlOpened(url);
        return true;
    }
    void KeepScreenAwake() override {}
    void SetTextInput(bool) override {}

    std::function<void(const std::string&)> OnUrlOpened;
};

struct Camera {
    Camera(glm::ivec2 size, Game& game)
        : Window(GlWindow::Kind::Offscreen, size), Renderer(game.Files(), game.Font()) {}

    // Members are built in this order and destroyed in reverse, so the window exists for the whole
    // life of the renderer.
    GlWindow Window;
    GlRenderer Renderer;
};

}  // namespace

// The order of the members matters. Game is handed the clock, audio, haptics and desktop, so it is
// declared after them and destroyed before them; Shots uses the game's files and font, so it comes
// after Game.
struct Driver::Parts {
    Parts(const GameOptions& options, Listeners listeners)
        : WindowSize(options.WindowSize.value_or(kDefaultWindowSize)),
          Clock(options.Now.value_or(SystemClock().Now())),
          Haptics(listeners.OnHaptic ? listeners.OnHaptic : [](HapticType) {}),
          Game(options, {Clock, Audio, Haptics, Desktop}) {
        // These can be set after Game is built, because start-up waits for the engine's first
        // step.
        Audio.OnPlay = std::move(listeners.OnSound);
        Desktop.OnUrlOpened = std::move(listeners.OnUrlOpened);
    }

    void Press(Vec2 pixel) {
        // The check comes before the push, so a refused point leaves no pointer held down.
        if (!Rect{{0, 0}, WindowSize}.Contains(pixel))
            throw std::invalid_argument("the point is outside the window");
        Push({Kind::PointerDown, pixel});
    }
    void Push(InputEvent event) { Game.Engine().PushInput(std::move(event)); }

    glm::ivec2 WindowSize;
    DrivenClock Clock;
    SilentAudio Audio{ProgramFolder() / "sounds"};
    SwitchedHaptics Haptics;
    AbsentDesktop Desktop;
    boltyard::Game Game;
    /// Made for the first shot: nothing else needs GL.
    std::optional<Camera> Shots;
    int AwaitedRequests = 0;
};

Driver::Driver(const GameOptions& options, Listeners listeners)
    : _parts(std::make_unique<Parts>(options, std::move(listeners))) {}

Driver::~Driver() = default;

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) StepOnce();
}

void Driver::StepOnce() {
    // A game that has quit runs no more frames, as a window's would not.
    if (_parts->Game.Engine().IsQuitRequested()) return;
    // While a request is open the frames keep to real time; otherwise its time-out would pass in no time.
    CurlHttp& http = _parts->Game.Http();
    // exchange stores the present count and returns the previous one. With 0 stored and 1 counted
    // now this is true; in the next frame 1 equals 1, and the wait falls back to the length of a
    // frame.
    const bool hasNewRequest =
        std::exchange(_parts->AwaitedRequests, http.RequestCount()) != http.RequestCount();
    http.AwaitAnswers(hasNewRequest ? kPromptAnswer : kFrameStep);

    _parts->Clock.AdvanceFrame();
    _parts->Game.Engine().Step();
}

void Driver::Tap(Vec2 pixel) {
    _parts->Press(pixel);
    StepOnce();
    _parts->Push({Kind::PointerUp, pixel});
    // The first of these frames receives the release and the second runs without new input, so a
    // tap takes three frames in all.
    Step(2);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    _parts->Press(from);
    StepOnce();
    // Counting from 1 to 12 makes the last move land exactly on the end point, where the release
    // follows. A drag of 120 pixels moves 10 in each of these frames and takes 14 frames in all.
    // Only the start has to lie inside the window.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        _parts->Push({Kind::PointerMove, glm::mix(from, to, static_cast<float>(frame) / kDragFrames)});
        StepOnce();
    }
    _parts->Push({Kind::PointerUp, to});
    StepOnce();
}

void Driver::Type(const std::string& text) {
    _parts->Push({.Type = Kind::Text, .Text = text});
    StepOnce();
}

void Driver::PressKey(const std::string& name) {
    const auto key = CanonicalKeyName(name);
    if (!key) throw std::invalid_argument(fmt::format("unknown key: {}", name));
    // Down and up get a frame each, so the game sees the key held for one frame.
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
        _parts->Push({.Type = kind, .Text = *key});
        StepOnce();
    }
}

void Driver::MoveClock(Seconds span) {
    using namespace std::chrono;
    const auto target = _parts->Clock.Now() + span;
    // The target is tested before the clock moves, so a refused span changes nothing. The first
    // instant of 9999 is already out of range, and a span that is not a number is refused too.
    if (!(target >= sys_days(1970y / 1 / 1) && target < sys_days(9999y / 1 / 1))) {
        throw std::invalid_argument("the calendar must stay within the years 1970 to 9998");
    }
    _parts->Clock.Move(span);
}

void Driver::SetNetwork(bool isReachable) { _parts->Game.Device().OverrideReachability(isReachable); }

RenderStats Driver::Draw() {
    if (!_parts->Shots) _parts->Shots.emplace(_parts->WindowSize, _parts->Game);
    DrawList frame;
    _parts->Game.Engine().Draw(frame);
    _parts->Shots->Renderer.Draw(frame);
    _parts->Shots->Renderer.Finish();
    return _parts->Shots->Renderer.Stats();
}

void Driver::Shot(const std::filesystem::path& path) {
    // Drawing comes first: it makes the renderer if this is the first shot, and finishes the frame
    // that is then saved.
    Draw();
    _parts->Shots->Renderer.SavePng(path);
}

}  // namespace boltyard
