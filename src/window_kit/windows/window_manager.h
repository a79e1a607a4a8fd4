#pragma once

#include "window_kit/windows/window.h"

namespace boltyard {

/// Builds a window on the root that it is given.
using WindowTemplate = Window& (*)(Widget& root);

template <class T>
Window& MakeWindow(Widget& root) {
    return root.Attach<T>();
}

/// Holds one of every screen and popup for the whole run. The window shown last lies on top.
class WindowManager : public WidgetComponent {
public:
    WindowManager(Widget& root, std::vector<WindowTemplate> templates);

    /// Null until the first main scene has initialised its manager.
    static WindowManager* Instance();

    /// The first call builds the windows and keeps them across scene loads; each hands them the registry.
    void Initialize(IGameInitializer& gameInitializer);

    /// Null for a type that has no window.
    Screen* GetScreenOfType(ScreenType type) const;
    Popup* GetPopupOfType(PopupType type) const;
    /// From the lowest to the topmost.
    std::vector<Window*> ShownWindows() const;
    /// Hides the shown windows that belong to the scene with this build index.
    void HideWindowsOfScene(int scene) const;

private:
    void OnEnabled() override;

    std::vector<WindowTemplate> _templates;
    std::vector<Window*> _windows;
};

// Shortcuts through the persistent manager. Showing a type that has no window is logged as an error.
void ShowScreen(ScreenType type);
void HideScreen(ScreenType type);
void ShowPopup(PopupType type);
void HidePopup(PopupType type);

/// Through the persistent manager, if there is one yet.
void HideWindowsOfScene(int scene);

/// Null when there is no such screen.
Screen* FindScreen(ScreenType type);

/// The screen as the class, or the interface, that it is known to have; throws otherwise.
template <class T>
T& ScreenAs(ScreenType type) {
    if (T* screen = dynamic_cast<T*>(FindScreen(type))) return *screen;
    throw std::logic_error("no such screen: " + EnumName(type));
}

}  // namespace boltyard
