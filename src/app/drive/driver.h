#pragma once

#include <iosfwd>
#include <memory>

#include "app/game_options.h"
#include "engine/data/json.h"
#include "engine/machine/machine.h"
#include "platform/render/render_stats.h"

namespace boltyard {

/// The whole game without a window, run by commands instead of by real time. Positions are window pixels.
class Driver {
public:
    /// Told of what a game without speakers, motor or browser would have let out. Each may be left empty.
    struct Listeners {
        std::function<void(const std::string& clip)> OnSound;
        std::function<void(HapticType pattern)> OnHaptic;
        std::function<void(const std::string& url)> OnUrlOpened;
    };

    /// Throws when the game cannot start.
    explicit Driver(const GameOptions& options, Listeners listeners = {});
    ~Driver();

    /// Answers each line of `commands` with a line of JSON, until they end or the game quits.
    void Serve(std::istream& commands, std::ostream& answers);
    /// Never throws: a command that is wrong or fails is answered with "ok": false.
    Json Execute(std::string_view line);

    void Step(int frames);
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);
    void PressKey(const std::string& name);
    void MoveClock(Seconds span);
    void SetNetwork(bool isReachable);
    /// Draws the frame with the real renderer and waits until GL has done it.
    RenderStats Draw();
    void Shot(const std::filesystem::path& path);

private:
    struct Parts;

    Json Run(std::string_view line);
    void StepOnce();

    std::unique_ptr<Parts> _parts;
};

}  // namespace boltyard
