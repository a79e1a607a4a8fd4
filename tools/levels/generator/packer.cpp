#include "levels/generator/packer.h"

#include <algorithm>
#include <cmath>

namespace boltyard::levels {
namespace {

/// Half a lane. Two vehicles on this grid pass each other or overlap plainly, never by a hair.
constexpr float kCell = 1.1f;
/// How far a vehicle's corners may stick out of the outline.
constexpr float kOverhang = 0.35f;
constexpr float kCoilPitch = 3.1f;

constexpr int kMovesPerCandidate = 60;
// In cells of covered ground.
constexpr float kFirstTemperature = 2;
constexpr float kLastTemperature = 0.4f;

int CellsLong(float length) { return static_cast<int>(std::ceil((length + kPackingGap) / kCell)); }

bool Collide(const Footprint& a, const Footprint& b) {
    const Vec2 offset = a.Center - b.Center;
    const float reach = (a.Length + b.Length + a.Width + b.Width) / 2;
    return glm::dot(offset, offset) < reach * reach && Gap(a, b) < kPackingGap;
}

/// A vehicle with its images under the outline's symmetry: they come and go together.
struct Candidate {
    Jam Spots;
    float Worth = 0;
};

class CandidateList {
public:
    CandidateList(const Outline& outline, float radius, Vec2 room, const VehicleSizes& sizes,
                  RandomSource& random)
        : _outline(outline), _radius(radius), _room(Rect::Around({}, room)) {
        // An odd number of cells across puts the middle of a cell on the centre.
        const float shift = random.Int(0, 2) * 0.5f;
        for (const VehicleType type : EnumValues<VehicleType>()) {
            const VehicleSize& size = sizes.Of(type);
            _vehicle = {{.Width = size.width, .Length = size.length}, type};
            // Short vehicles fit more gaps and would crowd out the others, were those not worth a bit more.
            const int cells = CellsLong(size.length);
            _worth = 2 * cells * (1 + 0.02f * cells + random.Float(0, 0.05f));
            switch (outline.Grid) {
                case Grid::Lanes: AddOnLanes(shift); break;
                case Grid::Wheel: AddOnWheel(shift); break;
                case Grid::Coil: AddOnCoil(); break;
            }
        }
    }

    std::vector<Candidate> Candidates;

private:
    void AddOnLanes(float shift) {
        const int reach = static_cast<int>(1.5f * _radius / kCell);
        const float shiftAlong = shift + CellsLong(_vehicle.Box.Length) % 2 * 0.5f;
        for (const float angle : {_outline.Angle, _outline.Angle + 90}) {
            const Footprint axes{.Forward = Turned({0, 1}, angle)};
            for (int along = -reach; along <= reach; ++along) {
                for (int across = -reach; across <= reach; ++across) {
                    Add((axes.Forward * (along + shiftAlong) + axes.Right() * (across + shift)) * kCell,
                        axes.Forward);
                }
            }
        }
    }

    void AddOnWheel(float shift) {
        for (float distance = shift; distance < _radius; distance += kCell / 2) {
            for (int spoke = 0; spoke < 360 / _outline.Symmetry.Turns; spoke += 3) {
                const Vec2 outward = Turned({0, 1}, spoke);
                Add(outward * distance, Turned(outward, _outline.Angle));
                if (_outline.Angle == 0) Add(outward * distance, Turned(outward, 90));
            }
        }
    }

    void AddOnCoil() {
        const float growth = kCoilPitch * _outline.Symmetry.Turns / (2 * kPi);
        for (float angle = 1; growth * angle < _radius; angle += 0.15f / (growth * angle)) {
            const float degrees = glm::degrees(angle);
            Add(Turned({0, growth * angle}, degrees), Turned(glm::normalize(Vec2(angle, 1)), degrees));
        }
    }

    bool IsInOutline(const Footprint& box) const {
        for (int along = -2; along <= 2; ++along) {
            for (int across = -1; across <= 1; ++across) {
                const Vec2 point = box.Center + box.Forward * (along * (box.Length / 2 - kOverhang) / 2) +
                                   box.Right() * (across * (box.Width / 2 - kOverhang));
                if (!_outline.Contains(point / _radius)) return false;
            }
        }
        return true;
    }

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

    void Add(Vec2 center, Vec2 forward) {
        const Footprint box{center, forward, _vehicle.Box.Width, _vehicle.Box.Length};
        if (!IsInOutline(box)) return;
        Candidate candidate;
        for (const Footprint& image : ImagesOf(box)) {
            const bool isOwnImage = glm::distance(image.Center, center) < 0.01f &&
                                    std::abs(glm::dot(image.Forward, forward)) > 0.999f;
            if (!candidate.Spots.empty() && isOwnImage) continue;
            if (!candidate.Spots.empty() && Collide(box, image)) return;
            if (!_room.Contains(image.Bounds().Min) || !_room.Contains(image.Bounds().Max)) return;
            candidate.Spots.push_back({image, _vehicle.Type});
            candidate.Worth += _worth;
        }
        Candidates.push_back(std::move(candidate));
    }

    const Outline& _outline;
    float _radius;
    Rect _room;
    Spot _vehicle;
    float _worth = 0;
};

/// Simulated annealing with one move: put a candidate in and throw out those in its way.
std::vector<const Candidate*> ChooseTightest(const std::vector<Candidate>& candidates, RandomSource& random) {
    std::vector<const Candidate*> chosen;
    std::vector<const Candidate*> kept;
    const size_t moves = kMovesPerCandidate * candidates.size();
    for (size_t move = 0; move < moves; ++move) {
        const Candidate& newcomer = random.Pick(candidates);
        const float temperature =
            std::lerp(kFirstTemperature, kLastTemperature, static_cast<float>(move) / moves);
        const float slack = temperature * newcomer.Spots.size() * -std::log(1 - random.Float());
        float budget = newcomer.Worth + slack;
        kept.clear();
        for (const Candidate* other : chosen) {
            // Both sides are symmetric, so one of the newcomer's images speaks for all.
            const auto isInWay = [&](const Spot& spot) {
                return Collide(spot.Box, newcomer.Spots.front().Box);
            };
            if (std::ranges::none_of(other->Spots, isInWay)) {
                kept.push_back(other);
            } else if ((budget -= other->Worth) < 0) {
                break;
            }
        }
        if (budget < 0) continue;
        kept.push_back(&newcomer);
        std::swap(chosen, kept);
    }
    return chosen;
}

}  // namespace

Jam Pack(const Outline& outline, float radius, Vec2 room, const VehicleSizes& sizes, RandomSource& random) {
    const CandidateList list(outline, radius, room, sizes, random);
    Jam jam;
    for (const Candidate* candidate : ChooseTightest(list.Candidates, random)) {
        jam.insert(jam.end(), candidate->Spots.begin(), candidate->Spots.end());
    }
    return jam;
}

}  // namespace boltyard::levels
