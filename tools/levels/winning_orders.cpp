/*
 * Writes winning orders as text and reads them back, one level a line, with a T before tunnel
 * numbers.
 */
#include "levels/winning_orders.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace boltyard::levels {

std::string FormatTapOrder(const TapOrder& order) {
    std::vector<std::string> words;
    for (const Tap& tap : order) words.push_back(fmt::format("{}{}", tap.IsTunnel ? "T" : "", tap.Number));
    return Join(words, " ");
}

std::string FormatWinningOrders(const WinningOrders& orders) {
    std::string text;
    // The map is sorted, so levels come out in ascending order.
    for (const auto& [level, order] : orders) text += fmt::format("{}: {}\n", level, FormatTapOrder(order));
    return text;
}

WinningOrders ParseWinningOrders(std::string_view text) {
    WinningOrders orders;
    for (const std::string_view line : Split(Trim(text), '\n')) {
        const auto number = [&](std::string_view digits) {
            // An empty optional compares less than any number, so text that does not parse is
            // rejected together with 0 and negatives.
            if (const std::optional<int> value = ParseInt(digits); value > 0) return *value;
            throw std::runtime_error(fmt::format("malformed winning order: {}", line));
        };
        const std::vector<std::string_view> halves = Split(line, ':');
        TapOrder& order = orders[number(halves.size() == 2 ? halves.front() : "")];
        for (const std::string_view word : Split(Trim(halves.back()), ' ')) {
            const bool isTunnel = word.starts_with('T');
            // The flag doubles as the number of characters to skip: "T12" gives 12 from index 1,
            // "7" is read from index 0.
            order.push_back({isTunnel, number(word.substr(isTunnel))});
        }
    }
    return orders;
}

}  // namespace boltyard::levels
