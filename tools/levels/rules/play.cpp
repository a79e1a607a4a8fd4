/*
 * Plays the puzzle as pure state: which spots still stand, how many vehicles each has sent, what
 * is parked and which holes the front shape has left. Tap parks a vehicle and then unloads until
 * nothing moves, so between taps the state is always at rest.
 */
#include "levels/rules/play.h"

#include <algorithm>
#include <span>

namespace boltyard::levels {

Play::Play(const Puzzle& puzzle) : _puzzle(&puzzle), _standing(FirstSpots(puzzle.Sources.size())) {
    // Without shapes the game counts as won from the start, and there is no front shape to read.
    if (!puzzle.Shapes.empty()) _frontHoles = puzzle.Shapes.front();
}

SpotSet Play::ClearSpots() const {
    if (IsWon() || _parkedCount == _puzzle->OpenSlots) return 0;
    SpotSet clear = 0;
    ForEachSpot(_standing, [&](int spot) {
        // Only blockers that still stand count. A tunnel keeps its bit until its last vehicle is
        // sent.
        if ((_puzzle->Sources[spot].Blockers & _standing) == 0) clear |= Only(spot);
    });
    return clear;
}

void Play::Tap(int spot) {
    // The load must be read before the count goes up, since LoadAt uses that count. A free slot is
    // required, which ClearSpots ensures.
    _parked[_parkedCount++] = LoadAt(spot);
    if (++_sent[spot] == _puzzle->Sources[spot].Loads.size()) _standing &= ~Only(spot);
    Unload();
}

void Play::Unload() {
    const std::span parked(_parked.data(), _parkedCount);
    while (!IsWon()) {
        // With 6 red holes and two parked loads of 4 red, the first gives 4 and the second 2,
        // keeping 2 for a later shape.
        for (Load& load : parked) {
            const int moved = std::min(load.Screws, _frontHoles[load.Color]);
            load.Screws -= moved;
            _frontHoles[load.Color] -= moved;
        }
        if (_frontHoles != ColorCounts()) break;
        ++_front;
        if (!IsWon()) _frontHoles = _puzzle->Shapes[_front];
    }
    // Remove keeps the order of the remaining loads, which decides who unloads first.
    const auto emptied = std::ranges::remove(parked, 0, &Load::Screws);
    _parkedCount -= static_cast<int>(emptied.size());
}

ColorCounts Play::Shortfall(int shapeCount) const {
    ColorCounts shortfall = _frontHoles;
    for (int shape = _front + 1; shape < _front + shapeCount && shape < std::ssize(_puzzle->Shapes);
         ++shape) {
        std::ranges::transform(shortfall.Counts, _puzzle->Shapes[shape].Counts, shortfall.Counts.begin(),
                               std::plus());
    }
    // A colour goes negative when more of its screws wait than these shapes have holes.
    for (const Load& load : std::span(_parked.data(), _parkedCount)) shortfall[load.Color] -= load.Screws;
    return shortfall;
}

std::string Play::Key() const {
    // The vehicles sent settle which holes are filled; only what is left in each slot depends on their order,
    // and vehicles of different colours never wait for each other.
    std::string key(reinterpret_cast<const char*>(_sent.data()), _puzzle->Sources.size() * sizeof _sent[0]);
    std::vector<Load> parked(_parked.begin(), _parked.begin() + _parkedCount);
    // Stable, because among equal colours the earlier one unloads first.
    std::ranges::stable_sort(parked, {}, &Load::Color);
    for (const Load& load : parked) key += {static_cast<char>(load.Color), static_cast<char>(load.Screws)};
    return key;
}

}  // namespace boltyard::levels
