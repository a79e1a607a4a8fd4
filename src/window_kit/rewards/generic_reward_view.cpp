/*
 * Lays out the reward screen and fills it with one to seven items in centred rows. `Reset` empties
 * the slots and restarts the confetti, after which `AddReward` or `AddNoAds` adds items through
 * `AddItem`. The widgets they return live only until the next `Reset`.
 */
#include "window_kit/rewards/generic_reward_view.h"

#include <array>

namespace boltyard {
namespace {

/// The items in each row, from the top, by the number of rewards.
constexpr std::array<std::array<int, 3>, GenericRewardView::kMaxSlots> kRows{
    {{1}, {2}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {2, 3, 2}}};

// Needs a count from 1 to `kMaxSlots` and a slot below it. With five rewards the rows are 3 and 2,
// the side is 240 and the step 330; slot 3 becomes the first of row 1, at x = -0.5 * 330 = -165
// and y = (0.5 - 1) * 330 = -165.
Place SlotPlace(int slot, int slotCount) {
    const auto& rows = kRows[slotCount - 1];
    const int rowCount = 1 + (rows[1] > 0) + (rows[2] > 0);
    const float side = slotCount == 1 ? 380 : rowCount == 1 ? 300 : rowCount == 2 ? 240 : 170;
    int row = 0;
    while (slot >= rows[row]) slot -= rows[row++];
    return At((slot - (rows[row] - 1) / 2.f) * (side + 90), ((rowCount - 1) / 2.f - row) * (side + 90), side);
}

}  // namespace

GenericRewardView::GenericRewardView(Widget& root)
    : Frame(root.Add<Widget>()),
      _dim(Frame.Add<Backdrop>(theme::kDim.WithAlpha(0.93f))),
      _rays(Frame.Add<Rays>(At(0, 600, 820))),
      _header(Frame.Add<Image>(At(0, 630, 360), "")),
      _title(Frame.Add<Badge>(At(0, 390, 680, 160), "Rewards", theme::kPurple)),
      _slots(Frame.Add<Widget>(At(0, -120))),
      _confetti(Frame.Add<Particles>(At(0, 300, 400, 100), ConfettiStyle())),
      CloseButton(Frame.Add<TextButton>(At(0, -700, 560, 180), "closeButton", "Collect")) {
    // Set on the root and not on `Frame`, so it still holds while the frame is hidden during a
    // flight.
    root.BlocksTaps = true;
    root.Bleed = Edges::All;
    PopsIn(_header, 0.05s);
    PopsIn(_title);
}

void GenericRewardView::Reset(Sprite header, Color tint) {
    _slots.DestroyChildren();
    _header.Picture = std::move(header);
    _rays.Tint = tint.WithAlpha(0.7f);
    // An earlier flight may have left the frame hidden.
    Frame.Show();
    _confetti.Play();
}

Widget& GenericRewardView::AddItem(int slot, int slotCount) {
    Widget& place = _slots.Add<Widget>(SlotPlace(slot, slotCount));
    place.Add<Image>(Fill(-place.Size().x * 0.42f), "effects/glow", theme::kGold.WithAlpha(0.55f));
    // Items pop in one after another: slot 0 after 0.1 s, slot 6 after 0.52 s.
    PopsIn(place, 0.1s + 0.07s * slot);
    // A sibling of the glow, so the item can be moved without it.
    return place.Add<Widget>(Sized(place.Size().x, place.Size().y));
}

Widget& GenericRewardView::AddReward(int slot, int slotCount, const ResourceEarnData& reward) {
    Widget& item = AddItem(slot, slotCount);
    // The icon bobs inside the item, which leaves the item's own position free for the caller to
    // animate.
    Bobs(item.Add<RewardIcon>(Sized(item.Size().x, item.Size().y), reward), 10);
    return item;
}

Widget& GenericRewardView::AddNoAds(std::string text) {
    Widget& item = AddItem(0, 1);
    Image& icon = item.Add<Image>(At(0, 90, 340), "icons/no_ads");
    icon.Add<Label>(At(0, -290, 800, 220), std::move(text), Outlined(84));
    Bobs(icon, 10);
    return item;
}

}  // namespace boltyard
