/*
 * Turns each event into one JSON object and appends it to the journal's file as a line of its own;
 * a failed write is logged and the event is lost.
 */
#include "platform/services/event_journal.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace boltyard {

void EventJournal::Append(const char* service, const std::string& event, const EventParameters& parameters,
                          const Json::Object& extras) {
    Json::Array pairs;
    for (const auto& [name, value] : parameters) {
        // Pairs in an array, such as ["level", 3], keep the order of the parameters.
        pairs.push_back(Json::Array{name, std::visit([](const auto& held) { return Json(held); }, value)});
    }
    Json line = Json::Object{
        {"service", service}, {"event", event}, {"time", FormatDateTime(Calendar::Now())}, {"params", pairs}};
    for (const auto& [name, value] : extras) line.Set(name, value);
    if (!_file.Append(line.Dump() + '\n')) LogError("The event {} could not be written.", event);
}

}  // namespace boltyard
