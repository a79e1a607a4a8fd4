/*
 * Draws the daily rewards dialog and its tiles. A tile is built once with the parts for all its
 * looks, and SetLook then chooses what is visible, the colours and whether it takes taps. The
 * caller adds the tiles day by day through AddDay and decides their looks; nothing about the
 * claims is kept here.
 */
#include "interface/daily_rewards/daily_rewards_view.h"

#include <fmt/core.h>

namespace boltyard {
namespace {

constexpr int kLastDay = 6;
constexpr float kTileHeight = 350;

}  // namespace

DailyRewardTile::DailyRewardTile(const Place& place, int dayIndex, int coins)
    : PressButton(place, "dailyRewardButton"),
      _upperFrame(Body.Add<Slab>(Sized(Size().x, Size().y), theme::kNavy, 44)),
      _lowerFrame(_upperFrame.Add<Card>(Fill(16, 50).Moved(0, -26), theme::kCream, 30)),
      _rays(_lowerFrame.Add<Rays>(At(0, 6, 250), kWhite)),
      _rewardImage(_lowerFrame.Add<Image>(At(0, 30, 180), fmt::format("shop/coins_{}", dayIndex + 1))),
      _tickImage(Body.Add<Image>(At(0, 0, 150), "icons/check")) {
    _upperFrame.HasHighlight = false;
    _upperFrame.Add<Label>(At(0, -42, 220, 60).From(Anchor::Top), fmt::format("Day {}", dayIndex + 1),
                           Outlined(46));
    _lowerFrame.Add<Label>(At(0, -80, 220, 70), std::to_string(coins), Outlined(58));
    // The initialiser has named shop/coins_7 for the last day; the chest replaces it, with a pile
    // of coins on either side to fill the wide tile.
    if (dayIndex != kLastDay) return;
    _rewardImage.Picture = "icons/chest_open";
    for (const float side : {-1.f, 1.f}) _lowerFrame.Add<Image>(At(side * 250, 4, 210), "shop/coins_3");
}

void DailyRewardTile::SetLook(Look look) {
    const bool isClaimed = look == Look::Claimed;
    IsInteractable = look == Look::Current;
    _upperFrame.Alpha = isClaimed ? 0.6f : 1;
    _upperFrame.Tint = look == Look::Default ? theme::kPurple : theme::kGreen;
    _lowerFrame.Tint = look == Look::Current ? theme::kGold.Lighter(0.25f)
                       : isClaimed           ? theme::kGrass.Lighter(0.6f)
                                             : theme::kCream;
    _rays.SetActive(look == Look::Current);
    _rewardImage.SetActive(!isClaimed);
    _tickImage.SetActive(isClaimed);
}

void DailyRewardTile::FlyTick() {
    // Beside the tiles, so that none of them covers it.
    const Place place = At(Position().x, Position().y, _tickImage.Size().x);
    Parent()->Add<Particles>(place, SparkleStyle()).PlayOnce();
    // A copy flies off, so the tile's own tick stays as the mark of a claimed day.
    Image& tick = Parent()->Add<Image>(place, _tickImage.Picture);
    Tweens::Scale(tick, 1.7f, 0.6s);
    Tweens::Fade(tick, 0, 0.6s);
    // The three tweens all last 0.6s, so the copy is destroyed only when it has also finished
    // growing and fading.
    Tweens::Move(tick, tick.WorldPosition() + 200.f * kUp, 0.6s).OnComplete([&tick] { tick.Destroy(); });
}

DailyRewardsView::DailyRewardsView(Widget& root)
    : _dialog(root.Add<Dialog>(Vec2(960, 1540), "Daily Rewards")),
      ClaimButton(_dialog.Body.Add<TextButton>(At(0, -636, 520, 160), "claimButton", "Claim")) {
    _dialog.Close.Hide();
    _dialog.Body.Add<Label>(At(0, 640, 860, 70), "Come back every day for more coins!", Outlined(44));
}

DailyRewardTile& DailyRewardsView::AddDay(int dayIndex, int coins) {
    // Integer division gives the row, the remainder the column. Day index 5 is in row 1, column 2:
    // y = 410 - 372 = 38 and x = 298. The last tile's width of 872 spans three columns, 2 * 298 +
    // 276.
    const float y = 410 - dayIndex / 3 * (kTileHeight + 22);
    const Place place =
        dayIndex == kLastDay ? At(0, y, 872, kTileHeight) : At((dayIndex % 3 - 1) * 298, y, 276, kTileHeight);
    return _dialog.Body.Add<DailyRewardTile>(place, dayIndex, coins);
}

}  // namespace boltyard
