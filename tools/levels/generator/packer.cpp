/*
 * Fills an outline in two stages. The candidate list first collects places for each type of
 * vehicle on the outline's grid, each place together with its symmetric images, and drops those
 * that leave the outline or the room or overlap themselves. Annealing then picks a set of
 * candidates that do not collide, aiming for the greatest total worth, which is roughly the ground
 * covered. A coil is different: its candidates are laid as one chain and are already clear of each
 * other. The chosen candidates are pointers into the list, which therefore has to outlive them.
 */
#include "levels/generator/packer.h"

#include <algorithm>
#include <cmath>

namespace boltyard::levels {
namespace {

/// Half a lane. Two vehicles on this grid pass each other or overlap plainly, never by a hair.
constexpr float kCell = 1.1f;
/// How far a vehicle's corners may stick out of the outline.
constexpr float kOverhang = 0.35f;
// Distance between neighbouring windings: three cells.
constexpr float kCoilPitch = 3.3f;

// Running time grows with this and with the number of candidates.
constexpr int kMovesPerCandidate = 80;
// In cells of covered ground.
constexpr float kFirstTemperature = 2;
constexpr float kLastTemperature = 0.4f;

// Rounds up with the gap included: a length of 4.2 takes 4 cells, since 4.38 / 1.1 = 3.98, while
// 4.3 takes 5.
int CellsLong(float length) { return static_cast<int>(std::ceil((length + kPackingGap) / kCell)); }

bool Collide(const Footprint& a, const Footprint& b) {
    const Vec2 offset = a.Center - b.Center;
    // Half length plus half width exceeds half the diagonal, so this cheap test drops distant
    // pairs before the costlier `Gap`. For two boxes of 4 by 2, reach is 6 while their corners
    // extend 4.47 together.
    const float reach = (a.Length + b.Length + a.Width + b.Width) / 2;
    return glm::dot(offset, offset) < reach * reach && Gap(a, b) < kPackingGap;
}

/// A vehicle with its images under the outline's symmetry: they come and go together.
struct Candidate {
    // Holds at least the vehicle itself once `Add` has accepted it; the annealing relies on that.
    Jam Spots;
    float Worth = 0;

    bool Touches(const Footprint& box) const {
        return std::ranges::any_of(Spots, [&](const Spot& spot) { return Collide(spot.Box, box); });
    }
};

struct Model {
    VehicleType Type;
    VehicleSize Size;
    float Worth;

    Footprint At(Vec2 center, Vec2 forward) const { return {center, forward, Size.width, Size.length}; }
};

/// All the places that an outline's grid offers.
class CandidateList {
public:
    CandidateList(const PackingOrder& order, const VehicleSizes& sizes, RandomSource& random)
        : _outline(order.Outline), _radius(order.Radius), _room(Rect::Around({}, order.Room)) {
        std::vector<Model> models;
        for (const VehicleType type : EnumValues<VehicleType>()) {
            const int cells = CellsLong(sizes.Of(type).length);
            // Two cells wide times the length, tilted by the bonus. At -0.03 a vehicle of 4 cells
            // is worth about 7.0 and one of 8 cells 12.2, so two short ones beat a long one on the
            // same ground. The random part varies which types win from one packing to the next.
            const float worth = 2 * cells * (1 + order.LengthBonus * cells + random.Float(0, 0.02f));
            models.push_back({type, sizes.Of(type), worth});
        }
        // Half a cell puts the middle of a cell on the centre, which in a mirror leaves a seam.
        const float shift = _outline.Symmetry.IsMirrored ? 0 : random.Int(0, 2) * 0.5f;
        for (const Model& model : models) {
            if (_outline.Grid == Grid::Lanes) AddOnLanes(model, shift);
            if (_outline.Grid == Grid::Wheel) AddOnWheel(model);
        }
        // The chain mixes the types, so it needs all models at once.
        if (_outline.Grid == Grid::Coil) AddOnCoil(models, random);
    }

    std::vector<Candidate> Candidates;

private:
    void AddOnLanes(const Model& model, float shift) {
        // A turned square reaches 1.41 radii from the centre at its corners; 1.5 covers that.
        const int reach = static_cast<int>(1.5f * _radius / kCell);
        // An odd number of cells needs the centre half a cell further, so that the ends of long
        // and short vehicles meet on the same grid lines.
        const float shiftAlong = shift + CellsLong(model.Size.length) % 2 * 0.5f;
        // Two directions are enough, because the front is still open and a reversed box covers the
        // same ground.
        for (const float angle : {_outline.Angle, _outline.Angle + 90}) {
            const Footprint axes{.Forward = Turned({0, 1}, angle)};
            for (int along = -reach; along <= reach; ++along) {
                for (int across = -reach; across <= reach; ++across) {
                    const Vec2 cells = axes.Forward * (along + shiftAlong) + axes.Right() * (across + shift);
                    Add(model, model.At(cells * kCell, axes.Forward));
                }
            }
        }
    }

    void AddOnWheel(const Model& model) {
        for (float distance = 0; distance < _radius; distance += kCell / 2) {
            // One sector will do, as the images fill the others: with 4 turns, the spokes from 0
            // to 87 degrees.
            for (int spoke = 0; spoke < 360 / _outline.Symmetry.Turns; spoke += 3) {
                const Vec2 outward = Turned({0, 1}, spoke);
                Add(model, model.At(outward * distance, outward));
                Add(model, model.At(outward * distance, Turned(outward, 90)));
            }
        }
    }

    /// One chain, each vehicle as near behind the last as it can stand: gaps would hide the figure.
    void AddOnCoil(const std::vector<Model>& models, RandomSource& random) {
        // Each arm moves outward by the pitch times the number of arms per full turn, which leaves
        // one pitch between neighbouring arms: with two arms, 6.6 per turn and 3.3 between them.
        const float growth = kCoilPitch * _outline.Symmetry.Turns / (2 * kPi);
        const float startDegrees = random.Float(0, 360);
        const Model* model = &random.Pick(models);
        // Starts at a distance of 2, since the radius is `growth * angle`, and advances about 0.05
        // along the curve at each step.
        for (float angle = 2 / growth; growth * angle < _radius; angle += 0.05f / (growth * angle)) {
            const float degrees = startDegrees + glm::degrees(angle);
            // The heading follows the curve: for each unit outward it runs `angle` units sideways,
            // so it turns ever closer to a circle.
            const Footprint box = model->At(Turned({0, growth * angle}, degrees),
                                            Turned(glm::normalize(Vec2(angle, 1)), degrees));
            const auto isInWay = [&](const Candidate& placed) { return placed.Touches(box); };
            // The type changes only after a vehicle has been placed; until then the same one is
            // tried a little further on.
            if (std::ranges::none_of(Candidates, isInWay) && Add(*model, box)) model = &random.Pick(models);
        }
    }

    bool IsInOutline(const Footprint& box) const {
        // Fifteen points over the shrunken box rather than just its corners, which could straddle
        // a notch or a hole unnoticed.
        for (int along = -2; along <= 2; ++along) {
            for (int across = -1; across <= 1; ++across) {
                const Vec2 point = box.Center + box.Forward * (along * (box.Length / 2 - kOverhang) / 2) +
                                   box.Right() * (across * (box.Width / 2 - kOverhang));
                if (!_outline.Contains(point / _radius)) return false;
            }
        }
        return true;
    }

    // The box itself comes first, then its turns, each followed by its mirror image if there is
    // one.
    std::vector<Footprint> ImagesOf(const Footprint& box) const {
        std::vector<Footprint> images;
        for (int turn = 0; turn < _outline.Symmetry.Turns; ++turn) {
            const float degrees = 360.f * turn / _outline.Symmetry.Turns;
            const Footprint image{Turned(box.Center, degrees), Turned(box.Forward, degrees), box.Width,
                                  box.Length};
            images.push_back(image);
            if (!_outline.Symmetry.IsMirrored) continue;
            images.push_back(
                {image.Center * Vec2(-1, 1), image.Forward * Vec2(-1, 1), box.Width, box.Length});
        }
        return images;
    }

    bool Add(const Model& model, const Footprint& box) {
        if (!IsInOutline(box)) return false;
        Candidate candidate;
        for (const Footprint& image : ImagesOf(box)) {
            const auto coincides = [&](const Spot& spot) {
                return glm::distance(image.Center, spot.Box.Center) < 0.01f &&
                       std::abs(glm::dot(image.Forward, spot.Box.Forward)) > 0.999f;
            };
            // A vehicle on the mirror axis or at the centre can be its own image, perhaps facing
            // the other way. It must count once, in both spots and worth.
            if (std::ranges::any_of(candidate.Spots, coincides)) continue;
            const Rect bounds = image.Bounds();
            // One bad image rejects the whole candidate, as a partial set would break the
            // symmetry.
            if (candidate.Touches(image) || !_room.Contains(bounds.Min) || !_room.Contains(bounds.Max))
                return false;
            candidate.Spots.push_back({image, model.Type});
            candidate.Worth += model.Worth;
        }
        Candidates.push_back(std::move(candidate));
        return true;
    }

    const Outline& _outline;
    float _radius;
    Rect _room;
};

/// Simulated annealing with one move: put a candidate in and throw out those in its way.
std::vector<const Candidate*> ChooseTightest(const std::vector<Candidate>& candidates, RandomSource& random) {
    std::vector<const Candidate*> chosen;
    std::vector<const Candidate*> kept;
    // Without candidates there are no moves, so nothing is picked from an empty list and the jam
    // comes out empty.
    const size_t moves = kMovesPerCandidate * candidates.size();
    for (size_t move = 0; move < moves; ++move) {
        const Candidate& newcomer = random.Pick(candidates);
        const float temperature =
            std::lerp(kFirstTemperature, kLastTemperature, static_cast<float>(move) / moves);
        // Drawing the tolerated loss in advance gives the usual annealing rule: a loss is accepted
        // with chance exp(-loss / (temperature * spots)). For one spot and a loss of 4 that is 14%
        // at temperature 2, and almost nothing at 0.4.
        const float slack = temperature * newcomer.Spots.size() * -std::log(1 - random.Float());
        float budget = newcomer.Worth + slack;
        kept.clear();
        for (const Candidate* other : chosen) {
            // Both sides are symmetric, so one of the newcomer's images speaks for all.
            if (!other->Touches(newcomer.Spots.front().Box)) {
                // A newcomer that is already chosen collides with itself, so it is replaced rather
                // than doubled.
                kept.push_back(other);
            } else if ((budget -= other->Worth) < 0) {
                break;
            }
        }
        if (budget < 0) continue;
        kept.push_back(&newcomer);
        // `chosen` stays untouched up to here, which is why a move can be abandoned halfway.
        std::swap(chosen, kept);
    }
    return chosen;
}

}  // namespace

Jam Pack(const PackingOrder& order, const VehicleSizes& sizes, RandomSource& random) {
    const CandidateList list(order, sizes, random);
    Jam jam;
    for (const Candidate* candidate : ChooseTightest(list.Candidates, random)) {
        jam.insert(jam.end(), candidate->Spots.begin(), candidate->Spots.end());
    }
    return jam;
}

}  // namespace boltyard::levels
