/*
 * Works out places for waiting passengers from the spawner's layout values and walks each
 * passenger to its own. UpdateQueueVisualPositions skips those that are gone or have boarded and
 * gives the rest consecutive places, so that gaps close up. Walk then replaces any earlier walk of
 * that passenger.
 */
#include "puzzle/shapes/waiting_line.h"

#include <algorithm>
#include <map>

#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"

namespace boltyard {
namespace {

// Of length 1, so that diagonal steps are as long as straight ones.
constexpr Vec3 kDiagonal{0.62469506f, 0, 0.78086877f};
/// Those further back in a single line are too small to be worth animating.
constexpr int kAnimatedInLine = 20;

void Walk(Passenger& passenger, Vec3 place, Seconds duration, bool isAnimated) {
    constexpr char kId[] = "QueueTween";
    // One that already stands there is neither turned nor animated.
    if (glm::distance(passenger.WorldPosition(), place) <= 0.01f) return;
    const auto setRunning = [&passenger](bool isRunning) {
        if (auto* animator = passenger.Get<Animator>()) animator->SetFlag("isRunning", isRunning);
    };
    Tweens::KillById(passenger, kId);
    setRunning(isAnimated);
    Tweens::Face(passenger, place, 0.01s);
    Tweens::Move(passenger, place, duration).SetEase(Ease::OutSine).SetId(kId).OnComplete([=] {
        setRunning(false);
    });
}

}  // namespace

Vec3 WaitingLine::GetPatternPosition(int index) const {
    if (Layout.rowSize > 1)
        return GetPatternPositionWithColumn(index / Layout.rowSize, index % Layout.rowSize);
    // The three stretches use up the index in turn. With passengerFirstZCount 3 and
    // changeDirectionEvery 10, index 15 gives 2 diagonal steps, 10 along +x and the remaining 3
    // along +z.
    const int diagonal = std::min(index, std::max(Layout.passengerFirstZCount - 1, 0));
    const int across = std::min(index - diagonal, std::max(Layout.changeDirectionEvery, 0));
    return Layout.startPosition +
           (kDiagonal * static_cast<float>(diagonal) + Vec3(across, 0, index - diagonal - across)) *
               Layout.spacing;
}

Vec3 WaitingLine::GetPatternPositionWithColumn(int zIndex, int xColumn) const {
    return Layout.startPosition + Vec3(Layout.rowSpacing * xColumn, 0, Layout.spacing * zIndex);
}

void WaitingLine::UpdateQueueVisualPositions() const {
    std::map<int, int> placedInColumn;
    int index = 0;
    for (const Handle<Passenger>& passenger : passengerQueue) {
        if (!passenger || passenger->IsBoarded()) continue;
        if (Layout.rowSize > 1) {
            const int column = passenger->spawnColumn;
            // Places are counted per column, so a passenger keeps its column and moves up when
            // someone ahead in it has left.
            Walk(*passenger, GetPatternPositionWithColumn(placedInColumn[column]++, column), 0.2s, true);
        } else {
            Walk(*passenger, GetPatternPosition(index), 0.1s, index < kAnimatedInLine);
        }
        ++index;
    }
}

void WaitingLine::UpdatePassengerCountText() const {
    if (passengerCountText) passengerCountText->SetNumber(std::ssize(passengerQueue));
}

int GetOccupiedSeatCount(const Vehicle& vehicle) {
    return static_cast<int>(std::ranges::count_if(vehicle.View.SeatPositions(),
                                                  [](const Object* seat) { return seat->ChildCount() > 0; }));
}

}  // namespace boltyard
