#pragma once

#include "foundation/records/events/weekly_league_event_data.h"

namespace boltyard {

/// The few figures from which the league's 3564 bots and 3600 rewards are worked out.
struct WeeklyLeagueLadder {
    struct Tier {
        // The rankings of `WeeklyLeagueTierInfo`.
        int x2Promote = 0;
        int Promote = 0;
        int Demote = 0;
        int x2Demote = 0;
        /// The trophies of the best bot after a full week against the typical player.
        int TopScore = 0;
        /// The coins for first place.
        int TopPrize = 0;
        RECORD(x2Promote, Promote, Demote, x2Demote, TopScore, TopPrize)
    };

    /// Factors on every tier's `TopScore` and `TopPrize`.
    struct Segment {
        double Strength = 1;
        double Prizes = 1;
        RECORD(Strength, Prizes)
    };

    /// How a bot spreads its score over the week.
    struct Habit {
        /// Sunday is 0.
        std::vector<int> PlayingDays;
        /// It answers every so many of the player's wins.
        int FollowsEvery = 1;
        /// The part of its score that comes from those answers; the rest comes with time.
        double FollowShare = 0;
        RECORD(PlayingDays, FollowsEvery, FollowShare)
    };

    /// Shares of the top figure at some places, from 1; the places between them lie on straight lines.
    using Curve = std::map<int, double>;

    /// Lowest first.
    std::vector<Tier> Tiers;
    /// In the order of `WeeklyLeaguePlayerSegmentType`.
    std::vector<Segment> Segments;
    Curve ScoreByPlace;
    Curve PrizeByPlace;
    /// What the first places get beside their coins.
    std::vector<std::vector<RewardData>> PodiumExtras;
    int TypicalWinsPerDay = 0;
    /// The bots do not answer a day's further wins, so playing more always pays.
    int FollowedWinsPerDay = 0;
    /// Dealt out to the bots in turn.
    std::vector<Habit> Habits;
    RECORD(Tiers, Segments, ScoreByPlace, PrizeByPlace, PodiumExtras, TypicalWinsPerDay, FollowedWinsPerDay,
           Habits)

    void Validate() const;
    /// Fills the league's three segments.
    void Expand(WeeklyLeagueEventData& league) const;

private:
    SegmentInfo MakeSegment(WeeklyLeaguePlayerSegmentType type) const;
    WeeklyLeagueTierInfo MakeTier(const Tier& tier, const Segment& segment) const;
    WeeklyLeagueBot MakeBot(const Habit& habit, double weeklyScore) const;
    WeeklyLeagueRewards MakeReward(int place, double topPrize) const;
};

}  // namespace boltyard
