/*
 * Holds the one running game and drives it frame by frame. The constructor enters the engine in
 * `current`, and the free functions reach its private state from there through `EngineAccess`.
 * `Step` sets the clock first, then runs the systems in a fixed order; `Draw` turns the resulting
 * scene into a draw list. Faults are counted, logged and signalled as they occur, while a fatal
 * one is kept until the end of the step. Objects made through `AddGlobal` belong to the engine and
 * die with it, newest first.
 */
#include "engine/engine.h"

#include "engine/core/global.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/model.h"
#include "engine/scene/scene_system.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_system.h"

namespace boltyard {
namespace {

// Null before the constructor and after the destructor; `WriteLog` and `ReportFault` then do
// nothing, while `Engine::Current` throws.
Engine* current = nullptr;

void CollectMeshes(const Object& object, DrawList& list) {
    // Returning before the children are visited hides everything below an inactive object too.
    if (!object.IsActive()) return;
    if (const auto* model = dynamic_cast<const Model*>(&object); model && model->Shape) {
        list.Meshes.push_back({model->Shape, model->WorldMatrix(), model->Tint, model->Blend});
    }
    for (const auto& child : object.Children()) CollectMeshes(*child, list);
}

// An `exception_ptr` can't be inspected directly, so the exception is thrown again to find its
// type.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

bool IsFatal(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const FatalError&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

/// Lets the engine's free functions, and nothing else, at its state.
struct EngineAccess {
    // The type needs its namespace here, because inside this struct `Machine` names the function.
    static const boltyard::Machine& Machine() { return Engine::Current()._machine; }
    static RandomSource& Random() { return Engine::Current()._random; }
    static Seconds Time() { return Engine::Current()._time; }
    static Seconds Delta() { return Engine::Current()._delta; }
    static std::int64_t FrameCount() { return Engine::Current()._frameCount; }
    static double& TimeScale() { return Engine::Current()._timeScale; }
    static int& FaultCount() { return Engine::Current()._faultCount; }
    static std::exception_ptr& FatalError() { return Engine::Current()._fatalError; }
    static auto& Globals() { return Engine::Current()._globals; }
    static auto& GlobalOrder() { return Engine::Current()._globalOrder; }
};

Engine::Engine(const Machine& machine, Json settings, std::uint64_t seed)
    : _machine(machine), _settings(std::move(settings)), _random(seed) {
    // A constructor that throws never gets its destructor run, so `current` still points to the
    // first game.
    if (current) throw std::logic_error("another game is still running");
    current = this;
}

// The order matters: routines end before the scenes they may use, globals go after both, and
// `current` is cleared last so that the free functions still work during the teardown.
Engine::~Engine() {
    Faulted.Clear();
    detail::EndAllRoutines();
    Global<SceneSystem>().Shutdown();
    while (!_globalOrder.empty()) {
        // The slot is emptied and its entry removed before the object dies at the end of this
        // pass. A global that is created by that destructor lands at the back of the list and is
        // released next.
        const auto global = std::move(_globals[_globalOrder.back()]);
        _globalOrder.pop_back();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no game is running");
    return *current;
}

void Engine::Step() {
    ++_frameCount;
    // At a scale of 0.5 game time advances by half a frame step, and at 0 it stands still. It is
    // set before anything else runs, so the whole frame sees the same time.
    _delta = kFrameStep * _timeScale;
    _time += _delta;

    Guarded([this] { _machine.Http.Poll(); });
    Global<InputSystem>().Dispatch();
    Global<SceneSystem>().Update();
    detail::AdvanceTweens();
    detail::ResumeRoutines();
    Global<PhysicsSystem>().RaiseTriggerEntries();
    Global<SceneSystem>().EndFrame();
    RefreshLayouts();
    // Thrown only once the frame is complete. The error stays set, so every later step ends by
    // throwing it again.
    if (_fatalError) std::rethrow_exception(_fatalError);
}

void Engine::Draw(DrawList& list) {
    list.WindowSize = Display::WindowSize();
    list.Background = MainCamera().Background;
    list.WorldToClip = Display::WorldToClip();
    // The caller may pass the same list every frame, so the entries of the last one have to go.
    list.Meshes.clear();
    list.Shapes.clear();
    for (const Object* root : Scenes::Roots()) CollectMeshes(*root, list);
    PaintWidgets(list);
}

void Engine::PushInput(InputEvent event) { Global<InputSystem>().Push(std::move(event)); }
void Engine::SetWindowSize(Vec2 pixels) { Display::SetWindowSize(pixels); }

const Machine& ThisMachine() { return EngineAccess::Machine(); }
RandomSource& Random() { return EngineAccess::Random(); }
DateTime Calendar::Now() { return ThisMachine().Clock.Now(); }

Seconds Time::Now() { return EngineAccess::Time(); }
// Counts frames rather than adding up deltas, so the time scale has no effect on it.
Seconds Time::UnscaledNow() { return kFrameStep * FrameCount(); }
Seconds Time::Delta() { return EngineAccess::Delta(); }
std::int64_t Time::FrameCount() { return EngineAccess::FrameCount(); }
double Time::Scale() { return EngineAccess::TimeScale(); }
// Shows in `Delta` from the next step on, since the current one has already computed its own.
void Time::SetScale(double scale) { EngineAccess::TimeScale() = scale; }

void WriteLog(LogLevel level, std::string_view line) {
    if (current) ThisMachine().Log.Write(level, line);
}

void ReportFault(std::exception_ptr error) {
    if (!current) return;
    const std::string message = Describe(error);
    ++EngineAccess::FaultCount();
    // The first fatal error is kept; later ones are still counted and logged.
    if (!EngineAccess::FatalError() && IsFatal(error)) EngineAccess::FatalError() = error;
    LogError("Fault: {}", message);
    try {
        current->Faulted(message);
    } catch (...) {
        // Only logged: passing a listener's exception to `ReportFault` would call the same
        // listener again, without end.
        LogError("Reporting the fault failed: {}", Describe(std::current_exception()));
    }
}

// The count belongs to the program, not to an engine, so a slot keeps its number from one game to
// the next.
std::size_t detail::NewGlobalSlot() {
    static std::size_t count = 0;
    return count++;
}

void* detail::FindGlobal(std::size_t slot) {
    const auto& globals = EngineAccess::Globals();
    return slot < globals.size() ? globals[slot].get() : nullptr;
}

void* detail::AddGlobal(std::size_t slot, std::shared_ptr<void> value) {
    auto& globals = EngineAccess::Globals();
    // The first global of a new game may have slot 5; slots 0 to 4 are then null, which
    // `FindGlobal` returns as not yet created. Growing the list moves only the pointers, so
    // addresses handed out earlier stay valid.
    if (slot >= globals.size()) globals.resize(slot + 1);
    EngineAccess::GlobalOrder().push_back(slot);
    return (globals[slot] = std::move(value)).get();
}

}  // namespace boltyard
