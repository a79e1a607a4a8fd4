/*
 * Lays the player and the bots out by rank in a scroll view, and can move the player up through
 * them. Arrange comes first, since it fills the rows and depths that the other calls read. For a
 * climb, LiftUser takes the player's row out of the list, HoldAt keeps the copy over a given
 * depth, and each MoveUserUp shifts the gap up by one. Rows out of sight are switched off on each
 * update and each jump.
 */
#include "live_events/weekly_league/board/league_board.h"

namespace boltyard {
namespace {

using Board = WeeklyLeagueBoard;

constexpr Vec2 kRowSize{Board::kViewSize.x - 4, Board::kRowHeight - 8};
/// More than a thrown list moves in one frame.
constexpr float kSightMargin = 160;
constexpr float kSheetMargin = 18;
constexpr float kHeaderHeight = 290;

// Turns the depth of a row's top into the position of its centre, below the top of the list. A
// depth of 120 gives -180, and the row is 8 shorter than its slot, which leaves the gap between
// neighbours.
Place RowPlace(float depth) {
    return At(0, -depth - Board::kRowHeight / 2, kRowSize.x, kRowSize.y).From(Anchor::Top);
}

void AddSeparator(Widget& parent, LeagueZone zone, float depth) {
    const bool leadsUp = zone > LeagueZone::Safe;
    const bool isDouble = zone == LeagueZone::DoublePromotion || zone == LeagueZone::DoubleDemotion;
    const std::string text = std::string(isDouble ? "DOUBLE " : "") + (leadsUp ? "PROMOTION" : "DEMOTION");
    const Color paint = (leadsUp ? theme::kGreen : theme::kRed).Darker(0.22f);

    const float height = Board::kSeparatorHeight;
    Row& line = parent.Add<Row>(At(0, -depth - height / 2, kRowSize.x, height).From(Anchor::Top), 30);
    line.Add<Image>(Sized(50, 50), ZoneArrow(zone));
    line.Add<Label>(Sized(600, 60), text, Inked(42).Colored(paint).OneLine()).HugText();
    line.Add<Image>(Sized(50, 50), ZoneArrow(zone));
}

Board& AddBoard(Widget& body, const WeeklyLeagueEventData& league) {
    const Vec2 size = Board::kViewSize + 2 * kSheetMargin;
    Card& sheet = body.Add<Card>(At(0, -kHeaderHeight - size.y / 2, size.x, size.y).From(Anchor::Top));
    return sheet.Add<ScrollView>(Sized(Board::kViewSize.x, Board::kViewSize.y)).Attach<Board>(league);
}

}  // namespace

WeeklyLeagueBoard::WeeklyLeagueBoard(ScrollView& view, const WeeklyLeagueEventData& league)
    : WidgetComponent(view),
      View(view),
      _league(league),
      _list(view.Content.Add<Widget>(Sized(kViewSize.x, 0))),
      _separators(_list.Add<Widget>()) {}

void WeeklyLeagueBoard::Arrange(int userProgress) {
    _botsByRank = ByRank(_league.LeaderboardItemsBotViewDataList);
    _userRankIndex = RankIndexAmong(_botsByRank, userProgress);
    _depths.clear();
    // The bound is inclusive because the player takes one row more than there are bots.
    for (int i = 0; i <= std::ssize(_botsByRank); ++i) {
        if (i == std::ssize(_rows))
            _rows.push_back(&_list.Add<WeeklyLeagueLeaderboardItem>(RowPlace(0), _league));
        // Row 5 with two separators above it starts at 5 * 120 + 2 * 82 = 764.
        _depths.push_back(i * kRowHeight + CountSeparatorsAbove(*_league.UserTierInfo, i) * kSeparatorHeight);

        WeeklyLeagueLeaderboardItem& row = *_rows[i];
        row.SetPosition(RowPlace(Depth(i)).Position);
        row.SetRankings(i + 1);
        if (i == _userRankIndex) {
            row.UserRefresh(userProgress);
        } else {
            // Below the player each bot sits one row further down than its place in the sorted
            // list: with the player in row 3, row 4 shows bot 3.
            row.BotRefresh(_botsByRank[i < _userRankIndex ? i : i - 1]);
        }
    }
    _list.SetSize({kViewSize.x, _depths.back() + kRowHeight});
    PlaceSeparators();
    JumpTo(0);
}

void WeeklyLeagueBoard::PlaceSeparators() {
    _separators.DestroyChildren();
    float above = 0;
    for (const LeagueSeparator& separator : SeparatorsOf(*_league.UserTierInfo)) {
        // Earlier separators push the later ones down, just as they do the rows. With edges after
        // 3 and 10 rows, the lines start at 360 and at 1200 + 82 = 1282.
        AddSeparator(_separators, separator.Zone, separator.RowsAbove * kRowHeight + above);
        above += kSeparatorHeight;
    }
}

float WeeklyLeagueBoard::Depth(int rankIndex) const { return _depths.at(rankIndex); }

void WeeklyLeagueBoard::JumpTo(float offset) {
    View.SetOffset(offset);
    ShowRowsInSight();
}

Tween WeeklyLeagueBoard::ScrollTo(float offset, Seconds duration) {
    return View.ScrollTo(offset, duration).OnUpdate([this] { ShowRowsInSight(); });
}

void WeeklyLeagueBoard::ShowRowsInSight() {
    const float top = View.Offset() - kRowHeight - kSightMargin;
    const float bottom = View.Offset() + kViewSize.y + kSightMargin;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        // Rows kept from a longer arrangement have no depth now, so the size check comes first and
        // hides them.
        _rows[i]->SetActive(i < _depths.size() && _depths[i] > top && _depths[i] < bottom);
    }
}

WeeklyLeagueLeaderboardItem& WeeklyLeagueBoard::LiftUser(int userProgress) {
    _rows[_userRankIndex]->Vacate();
    auto& lifted = View.Parent()->Add<WeeklyLeagueLeaderboardItem>(Sized(kRowSize.x, kRowSize.y), _league);
    lifted.UserRefresh(userProgress);
    lifted.SetRankings(_userRankIndex + 1);
    Box& outline = lifted.Add<Box>(Fill(-3), theme::kInk, lifted.Radius + 3);
    outline.Stroke = theme::kOutlineWidth;
    HoldAt(lifted, Depth(_userRankIndex));
    return lifted;
}

void WeeklyLeagueBoard::HoldAt(Widget& lifted, float depth) const {
    // Measured from the centre of the view, upwards. At offset 0, depth 0 gives (960 - 120) / 2 =
    // 420, the centre of the topmost row.
    lifted.SetPosition(Vec2(0, (kViewSize.y - kRowHeight) / 2 - depth + View.Offset()));
}

// Needs a player below the first row. Going from 4 to 3, row 3 is emptied and row 4 takes over bot
// 3, starting from row 3's place and sliding down to its own. The ranks and rewards stay with
// their rows.
void WeeklyLeagueBoard::MoveUserUp() {
    const int left = _userRankIndex--;
    _rows[_userRankIndex]->Vacate();
    WeeklyLeagueLeaderboardItem& passed = *_rows[left];
    passed.BotRefresh(_botsByRank[_userRankIndex]);
    passed.SetPosition(RowPlace(Depth(_userRankIndex)).Position);
    Tween slide = Tweens::MoveLocal(passed, RowPlace(Depth(left)).Position, 0.15s);
    // A slide cut short leaves its row between two places until Arrange sets the positions again.
    WhenDisabled([slide]() mutable { slide.Kill(); });
}

WeeklyLeagueBoardView::WeeklyLeagueBoardView(Widget& root, const WeeklyLeagueEventData& league, float footer)
    : Frame(root.Add<Dialog>(
          Vec2(970, kHeaderHeight + WeeklyLeagueBoard::kViewSize.y + 2 * kSheetMargin + footer),
          "Weekly League")),
      Header(Frame.Body.Add<Widget>(At(0, -180, 900, 190).From(Anchor::Top))),
      TrophyImage(Header.Add<Image>(At(-190, 0, 190), "")),
      RankText(Header.Add<Label>(At(120, 0, 400, 96), "", Outlined(72).Left().OneLine())),
      Board(AddBoard(Frame.Body, league)) {}

void WeeklyLeagueBoardView::ShowTier(Sprite trophy, std::string name) {
    TrophyImage.Picture = std::move(trophy);
    RankText.SetText(std::move(name));
}

}  // namespace boltyard
