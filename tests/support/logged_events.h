#pragma once

#include "support/game_session.h"

namespace boltyard {

/// One line of events.jsonl.
struct LoggedEvent {
    Json Line;

    /// The first parameter of that name, or null.
    Json operator[](std::string_view name) const;
    /// The names in order, each with its type, s, l or d: "main_level_index:l user_id:s".
    std::string Signature() const;
};

/// The events of that name so far, over all restarts.
std::vector<LoggedEvent> LoggedEvents(const GameSession& game, const std::string& name);

}  // namespace boltyard
