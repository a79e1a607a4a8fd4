/*
 * Lays out the shop from widgets: a stall that follows the window height, a scrolling column
 * inside it, and a sign with an awning over that column. `ShopView` supplies the roots for the
 * areas, and `ShopAreaView` turns each root into a heading, a grid of cards and an optional note.
 * Headings and areas are appended first and then moved to their place, so the order of siblings
 * matters throughout.
 */
#include "interface/shop/shop_view.h"

#include <cmath>

#include "engine/ui/painter.h"

namespace boltyard {
namespace {

constexpr float kSignHeight = 190;
constexpr Vec2 kAwningTile{216, 120};
constexpr float kAreaWidth = 990;
constexpr float kCardGap = 26;

/// Keeps its widget as high as the window, down to the banner.
class FillsWindowHeight : public WidgetComponent {
public:
    using WidgetComponent::WidgetComponent;

private:
    // Sizes the widget at once, without waiting for the first update.
    void OnEnabled() override { OnUpdate(); }
    void OnUpdate() override {
        const Rect room{{-kCanvasSize.x / 2, Display::Strip().Max.y},
                        {kCanvasSize.x / 2, Display::Visible().Max.y}};
        // `exchange` stores the new room and returns the old one, so the place is set only when
        // the window or the banner has changed.
        if (std::exchange(_room, room) != room) Root().SetPlace({room.Center(), room.Size()});
    }

    Rect _room;
};

void PaintAwning(Painter& painter, const Rect& area) {
    // Starts at a multiple of the tile width at or before the left edge, which keeps the pattern
    // in place however wide the area is. A left edge of -540 gives floor(-2.5) = -3, so the first
    // tile starts at -648.
    for (float x = std::floor(area.Min.x / kAwningTile.x) * kAwningTile.x; x < area.Max.x;
         x += kAwningTile.x) {
        // Tiles overlap a little, so that no seam shows.
        const Rect tile{{x, area.Min.y}, {x + kAwningTile.x + 2, area.Max.y}};
        painter.Draw(PictureShape{"shop/awning", tile, kWhite, PictureFit::Stretch});
    }
}

Widget& AddStall(Widget& root) {
    root.Add<Wallpaper>(Rgb(0x5B35D5), Rgb(0x232C7A));
    Widget& stall = root.Add<Widget>();
    stall.Attach<FillsWindowHeight>();
    return stall;
}

Widget& AddSign(Widget& stall) {
    // The centre lies at -190 - 60 + 4 = -246, so the cloth reaches from -186 to -306 and tucks 4
    // units under the sign.
    const Place awning = At(0, -kSignHeight - kAwningTile.y / 2 + 4, kCanvasSize.x, kAwningTile.y);
    Drawing& cloth = stall.Add<Drawing>(awning.From(Anchor::Top), PaintAwning);
    cloth.Bleed = Edges::Sides;
    // Cards scroll beneath the cloth, and taps on it must not reach them.
    cloth.BlocksTaps = true;

    const Place place = At(0, -kSignHeight / 2, kCanvasSize.x, kSignHeight).From(Anchor::Top);
    Box& sign = stall.Add<Box>(place, theme::kBlue.Lighter(0.2f));
    sign.BottomTint = theme::kBlue.Darker(0.15f);
    sign.Bleed = Edges::Sides | Edges::Top;
    sign.Add<Box>(At(0, 0, kCanvasSize.x, 10).From(Anchor::Bottom), theme::kInk).Bleed = Edges::Sides;
    sign.Add<Badge>(At(0, 0, 380, 140), "Shop", theme::kPurple);
    return sign;
}

}  // namespace

// Members are initialized in the order of their declaration. The scroll view has to come before
// the sign and awning, so that these are added later and lie over it.
ShopView::ShopView(Widget& root)
    : _stall(AddStall(root)),
      Scroll(_stall.Add<ScrollView>(Fill(0, kSignHeight / 2).Moved(0, -kSignHeight / 2), 56)),
      _sign(AddSign(_stall)),
      Coins(_sign.Add<Counter>(At(-350, 0, 270, 80), "icons/coin")),
      CloseButton(_sign.Add<boltyard::CloseButton>(446, 0)) {
    Scroll.Bleed = Edges::Sides;
    // The awning hangs 116 units below the sign, where the scroll view begins. A padding of 136
    // leaves the first row 20 units clear of it.
    Scroll.Content.Padding = kAwningTile.y + 16;
    Scroll.Content.Add<Label>(Sized(kAreaWidth, 60), "Everything here is free. Help yourself!", Outlined(44));
}

Widget& ShopView::AddArea() {
    Widget& area = Scroll.Content.Add<Column>(Sized(kAreaWidth, 0));
    // The new area is the last child and the closing note the one before it. Taking the note's
    // index pushes the note back to the end.
    area.SetSiblingIndex(Scroll.Content.ChildCount() - 2);
    return area;
}

ShopAreaView::ShopAreaView(Column& root, int columns)
    : _root(root), _cards(root.Add<Grid>(Sized(root.Size().x, 0), columns, kCardGap)), _columns(columns) {
    root.Spacing = 30;
    root.FitsContent = _cards.FitsContent = true;
}

void ShopAreaView::AddHeading(std::string title, Color tint) {
    Widget& heading = _root.Add<Widget>(Sized(kAreaWidth, 112));
    heading.SetAsFirstSibling();
    heading.Add<Box>(Sized(kAreaWidth - 40, 12), kWhite.WithAlpha(0.35f), kRound);
    for (const float side : {-1.f, 1.f}) heading.Add<Image>(At(side * 460, 0, 68), "icons/star");
    heading.Add<Badge>(Sized(600, 112), std::move(title), tint);
}

Label& ShopAreaView::AddNote() {
    Box& pill = _root.Add<Box>(Sized(840, 80), theme::kInk.WithAlpha(0.6f), kRound);
    return pill.Add<Label>(Fill(30, 6), "", TextStyle{42}.OneLine());
}

Widget& ShopAreaView::AddCard() {
    // A row of n cards has n - 1 gaps, so one gap is added before dividing and taken off each
    // card. Three columns in 990 give 1016 / 3 - 26, about 312.7 per card.
    return _cards.Add<Widget>(Sized((_root.Size().x + kCardGap) / _columns - kCardGap, 530));
}

}  // namespace boltyard
