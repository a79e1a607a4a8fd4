#pragma once

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace boltyard {

/// Places its active children, by their sizes and in sibling order, at the end of every frame in which they
/// changed. `RefreshLayouts` does so at once.
class Layout : public Widget {
public:
    Layout(const Place& place, float spacing) : Widget(place), Spacing(spacing) {}

    // Set these before the children are first placed.
    float Spacing;
    /// Before the first child and after the last.
    float Padding = 0;
    /// Where the children gather when there is room to spare. The start is the left, or the top.
    Align Alignment = Align::Center;
    /// The layout takes the length of its children, growing away from its pivot.
    bool FitsContent = false;

protected:
    virtual void Arrange(const std::vector<Widget*>& items) = 0;
    /// Settles the layout's length along an axis for children of that length, and gives where they begin.
    float Begin(int axis, float length);
    void ArrangeInLine(int axis, const std::vector<Widget*>& items);

private:
    friend void RefreshLayouts();

    void OnChildrenChanged() override;
    void OnResized() override { OnChildrenChanged(); }

    bool _isStale = false;
};

class Row : public Layout {
public:
    explicit Row(const Place& place, float spacing = 0) : Layout(place, spacing) {}

private:
    void Arrange(const std::vector<Widget*>& items) override { ArrangeInLine(0, items); }
};

class Column : public Layout {
public:
    explicit Column(const Place& place, float spacing = 0) : Layout(place, spacing) {}

private:
    void Arrange(const std::vector<Widget*>& items) override { ArrangeInLine(1, items); }
};

/// Rows of cells as large as the first child, from the top left; each row is centred.
class Grid : public Layout {
public:
    Grid(const Place& place, int columns, float spacing = 0) : Layout(place, spacing), _columns(columns) {}

private:
    void Arrange(const std::vector<Widget*>& items) override;

    int _columns;
};

void RefreshLayouts();

}  // namespace boltyard
