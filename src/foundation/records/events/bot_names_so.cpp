/*
 * Deals opponents' names out of the table, shuffling a copy so that the record keeps its own
 * order.
 */
#include "foundation/records/events/bot_names_so.h"

#include <algorithm>

#include "engine/core/random.h"

namespace boltyard {
namespace {

constexpr char kFallbackName[] = "Rival";

}  // namespace

std::vector<std::string> BotNamesSo::GetShuffledNames(int count) const {
    if (BotNames.empty()) return {kFallbackName};
    std::vector<std::string> names = BotNames;
    Random().Shuffle(names);
    // Of 50 names, a count of 80 yields 50 and -3 yields none; unclamped, 80 would add 30 empty
    // names.
    names.resize(std::clamp(count, 0, static_cast<int>(names.size())));
    return names;
}

std::string BotNamesSo::GetRandomName() const {
    return BotNames.empty() ? kFallbackName : Random().Pick(BotNames);
}

}  // namespace boltyard
