#pragma once

#include "window_kit/kit.h"

namespace boltyard {

/// A market stall as high and wide as the window: a sign and an awning over a scrolling column of areas.
class ShopView {
public:
    explicit ShopView(Widget& root);

    /// The root for a `ShopAreaView`, after the others and before the closing note.
    Widget& AddArea();

private:
    Widget& _stall;

public:
    ScrollView& Scroll;

private:
    Widget& _sign;

public:
    Counter& Coins;
    boltyard::CloseButton& CloseButton;
};

/// A grid of cards, as high as they need, with room for a heading above and a note below.
class ShopAreaView {
public:
    ShopAreaView(Column& root, int columns);

    void AddHeading(std::string title, Color tint);
    Label& AddNote();
    /// As wide as a column of the grid, until the card sizes it.
    Widget& AddCard();

private:
    Column& _root;
    Grid& _cards;
    const int _columns;
};

}  // namespace boltyard
