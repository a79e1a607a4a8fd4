/*
 * Builds the ladder of tiers and lets one tier stand out. The sheet gets its trophies and rows
 * first and the tint last, so the tint covers them all; Raise then lifts a tier out by giving its
 * row and trophy a sorting order of their own. Highlights are faded separately, so a caller pairs
 * Raise with AnimateTierHighlight. Rows are looked up by the tier's enum value and trophies by
 * TrophyIndexOf, hence both lists must be filled in that order.
 */
#include "live_events/weekly_league/screens/info_view.h"

#include "live_events/weekly_league/board/leaderboard_item.h"

namespace boltyard {
namespace {

constexpr float kMetalHeight = 194;
constexpr Vec2 kSheetSize{900, kLeagueMetalCount* kMetalHeight + 24};
constexpr Vec2 kRowSize{690, 84};
constexpr int kRaisedOrder = SortingLayer::Windows + 7;
/// Diamond first.
constexpr Color kMetalTints[kLeagueMetalCount] = {Rgb(0xB5ECFF), Rgb(0xB4F0C4), Rgb(0xFFC2CB),
                                                  Rgb(0xFFE28A), Rgb(0xDDE2F0), Rgb(0xF3CBA5)};

float MetalCenter(int trophyIndex) {
    // With six metals the first lands at 2.5 * 194 + 3 = 488 and the last at -482.
    return ((kLeagueMetalCount - 1) / 2.f - trophyIndex) * kMetalHeight + 3;
}

/// The arrow is a child of the text, so both hide together.
Label& AddZoneText(Widget& row, float x, LeagueZone zone) {
    Label& text = row.Add<Label>(At(x, 3, 136, 56), "", Inked(36).Left().OneLine());
    text.Add<Image>(At(-26, 0, 42).From(Anchor::Left), ZoneArrow(zone));
    return text;
}

void Fade(Widget& widget, float alpha, Seconds duration) {
    // An older fade still running would go on writing over the new alpha.
    Tweens::Kill(widget);
    if (duration > 0s) {
        Tweens::Fade(widget, alpha, duration);
    } else {
        widget.Alpha = alpha;
    }
}

}  // namespace

// `_frame` stands first in the class, so it exists by the time the countdown and the button are
// built in its body.
WeeklyLeagueInfoView::WeeklyLeagueInfoView(Widget& root, const std::vector<Sprite>& trophies)
    : _frame(root.Add<Dialog>(Vec2(970, 1640), "Weekly League")),
      Countdown(_frame.Body.Add<Counter>(At(305, 680, 260, 66), "icons/clock")),
      ContinueButton(_frame.Body.Add<TextButton>(At(0, -700, 500, 156), "continueButton", "Continue")) {
    _frame.Close.Hide();
    _frame.Body.Add<Label>(At(-150, 680, 580, 104), "Win levels to earn trophies\nand climb the leagues!",
                           Outlined(40).Left());
    Card& sheet = _frame.Body.Add<Card>(At(0, 14, kSheetSize.x, kSheetSize.y));
    for (const Sprite& picture : trophies) AddTrophy(sheet, picture);
    for (const WeeklyLeagueTierType tier : EnumValues<WeeklyLeagueTierType>()) AddRow(sheet, tier);
    _hardTintImage = &sheet.Add<Box>(Fill(), Rgb(0x1F4FD8, 0.5f), sheet.Radius);
}

void WeeklyLeagueInfoView::AddTrophy(Widget& sheet, const Sprite& picture) {
    // The list's size before the push is this trophy's index, so the trophies fill the sheet from
    // the top in the order given.
    Widget& trophy = sheet.Add<Widget>(At(-354, MetalCenter(static_cast<int>(_trophies.size())), 164));
    Widget& highlight = trophy.Add<Widget>();
    highlight.Add<Image>(At(0, 0, 300), "effects/glow", theme::kGold);
    highlight.Add<Rays>(At(0, 0, 300), kWhite);
    trophy.Add<Image>(Fill(), picture);
    _trophies.push_back({&trophy, &highlight});
}

void WeeklyLeagueInfoView::AddRow(Widget& sheet, WeeklyLeagueTierType tier) {
    const int metal = TrophyIndexOf(tier);
    // Two tiers share a metal, the odd value above the even one. Their centers lie 90 apart, which
    // leaves 6 between rows that are 84 high.
    const bool isUpper = static_cast<int>(tier) % 2 == 1;
    Widget& row =
        sheet.Add<Widget>(At(86, MetalCenter(metal) + (isUpper ? 45 : -45), kRowSize.x, kRowSize.y));
    // Added before the card, so that only a rim shows around it. The radii follow the margins: 24
    // + 15 = 39 outside and 39 - 5 = 34 inside.
    Box& highlight = row.Add<Box>(Fill(-15), kWhite, 39);
    highlight.Add<Box>(Fill(5), theme::kGold, 34).BottomTint = theme::kOrange;
    Card& card = row.Add<Card>(Fill(), kMetalTints[metal], 24);
    card.Add<Label>(At(-196, 3, 256, 64), TierName(tier), Inked(44).Left().OneLine());
    _rows.push_back({{&row, &highlight},
                     &AddZoneText(card, 62, LeagueZone::Promotion),
                     &AddZoneText(card, 262, LeagueZone::Demotion)});
}

void WeeklyLeagueInfoView::SetZoneTexts(WeeklyLeagueTierType tier, std::string top, std::string last) {
    const TierRow& row = _rows.at(static_cast<int>(tier));
    // Emptiness has to be read before the move below takes the string's content.
    row.TopText->SetActive(!top.empty());
    row.TopText->SetText(std::move(top));
    row.LastText->SetActive(!last.empty());
    row.LastText->SetText(std::move(last));
}

void WeeklyLeagueInfoView::Raise(std::optional<WeeklyLeagueTierType> tier) {
    // All go back first, so at most one tier stands above the tint.
    for (const Part& row : _rows) row.Root->SortingOrder.reset();
    for (const Part& trophy : _trophies) trophy.Root->SortingOrder.reset();
    if (!tier) return;
    _rows.at(static_cast<int>(*tier)).Root->SortingOrder = kRaisedOrder;
    _trophies.at(TrophyIndexOf(*tier)).Root->SortingOrder = kRaisedOrder;
}

void WeeklyLeagueInfoView::FadeTint(float alpha, Seconds duration) { Fade(*_hardTintImage, alpha, duration); }

void WeeklyLeagueInfoView::AnimateTierHighlight(WeeklyLeagueTierType tier, bool isOpen, Seconds duration) {
    Fade(*_rows.at(static_cast<int>(tier)).Highlight, isOpen ? 1 : 0, duration);
    Fade(*_trophies.at(TrophyIndexOf(tier)).Highlight, isOpen ? 1 : 0, duration);
}

void WeeklyLeagueInfoView::CloseAllHighlights() {
    for (const WeeklyLeagueTierType tier : EnumValues<WeeklyLeagueTierType>())
        AnimateTierHighlight(tier, false);
}

}  // namespace boltyard
