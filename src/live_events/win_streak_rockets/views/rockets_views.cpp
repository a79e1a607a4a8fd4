/*
 * Builds the widgets of four event windows once, in the constructors, and leaves the pictures and
 * texts that depend on the part empty. ShowPart fills those in from the event data and from
 * RocketsLook::Of, so it has to run before a window is worth showing, and it can run again for
 * another part. Public labels that start empty are not filled here but by whoever holds the view.
 * In the loading view ShowPart must come before ShowGathered, because it creates the fleet that
 * ShowGathered updates.
 */
#include "live_events/win_streak_rockets/views/rockets_views.h"

#include <fmt/core.h>

namespace boltyard {
namespace {

// isGrand picks the side, the colour and the picture together. The tiles are 410 wide and centred
// at -215 and 215, so they reach from -420 to -10 and from 10 to 420: a gap of 20, and 840 in all,
// like the card above them.
void AddPrizeTile(Widget& parent, bool isGrand, int wins, int amount) {
    Card& tile = parent.Add<Card>(At(isGrand ? 215 : -215, 0, 410, 190),
                                  isGrand ? theme::kGold.Lighter(0.45f) : theme::kCream);
    tile.Add<Image>(At(-115, 6, 160), PrizeSprite(isGrand));
    tile.Add<Label>(At(80, 42, 220, 56), fmt::format("{} {}", wins, wins == 1 ? "win" : "wins"), Inked(42));
    tile.Add<Label>(At(80, -26, 220, 80), std::to_string(amount), Outlined(64, theme::kGold).OneLine());
}

// Shared by the start and waiting views, whose dialogs are created with an empty title.
void Dress(Dialog& dialog, const WinStreakRocketsEventDataBase& part) {
    dialog.Panel.Tint = RocketsLook::Of(part).Panel;
    dialog.Title.Text.SetText(RocketsLook::Of(part).Title);
}

/// A coin and an amount, centred together.
Label& AddCoinAmount(Widget& parent, Vec2 position, float size) {
    // All heights follow from size: 100 gives a row and a label 130 high and a coin 110 wide. The
    // label starts empty and is returned, so that the caller can set the amount later.
    Row& row = parent.Add<Row>(At(position.x, position.y, 700, size * 1.3f), 14);
    row.Add<Image>(At(0, 0, size * 1.1f), "icons/coin");
    return row.Add<Label>(Sized(520, size * 1.3f), "", Outlined(size, theme::kGold).OneLine()).HugText();
}

}  // namespace

// The dialog has to be the first member, since the others are added to its body or panel.
// StartButton and AdStartButton take the same place with the same caption, so they are
// alternatives and are not meant to be visible together.
RocketsStartView::RocketsStartView(Widget& root)
    : _dialog(root.Add<Dialog>(Vec2(940, 1340), "")),
      _eventImage(_dialog.Body.Add<Image>(At(0, 350, 840, 420), "")),
      _headerImage(_dialog.Panel.Add<Image>(At(-385, 690, 170), "")),
      _partName(_dialog.Body.Add<Badge>(At(0, 140, 340, 84), "", theme::kOrange)),
      DescriptionText(_dialog.Body.Add<Card>(At(0, -40, 840, 240)).Add<Label>(Fill(36, 20), "", Inked(48))),
      StartButton(_dialog.Body.Add<TextButton>(At(0, -515, 560, 170), "startButton", "Start")),
      AdStartButton(_dialog.Body.Add<TextButton>(At(0, -515, 560, 170), "adStartButton", "Start")),
      CloseButton(_dialog.Close),
      _prizes(_dialog.Body.Add<Widget>(At(0, -280))) {
    Bobs(_headerImage, 10);
}

void RocketsStartView::ShowPart(const WinStreakRocketsEventDataBase& part) {
    Dress(_dialog, part);
    _eventImage.Picture = part.StartScreenEventImage;
    _headerImage.Picture = part.StartScreenHeaderImage;
    _partName.Text.SetText(RocketsLook::Of(part).PartName);
    // The tiles are built anew on each call; without this a second call would lay new ones over
    // the old.
    _prizes.DestroyChildren();
    AddPrizeTile(_prizes, false, part.HalfwayStep(), part.HalfReward);
    AddPrizeTile(_prizes, true, part.StepCount(), part.FullReward);
}

// The order of the members is the order of the siblings. The stage is created empty before the
// labels, so what ShowPart adds to it later still lies beneath them, and the button that fills the
// window comes last.
RocketsLoadingView::RocketsLoadingView(Widget& root)
    : _sky(root.Add<RocketSky>()),
      _title(root.Add<RocketsTitle>(Vec2(0, 800))),
      _stage(root.Add<Widget>()),
      PrizeText(root.Add<Label>(At(0, 130, 940, 110), "", Outlined(76, theme::kGold).OneLine())),
      BotLoadingAmount(root.Add<ProgressBar>(At(0, -640, 760, 100))),
      TapToContinueText(root.Add<Label>(At(0, -810, 900, 100), "Tap to continue", Outlined(68))),
      ContinueButton(root.Add<Button>(Fill(), "continueButton")) {
    BotLoadingAmount.Add<Image>(At(0, 4, 140).From(Anchor::Left), "icons/people");
    BotLoadingAmount.Add<Label>(At(0, 96, 600, 64), "Players on the launch pad", Outlined(44));
    ContinueButton.Bleed = Edges::All;
    // The label is a sibling of the button and not its child, so it has to be handed over
    // explicitly.
    ContinueButton.Attach<ButtonCustomizer>(TapToContinueText);
}

void RocketsLoadingView::ShowPart(const WinStreakRocketsEventDataBase& part) {
    _sky.ShowPart(part);
    _title.ShowPart(part);
    // This also destroys the fleet of an earlier call, so _fleet dangles until it is set again
    // below.
    _stage.DestroyChildren();
    _stage.Add<PrizeIsland>(Vec2(0, 380), RocketsLook::Of(part), true, part.FullReward);
    _fleet = &_stage.Add<RocketFleet>(Vec2(-300, -170), RocketsLook::Of(part));
}

// Needs an earlier ShowPart, as _fleet is null before it.
void RocketsLoadingView::ShowGathered(int count, int total) {
    // The cast comes before the division, so 25 of 100 gives 0.25 and not an integer 0. A total of
    // 0 shows a full bar instead of dividing by it.
    BotLoadingAmount.Value = total > 0 ? static_cast<float>(count) / total : 1;
    _fleet->ShowRivals(RocketFleet::RivalsFor(count, total));
}

RocketsCongratsView::RocketsCongratsView(Widget& root)
    : _sky(root.Add<RocketSky>()),
      _rays(root.Add<Rays>(At(0, 400, 1000), theme::kGold.Lighter(0.4f))),
      _platform(root.Add<Image>(At(0, 190, 620, 310), "")),
      _treasure(root.Add<Image>(At(0, 410, 420), "")),
      _sheet(root.Add<Slab>(At(0, -300, 900, 620), theme::kCream, 64)),
      TitleText(root.Add<Label>(At(0, 770, 860, 240), "", Outlined(96))),
      PrizeText(_sheet.Add<Label>(At(0, 244, 760, 64), "", Inked(52))),
      PrizeAmountText(AddCoinAmount(_sheet, {0, 166}, 72)),
      WinnerAmountText(_sheet.Add<Label>(At(0, 48, 760, 124), "", Inked(44))),
      EarnedPrizeText(AddCoinAmount(_sheet.Add<Card>(At(0, -145, 800, 230), theme::kPurple), {0, -28}, 116)),
      TapToClaimButton(root.Add<TextButton>(At(0, -770, 620, 180), "tapToClaimButton", "Tap to claim")),
      _confetti(root.Add<Particles>(At(0, 350, 400, 100), ConfettiStyle())) {
    _sheet.HasHighlight = false;
    // A child of the sheet and not of the purple card, added after it so that it lies on top: the
    // card reaches from -260 to -30, and -72 is near its upper edge.
    _sheet.Add<Label>(At(0, -72, 700, 60), "Your share", Outlined(48));
    // The claim button and the confetti are created after the title, so it has to move to the end
    // to stay in front of them.
    TitleText.SetAsLastSibling();
    PopsIn(TitleText);
    // The delays stagger the entrance: first the title, then the treasure, then the sheet.
    PopsIn(_treasure, 0.1s);
    PopsIn(_sheet, 0.2s);
    Pulses(TapToClaimButton, 1.04f);
}

void RocketsCongratsView::ShowPart(const WinStreakRocketsEventDataBase& part) {
    _sky.ShowPart(part);
    _platform.Picture = RocketsLook::Of(part).Platform;
    // The same choice as isGrand in AddPrizeTile: the grand picture at the top, otherwise the
    // halfway one.
    _treasure.Picture = PrizeSprite(part.IsAtTop());
    _confetti.Play();
}

RocketsWaitingView::RocketsWaitingView(Widget& root)
    : _dialog(root.Add<Dialog>(Vec2(940, 1060), "")),
      _eventImage(_dialog.Body.Add<Image>(At(0, 210, 840, 420), "")),
      CountdownText(_dialog.Body.Add<Counter>(At(10, -400, 440, 110), "icons/clock").Text),
      CloseButton(_dialog.Close) {
    _dialog.Body.Add<Card>(At(0, -130, 840, 200))
        .Add<Label>(Fill(36, 20), "You reached the top of both parts! The rockets are refuelling.",
                    Inked(48));
    _dialog.Body.Add<Label>(At(0, -290, 760, 70), "Next launch in", Outlined(52));
}

void RocketsWaitingView::ShowPart(const WinStreakRocketsEventDataBase& part) {
    Dress(_dialog, part);
    _eventImage.Picture = part.StartScreenEventImage;
}

}  // namespace boltyard
