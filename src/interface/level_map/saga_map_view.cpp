/*
 * Stacks the levels in a scroll view and paints the land behind them from the same offset, so both
 * move together. Levels must be added from the highest down, as the first one added fixes where
 * the road's origin lies.
 */
#include "interface/level_map/saga_map_view.h"

#include "interface/level_map/countryside.h"

namespace boltyard {

SagaMapView::SagaMapView(Widget& root)
    : Scroll(root.Add<ScrollView>(Fill())),
      PlayButton(root.Add<PlayButtonView>(At(0, 175, 570, 210).From(Anchor::Bottom))),
      TagLayer(root.Add<Widget>()),
      _marker(root.Add<Widget>(At(0, -200))),
      // Leaves room to scroll even level 1, which has none below it, up past the marker.
      _roadEnd(Scroll.Content.Add<Widget>(Sized(0, kCanvasSize.y - 2.3f * SagaMapItem::kHeight))) {
    Drawing& land = Scroll.Add<Drawing>(Fill(), std::bind_front(&SagaMapView::PaintLand, this));
    // Puts the land behind the scroll view's content, which was there first.
    land.SetAsFirstSibling();
    land.Bleed = Scroll.Bleed = Edges::All;
}

SagaMapItem& SagaMapView::AddLevel(int level, LevelDifficulty difficulty) {
    if (!_topLevel) _topLevel = level;
    Widget& place = Scroll.Content.Add<Widget>(Sized(0, SagaMapItem::kHeight));
    // The new level was added after the road's end, which has to stay at the bottom.
    _roadEnd.SetAsLastSibling();
    return place.Attach<SagaMapItem>(level, difficulty, _marker);
}

void SagaMapView::PaintLand(Painter& painter, const Rect& area) const {
    // Ties the land to level numbers and not to the strip: with top level 20 and offset 0, the
    // road starts at -8000. A different top level therefore leaves each level's surroundings
    // unchanged.
    PaintCountryside(painter, area, Scroll.Offset() - _topLevel.value_or(0) * double{SagaMapItem::kHeight});
}

}  // namespace boltyard
