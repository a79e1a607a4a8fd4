/*
 * Sets the ladder in a scroll view between the sky behind it and the header and footer over it,
 * and turns steps into scroll offsets. Arrange() has to come first: it creates the ladder that
 * PanTo(), ClimbTo() and Fall() use without checking. Each later Arrange() replaces that ladder,
 * which also clears away the rockets that dropped out.
 */
#include "live_events/win_streak_rockets/views/rockets_leaderboard_view.h"

namespace boltyard {
namespace {

/// Where the player's step is kept, down from the top of the canvas.
constexpr float kFocusDepth = 1230;

// Returns only the counter's text; ShowCountdown() gets back from such a label to its counter
// through Parent().
Label& AddFigure(Widget& root, float x, Sprite icon, std::string caption) {
    Counter& counter = root.Add<Counter>(At(x, 642, 300, 80), std::move(icon));
    counter.Add<Label>(At(20, 68, 250, 48), std::move(caption), Outlined(36));
    return counter.Text;
}

}  // namespace

// The widgets are created in the order in which the class declares its members, which also puts
// the header and footer over the scrolled ladder. _hint has to come after _footer, its parent.
RocketsLeaderboardView::RocketsLeaderboardView(Widget& root)
    : _sky(root.Add<RocketSky>()),
      _scroll(root.Add<ScrollView>(Fill())),
      _header(root.Add<Box>(At(0, 770, kCanvasSize.x, 380), theme::kBlue)),
      _title(root.Add<RocketsTitle>(Vec2(-20, 845))),
      _footer(root.Add<Slab>(At(0, -840, 980, 170), theme::kCream, 48)),
      CloseButton(root.Add<boltyard::CloseButton>(456, 868)),
      UserProgressText(AddFigure(root, -340, "icons/star", "Levels")),
      RemainingBotAmountText(AddFigure(root, 10, "icons/people", "Players")),
      CountdownText(AddFigure(root, 360, "icons/clock", "Time left")),
      _hint(_footer.Add<Label>(Fill(36, 22).Moved(0, 6), "", Inked(44))) {
    // Scrolling moves the content, and the sky follows a part of that movement.
    _sky.Foreground = &_scroll.Content;
    // A tall window shows more of the ladder instead of a cut edge.
    _scroll.ClipsChildren = false;
    _header.Bleed = Edges::Sides | Edges::Top;
    _header.Add<Box>(At(0, 0, kCanvasSize.x, 10).From(Anchor::Bottom), theme::kInk).Bleed = Edges::Sides;
    _footer.HasHighlight = false;
}

void RocketsLeaderboardView::Arrange(const WinStreakRocketsEventDataBase& part, int step, int rivals,
                                     bool showsHalfwayPrize) {
    _sky.ShowPart(part);
    _title.ShowPart(part);
    _header.Tint = RocketsLook::Of(part).Panel.Darker(0.3f);
    _header.BottomTint = RocketsLook::Of(part).Panel;

    // This ends the old ladder, so nothing may keep a reference into it across this call; _ladder
    // is replaced at once.
    _scroll.Content.DestroyChildren();
    _ladder = &_scroll.Content.Add<RocketLadder>(part, showsHalfwayPrize);
    _ladder->StandAt(step);
    _ladder->Fleet().ShowRivals(rivals);
    // Set without animation, and only now, because OffsetFor() asks the new ladder for its depth.
    _scroll.SetOffset(OffsetFor(step));
}

void RocketsLeaderboardView::ShowHint(std::string text, bool isBadNews) {
    _hint.SetText(std::move(text));
    // Style and tint are set for both cases, so a plain hint after bad news gets its usual look
    // back.
    _hint.SetStyle(isBadNews ? Outlined(48) : Inked(44));
    _footer.Tint = isBadNews ? theme::kRed : theme::kCream;
}

// Brings the step 1230 below the canvas top: with 10 steps of 122, step 0 gives 2020 - 1230 = 790.
// Near the top the result turns negative, down to -430 for the last step.
float RocketsLeaderboardView::OffsetFor(int step) const { return _ladder->DepthOf(step) - kFocusDepth; }

void RocketsLeaderboardView::PanTo(int step, Seconds duration) {
    _scroll.ScrollTo(OffsetFor(step), duration).SetEase(Ease::OutSine);
}

Tween RocketsLeaderboardView::ClimbTo(int step, int survivors, Seconds duration) {
    // The view lags behind, so that the rockets are seen to rise.
    _scroll.ScrollTo(OffsetFor(step), duration * 2).SetEase(Ease::InOutCubic);
    // The returned tween ends with the climb, when the scrolling still has half its time to go.
    return _ladder->ClimbTo(step, survivors, duration);
}

}  // namespace boltyard
