/*
 * Plays the player's climb from the place held before the won level to the present one. Enabling
 * the panel arranges the board with the old score, then a routine lifts the player's row, and runs
 * the climb, the score count and the trophy flight together. The climb's single moving depth
 * drives the scrolling, the lifted row and the bots that slip beneath it. Leaving reports true
 * after the full animation and false after a tap on close.
 */
#include "live_events/weekly_league/level_success/league_panel.h"

#include "foundation/audio/feedback.h"
#include "live_events/framework/events_manager.h"
#include "window_kit/rewards/coin_hit_particle.h"

namespace boltyard {
namespace {

using Board = WeeklyLeagueBoard;
using Panel = LevelSuccessWeeklyLeagueLeaderboardPanel;

constexpr int kTrophyCopies = 7;
constexpr int kRowsAboveUser = 4;

/// Near the list's ends it cannot scroll that far, and the player's row moves over it instead.
float OffsetFor(float userDepth) { return userDepth - kRowsAboveUser * Board::kRowHeight; }

}  // namespace

// Longer climbs take more time, but less for each row. Five rows across one separator take 1.4 s +
// 0.2 s = 1.6 s.
Seconds ClimbDuration(int rows, int separators) {
    const Seconds base = rows <= 2 ? 0.8s : rows <= 4 ? 1.0s : rows <= 6 ? 1.4s : 2.0s;
    if (separators == 1) return base + (rows <= 4 ? 100ms : 200ms);
    return base + (separators == 2 || separators == 3 ? 300ms : 0ms);
}

LevelSuccessLeaguePanelView::LevelSuccessLeaguePanelView(Widget& root, const WeeklyLeagueEventData& league)
    : WeeklyLeagueBoardView(root, league, 50), Flights(root.Add<Widget>()) {
    // Lower, to leave room for the risen trophy.
    Frame.Panel.SetPosition(Vec2(0, -150));
    Frame.Dim.Tint = Rgb(0x2A1A78);
    Frame.Dim.BottomTint = Rgb(0x14307F);
    Board.View.FollowsPointer = false;
}

Panel::LevelSuccessWeeklyLeagueLeaderboardPanel(Widget& root, Image& flyingTrophy, Leave leave)
    : Controller(root),
      _league(Events().WeeklyLeagueEventData),
      _view(root, _league),
      _flyingTrophy(flyingTrophy),
      _leave(std::move(leave)) {
    root.Hide();
}

void Panel::OnEnabled() {
    OnTap(_view.Frame.Close, [this] { _leave(false); });
    _view.ShowTier(_league.GetCurrentTierTrophySprite(), TierName(_league.UserTier));
    // The old score puts the player in the old row, and only then do the rank and depth read in
    // the next line exist.
    _view.Board.Arrange(_league.UserPreviousProgressBeforeLevelSuccess);
    _view.Board.JumpTo(OffsetFor(_view.Board.Depth(_view.Board.UserRankIndex())));
    StartScrollAnimationToCurrentPlace();
}

void Panel::OnDisabled() {
    // Tweens end before the widgets they move are destroyed, because a flight holds a plain
    // reference to its trophy.
    Tweens::Kill(*this);
    Tweens::Kill(_flyingTrophy);
    Tweens::KillWithin(_view.Flights);
    _view.Flights.DestroyChildren();
    if (_biggerUserLeaderboardItem) _biggerUserLeaderboardItem->Destroy();
}

StepRoutine Panel::StartScrollAnimationToCurrentPlace() {
    _biggerUserLeaderboardItem = _view.Board.LiftUser(_league.UserPreviousProgressBeforeLevelSuccess);
    SetLifted(true);
    LogError("set ranking");
    co_await Delay(700ms);

    // Started here but awaited only after the trophies, so both run at once and the slower one
    // decides when the row settles.
    const Tween climb = Climb();
    _biggerUserLeaderboardItem->AnimateScoreAsync(_league.UserPreviousProgressBeforeLevelSuccess,
                                                  _league.UserProgress);
    co_await StartTrophyFlyingAnimation();
    co_await climb;

    SetLifted(false);
    co_await Delay(700ms);
    _leave(true);
}

void Panel::SetLifted(bool isLifted) {
    Widget& row = *_biggerUserLeaderboardItem;
    Tweens::Scale(row, isLifted ? 1.09f : 1, 0.5s);
    // The size changes relative to the present one, so calls must alternate between true and
    // false, or the row would keep growing or shrinking.
    Tweens::Resize(row, row.Size() + Vec2(0, isLifted ? 30 : -30), 0.5s);
}

int Panel::PassingPromoteItemAmount() const {
    const WeeklyLeagueTierInfo& tier = *_league.UserTierInfo;
    // Ranks improve towards 0, so the old place has at least as many separators above it. With
    // edges after 3 and 10 rows, a climb from index 12 to 5 gives 2 - 1 = 1.
    const int amount = CountSeparatorsAbove(tier, _league.UserPreviousRankIndexBeforeLevelSuccess) -
                       CountSeparatorsAbove(tier, _league.UserRankIndex);
    LogError("amount: {}", amount);
    return amount;
}

Tween Panel::Climb() {
    const Board& board = _view.Board;
    const Seconds duration =
        ClimbDuration(board.UserRankIndex() - _league.UserRankIndex, PassingPromoteItemAmount());
    // Both ends are fixed before the tween starts, because the board's rank index changes while
    // rows are being passed.
    const float from = board.Depth(board.UserRankIndex()), to = board.Depth(_league.UserRankIndex);
    LogError("move distance after promote item: {}", static_cast<int>(from - to));
    const auto moveTo = [this](double depth) {
        _view.Board.JumpTo(OffsetFor(depth));
        // Follows the jump, since HoldAt works from the scroll offset that the jump leaves behind.
        _view.Board.HoldAt(*_biggerUserLeaderboardItem, depth);
        PassRowsUpTo(depth);
    };
    return Tweens::Value(*this, from, to, duration, moveTo).SetEase(Ease::InSine);
}

void Panel::PassRowsUpTo(float depth) {
    Board& board = _view.Board;
    // One frame may cross several rows, hence a loop. A row at depth 240 is passed once the player
    // is above 300, half a row early. The climb ends at the target row's own depth, at least 120
    // below the next one, so no further row is passed.
    while (board.UserRankIndex() > 0 &&
           depth < board.Depth(board.UserRankIndex() - 1) + Board::kRowHeight / 2) {
        PlayFeedback(SoundType::Rank_Up_1, HapticType::Medium);
        board.MoveUserUp();
        _biggerUserLeaderboardItem->SetRankings(board.UserRankIndex() + 1);
    }
}

StepRoutine Panel::StartTrophyFlyingAnimation() {
    for (int i = 0; i < kTrophyCopies; ++i) {
        // Copies live under `Flights`, where OnDisabled can find and clear them all.
        Image& copy = _view.Flights.Add<Image>(At(0, 0, _flyingTrophy.Size().x), _flyingTrophy.Picture);
        copy.SetWorldPosition(_flyingTrophy.WorldPosition());
        copy.SetScale(_flyingTrophy.Scale());
        Fly(copy);
        co_await Delay(125ms);
    }
    // The original leaves last, 7 * 125 ms = 875 ms after the first copy, and its flight alone is
    // waited for.
    co_await Fly(_flyingTrophy);
}

Tween Panel::Fly(Widget& trophy) {
    PlayFeedback(SoundType::Swoosh_1, HapticType::Vibrate);
    // The row may be moving, so the trophy aims anew in every frame.
    const Handle<Widget> target = _biggerUserLeaderboardItem->GetTrophyImageTransform();
    const auto approach = [&trophy, target, start = trophy.WorldPosition()](double along) {
        trophy.SetWorldPosition(glm::mix(start, target->WorldPosition(), static_cast<float>(along)));
    };
    Tweens::Value(trophy, 0, 1, 0.3s, approach).SetEase(Ease::InSine).OnComplete([target] {
        target->Add<CoinHitParticle>().Play();
    });
    // Shrinking outlasts the 0.3 s approach, so the returned tween covers the whole flight, and
    // the trophy is hidden only after it has landed.
    return Tweens::Scale(trophy, 0.4f, 0.42s).SetEase(Ease::InSine).OnComplete([&trophy] { trophy.Hide(); });
}

}  // namespace boltyard
