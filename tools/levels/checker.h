#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/catalog.h"
#include "levels/rules/play.h"
#include "levels/winning_orders.h"

namespace boltyard::levels {

NAMED_ENUM(FaultKind, Unreadable, UnknownName, EmptyTunnel, BadPattern, BadSlots, TooFull, Overlap,
           OutsideLot, PathThroughTunnel, DoubtfulBlocker, ClosedForNothing, ColorTotals, Deadlock,
           NoSolution);

struct Fault {
    FaultKind Kind;
    std::string Message;
};

struct CheckedLevel {
    std::vector<Fault> Faults;
    // The rest holds only for a level without faults. Spots are the file's vehicles, then its tunnels.
    levels::Jam Jam;
    levels::Puzzle Puzzle;
    TapOrder WinningOrder;
};

/// Says what is wrong with the text of a level file. A level without faults plays in the game exactly as its
/// `Puzzle` does, and can be won.
CheckedLevel CheckLevel(std::string_view text, const Catalog& catalog);

}  // namespace boltyard::levels
