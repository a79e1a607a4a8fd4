/*
 * Draws a strip of road and fills it with one car per racer. The constructor sizes the root and
 * lays the road once; each call of ShowStandings then replaces the cars with those that
 * ArrangeCars lists.
 */
#include "live_events/level_race/level_success_level_race_area.h"

#include <ranges>

#include "live_events/framework/events_manager.h"
#include "live_events/level_race/level_race_event_model.h"
#include "live_events/level_race/views/race_widgets.h"

namespace boltyard {
namespace {

constexpr Vec2 kSize{1000, 250};

// The root gets its place first, because the road's width is taken from the root's size.
Row& AddRoad(Widget& root) {
    root.SetPlace(Sized(kSize.x, kSize.y));
    root.Add<Slab>(Fill(-4), theme::kNavy, 40).HasHighlight = false;
    root.Add<Box>(At(0, -34, root.Size().x - 24, 44), theme::kGrey.Darker(0.35f), 12);
    return root.Add<Row>(Fill().Moved(0, 6));
}

}  // namespace

LevelSuccessLevelRaceAreaController::LevelSuccessLevelRaceAreaController(Widget& root)
    : WidgetComponent(root), _cars(AddRoad(root)) {}

void LevelSuccessLevelRaceAreaController::ShowStandings() {
    LevelRaceEventData& data = Events().LevelRaceEventData;
    Root().SetActive(data.IsActive());
    if (!data.IsActive()) return;

    const std::vector<Racer> racers = ArrangeCars(data, LevelRaceEventModel(data).GetBotProgressList());
    _cars.DestroyChildren();
    // The leader at the right end.
    for (const Racer& racer : racers | std::views::reverse)
        _cars.Add<LevelSuccessLevelRaceCar>(racer, data.TargetLevelAmount);
    // The cars have 970 units: five need 950 and keep their full size, while six need 1140 and
    // shrink to about 0.85. The player is in the list even without bots, so the divisor is not
    // zero.
    _cars.SetScale(std::min(1.f, (kSize.x - 30) / (LevelSuccessLevelRaceCar::kSize.x * racers.size())));
}

}  // namespace boltyard
