/*
 * Holds the rules that a tuned record must keep as a whole, beyond the bounds of its single
 * values. `Tune` sets one member on a copy of the live record and calls the `CheckRules` overload
 * for that type; a thrown `JsonError` discards the copy and leaves the live record as it was. The
 * overloads get both states where a rule depends on the difference, such as a list that must not
 * shrink. They change neither record.
 */
#include "services/config/tuning_rules.h"

#include <algorithm>

#include "engine/data/assets.h"
#include "engine/machine/machine.h"
#include "foundation/records/events/level_race_event_data.h"
#include "foundation/records/events/win_streak_rockets_event_data.h"
#include "foundation/records/level_data_so.h"
#include "foundation/records/offers/ego_screen_so.h"
#include "puzzle/level/passenger_pattern.h"
#include "puzzle/models/shape_models.h"

namespace boltyard {
namespace {

constexpr int kMaxRaceBots = 9;
constexpr int kMaxScheduleRepeats = 1000;
constexpr std::size_t kRacePrizePlaces = 3;
constexpr int kMaxLadderSteps = 30;
constexpr int kMaxContinueRewards = 10;

// The type of the exception matters: `Tune` catches `JsonError` and turns its text into the reason
// for the refusal.
void Require(bool holds, const char* rule) {
    if (!holds) throw JsonError(rule);
}

// The rules run for a change to any member, so a time that is the same as the live one passes
// unparsed. Otherwise an unreadable live time would block changes to the rest of the record.
void CheckTime(const std::string& changed, const std::string& live) {
    Require(changed == live || ParseDateTime(changed), "expected a UTC time");
}

bool IsPicture(const Sprite& name) {
    // Refusing ".." keeps the name from climbing out of the art folder. The asset is read merely
    // to learn whether it exists.
    return name.find("..") == Sprite::npos && ThisMachine().Files.ReadAsset("art/" + name + ".svg");
}

void CheckRockets(const WinStreakRocketsEventDataBase& changed, const WinStreakRocketsEventDataBase& live) {
    using Data = WinStreakRocketsEventDataBase;
    CheckTime(changed.EventStartTime, live.EventStartTime);
    CheckRange("TargetLevelAmount", changed.TargetLevelAmount, 2, kMaxLadderSteps);
    for (const auto& rule : changed.WinStreakRocketEliminationDatas) {
        // Guards against percentages written as whole numbers: 0.25 passes and 25 does not.
        Require(rule.MinPercentage <= 1 && rule.MaxPercentage <= 1, "the percentages are fractions of 1");
    }
    // Pointers to members let one loop compare the same picture in both records. Only a changed
    // name has to exist as an asset.
    for (const auto picture :
         {&Data::StartScreenHeaderImage, &Data::StartScreenEventImage, &Data::LeaderboardTitleTextImage,
          &Data::LeaderboardTitleBackgroundImage, &Data::LeaderboardBackgroundImage}) {
        Require(changed.*picture == live.*picture || IsPicture(changed.*picture), "there is no such picture");
    }
}

void CheckLevelFile(int number) {
    // Numbers below 1 pass without a lookup; 12 needs "Levels/Level_12.json".
    if (number < 1 || ThisMachine().Files.ReadAsset(fmt::format("Levels/Level_{}.json", number))) return;
    throw JsonError(fmt::format("there is no level file {}", number));
}

/// A level without a hole to fill could be neither won nor left behind.
void CheckPatterns(const std::vector<RemoteLevelData>& levels) {
    // Leaves before the shape templates are loaded, since this runs for each change to the level
    // data and often has no patterns to check.
    if (levels.empty()) return;
    const auto templates = LoadAsset<ShapeTemplates>("data/shapes.json").Shapes;
    const auto holeCount = [&](int id) -> std::optional<int> {
        const auto match = std::ranges::find(templates, id, &ShapeTemplate::Id);
        // An unknown shape gives none rather than 0, which keeps it apart from a known shape
        // without holes.
        if (match == templates.end()) return std::nullopt;
        return match->Holes.size();
    };
    for (const RemoteLevelData& level : levels) {
        const auto shapes = ParsePassengerPattern(level.Pattern, holeCount).Shapes;
        Require(shapes.size() <= 1000, "a pattern has too many shapes");
        Require(std::ranges::any_of(shapes, [](const PatternShape& shape) { return !shape.Holes.empty(); }),
                "a pattern has no hole to fill");
    }
}

}  // namespace

void CheckRange(std::string_view what, double value, int least, int most) {
    // Both ends are allowed: from 0 to 9, a 9 passes and a 10 throws. Stated as what must hold,
    // the test also refuses NaN, for which both comparisons are false.
    if (value >= least && value <= most) return;
    throw JsonError(fmt::format("{} must lie from {} to {}, and is {}", what, least, most, value));
}

void CheckRules(const LevelRaceEventData& changed, const LevelRaceEventData& live) {
    CheckTime(changed.EventStartTime, live.EventStartTime);
    CheckRange("BotAmount", changed.BotAmount, 0, kMaxRaceBots);
    CheckRange("BotPowerRepeatAmount", changed.BotPowerRepeatAmount, 0, kMaxScheduleRepeats);
    // The shorter list decides: 5 bots with groups for 5 before and 4 after are refused. Raising
    // the bots from 5 to 8 therefore works only once both lists have 8 groups, which the repeated
    // passes in `Tune` allow within one set of values.
    Require(std::min(std::ssize(changed.BotPowersBefore), std::ssize(changed.BotPowersAfter)) >=
                changed.BotAmount,
            "BotPowersBefore and BotPowersAfter need a group for each bot");
    Require(changed.Rewards.size() >= kRacePrizePlaces,
            "Rewards needs a group for each of the first three places");
    // These lists may grow or change their contents but not get shorter than the live ones: with
    // 20 live names, 19 are refused.
    Require(changed.BotPowers.size() >= live.BotPowers.size() &&
                changed.BotNames.size() >= live.BotNames.size() &&
                changed.BotProfilePictures.size() >= live.BotProfilePictures.size() &&
                changed.BotProfileFrames.size() >= live.BotProfileFrames.size(),
            "the running race needs an entry for each of its bots");
}

// The two parts share their rules through the common base record and differ only in the end time
// they check.
void CheckRules(const WinStreakRocketsEventData& changed, const WinStreakRocketsEventData& live) {
    CheckRockets(changed, live);
    CheckTime(changed.Part1EndTime, live.Part1EndTime);
}

void CheckRules(const WinStreakRocketsPart2EventData& changed, const WinStreakRocketsPart2EventData& live) {
    CheckRockets(changed, live);
    CheckTime(changed.Part2EndTime, live.Part2EndTime);
}

void CheckRules(const EgoScreenData& changed, const EgoScreenData&) {
    // The three lists are checked whichever member changed, so each must hold 1 to 10 rewards for
    // a change to be taken.
    for (const auto* rewards : {&changed.BuyEgoWithCoinRewardsBeforeUnlock,
                                &changed.BuyEgoWithCoinRewardsAfterUnlock, &changed.BuyEgoWithAdRewards}) {
        // A continue that gives nothing would return the player to a level that is still lost.
        CheckRange("the number of rewards", rewards->size(), 1, kMaxContinueRewards);
        for (const EgoReward& reward : *rewards)
            CheckRange("RewardAmount", reward.RewardAmount, 1, kMaxContinueRewards);
    }
}

void CheckRules(const LevelDataSo& changed, const LevelDataSo&) {
    CheckPatterns(changed.RemoteLevelDataList);
    // With a start index of 0 the files of the loop are not looked up, so the other loop members
    // can be set first.
    if (changed.RemoteLoopLevelStartIndex == 0) return;
    // The higher of the two numbers needs a file: a start of 40 and a maximum of 60 look for level
    // 60.
    CheckLevelFile(std::max(changed.RemoteLoopLevelStartIndex, changed.RemoteMaxLevel));
    // The end index is treated as exclusive: 101 looks for level 100. The levels between the two
    // lookups are not checked.
    CheckLevelFile(changed.RemoteLoopLevelEndIndex - 1);
}

}  // namespace boltyard
