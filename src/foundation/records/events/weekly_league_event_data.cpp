/*
 * Ties tiers to trophy pictures; the size check keeps each index from `TrophyIndexOf` within the
 * list.
 */
#include "foundation/records/events/weekly_league_event_data.h"

namespace boltyard {

int TrophyIndexOf(WeeklyLeagueTierType tier) {
    const int fromBottom = static_cast<int>(tier);
    // Silver1 is 3 from the bottom: 6 - 1 - 3 / 2 = 4.
    return fromBottom < 0 || fromBottom >= kLeagueTierCount ? 0 : kLeagueMetalCount - 1 - fromBottom / 2;
}

void WeeklyLeagueEventData::Validate() const {
    if (TrophySprites.size() != kLeagueMetalCount) throw JsonError("expected six pictures", "TrophySprites");
}

}  // namespace boltyard
