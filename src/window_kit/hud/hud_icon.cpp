/*
 * Builds the main scene's side icons and places them in two columns. `HudIconsManager` makes a
 * place for each icon, and the icon builds its `HudIconView` there on construction. The window
 * manager arrives only with `Initialize`, so it is null until then.
 */
#include "window_kit/hud/hud_icon.h"

#include "window_kit/kit.h"

namespace boltyard {
namespace {

// Nests three round boxes, dark, white and tinted, and returns the innermost, which the view
// recolours and puts the picture in.
Box& AddRing(Widget& parent, Color tint) {
    Box& outline = parent.Add<Box>(At(0, 30, 176), theme::kInk, kRound);
    outline.Add<Box>(Fill(theme::kOutlineWidth), kWhite, kRound);
    return outline.Add<Box>(Fill(18), tint, kRound);
}

Widget& AddIconColumn(Widget& root, float x) {
    // Four places of 246 with gaps of 34 take 4 * 246 + 3 * 34 = 1086 of the 1240; a fifth would
    // need 1366.
    Column& column = root.Add<Column>(At(x, 100, 210, 1240), 34);
    column.Alignment = Align::Start;
    return column;
}

}  // namespace

// The members' order in the struct matters: `Icon` is added to `Circle` and `Text` to `Plate`, so
// the parents must be initialised first.
HudIconView::HudIconView(Widget& root, Sprite picture, Color tint, std::string text)
    : Tint(tint),
      HudIconButton(root.Add<PressButton>(Fill(), root.Name)),
      Circle(AddRing(HudIconButton.Body, tint)),
      Icon(Circle.Add<Image>(At(0, 8, 122), std::move(picture))),
      Plate(HudIconButton.Body.Add<Slab>(At(0, -78, 206, 92), theme::kNavy, 34)),
      Text(Plate.Add<Label>(Fill(10, 8).Moved(0, 3), std::move(text), TextStyle{38})),
      WarningIcon(HudIconButton.Body.Add<Slab>(At(70, 94, 66), theme::kRed, kRound)) {
    Plate.HasHighlight = false;
    WarningIcon.Add<Image>(At(0, 2, 40), "icons/warning");
    WarningIcon.Hide();
    Pulses(WarningIcon, 1.18f, 0.45s);
    SetGrey(false);
}

void HudIconView::SetGrey(bool isGrey) {
    // `Tint` keeps the original colour, so grey can be undone at any time.
    const Color tint = isGrey ? theme::kGrey : Tint;
    Circle.Tint = tint.Lighter(0.3f);
    Circle.BottomTint = tint;
    Icon.IsGrey = isGrey;
    Plate.Tint = isGrey ? theme::kGrey.Darker(0.4f) : theme::kNavy;
}

HudIconBase::HudIconBase(Widget& root, Sprite picture, Color tint, std::string text)
    : Controller(root), _view(root, std::move(picture), tint, std::move(text)) {}

void HudIconBase::Initialize(IGameInitializer& gameInitializer) {
    _gameInitializer = &gameInitializer;
    WindowManager = gameInitializer.Resolve<boltyard::WindowManager>();
}

HudIconsManager::HudIconsManager(Widget& root)
    : WidgetComponent(root), _left(AddIconColumn(root, -418)), _right(AddIconColumn(root, 418)) {}

Widget& HudIconsManager::AddPlace(Side side, std::string name) {
    return (side == Side::Left ? _left : _right).Add<Widget>(Sized(206, 246), std::move(name));
}

void HudIconsManager::Initialize(IGameInitializer& gameInitializer) {
    for (HudIconBase* icon : _hudIcons) Guarded([&] { icon->Initialize(gameInitializer); });
}

}  // namespace boltyard
