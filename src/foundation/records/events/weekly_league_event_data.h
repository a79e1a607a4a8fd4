#pragma once

#include "engine/draw/draw_list.h"
#include "foundation/records/events/event_data_base.h"
#include "foundation/records/reward_data.h"

namespace boltyard {

NAMED_ENUM(WeeklyLeagueTierType, Bronze2, Bronze1, Silver2, Silver1, Gold2, Gold1, Ruby2, Ruby1, Emerald2,
           Emerald1, Diamond2, Diamond1);

inline constexpr int kLeagueTierCount = 12;
/// Two tiers share a metal, and so a trophy.
inline constexpr int kLeagueMetalCount = kLeagueTierCount / 2;
/// The player and the bots.
inline constexpr int kLeagueSize = 100;
/// What an easy level earns; harder ones earn a multiple.
inline constexpr int kTrophiesPerLevel = 10;

/// From 0 for Diamond to 5 for Bronze; 0 for a value that names no tier.
int TrophyIndexOf(WeeklyLeagueTierType tier);

NAMED_ENUM(WeeklyLeaguePlayerSegmentType, WithoutWinStreakMultiplier, WithWinStreakMultiplier,
           WithWinStreakMultiplierPayer);

struct WeeklyLeagueBot {
    /// The trophies that the bot gains, in turn, when it follows the player's wins.
    std::vector<int> BotPower;
    /// Sunday is 0.
    std::vector<int> PlayingDays;
    // The bot follows every `UserFollowFrequency`-th win among a day's first `MaxUserFollowProgress`.
    int MaxUserFollowProgress = 0;
    int UserFollowFrequency = 0;
    // On a playing day the bot gains `MinuteProgress` trophies for every full `Minute` minutes.
    int Minute = 0;
    int MinuteProgress = 0;
    RECORD(BotPower, PlayingDays, MaxUserFollowProgress, UserFollowFrequency, Minute, MinuteProgress)
};

using WeeklyLeagueRewards = RewardGroup;

struct WeeklyLeagueTierInfo {
    static constexpr int kNoPromotion = -1;
    static constexpr int kNoDemotion = kLeagueSize;

    // Ranks count from 0. Those below a promote ranking move up; those from a demote ranking on move down.
    int x2PromoteRanking = kNoPromotion;
    int PromoteRanking = kNoPromotion;
    int x2DemoteRanking = kNoDemotion;
    int DemoteRanking = kNoDemotion;
    /// A bot's position is its id.
    std::vector<WeeklyLeagueBot> Bots;
    /// By final rank.
    std::vector<WeeklyLeagueRewards> Rewards;
    RECORD(x2PromoteRanking, PromoteRanking, x2DemoteRanking, DemoteRanking, Bots, Rewards)

    // One entry for each bot, drawn when the player enters the league.
    std::vector<int> ProfilePictures;
    std::vector<int> ProfileFrames;
    std::vector<std::string> BotNames;
};

struct WeeklyLeagueInfo {
    boltyard::WeeklyLeagueTierType WeeklyLeagueTierType{};
    boltyard::WeeklyLeagueTierInfo WeeklyLeagueTierInfo;
    RECORD(WeeklyLeagueTierType, WeeklyLeagueTierInfo)
};

/// The league as one kind of player meets it.
struct SegmentInfo {
    WeeklyLeaguePlayerSegmentType PlayerSegmentType{};
    /// One entry for each tier, lowest first.
    std::vector<WeeklyLeagueInfo> WeeklyLeagues;
    RECORD(PlayerSegmentType, WeeklyLeagues)
};

/// One bot's row of the board.
struct WeeklyLeagueLeaderboardItemViewData {
    int BotProgress = 0;
    std::string Username;
    // Positions in the lists of profile pictures and frames.
    int ProfilePictureData = 0;
    int ProfileFrameData = 0;
    int BotId = 0;
};

struct WeeklyLeagueEventData : EventDataBase {
    WeeklyLeagueEventData() : EventDataBase(boltyard::EventType::WeeklyLeague) {}

    /// One for each metal, Diamond first.
    std::vector<Sprite> TrophySprites;
    DERIVED_RECORD(EventDataBase, TrophySprites)

    void Validate() const;
    const Sprite& GetCurrentTierTrophySprite() const { return TrophySprites[TrophyIndexOf(UserTier)]; }

    // Filled from the `WeeklyLeagueLadder`.
    SegmentInfo RemoteConfigWithoutWinStreakMultiplierData;
    SegmentInfo RemoteConfigWithWinStreakMultiplierData;
    SegmentInfo RemoteConfigWithWinStreakMultiplierPayerData;

    /// The running league is the player's first, which began on the day of entry and not on a Monday.
    bool FirstTimeWeeklyLeague = false;
    /// The player's trophies this week.
    int UserProgress = 0;
    int UserRankIndex = 0;
    int UserPreviousProgressBeforeLevelSuccess = 0;
    int UserPreviousRankIndexBeforeLevelSuccess = 0;
    WeeklyLeagueTierType UserTier{};
    /// The tier before the last promotion or demotion.
    WeeklyLeagueTierType UserPreviousTier{};
    // The tier and the segment in use; they point into the three segments above.
    WeeklyLeagueTierInfo* UserTierInfo = nullptr;
    SegmentInfo* UserSegmentInfo = nullptr;
    std::vector<WeeklyLeagueLeaderboardItemViewData> LeaderboardItemsBotViewDataList;
};

}  // namespace boltyard
