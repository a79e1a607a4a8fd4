/*
 * Sets up the main scene's live events in two passes: the HUD icons first, then an EventsManager
 * spawned under the scene's root and filled with one controller per event. The icons must exist
 * first because four of the controllers are handed a reference to theirs. The manager is returned
 * to the caller, which still has to initialize it.
 */
#include "app/scenes/scene_list.h"

#include "live_events/framework/events_manager.h"
#include "live_events/level_race/level_race_event_controller.h"
#include "live_events/level_race/level_race_event_hud_icon.h"
#include "live_events/magic_wand/magic_wand_event_controller.h"
#include "live_events/magic_wand/magic_wand_event_hud_icon.h"
#include "live_events/multiplier/win_streak_multiplier_event.h"
#include "live_events/multiplier/win_streak_multiplier_hud_icon.h"
#include "live_events/weekly_league/weekly_league_controller.h"
#include "live_events/weekly_league/weekly_league_hud_icon.h"
#include "live_events/win_streak_rockets/rockets_controller.h"
#include "live_events/win_streak_rockets/rockets_hud_icon.h"
#include "live_events/x2/x2_event_controller.h"
#include "live_events/x2/x2_event_hud_icon.h"

namespace boltyard {

EventsManager& AddLiveEvents(Object& root, HudIconsManager& hudIcons) {
    using enum HudIconsManager::Side;
    auto& raceIcon = hudIcons.Add<LevelRaceEventHudIcon>(Left, "levelRaceHudIcon");
    auto& rocketsIcon = hudIcons.Add<WinStreakRocketsEventHudIcon>(Left, "winStreakRocketsHudIcon");
    // The result is dropped, as for the multiplier's icon below: neither event's controller is
    // handed an icon.
    hudIcons.Add<MagicWandEventHudIcon>(Left, "magicWandHudIcon");
    auto& x2Icon = hudIcons.Add<X2EventHudIcon>(Left, "x2HudIcon");
    auto& leagueIcon = hudIcons.Add<WeeklyLeagueEventHudIcon>(Right, "weeklyLeagueHudIcon");
    hudIcons.Add<WinStreakMultiplierHudIcon>(Right, "winStreakMultiplierHudIcon");

    auto& events = root.Spawn<EventsManager>("EventsManager");
    // A controller must get the icon of its own event, so a new pair needs a line in both halves
    // of this function.
    events.Add<LevelRaceEventController>(raceIcon);
    events.Add<WinStreakRocketsEventController>(rocketsIcon);
    events.Add<MagicWandEventController>();
    events.Add<X2EventContoller>(x2Icon);
    events.Add<WinStreakMultiplierEventContoller>();
    // After the multiplier, whose status picks the league's segment.
    events.Add<WeeklyLeagueEventController>(leagueIcon);
    return events;
}

}  // namespace boltyard
