/*
 * Draws one board row from two independent inputs: SetRankings gives the rank, reward and zone,
 * while UserRefresh, BotRefresh and Vacate decide who holds it. Both paths end in RefreshColor,
 * which settles the tint from the stored zone and holder, so they can run in either order.
 */
#include "live_events/weekly_league/board/leaderboard_item.h"

#include "foundation/data_accessor.h"
#include "foundation/records/player/user_data.h"

namespace boltyard {
namespace {

constexpr Color kUserTint = Rgb(0xFFDD5E);

Color ZoneTint(LeagueZone zone) {
    switch (zone) {
        case LeagueZone::DoublePromotion: return Rgb(0xA3E88F);
        case LeagueZone::Promotion: return Rgb(0xCBF2B8);
        case LeagueZone::Demotion: return Rgb(0xFFD3C7);
        case LeagueZone::DoubleDemotion: return Rgb(0xFFAFA5);
        case LeagueZone::Safe: break;
    }
    return theme::kSand;
}

}  // namespace

Sprite ZoneArrow(LeagueZone zone) {
    switch (zone) {
        case LeagueZone::DoublePromotion: return "icons/arrow_up_double";
        case LeagueZone::Promotion: return "icons/arrow_up";
        case LeagueZone::Demotion: return "icons/arrow_down";
        case LeagueZone::DoubleDemotion: return "icons/arrow_down_double";
        case LeagueZone::Safe: break;
    }
    return "";
}

WeeklyLeagueLeaderboardItem::WeeklyLeagueLeaderboardItem(const Place& place,
                                                         const WeeklyLeagueEventData& league)
    : ListRow(place),
      _league(league),
      _rewardImage(Add<Image>(At(-344, 3, 52).From(Anchor::Right), "")),
      _coinText(Add<Label>(At(-264, 3, 96, 60).From(Anchor::Right), "", Inked(38).Left().OneLine())),
      _trophyArea(Add<Counter>(At(-106, 3, 180, 64).From(Anchor::Right), "")),
      _upperLowerArrowImage(Face.Add<Image>(At(-6, 14, 46).From(Anchor::BottomRight), "")) {
    TextStyle nameStyle = PlayerName.Style();
    // A name is free text, so nothing in it may be taken for formatting tags.
    nameStyle.HasTags = false;
    PlayerName.SetStyle(nameStyle);
}

void WeeklyLeagueLeaderboardItem::UserRefresh(int progress) {
    _isUser = true;
    Face.ShowPlayer();
    Occupy(GameData().UserData.Username, progress);
}

void WeeklyLeagueLeaderboardItem::BotRefresh(const WeeklyLeagueLeaderboardItemViewData& bot) {
    _isUser = false;
    Face.ShowBot(bot.ProfilePictureData, bot.ProfileFrameData);
    Occupy(bot.Username, bot.BotProgress);
}

// Callers set `_isUser` first, because the colour refresh at the end reads it.
void WeeklyLeagueLeaderboardItem::Occupy(const std::string& name, int progress) {
    PlayerName.SetText(name);
    _trophyArea.Text.SetNumber(progress);
    _trophyArea.Icon.Picture = _league.GetCurrentTierTrophySprite();
    SetContentShown(true);
    RefreshColor();
}

// The children are hidden but the row itself stays, so its card remains in the list with the tint
// of its zone.
void WeeklyLeagueLeaderboardItem::Vacate() {
    _isUser = false;
    SetContentShown(false);
    RefreshColor();
}

void WeeklyLeagueLeaderboardItem::SetContentShown(bool isShown) {
    for (const auto& part : Children()) part->SetActive(isShown);
}

void WeeklyLeagueLeaderboardItem::SetRankings(int rank) {
    const WeeklyLeagueTierInfo& tier = *_league.UserTierInfo;
    // Ranks count from 1 and the list from 0, so rank 1 reads entry 0. Just the first reward item
    // of a rank is shown.
    const ResourceEarnData reward = ToEarnData(tier.Rewards.at(rank - 1).RewardItems).at(0);
    Rank.SetNumber(rank);
    _rewardImage.Picture = ResourceSprite(reward.ResourceConfigureData);
    _coinText.SetNumber(reward.EarnAmount);
    _zone = ZoneOf(tier, rank - 1);
    _upperLowerArrowImage.Picture = ZoneArrow(_zone);
    RefreshColor();
}

void WeeklyLeagueLeaderboardItem::RefreshColor() {
    Tint = _isUser ? kUserTint : ZoneTint(_zone);
    _trophyArea.Tint = Tint.Darker(0.55f);
}

Routine WeeklyLeagueLeaderboardItem::AnimateScoreAsync(int from, int to) {
    co_await Delay(200ms);
    // The subtraction is done in 64 bits, so two distant scores cannot overflow it. From 10 to 25
    // the step is 3, and the count runs 10, 13, 16, 19, 22, 25. A gain below 5 gives a step of 0,
    // which skips the loop.
    const std::int64_t step = (std::int64_t{to} - from) / 5;
    for (std::int64_t current = from; step > 0 && current <= to; current += step) {
        _trophyArea.Text.SetNumber(current);
        co_await Delay(120ms);
    }
    // Sets the exact score when the steps miss it: from 0 to 13 the step is 2 and the loop stops
    // at 12.
    _trophyArea.Text.SetNumber(to);
}

}  // namespace boltyard
