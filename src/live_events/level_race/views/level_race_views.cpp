/*
 * Builds the widgets of the race's screens and keeps references to the parts that the controllers
 * fill in or wire up. The start view stands on a poster, and the board view on a dialog whose
 * sheet holds the prizes above a scrolling list. The end view is a board view with confetti and a
 * panel laid over it. Only the list's rows are made later, by ShowRacers.
 */
#include "live_events/level_race/views/level_race_views.h"

#include "live_events/level_race/views/race_widgets.h"

namespace boltyard {
namespace {

constexpr char kTitle[] = "Level Race";
constexpr Color kRaceBlue = Rgb(0x2F9BF5);
constexpr float kRowSpacing = 10;

// Returns just the counter's label, as the time is all that changes later.
Label& AddDuration(EventPoster& poster) {
    Counter& counter = poster.Sheet.Add<Counter>(At(0, 14, 280, 76).From(Anchor::Top), "icons/clock");
    counter.Tint = theme::kInk;
    return counter.Text;
}

ScrollView& AddSheet(Widget& body) {
    Card& sheet = body.Add<Card>(At(0, -50, 884, 1050));
    sheet.Add<RacePrizes>(At(0, -114, 800, 190).From(Anchor::Top));
    return sheet.Add<ScrollView>(At(0, -104, 860, 800), kRowSpacing);
}

}  // namespace

// Both start buttons take the same place, so the controller has to show one at a time. The poster
// comes first, since the other members are built on it.
LevelRaceStartView::LevelRaceStartView(Widget& root)
    : Poster(root.Add<EventPoster>(kTitle, "events/race_banner", kRaceBlue, 450)),
      DescriptionText(Poster.AddText(120, 140, Inked(52))),
      DurationText(AddDuration(Poster)),
      StartButton(Poster.Body.Add<TextButton>(EventPoster::ButtonPlace(), "startButton", "Start")),
      AdStartButton(Poster.Body.Add<TextButton>(EventPoster::ButtonPlace(), "adStartButton", "Start",
                                                theme::kGreen, "icons/video")) {
    Poster.Sheet.Add<RacePrizes>(At(0, 130, 800, 190).From(Anchor::Bottom));
}

LevelRaceBoardView::LevelRaceBoardView(Widget& root)
    : Frame(root.Add<Dialog>(Vec2(950, 1620), kTitle, kRaceBlue)),
      CountdownText(Frame.Body.Add<Counter>(At(0, 672, 300, 72), "icons/clock").Text),
      DescriptionText(Frame.Body.Add<Label>(At(0, 556, 800, 130), "", Outlined(50))),
      ContinueButton(Frame.Body.Add<TextButton>(At(0, -682, 540, 160), "continueButton", "Continue")),
      _list(AddSheet(Frame.Body)) {}

void LevelRaceBoardView::ShowRacers(const std::vector<Racer>& racers, int target) {
    _list.Content.DestroyChildren();
    for (const Racer& racer : racers) _list.Content.Add<RaceLineController>(racer, target);
    // A large field scrolls, and opens at the player.
    RefreshLayouts();
    // Rows repeat every 160 units, 150 of row and 10 of spacing. For the player in the eighth row,
    // index 7, the middle lies at 7.5 * 160 = 1200; taking off half of the list's height of 800
    // gives an offset of 800, which centres that row.
    const auto player = std::ranges::find_if(racers, &Racer::IsPlayer) - racers.begin();
    _list.SetOffset((player + 0.5f) * (RaceLineController::kSize.y + kRowSpacing) - _list.Size().y / 2);
}

LevelRaceEndView::LevelRaceEndView(Widget& root)
    : LevelRaceBoardView(root),
      Confetti(root.Add<Particles>(At(0, 100, 300), ConfettiStyle())),
      FinishedPanel(root.Add<Box>(At(0, 0, kCanvasSize.x, 260), theme::kInk.WithAlpha(0.92f))) {
    // Without the dialog's own close button the player leaves by the continue button, whose
    // handler pays the prize and resets the race.
    Frame.Close.Hide();
    FinishedPanel.Bleed = Edges::Sides;
    Widget& words = FinishedPanel.Add<Widget>();
    words.Add<Label>(Sized(600, 160), "Finished!", Outlined(116, theme::kGold).OneLine());
    // The side is both position and horizontal scale, so the left icon is a mirror image of the
    // right one.
    for (const float side : {-1, 1})
        words.Add<Image>(At(side * 400, 0, 190), "events/race_icon").SetScale({side, 1, 1});
    PopsIn(words, 0.05s);
}

}  // namespace boltyard
