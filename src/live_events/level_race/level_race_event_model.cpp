/*
 * Derives the standings from the start time and the bots' schedules, so the bots' progress is
 * never stored. The driven seconds give each bot's finished levels, and counting the bots at or
 * past a number of levels gives both the player's rank and whether the bots have won.
 */
#include "live_events/level_race/level_race_event_model.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "engine/core/time.h"

namespace boltyard {

int LevelRaceEventModel::BotCount() const {
    const std::size_t complete =
        std::min({_eventData.BotPowers.size(), _eventData.BotNames.size(),
                  _eventData.BotProfilePictures.size(), _eventData.BotProfileFrames.size()});
    // With a BotAmount of 5 but only 4 names, 4 bots race; a negative amount gives none.
    return std::clamp(_eventData.BotAmount, 0, static_cast<int>(complete));
}

std::int64_t LevelRaceEventModel::DrivenSeconds() const {
    const std::int64_t passed = GetPastTimeSeconds(_eventData.EventStartTime);
    const std::optional<DateTime> start = ParseDateTime(_eventData.EventStartTime);
    if (!start) return passed;
    const std::optional<DateTime> finish = ParseDateTime(_eventData.TargetReachedTime.value_or(""));
    // Once the player is home the bots stand still: in a race of 30 minutes, a finish after 1200
    // seconds gives min(1800, 1200) = 1200 at every later reading.
    return std::min(
        std::int64_t{_eventData.EventDuration} * 60,
        finish ? std::chrono::duration_cast<std::chrono::seconds>(*finish - *start).count() : passed);
}

int LevelRaceEventModel::CalculateBotProgress(int botIndex) const {
    // The second at which the bot finishes each level of one run through its schedule.
    std::vector<std::int64_t> ends;
    std::int64_t runLength = 0;
    for (const int seconds : _eventData.BotPowers.at(botIndex).PowerValues) {
        ends.push_back(runLength += std::max(0, seconds));
    }

    // A level counts from the second after it ends.
    const std::int64_t time = DrivenSeconds() - 1;
    if (time < 0) return 0;
    const std::int64_t repeats = std::max(0, _eventData.BotPowerRepeatAmount);
    // Levels of 100, 200 and 300 seconds end at 100, 300 and 600. With 2 repeats and 701 driven
    // seconds, time is 700: one full run and 100 seconds of the next, which finish its first
    // level, so 1 * 3 + 1 = 4. From 1201 driven seconds on the result stays 6. A run of no length
    // counts as all repeats done, which also avoids a modulo by zero.
    const std::int64_t runs = runLength > 0 ? std::min(time / runLength, repeats) : repeats;
    const std::int64_t inLastRun =
        runs < repeats ? std::ranges::upper_bound(ends, time % runLength) - ends.begin() : 0;
    return Saturate(runs * std::ssize(ends) + inLastRun);
}

std::vector<int> LevelRaceEventModel::GetBotProgressList() const {
    std::vector<int> progress;
    for (int bot = 0; bot < BotCount(); ++bot) progress.push_back(CalculateBotProgress(bot));
    return progress;
}

int LevelRaceEventModel::GetUserRank() const {
    // Alone in the race, the player has a place only at the finish.
    if (BotCount() == 0 && !IsUserCompletedTheEvent()) return kPrizePlaces;
    // For a player with 4 levels and bots with 6, 4 and 3, two bots count, so the rank is 2, the
    // third place.
    return BotsAtOrPast(_eventData.UserProgress);
}

bool LevelRaceEventModel::HaveThreeBotsReachedTarget(int targetLevelAmount) const {
    return BotsAtOrPast(targetLevelAmount) >= kPrizePlaces;
}

bool LevelRaceEventModel::IsDecided() const {
    return IsUserCompletedTheEvent() || HaveThreeBotsReachedTarget(_eventData.TargetLevelAmount) ||
           IsEventTimeFinished(_eventData.EventStartTime, _eventData.EventDuration);
}

int LevelRaceEventModel::BotsAtOrPast(int levels) const {
    return std::ranges::count_if(GetBotProgressList(), [levels](int progress) { return progress >= levels; });
}

std::vector<RewardData> LevelRacePrize(int rank) {
    switch (rank) {
        case 0: return {{RewardType::Coin, 300}, {RewardType::Booster1, 1}};
        case 1: return {{RewardType::Coin, 150}, {RewardType::Booster1, 1}};
        case 2: return {{RewardType::Coin, 100}};
        default: return {};
    }
}

}  // namespace boltyard
