/*
 * Connects a window to its collaborators; both managers must be registered before Initialize runs,
 * or Resolve throws.
 */
#include "window_kit/windows/window.h"

namespace boltyard {

void Window::Initialize(IGameInitializer& gameInitializer) {
    _gameInitializer = gameInitializer.Retain();
    WindowManager = gameInitializer.Resolve<boltyard::WindowManager>();
    EventsManager = gameInitializer.Resolve<boltyard::EventsManager>();
}

}  // namespace boltyard
