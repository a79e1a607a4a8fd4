#pragma once

#include <optional>

#include "engine/motion/routine.h"
#include "engine/ui/controls/control.h"
#include "window_kit/scene_ui.h"
#include "window_kit/windows/game_initializer.h"
#include "window_kit/windows/window_types.h"

namespace boltyard {

class EventsManager;
class WindowManager;

/// A widget's component that answers taps.
class Controller : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

protected:
    /// Answers the button until the component is next disabled: call it from `OnEnabled`.
    void OnTap(Button& button, std::function<void()> action) {
        WhileEnabled(button.Clicked, std::move(action));
    }
    template <class Self, class Result>
    void OnTap(Button& button, Result (Self::*action)()) {
        OnTap(button, [this, action] { (static_cast<Self*>(this)->*action)(); });
    }
};

/// What screens and popups share. A window is built once, hidden, by its constructor `T(Widget& root)`, and
/// lives for the whole run. It is opened by showing it, sets itself up in `OnEnabled`, and is closed by
/// hiding.
class Window : public Controller {
public:
    using Controller::Controller;

    /// Runs at every main-scene load, while the window is usually hidden. Overrides call this first.
    virtual void Initialize(IGameInitializer& gameInitializer);
    virtual std::string TypeName() const = 0;
    /// The build index of the scene that the window belongs to, which hides it when it goes; none for a
    /// window that serves every scene.
    virtual std::optional<int> OwnScene() const { return std::nullopt; }

protected:
    // Those of the last main scene; they stay usable during a level.
    std::shared_ptr<IGameInitializer> _gameInitializer;
    boltyard::WindowManager* WindowManager = nullptr;
    boltyard::EventsManager* EventsManager = nullptr;
};

class Screen : public Window {
public:
    using Window::Window;
    virtual ScreenType GetScreenType() const = 0;
    std::string TypeName() const final { return EnumName(GetScreenType()); }
};

class Popup : public Window {
public:
    using Window::Window;
    virtual PopupType GetPopupType() const = 0;
    std::string TypeName() const final { return EnumName(GetPopupType()); }
};

/// A screen or popup that only a level in play has: it goes with the level's scene.
template <class Kind>
class LevelWindow : public Kind {
public:
    using Kind::Kind;
    std::optional<int> OwnScene() const final { return SceneIndex::GamePlay; }
};
using LevelScreen = LevelWindow<Screen>;
using LevelPopup = LevelWindow<Popup>;

}  // namespace boltyard
