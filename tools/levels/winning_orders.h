#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace boltyard::levels {

struct Tap {
    /// Whether this means the vehicle that now stands in front of a tunnel.
    bool IsTunnel = false;
    /// From 1: a vehicle's id, or a tunnel's place in the level file.
    int Number = 0;

    bool operator==(const Tap&) const = default;
};

/// Each tap is made once the game has come to rest after the one before.
using TapOrder = std::vector<Tap>;
/// By level.
using WinningOrders = std::map<int, TapOrder>;

/// From the project's folder. One level a line: "15: 3 7 T1 2".
inline constexpr const char* kWinningOrdersPath = "tests/levels/winning_orders.txt";

std::string FormatTapOrder(const TapOrder& order);
std::string FormatWinningOrders(const WinningOrders& orders);
/// Throws for a malformed line.
WinningOrders ParseWinningOrders(std::string_view text);

}  // namespace boltyard::levels
