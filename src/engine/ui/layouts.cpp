/*
 * Gathers the layouts whose children or size changed and places their children in one pass. A
 * change puts the layout on a global list once; `RefreshLayouts` walks that list, picks the
 * children that count and hands them to the layout's own `Arrange`. Rows, columns and grids ask
 * `Begin` for the starting edge, so a resize to fit comes before any child is placed.
 */
#include "engine/ui/layouts.h"

#include <algorithm>

#include "engine/core/global.h"

namespace boltyard {
namespace {

struct StaleLayouts {
    std::vector<Handle<Layout>> List;
};

/// Children run to the right, and downwards.
float Direction(int axis) { return axis == 0 ? 1 : -1; }

}  // namespace

void Layout::OnChildrenChanged() {
    if (!std::exchange(_isStale, true)) Global<StaleLayouts>().List.emplace_back(this);
}

float Layout::Begin(int axis, float length) {
    if (FitsContent) {
        Vec2 size = Size();
        size[axis] = length + 2 * Padding;
        SetSize(size);
    }
    const float room = Size()[axis] - 2 * Padding;
    // With room for 280, a length of 200 and centring, 40 goes before, so a row begins 100 left of
    // the middle.
    const float slackBefore = (room - length) * static_cast<int>(Alignment) / 2;
    return Area().Center()[axis] + Direction(axis) * (slackBefore - room / 2);
}

void Layout::ArrangeInLine(int axis, const std::vector<Widget*>& items) {
    // One spacing short, as n items have n - 1 gaps: widths 100 and 50 with spacing 10 give 160.
    float length = items.empty() ? 0 : -Spacing;
    for (const Widget* item : items) length += item->Size()[axis] + Spacing;
    float edge = Begin(axis, length);
    for (Widget* item : items) {
        Vec2 center = Area().Center();
        center[axis] = edge + Direction(axis) * item->Size()[axis] / 2;
        item->CenterOn(center);
        edge += Direction(axis) * (item->Size()[axis] + Spacing);
    }
}

void Grid::Arrange(const std::vector<Widget*>& items) {
    const int count = static_cast<int>(items.size());
    const Vec2 cell = items.empty() ? Vec2(0) : items.front()->Size();
    const Vec2 pitch = cell + Spacing;
    // Rounds up: 7 items in 3 columns need 3 rows.
    const int rows = (count + _columns - 1) / _columns;
    const float top = Begin(1, std::max(0.f, rows * pitch.y - Spacing));
    for (int i = 0; i < count; ++i) {
        const int row = i / _columns;
        const int inRow = std::min(_columns, count - row * _columns);
        const float x = Area().Center().x + (i % _columns - (inRow - 1) / 2.f) * pitch.x;
        items[i]->CenterOn({x, top - row * pitch.y - cell.y / 2});
    }
}

void RefreshLayouts() {
    auto& stale = Global<StaleLayouts>().List;
    // Arranging one layout may resize it, which lists its parent.
    for (std::size_t i = 0; i < stale.size(); ++i) {
        Layout* layout = stale[i].Get();
        if (!layout) continue;
        std::vector<Widget*> items;
        for (const auto& child : layout->Children()) {
            auto* item = dynamic_cast<Widget*>(child.get());
            if (item && item->IsActive() && !item->IgnoresLayout()) items.push_back(item);
        }
        layout->Arrange(items);
        // Cleared only after arranging, so that the layout's own resize does not list it again.
        layout->_isStale = false;
    }
    stale.clear();
}

}  // namespace boltyard
