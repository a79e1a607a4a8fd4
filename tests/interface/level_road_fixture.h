#pragma once

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "foundation/resources/resource_manager.h"
#include "live_events/framework/events_manager.h"
#include "puzzle/game_manager.h"
#include "support/puzzle_player.h"

namespace boltyard {

using Lines = std::vector<std::string>;

/// A live event that only notes what it is told, and at which level.
class EventSpy : public EventControllerBase {
public:
    EventSpy(Object& owner, Lines& calls) : EventControllerBase(owner, EventType::X2Event), _calls(calls) {}

    void ProcessLevelSuccess(int amount) override {
        _calls.push_back(fmt::format("won {} x{}", CurrentLevel(), amount));
    }
    void ProcessLevelFail() override { _calls.push_back("lost"); }
    void CacheEventData() override { _calls.push_back("cache"); }
    void ReloadCache() override { _calls.push_back("reload"); }

private:
    Lines& _calls;
};

/// A game that has entered a level from the map; by default an early one that can be lost.
struct LevelRoad {
    /// Level 1 is a first start, on an empty store.
    explicit LevelRoad(int level = 8, std::string settings = "{}")
        : game({.Preferences = FirstStartOr(level), .Settings = std::move(settings)}) {
        game.RunUntilScene("MainScene");
        EventsManager::Instance()->Add<EventSpy>(eventCalls);
        player.EnterLevel();
    }

    static std::map<std::string, PreferenceValue> FirstStartOr(int level) {
        if (level == 1) return {};
        return {{"CurrentLevel", level}};
    }

    /// The level_start and level_end events so far, as "start 8 main_menu" or "end 8 success".
    Lines LevelEvents() const {
        Lines events;
        for (const Json& event : Sent("level_")) {
            const bool isStart = event["event"] == Json("level_start");
            if (!isStart && event["event"] != Json("level_end")) continue;
            events.push_back(fmt::format("{} {} {}", isStart ? "start" : "end", event["level_index"].AsInt(),
                                         event[isStart ? "trigger" : "level_end_type"].AsString()));
        }
        return events;
    }

    /// The events whose name begins so, each as an object of its parameters and "event".
    std::vector<Json> Sent(std::string_view name) const {
        std::vector<Json> events;
        const std::string journal = game.DataFile("events.jsonl");
        for (const std::string_view line : Split(journal, '\n')) {
            if (line.empty()) continue;
            const Json entry = Json::Parse(line);
            if (!entry["event"].AsString().starts_with(name)) continue;
            Json& event = events.emplace_back().Set("event", entry["event"]);
            for (const Json& pair : entry["params"].AsArray())
                event.Set(pair.AsArray()[0].AsString(), pair.AsArray()[1]);
        }
        return events;
    }

    /// A loss without the taps that lead to it.
    void Forfeit() {
        GameManager::Instance()->LoseGame();
        game.Wait(0.4s);
    }

    void ExpectFreeToPlay() {
        player.WaitForLevel();
        EXPECT_THAT(game.Windows(), testing::IsEmpty());
        EXPECT_EQ(Time::Scale(), 1);
    }

    void ExpectBackOnMap(int level) {
        game.RunUntilButton("playButton");
        EXPECT_THAT(game.Windows(), testing::IsEmpty());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(game.IntPref("CurrentLevel"), level);
    }

    Lines eventCalls;
    GameSession game;
    PuzzlePlayer player{game};
};

}  // namespace boltyard
