/*
 * Builds one plate with its holes and keeps track of which are free, promised or filled.
 * allScrewList owns a slot for each template hole, while activeScrewList points at those the
 * pattern uses, and searches go over the second. A hole goes straight to occupied for a passenger
 * seated from nearby, and through reserved to occupied for one from afar. Once the shape is full,
 * the queue manager calls Vanish, which ends with the plate being destroyed.
 */
#include "puzzle/shapes/shape_object.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "puzzle/models/puzzle_models.h"
#include "puzzle/scene/bursts.h"
#include "puzzle/scene/stage.h"

namespace boltyard {
namespace {

struct HoleColors {
    Color Inner, Outline;
};

/// By `VehicleColor`.
constexpr HoleColors kHoleColors[kPassengerColorCount] = {
    {{0.9150943f, 0.1769758f, 0.1769758f}, {1, 0.4764151f, 0.4764151f}},
    {{0.7492485f, 1, 0.3632075f}, {0.8836809f, 1, 0.4481132f}},
    {{0.1803922f, 0.2680178f, 0.9098039f}, {0.1803922f, 0.4980392f, 0.9098039f}},
    {{1, 0.812796f, 0.3349057f}, {1, 0.943504f, 0.1745283f}},
    {{1, 0.5529412f, 0.1803922f}, {1, 0.7843137f, 0.1803922f}},
    {{0.5372493f, 0.240566f, 1}, {0.7255982f, 0.4481132f, 1}},
    {{0.244749f, 0.8208407f, 0.9433962f}, {0.5613208f, 0.9907443f, 1}},
    {{0.9039712f, 0.2633054f, 0.9150943f}, {0.8933437f, 0.4764151f, 1}},
};

HoleColors ColorsOf(VehicleColor color) {
    const auto index = static_cast<std::size_t>(color);
    return index < std::size(kHoleColors) ? kHoleColors[index] : HoleColors{kWhite, kWhite};
}

/// In a shape's own frame.
constexpr Vec3 kPlateCenter{0, 3.4f, 0};

}  // namespace

ShapeObject::ShapeObject(Object& owner, const ShapeModel& model, const PatternShape& entry)
    : Component(owner), TemplateId(entry.TemplateId), allScrewList(model.Holes.size()), _model(model) {
    owner.SetRotation(model.Rotation);
    owner.Add<Model>(model.Plate);
    for (const PatternHole& hole : entry.Holes) {
        // hole.Index must be below the template's hole count. The pointer stored next stays valid
        // because allScrewList gets its full size in the initializer and is not resized here.
        ScrewSlot& slot = allScrewList[hole.Index];
        slot.color = hole.Color;
        activeScrewList.push_back(&slot);
        // Frame doubles as the mark of a built hole, so an index that is listed twice gets one
        // model.
        if (!slot.Frame) BuildHole(hole.Index);
    }
}

void ShapeObject::BuildHole(int index) {
    ScrewSlot& slot = allScrewList[index];
    const HolePlacement& place = _model.Holes[index];
    Model& hole = Owner().Add<Model>(Models().Hole(slot.color), GetColorFromVehicleColorForInner(slot.color));
    hole.SetPosition(place.Position);
    hole.Add<Model>(Models().HoleOutline(), GetColorFromVehicleColor(slot.color));
    slot.Frame = &Owner().Add("Hole");
    slot.Frame->SetPosition(place.FramePosition);
    slot.Frame->SetRotation(_model.HoleFrameRotation);
}

ShapeObject::ScrewSlot* ShapeObject::GetAvailableSlot(VehicleColor color) const {
    const auto slot = std::ranges::find_if(
        activeScrewList, [&](const ScrewSlot* hole) { return hole->IsFree() && hole->color == color; });
    return slot == activeScrewList.end() ? nullptr : *slot;
}

bool ShapeObject::HasFreeSlot() const { return std::ranges::any_of(activeScrewList, &ScrewSlot::IsFree); }

// Reserved holes do not count as filled, so a shape waits for them. A shape without active holes
// is full from the start, as all_of is true for an empty list.
bool ShapeObject::IsFull() const { return std::ranges::all_of(activeScrewList, &ScrewSlot::isOccupied); }

void ShapeObject::Seat(Passenger& passenger, ScrewSlot& slot) {
    slot.isOccupied = true;
    passenger.FlyInto(*slot.Frame, _model.ScrewRotation, {0.15s, 1});
}

void ShapeObject::SeatFromAfar(Passenger& passenger, ScrewSlot& slot) {
    // The slot changes on landing; until then isReserved, which the caller has set, keeps it from
    // being free.
    passenger.FlyInto(*slot.Frame, _model.ScrewRotation, {0.4s, 7}, [&slot] {
        slot.isOccupied = true;
        slot.isReserved = false;
    });
}

void ShapeObject::Vanish() {
    Object& plate = Owner();
    const Vec3 center = TransformPoint(plate.WorldMatrix(), kPlateCenter);
    Bursts::Sparkles(center);
    // Its origin is its foot; this makes it shrink towards its middle.
    Tweens::Move(plate, center, 0.25s).SetEase(Ease::InBack);
    // The plate goes when the shrinking ends. The captured reference denotes the object itself,
    // and so holds after this function has returned.
    Tweens::Scale(plate, 0, 0.25s).SetEase(Ease::InBack).OnComplete([&plate] { plate.Destroy(); });
}

Color ShapeObject::GetColorFromVehicleColorForInner(VehicleColor color) { return ColorsOf(color).Inner; }

Color ShapeObject::GetColorFromVehicleColor(VehicleColor color) { return ColorsOf(color).Outline; }

}  // namespace boltyard
