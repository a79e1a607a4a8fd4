/*
 * Shows the league board in one of two modes, and turns the closing of a finished week's board
 * into its settlement. Opening brings the bots up to date, lays out the rows, fills in the texts
 * and scrolls to the player. Closing the running board reports the league's first-time and end
 * tasks done. Closing the final standings settles the week, then goes on to the coin reward or,
 * without coins, straight to the ladder.
 */
#include "live_events/weekly_league/screens/leaderboard_screen.h"

#include "foundation/audio/feedback.h"
#include "foundation/tasks/task_handler.h"
#include "live_events/weekly_league/weekly_league_controller.h"
#include "window_kit/rewards/generic_reward_screen.h"

namespace boltyard {
namespace {

using Mode = WeeklyLeagueLeaderboardMode;

/// The rank indices below this are in sight without scrolling.
constexpr int kFirstScrolledRank = 5;
constexpr int kRowsAboveUser = 3;

}  // namespace

void ShowWeeklyLeagueLeaderboard(Mode mode) {
    auto& screen =
        ScreenAs<WeeklyLeagueLeaderboardScreenController>(ScreenType::WeeklyLeagueLeaderboardScreen);
    // OnEnabled reads the mode, so it is set while the screen is hidden; a board already open is
    // closed first and set up anew.
    screen.Hide();
    screen.SetLeaderboardMode(mode);
    screen.Show();
}

WeeklyLeagueLeaderboardView::WeeklyLeagueLeaderboardView(Widget& root, const WeeklyLeagueEventData& league)
    : WeeklyLeagueBoardView(root, league, 354),
      Countdown(Header.Add<Counter>(At(70, -48, 280, 66), "icons/clock")),
      InfoButton(
          Header.Add<IconButton>(At(-385, 0, 110), "infoButton", "icons/info", theme::kPurple, kRound)),
      BottomDescriptionText(
          Frame.Body.Add<Label>(At(0, 282, 860, 116).From(Anchor::Bottom), "", Outlined(44))),
      ContinueButton(Frame.Body.Add<TextButton>(At(0, 130, 500, 156).From(Anchor::Bottom), "continueButton",
                                                "Continue")) {
    RankText.SetPosition(Vec2(RankText.Position().x, 42));
}

WeeklyLeagueLeaderboardScreenController::WeeklyLeagueLeaderboardScreenController(Widget& root)
    : EventScreen(root, ScreenType::WeeklyLeagueLeaderboardScreen, EventType::WeeklyLeague),
      _league(Events().WeeklyLeagueEventData),
      _view(root, _league) {}

void WeeklyLeagueLeaderboardScreenController::OnEnabled() {
    AddButtonListener();
    // Must precede the layout: it refreshes the bots' rows and the rank that the board and the
    // texts are drawn from.
    EventController<WeeklyLeagueEventController>().CalculateBotProgress();
    _view.Board.Arrange(_league.UserProgress);
    ArrangeUi();
    ScrollToUser();
}

void WeeklyLeagueLeaderboardScreenController::AddButtonListener() {
    // The final standings can be left only by Continue, which leads to the settlement.
    _view.Frame.Close.SetActive(_mode == Mode::Active);
    _view.InfoButton.SetActive(_mode == Mode::Active);
    OnTap(_view.Frame.Close, [this] { Close(); });
    OnTap(_view.ContinueButton, [this] { Close(); });
    OnTap(_view.InfoButton, [this] { OpenWeeklyLeagueInfoScreen(); });
}

void WeeklyLeagueLeaderboardScreenController::ArrangeUi() {
    // The controller passes a text on only when it changes, so "ENDED" may not come again for this
    // opening.
    if (_mode == Mode::Ended) SetCountdownText(kLeagueEndedText);
    _view.ShowTier(_league.GetCurrentTierTrophySprite(), TierName(_league.UserTier));
    _view.BottomDescriptionText.SetText(DescribeStanding(_league, _league.UserRankIndex));
}

StepRoutine WeeklyLeagueLeaderboardScreenController::ScrollToUser() {
    co_await Delay(250ms);
    const int rankIndex = EventController<WeeklyLeagueEventController>().GetUserRank();
    // Rank index 4, the fifth place, stays put; index 5 scrolls until three row heights remain
    // above the player's row.
    if (rankIndex < kFirstScrolledRank) co_return;
    PlayFeedback(SoundType::AutoScroll_1, HapticType::Medium);
    _view.Board.ScrollTo(_view.Board.Depth(rankIndex) - kRowsAboveUser * WeeklyLeagueBoard::kRowHeight, 1s);
}

void WeeklyLeagueLeaderboardScreenController::Close() {
    Hide();
    if (_mode == Mode::Active) {
        Tasks().ReportDone<OpenWeeklyLeagueEventFirstTimeInfoScreenTask>();
        Tasks().ReportDone<OpenWeeklyLeagueEventEndTask>();
    } else if (Tasks().IfTypeOfTaskExists<OpenWeeklyLeagueEventEndTask>()) {
        SettleWeek();
    }
}

// The end task runs on through the reward and the ladder, until the new week's board is closed.
void WeeklyLeagueLeaderboardScreenController::SettleWeek() {
    // A further Close now takes the Active branch and can't settle the week a second time.
    _mode = Mode::Active;
    const ResourceEarnData coins = EventController<WeeklyLeagueEventController>().SettleWeek();
    if (coins.EarnAmount <= 0) return OpenWeeklyLeagueInfoScreen();
    ShowRewards(GenericRewardScreenOpeningType::WeeklyLeagueRewards, {coins});
}

void WeeklyLeagueLeaderboardScreenController::OpenWeeklyLeagueInfoScreen() {
    Hide();
    ShowScreen(ScreenType::WeeklyLeagueInfoScreen);
}

}  // namespace boltyard
