#pragma once

#include "live_events/weekly_league/board/leaderboard_item.h"

namespace boltyard {

/// The scrolling list of the player and the bots, with a separator at each zone's edge. Only the rows near
/// the view are shown, so the others cost nothing to draw or to tap past.
class WeeklyLeagueBoard : public WidgetComponent {
public:
    static constexpr float kRowHeight = 120;
    static constexpr float kSeparatorHeight = 82;
    static constexpr Vec2 kViewSize{864, 8 * kRowHeight};

    WeeklyLeagueBoard(ScrollView& view, const WeeklyLeagueEventData& league);

    /// Lists the bots as last worked out, and among them the player with that score.
    void Arrange(int userProgress);
    int UserRankIndex() const { return _userRankIndex; }

    /// From the top of the list to the top of a row.
    float Depth(int rankIndex) const;
    /// Both stop at the list's ends.
    void JumpTo(float offset);
    Tween ScrollTo(float offset, Seconds duration);

    /// Empties the player's row and returns a copy of it that lies over the list and does not scroll with it.
    /// The caller destroys the copy.
    WeeklyLeagueLeaderboardItem& LiftUser(int userProgress);
    /// Puts a lifted row over that depth of the list as it is scrolled now.
    void HoldAt(Widget& lifted, float depth) const;
    /// The bot above the player's empty row slides down into it.
    void MoveUserUp();

    ScrollView& View;

private:
    void OnUpdate() override { ShowRowsInSight(); }
    void ShowRowsInSight();
    void PlaceSeparators();

    const WeeklyLeagueEventData& _league;
    Widget& _list;
    Widget& _separators;
    /// By rank. They are made when first needed, and kept.
    std::vector<WeeklyLeagueLeaderboardItem*> _rows;
    std::vector<WeeklyLeagueLeaderboardItemViewData> _botsByRank;
    /// Of each row in use.
    std::vector<float> _depths;
    int _userRankIndex = 0;
};

/// A dialog with the player's tier above the board.
struct WeeklyLeagueBoardView {
    /// `footer` is the room to leave under the board.
    WeeklyLeagueBoardView(Widget& root, const WeeklyLeagueEventData& league, float footer);

    void ShowTier(Sprite trophy, std::string name);

    Dialog& Frame;
    Widget& Header;
    Image& TrophyImage;
    Label& RankText;
    WeeklyLeagueBoard& Board;
};

}  // namespace boltyard
