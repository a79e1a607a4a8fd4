/*
 * Installs one manager for the main scene and passes set-up and level results on to its event
 * controllers. Initialize installs the manager, sets its controllers up and then queues at most
 * one start screen, if the level forces one open. The answers about rank and bots come from the
 * level race's controller, found by its event type.
 */
#include "live_events/framework/events_manager.h"

#include "engine/core/global.h"
#include "foundation/records/force_open_levels.h"
#include "foundation/tasks/task_handler.h"
#include "live_events/level_race/level_race_event_controller.h"
#include "window_kit/windows/window_manager.h"

namespace boltyard {
namespace {

std::shared_ptr<EventsManager>& Installed() { return Global<std::shared_ptr<EventsManager>>(); }

bool IsForcedOpen(EventType eventType, const std::vector<int>& listedLevels) {
    const EventDataBase& data = *Events().GetEventData(eventType);
    if (!data.IsEnabled || data.EventStatus != EventStatus::NotEntered) return false;
    const int level = CurrentLevel();
    if (level < Constants::LAST_FORCE_OPEN_START_NUMBER) return std::ranges::count(listedLevels, level) > 0;
    // From here on the offer repeats. With a first level of 50 and a loop of 20, for example,
    // levels 50, 70 and 90 pass; the test against zero keeps out level 30, since -20 % 20 is 0
    // too.
    const int sinceFirst = level - Constants::LAST_FORCE_OPEN_DEFAULT_EVENT_NUMBER;
    return sinceFirst >= 0 && sinceFirst % Constants::FORCE_OPEN_DEFAULT_LOOP_NUMBER == 0;
}

}  // namespace

EventsManager* EventsManager::Instance() { return Installed().get(); }

void EventsManager::Initialize(IGameInitializer& gameInitializer) {
    if (Instance() && Instance()->IsAlive()) return;
    // Installed before the controllers run, so that one that asks for Instance() during its set-up
    // gets this manager.
    Installed() = Share(*this);
    ForEachController([&](EventControllerBase& controller) { controller.Initialize(gameInitializer); });
    // Must follow the set-up, which writes the event status that the check reads.
    CheckForceOpen();
}

void EventsManager::CacheEventDatas() { ForEachController(&EventControllerBase::CacheEventData); }

void EventsManager::ReloadCache() { ForEachController(&EventControllerBase::ReloadCache); }

void EventsManager::ProcessLevelSuccess(int progressAmount) {
    ForEachController(
        [&](EventControllerBase& controller) { controller.ProcessLevelSuccess(progressAmount); });
}

void EventsManager::ProcessLevelFail() { ForEachController(&EventControllerBase::ProcessLevelFail); }

EventControllerBase* EventsManager::GetEventController(EventType eventType) const {
    const auto match = std::ranges::find(_eventControllers, eventType, &EventControllerBase::GetEventType);
    return match == _eventControllers.end() ? nullptr : match->get();
}

int EventsManager::GetUserRankForEvent(EventType eventType) const {
    const auto* race = GetEventController<LevelRaceEventController>(eventType);
    return race ? race->GetUserRank() : 0;
}

std::optional<std::vector<int>> EventsManager::GetBotProgress(EventType eventType) const {
    const auto* race = GetEventController<LevelRaceEventController>(eventType);
    // An empty list means a race without bots; none means that no race controller was found.
    return race ? std::optional(race->GetBotProgressList()) : std::nullopt;
}

void EventsManager::ForEachController(const std::function<void(EventControllerBase&)>& step) {
    DataSaver::Together([&] {
        // The guard sits inside the loop, so a failing step ends only its own controller's turn.
        for (const auto& controller : _eventControllers) Guarded([&] { step(*controller); });
    });
}

void EventsManager::CheckForceOpen() {
    const ForceOpenLevelsRemoteConfigModel& levels = GameData().ForceOpenLevelsData;
    // The rockets come first: when both events qualify on a level, the race's screen is not
    // queued.
    if (IsForcedOpen(EventType::WinStreakRockets, levels.ForceOpenLevelsWinStreakRocektsEvent)) {
        Tasks().AddTask<OpenWinStreakRocketsStartScreenEventTask>(
            this, [] { ShowScreen(ScreenType::WinStreakRocketsStartScreen); });
    } else if (IsForcedOpen(EventType::LevelRace, levels.ForceOpenLevelsLevelRaceEvent)) {
        Tasks().AddTask<OpenLevelRaceEventTask>(this, [] { ShowScreen(ScreenType::LevelRaceStartScreen); });
    }
}

}  // namespace boltyard
