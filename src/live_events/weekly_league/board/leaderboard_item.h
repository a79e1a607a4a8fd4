#pragma once

#include "live_events/weekly_league/league_standings.h"
#include "window_kit/kit.h"

namespace boltyard {

/// The arrow that shows where a zone leads; none for the safe middle.
Sprite ZoneArrow(LeagueZone zone);

/// One row of the board: a rank with its reward, and whoever holds it.
class WeeklyLeagueLeaderboardItem : public ListRow {
public:
    WeeklyLeagueLeaderboardItem(const Place& place, const WeeklyLeagueEventData& league);

    void UserRefresh(int progress);
    void BotRefresh(const WeeklyLeagueLeaderboardItemViewData& bot);
    /// Leaves the bare card, for the place that the player's row was lifted out of.
    void Vacate();

    /// The rank counts from 1. Also takes the look and the arrow of its zone; the player's row stays golden.
    void SetRankings(int rank);

    /// Where flying trophies land.
    Widget& GetTrophyImageTransform() const { return _trophyArea.Icon; }
    /// Counts the score up in five steps.
    Routine AnimateScoreAsync(int from, int to);

private:
    void Occupy(const std::string& name, int progress);
    void RefreshColor();
    void SetContentShown(bool isShown);

    const WeeklyLeagueEventData& _league;
    Image& _rewardImage;
    Label& _coinText;
    Counter& _trophyArea;
    Image& _upperLowerArrowImage;
    LeagueZone _zone = LeagueZone::Safe;
    bool _isUser = false;
};

}  // namespace boltyard
