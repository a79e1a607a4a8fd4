/*
 * Turns the player's and the bots' progress into ordered lists of racers with their medals. Both
 * arrangements list the racers, then sort them stably, so the order before the sort decides who
 * leads among equals. They differ in where the player stands at that point.
 */
#include "live_events/level_race/race_standings.h"

#include "engine/core/random.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/user_data.h"

namespace boltyard {
namespace {

/// The player, then the bots.
std::vector<Racer> ListRacers(const LevelRaceEventData& data, const std::vector<int>& botProgress) {
    std::vector<Racer> racers{{0, data.UserProgress, GameData().UserData.Username}};
    for (int bot = 0; bot < std::ssize(botProgress); ++bot) {
        // The progress list sets the number of bots. The names, pictures and frames must be at
        // least as many, as at() throws past the end.
        racers.push_back({bot + 1, botProgress[bot], data.BotNames.at(bot), data.BotProfilePictures.at(bot),
                          data.BotProfileFrames.at(bot)});
    }
    return racers;
}

std::vector<Racer> LeaderFirst(std::vector<Racer> racers, int target) {
    std::ranges::stable_sort(racers, std::greater(), &Racer::Progress);
    // Alone, the player has a place only at the finish, as the prizes have.
    if (racers.size() == 1 && racers.front().Progress < target) return racers;
    for (int place = 0; place < std::ssize(racers); ++place) racers[place].Medal = place;
    return racers;
}

}  // namespace

std::vector<Racer> ArrangePositionsShared(const LevelRaceEventData& data, std::vector<int> botProgress) {
    const int target = data.TargetLevelAmount;
    if (!botProgress.empty() && std::ranges::min(botProgress) >= target) {
        // With a target of 10 the last bot falls to between 5 and 9; with a target of 3, a roll of
        // 5 gives 0 and not -2. Only this copy changes, and a later call rolls again.
        botProgress.back() = std::max(0, std::max(0, target) - Random().Int(1, 5));
    }
    std::vector<Racer> racers = ListRacers(data, botProgress);
    // Moves the player from the front to the end, so that the stable sort leaves bots with equal
    // progress ahead.
    std::ranges::rotate(racers, racers.begin() + 1);
    return LeaderFirst(std::move(racers), target);
}

std::vector<Racer> ArrangeCars(const LevelRaceEventData& data, const std::vector<int>& botProgress) {
    return LeaderFirst(ListRacers(data, botProgress), data.TargetLevelAmount);
}

std::string LevelRaceEventEndDescriptionText(int userRank) {
    switch (userRank) {
        case 0: return "You won the Level Race";
        case 1: return "You finished 2nd and won a prize!";
        case 2: return "You finished 3rd and won a prize!";
        default: return "You haven't won any prizes. Try your luck in the next race!";
    }
}

}  // namespace boltyard
