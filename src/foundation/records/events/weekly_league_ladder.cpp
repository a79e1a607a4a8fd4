/*
 * Works a small table of figures out into the full league. `Expand` has `MakeSegment` build each
 * segment, which has `MakeTier` build each tier's bots and rewards. `ShareAt` turns a place into a
 * share of the tier's top score or prize, and `MakeBot` and `MakeReward` turn the result into
 * whole trophies and coins. The divisions and lookups on this path rely on the rules in
 * `Validate`, so change the two together.
 */
#include "foundation/records/events/weekly_league_ladder.h"

#include <algorithm>
#include <cmath>

namespace boltyard {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kCoinStep = 5;

void Require(bool holds, const char* problem, const char* member) {
    if (!holds) throw JsonError(problem, member);
}

// With points 1: 1.0 and 11: 0.5, place 6 lies halfway and gets 0.75. Places outside the points
// take the nearest end's share. The curve must not be empty, since the first branch would then
// read past its end.
double ShareAt(const WeeklyLeagueLadder::Curve& curve, int place) {
    const auto after = curve.lower_bound(place);
    if (after == curve.begin()) return after->second;
    const auto before = std::prev(after);
    if (after == curve.end()) return before->second;
    const double along = static_cast<double>(place - before->first) / (after->first - before->first);
    return std::lerp(before->second, after->second, along);
}

// Rounds to the nearest multiple, halves away from zero: step 5 turns 12.6 into 15.
int RoundTo(int step, double value) { return step * static_cast<int>(std::lround(value / step)); }

}  // namespace

void WeeklyLeagueLadder::Validate() const {
    Require(Tiers.size() == kLeagueTierCount, "expected twelve", "Tiers");
    Require(Segments.size() == EnumValues<WeeklyLeaguePlayerSegmentType>().size(), "expected three",
            "Segments");
    Require(!ScoreByPlace.empty(), "empty", "ScoreByPlace");
    Require(!PrizeByPlace.empty(), "empty", "PrizeByPlace");
    Require(!Habits.empty(), "empty", "Habits");
    for (int i = 0; i < kLeagueTierCount; ++i) {
        const Tier& tier = Tiers[i];
        const int rankings[] = {tier.x2Promote, tier.Promote, tier.Demote, tier.x2Demote, kLeagueSize};
        // Equal neighbours pass, so a zone may be empty. The closing `kLeagueSize` caps the
        // demotion rankings at 100, which means no demotion.
        Require(std::ranges::is_sorted(rankings), "the zones are out of order", "Tiers");
        // The board's arrows and texts promise whatever the zones say.
        const int tiersAbove = kLeagueTierCount - 1 - i;
        // The top tier must have -1 for both promotions; the one below it needs a positive
        // `Promote` but -1 for `x2Promote`.
        const auto fits = [&](int ranking, int steps) {
            return tiersAbove >= steps ? ranking > 0 : ranking == WeeklyLeagueTierInfo::kNoPromotion;
        };
        Require(fits(tier.Promote, 1) && fits(tier.x2Promote, 2),
                "a tier has a promotion zone exactly when there is a tier to go to", "Tiers");
    }
    for (const Habit& habit : Habits) {
        Require(!habit.PlayingDays.empty(), "no playing day", "Habits");
        // The upper bound gives a bot at least one answer a day; `MakeBot` divides by that number.
        Require(habit.FollowsEvery >= 1 && habit.FollowsEvery <= TypicalWinsPerDay,
                "FollowsEvery must lie between 1 and TypicalWinsPerDay", "Habits");
    }
}

void WeeklyLeagueLadder::Expand(WeeklyLeagueEventData& league) const {
    using enum WeeklyLeaguePlayerSegmentType;
    league.RemoteConfigWithoutWinStreakMultiplierData = MakeSegment(WithoutWinStreakMultiplier);
    league.RemoteConfigWithWinStreakMultiplierData = MakeSegment(WithWinStreakMultiplier);
    league.RemoteConfigWithWinStreakMultiplierPayerData = MakeSegment(WithWinStreakMultiplierPayer);
}

SegmentInfo WeeklyLeagueLadder::MakeSegment(WeeklyLeaguePlayerSegmentType type) const {
    SegmentInfo info{type, {}};
    for (int i = 0; i < kLeagueTierCount; ++i) {
        // The enum value is the index into `Segments`, so reordering the enum means reordering the
        // data.
        info.WeeklyLeagues.push_back(
            {WeeklyLeagueTierType(i), MakeTier(Tiers[i], Segments[static_cast<int>(type)])});
    }
    return info;
}

WeeklyLeagueTierInfo WeeklyLeagueLadder::MakeTier(const Tier& tier, const Segment& segment) const {
    WeeklyLeagueTierInfo info;
    info.x2PromoteRanking = tier.x2Promote;
    info.PromoteRanking = tier.Promote;
    info.DemoteRanking = tier.Demote;
    info.x2DemoteRanking = tier.x2Demote;
    // Stops at 99 bots, as the player takes the last seat; the rewards below cover all 100 ranks.
    for (int place = 1; place < kLeagueSize; ++place) {
        const double score = tier.TopScore * segment.Strength * ShareAt(ScoreByPlace, place);
        info.Bots.push_back(MakeBot(Habits[(place - 1) % Habits.size()], score));
    }
    for (int place = 1; place <= kLeagueSize; ++place) {
        info.Rewards.push_back(MakeReward(place, tier.TopPrize * segment.Prizes));
    }
    return info;
}

// Every gain is a multiple of ten, as the player's are.
WeeklyLeagueBot WeeklyLeagueLadder::MakeBot(const Habit& habit, double weeklyScore) const {
    const double perDay = weeklyScore / static_cast<double>(habit.PlayingDays.size());
    // For 1000 trophies over 5 days, 200 fall on each. With 10 typical wins, an answer to every
    // third and a share of 0.5, there are 3 answers of about 33.3.
    const int answers = TypicalWinsPerDay / habit.FollowsEvery;
    const double perAnswer = perDay * habit.FollowShare / answers;

    WeeklyLeagueBot bot{std::vector<int>(answers), habit.PlayingDays, FollowedWinsPerDay, habit.FollowsEvery};
    int followed = 0;
    for (int i = 0; i < answers; ++i) {
        // Rounds the running total rather than each gain, so the errors do not add up: 33.3, 66.7
        // and 100 become 30, 70 and 100, which makes gains of 30, 40 and 30.
        bot.BotPower[i] = RoundTo(kTrophiesPerLevel, perAnswer * (i + 1)) - followed;
        followed += bot.BotPower[i];
    }
    bot.MinuteProgress = kTrophiesPerLevel;
    // The 100 trophies left of a day's 200 come ten at a time, every 1440 * 10 / 100 = 144
    // minutes. The inner floor avoids dividing by zero or less when the answers use up the day's
    // score; the outer one keeps the interval from rounding to 0.
    bot.Minute =
        std::max(1, RoundTo(1, kMinutesPerDay * kTrophiesPerLevel / std::max(1.0, perDay - followed)));
    return bot;
}

WeeklyLeagueRewards WeeklyLeagueLadder::MakeReward(int place, double topPrize) const {
    // A prize that rounds to 0 is raised to one step, so the last rank still gets 5 coins.
    const int coins = std::max(kCoinStep, RoundTo(kCoinStep, topPrize * ShareAt(PrizeByPlace, place)));
    WeeklyLeagueRewards reward{{{RewardType::Coin, coins}}};
    if (place <= std::ssize(PodiumExtras)) {
        std::ranges::copy(PodiumExtras[place - 1], std::back_inserter(reward.RewardItems));
    }
    return reward;
}

}  // namespace boltyard
