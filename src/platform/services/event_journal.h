#pragma once

#include "engine/data/json.h"
#include "engine/services/event_parameters.h"
#include "platform/storage/rotating_file.h"

namespace boltyard {

/// The file that the embedded services write their events to, one line of JSON each.
class EventJournal {
public:
    static constexpr std::size_t kMaxFileBytes = 4 << 20;

    explicit EventJournal(const std::filesystem::path& path) : _file(path, kMaxFileBytes) {}

    /// `extras` are further members of the line.
    void Append(const char* service, const std::string& event, const EventParameters& parameters,
                const Json::Object& extras = {});

private:
    RotatingFile _file;
};

}  // namespace boltyard
