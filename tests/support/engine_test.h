#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "support/fake_machine.h"

namespace boltyard {

/// A bare engine on a fake machine, with one empty scene loaded and a window of one pixel to the canvas unit.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        _engine.SetWindowSize({1080, 1920});
        Scenes::Register("Empty", [](Object&) {});
        Scenes::Load(0);
        Step();
    }

    Object& Root() { return Scenes::ActiveRoot(); }
    void Step(int frames = 1) {
        while (frames-- > 0) _engine.Step();
    }

    FakeMachine _machine;
    Engine _engine{_machine.Interfaces(), Json(), 1};
};

}  // namespace boltyard
