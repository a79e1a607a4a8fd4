/*
 * Keeps one program-wide map from id to start time. Starting writes an entry, stopping takes it
 * out, and an id counts as running exactly while it has an entry.
 */
#include "foundation/objects/time_helper.h"

#include <map>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace boltyard::TimeHelper {
namespace {

struct Stopwatches {
    std::map<std::string, Seconds> Starts;
};

auto& Starts() { return Global<Stopwatches>().Starts; }

}  // namespace

void StartTimer(const std::string& id) { Starts()[id] = Time::Now(); }

float StopTimer(const std::string& id) {
    // Extracting removes the entry as it is read, so a second stop of the same id gets the warning
    // and -1.
    if (const auto start = Starts().extract(id))
        return static_cast<float>((Time::Now() - start.mapped()).count());
    LogWarning("Timer with id {} was never started.", id);
    return -1;
}

bool IsTimerRunning(const std::string& id) { return Starts().contains(id); }

DateTime GetUtc0DateTimeFromString(const std::string& text) {
    if (const auto time = ParseDateTime(text)) return *time;
    throw std::invalid_argument("not a UTC date and time: " + text);
}

}  // namespace boltyard::TimeHelper
