/*
 * Builds the screens and popups once, under a root that outlives scene loads, and finds, shows and
 * hides them by type. The first manager to be initialised becomes the shared instance, which the
 * free functions go through; until then they find no window. A window that is shown moves behind
 * its last sibling, so the order of the root's children is also the stacking order that
 * `ShownWindows` reports.
 */
#include "window_kit/windows/window_manager.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "window_kit/theme.h"

namespace boltyard {
namespace {

class RisesWhenShown : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override { Owner().SetAsLastSibling(); }
};

// `Kind` follows from the getter passed in: with `&Screen::GetScreenType` the cast passes over
// popups. If two windows had the same type, the one built first would be found.
template <class Kind, class Type>
Kind* FindOfType(const std::vector<Window*>& windows, Type (Kind::*typeOf)() const, Type type) {
    for (Window* window : windows) {
        auto* candidate = dynamic_cast<Kind*>(window);
        if (candidate && (candidate->*typeOf)() == type) return candidate;
    }
    return nullptr;
}

Popup* FindPopup(PopupType type) {
    return WindowManager::Instance() ? WindowManager::Instance()->GetPopupOfType(type) : nullptr;
}

void ShowWindow(Window* window, const std::string& name) {
    if (!window) return LogError("There is no window of type {}.", name);
    window->Show();
}

}  // namespace

WindowManager::WindowManager(Widget& root, std::vector<WindowTemplate> templates)
    : WidgetComponent(root), _templates(std::move(templates)) {
    root.SortingOrder = SortingLayer::Windows;
}

WindowManager* WindowManager::Instance() { return Global<Handle<WindowManager>>().Get(); }

void WindowManager::Initialize(IGameInitializer& gameInitializer) {
    // Only the manager that finds no instance builds windows. On any other manager the list stays
    // empty and the loop below does nothing, so later calls must go to `Instance()`.
    if (!Instance()) {
        Global<Handle<WindowManager>>() = this;
        Scenes::KeepAcrossLoads(Root());
        for (const WindowTemplate build : _templates) {
            Widget& root = Root().Add<Widget>();
            // Hidden before anything is attached, so that building a window does not set off its
            // `OnEnabled`.
            root.Hide();
            root.Attach<RisesWhenShown>();
            _windows.push_back(&build(root));
            root.Name = _windows.back()->TypeName();
        }
    }
    // One faulty window must not keep the player from the rest of the game.
    for (Window* window : _windows) Guarded([&] { window->Initialize(gameInitializer); });
}

Screen* WindowManager::GetScreenOfType(ScreenType type) const {
    return FindOfType(_windows, &Screen::GetScreenType, type);
}
Popup* WindowManager::GetPopupOfType(PopupType type) const {
    return FindOfType(_windows, &Popup::GetPopupType, type);
}

std::vector<Window*> WindowManager::ShownWindows() const {
    std::vector<Window*> shown;
    for (const auto& child : Root().Children()) {
        if (Window* window = child->IsActive() ? child->Get<Window>() : nullptr) shown.push_back(window);
    }
    return shown;
}

void WindowManager::HideWindowsOfScene(int scene) const {
    for (Window* window : ShownWindows()) {
        // A window without a scene of its own returns an empty optional, which equals no index, so
        // it stays open.
        if (window->OwnScene() == scene) window->Hide();
    }
}

void WindowManager::OnEnabled() {
    WhileEnabled(Scenes::Unloading(), [this](int scene) { HideWindowsOfScene(scene); });
}

void HideWindowsOfScene(int scene) {
    if (WindowManager::Instance()) WindowManager::Instance()->HideWindowsOfScene(scene);
}

Screen* FindScreen(ScreenType type) {
    return WindowManager::Instance() ? WindowManager::Instance()->GetScreenOfType(type) : nullptr;
}

void ShowScreen(ScreenType type) { ShowWindow(FindScreen(type), EnumName(type)); }
void ShowPopup(PopupType type) { ShowWindow(FindPopup(type), EnumName(type)); }

void HideScreen(ScreenType type) {
    if (Screen* screen = FindScreen(type)) screen->Hide();
}

void HidePopup(PopupType type) {
    if (Popup* popup = FindPopup(type)) popup->Hide();
}

}  // namespace boltyard
