#pragma once

#include "window_kit/widgets/buttons.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// A picture in a ring, on a plate with a line or two of text, and a warning mark that starts hidden.
struct HudIconView {
    /// The button gets the root's name.
    HudIconView(Widget& root, Sprite picture, Color tint, std::string text);

    void SetGrey(bool isGrey);

    const Color Tint;
    PressButton& HudIconButton;
    Box& Circle;
    Image& Icon;
    Slab& Plate;
    Label& Text;
    Widget& WarningIcon;
};

/// Base of the main scene's icons that open screens.
class HudIconBase : public Controller {
public:
    HudIconBase(Widget& root, Sprite picture, Color tint, std::string text = "");

    /// Overrides call this first, then `AddButtonListener`, then set their look.
    virtual void Initialize(IGameInitializer& gameInitializer);

protected:
    virtual ScreenType OpeningScreenType() const { return ScreenType::None; }
    virtual void AddButtonListener() = 0;
    virtual void RemoveButtonListener() { _view.HudIconButton.Clicked.Clear(); }

    HudIconView _view;
    IGameInitializer* _gameInitializer = nullptr;
    boltyard::WindowManager* WindowManager = nullptr;
};

/// The two columns of icons at the sides of the main scene, with room for four each. Hidden ones leave no
/// gap.
class HudIconsManager : public WidgetComponent {
public:
    enum class Side { Left, Right };

    explicit HudIconsManager(Widget& root);

    /// `name` is that of the icon's button, such as "shopHudIcon".
    template <std::derived_from<HudIconBase> T>
    T& Add(Side side, std::string name) {
        T& icon = AddPlace(side, std::move(name)).Attach<T>();
        _hudIcons.push_back(&icon);
        return icon;
    }

    void Initialize(IGameInitializer& gameInitializer);

private:
    Widget& AddPlace(Side side, std::string name);

    Widget& _left;
    Widget& _right;
    std::vector<HudIconBase*> _hudIcons;
};

}  // namespace boltyard
