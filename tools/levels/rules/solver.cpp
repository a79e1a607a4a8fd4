#include "levels/rules/solver.h"

#include <unordered_set>

#include "levels/rules/casual_player.h"

namespace boltyard::levels {
namespace {

constexpr int kCasualTries = 2000;
constexpr size_t kMaxPositions = 1'000'000;

/// Goes depth first through every position, until a game ends as wanted.
class Search {
public:
    explicit Search(bool wantsWin) : _wantsWin(wantsWin) {}

    SearchResult Run(const Puzzle& puzzle) {
        if (Visit(Play(puzzle))) return {Verdict::Found, _taps};
        return {_seen.size() < kMaxPositions ? Verdict::Impossible : Verdict::Undecided, {}};
    }

private:
    bool Visit(const Play& play) {
        SpotSet clear = play.ClearSpots();
        if (clear == 0) return play.IsWon() == _wantsWin;
        if (_seen.size() >= kMaxPositions || !_seen.insert(play.Key()).second) return false;
        for (; clear != 0; clear &= clear - 1) {
            _taps.push_back(std::countr_zero(clear));
            Play next = play;
            next.Tap(_taps.back());
            if (Visit(next)) return true;
            _taps.pop_back();
        }
        return false;
    }

    bool _wantsWin;
    std::unordered_set<std::string> _seen;
    std::vector<int> _taps;
};

}  // namespace

SearchResult FindWin(const Puzzle& puzzle) {
    // A full search can drown below one early mistake; fresh starts find any win that is not very rare.
    RandomSource random(kCasualTries);
    for (int game = 0; game < kCasualTries; ++game) {
        if (auto taps = PlayCasually(puzzle, random)) return {Verdict::Found, std::move(*taps)};
    }
    return Search(true).Run(puzzle);
}

SearchResult FindLoss(const Puzzle& puzzle) { return Search(false).Run(puzzle); }

}  // namespace boltyard::levels
