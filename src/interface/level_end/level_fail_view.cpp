/*
 * Builds the whole panel of a lost level once and then switches parts of it on and off. The two
 * button groups share one place and the stage areas share one card, so showing a stage hides every
 * area, reveals the one at the mode's index and activates one of the groups. The offers' rewards
 * are filled in separately, through `ShowRewards`.
 */
#include "interface/level_end/level_fail_view.h"

#include "engine/ui/layouts.h"
#include "foundation/data_accessor.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "interface/level_end/level_fail_areas.h"

namespace boltyard {
namespace {

// Returns the label and not the row, so that the button can keep it as `Cost` and its text can be
// changed later.
Label& AddCost(Widget& face, Sprite icon, std::string cost) {
    Row& row = face.Add<Row>(At(0, -72, 360, 100), 14);
    row.Add<Image>(At(0, 0, 88), std::move(icon));
    return row.Add<Label>(Sized(240, 96), std::move(cost), Outlined(70).OneLine()).HugText();
}

// Shared by both button groups, which would overlap if `ShowStage` did not keep just one of them
// active. The two offers fit its width of 860: 408 + 24 + 408 is 840.
Place ButtonsPlace() { return At(0, -430, 860, 300); }

}  // namespace

ContinueButtonView::ContinueButtonView(const Place& place, std::string name, Color tint, Sprite costIcon,
                                       std::string cost)
    : SlabButton(place, std::move(name), tint, 52),
      Rewards(Face.Add<Box>(At(0, 54, 372, 136), theme::kCream, 34).Add<Row>(Fill(), 2)),
      Cost(AddCost(Face, std::move(costIcon), std::move(cost))) {
    Plate.HasHighlight = false;
}

// Rebuilds the row from nothing, so repeated calls do not pile up. Pictures go by position in the
// list: amounts of 1 and 3 give the first picture, "x1", a plus, the second picture and "x3". A
// single reward gets no plus, a third is ignored, and an empty list leaves the row bare.
void ContinueButtonView::ShowRewards(const std::vector<EgoReward>& rewards) {
    const auto add = [this](const Sprite& picture, int amount) {
        Rewards.Add<Image>(At(0, 0, 104), picture);
        Rewards.Add<Label>(Sized(56, 60), "x" + std::to_string(amount), Inked(42).OneLine()).HugText();
    };
    Rewards.DestroyChildren();
    if (rewards.empty()) return;
    add(GameData().EgoScreenSo.Reward1Sprite, rewards[0].RewardAmount);
    if (rewards.size() < 2) return;
    Rewards.Add<Image>(At(0, 0, 44), "icons/plus");
    add(GameData().EgoScreenSo.Reward2Sprite, rewards[1].RewardAmount);
}

// Members are initialised in the order of the header, not of this list. The dialog must stay
// declared before the groups added to its body, and the groups before their buttons.
LevelFailView::LevelFailView(Widget& root)
    : _dialog(root.Add<Dialog>(Vec2(940, 1280), "")),
      _continueButtons(_dialog.Body.Add<Row>(ButtonsPlace(), 24)),
      _failButtons(_dialog.Body.Add<Column>(ButtonsPlace(), 16)),
      CloseButton(_dialog.Close),
      TopBarCoins(root.Add<Widget>(At(190, -100, 280, 84).From(Anchor::TopLeft))),
      BuyEgoWithAdButton(_continueButtons.Add<ContinueButtonView>(Sized(408, 310), "buyEgoWithAdButton",
                                                                  theme::kOrange, "icons/video", "Free")),
      BuyEgoWithCoinsButton(_continueButtons.Add<ContinueButtonView>(Sized(408, 310), "buyEgoWithCoinsButton",
                                                                     theme::kGreen, "icons/coin", "")),
      SkipLevelButton(_failButtons.Add<TextButton>(Sized(600, 146), "skipLevelButton", "Skip Level",
                                                   theme::kOrange, "icons/video")),
      RetryButton(_failButtons.Add<TextButton>(Sized(600, 166), "retryButton", "Retry", theme::kGreen,
                                               "icons/retry")) {
    // The skip button is declared, and so added, before this one; the move puts retry first in the
    // column.
    RetryButton.SetAsFirstSibling();
    Card& card = _dialog.Body.Add<Card>(At(0, 150, 840, 740));
    // The order has to match `LevelFailScreenMode`, whose value is the index: `WinStreakRockets`
    // is 2 and picks the third entry, the rockets warning. A new mode needs its area at the same
    // position.
    _areas = {&card.Add<Widget>().Attach<LevelFailContinueAreaController>().Root(),
              &AddWarningArea(card, Stake::Multiplier), &AddWarningArea(card, Stake::Rockets),
              &AddWarningArea(card, Stake::Wand),
              &card.Add<Widget>().Attach<LevelFailFailedAreController>().Root()};
    HideStage();
}

void LevelFailView::HideStage() {
    for (Widget* area : _areas) area->Hide();
}

void LevelFailView::ShowStage(LevelFailScreenMode mode) {
    const bool hasFailed = mode == LevelFailScreenMode::Failed;
    HideStage();
    // `at` throws for a mode that has no area, where a plain index would read past the end.
    _areas.at(static_cast<int>(mode))->Show();
    _dialog.Title.Text.SetText(hasFailed ? "Level Failed" : "Continue?");
    _dialog.Title.Tint = hasFailed ? theme::kRed : theme::kPurple;
    _continueButtons.SetActive(!hasFailed);
    TopBarCoins.SetActive(!hasFailed);
    _failButtons.SetActive(hasFailed);
}

}  // namespace boltyard
