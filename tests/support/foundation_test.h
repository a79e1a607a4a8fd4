#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data_accessor.h"
#include "support/fake_machine.h"

namespace boltyard {

/// The game's data, resources, task queue and sound on a fake machine, in one empty scene.
class FoundationTest : public testing::Test {
protected:
    /// Ends the game that runs, if any, and starts the next on what the machine holds.
    void Start() {
        _engine.emplace(_machine.Interfaces(), Json(), ++_starts);
        Scenes::Register("Empty", [](Object&) {});
        ReloadScene();
        Root().Spawn<AudioManager>("AudioManager");
        DataAccessor::Create();
    }

    void ReloadScene() {
        Scenes::Load(0);
        Step();
    }
    void Step(int frames = 1) {
        while (frames-- > 0) _engine->Step();
    }
    Object& Root() { return Scenes::ActiveRoot(); }
    /// The preference store; whole numbers are `std::int64_t`.
    auto& Saved() { return _machine.Preferences.Values; }

    FakeMachine _machine;
    std::optional<Engine> _engine;

private:
    int _starts = 0;
};

}  // namespace boltyard
