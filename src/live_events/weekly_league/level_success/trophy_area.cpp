/*
 * Takes the won trophy of the success screen through its stages: at rest with its amount, swaying
 * in a glow while a multiplier badge dives at the amount, and raised to the top of the screen.
 * Present puts everything back to rest before a new showing. Both it and RaiseTrophy go through
 * StopTrophy first, because the sway has no end of its own.
 */
#include "live_events/weekly_league/level_success/trophy_area.h"

namespace boltyard {
namespace {

constexpr Vec2 kTrophyHome{0, 100};
// Multiplies the image's 200 units: 440 at rest, and 280 once RaiseTrophy has scaled it to 1.4.
constexpr float kTrophyHomeScale = 2.2f;
/// On the canvas.
constexpr Vec3 kTrophyRisingPoint{0, 770, 0};
constexpr Vec2 kBadgeStart{330, 40};
constexpr Vec2 kBadgeEnd{210, -205};

}  // namespace

LevelSuccessTrophyArea::LevelSuccessTrophyArea()
    : _trophyImageBackground(Add<Image>(At(kTrophyHome.x, kTrophyHome.y, 900), "effects/glow", theme::kGold)),
      TrophyImage(Add<Image>(At(0, 0, 200), "")),
      TrophyEarnAmountText(Add<Label>(At(0, -205, 260, 160), "", Outlined(140, theme::kGold).OneLine())),
      Countdown(Add<Counter>(At(8, -322, 280, 66), "icons/clock")),
      _multiplierBadge(Add<Badge>(At(0, 0, 170, 124), "", theme::kOrange)) {
    PopsIn(*this, 0.12s);
}

void LevelSuccessTrophyArea::Present(Sprite trophy, int amount) {
    ResetTrophyImage();
    TrophyImage.Picture = std::move(trophy);
    TrophyEarnAmountText.SetNumber(amount);
    _trophyImageBackground.Hide();
    _multiplierBadge.Hide();
    Tweens::Kill(_multiplierBadge);
}

void LevelSuccessTrophyArea::PlayMultiplierBadge(int multiplier, Seconds strikeTime) {
    constexpr Seconds kEntrance = 0.3s, kDive = 0.2s;
    _multiplierBadge.Text.SetText("x" + std::to_string(multiplier));
    _multiplierBadge.SetPosition(kBadgeStart);
    _multiplierBadge.SetScale(0);
    _multiplierBadge.Show();
    // With a `strikeTime` of 1s the badge grows from 0.3s to 0.6s, dives from 0.8s and lands at
    // 1s. Under 0.8s the dive would begin before the entrance is over, and two tweens would pull
    // at the scale.
    Sequence(_multiplierBadge)
        .Insert(kEntrance, Tweens::Scale(_multiplierBadge, 1.6f, kEntrance).SetEase(Ease::OutBack))
        .Insert(strikeTime - kDive,
                Tweens::MoveLocal(_multiplierBadge, kBadgeEnd, kDive).SetEase(Ease::InBack))
        .Insert(strikeTime - kDive, Tweens::Scale(_multiplierBadge, 1, kDive));

    _trophyImageBackground.Show();
    // Starting at -4 makes the yoyo swing evenly to both sides.
    TrophyImage.SetRotation(Euler(0, 0, -4));
    Tweens::Rotate(TrophyImage, Euler(0, 0, 4), 0.7s)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);
}

void LevelSuccessTrophyArea::RaiseTrophy() {
    StopTrophy();
    TrophyImage.SortingOrder = SortingLayer::Windows + 2;
    TrophyEarnAmountText.Hide();
    Tweens::Move(TrophyImage, kTrophyRisingPoint, 0.5s).SetEase(Ease::InSine);
    Tweens::Scale(TrophyImage, 1.4f, 0.5s).SetEase(Ease::InSine);
}

void LevelSuccessTrophyArea::ResetTrophyImage() {
    StopTrophy();
    TrophyImage.SortingOrder.reset();
    TrophyImage.SetPosition(kTrophyHome);
    TrophyImage.SetScale(kTrophyHomeScale);
    TrophyImage.Show();
    TrophyEarnAmountText.Show();
}

void LevelSuccessTrophyArea::StopTrophy() {
    Tweens::Kill(TrophyImage);
    // A killed sway would otherwise leave the trophy tilted at the angle it had reached.
    TrophyImage.SetRotation(kNoRotation);
}

}  // namespace boltyard
