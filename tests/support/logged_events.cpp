/*
 * Reads the game's event log back as JSON, one event per line, so that tests can check which
 * events were sent and with what parameters. Parameters are name and value pairs in an array,
 * which keeps their order and is searched from the front.
 */
#include "support/logged_events.h"

#include "engine/core/text.h"

namespace boltyard {

Json LoggedEvent::operator[](std::string_view name) const {
    for (const Json& pair : Line["params"].AsArray()) {
        if (pair.AsArray()[0].AsString() == name) return pair.AsArray()[1];
    }
    return {};
}

std::string LoggedEvent::Signature() const {
    std::vector<std::string> parameters;
    for (const Json& pair : Line["params"].AsArray()) {
        const Json& value = pair.AsArray()[1];
        // Whatever is neither text nor an integer gets d: 3 gives ":l", 2.5 gives ":d".
        parameters.push_back(pair.AsArray()[0].AsString() + (value.IsString()    ? ":s"
                                                             : value.IsInteger() ? ":l"
                                                                                 : ":d"));
    }
    return Join(parameters, " ");
}

std::vector<LoggedEvent> LoggedEvents(const GameSession& game, const std::string& name) {
    std::vector<LoggedEvent> events;
    // `text` is declared in the loop's head because the lines are views into it.
    for (const std::string text = game.DataFile("events.jsonl");
         const std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        if (Json event = Json::Parse(line); event["event"] == name) events.push_back({std::move(event)});
    }
    return events;
}

}  // namespace boltyard
