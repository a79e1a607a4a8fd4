#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

/// Particles at a point of the world. Each burst removes itself.
namespace boltyard::Bursts {

/// Behind a vehicle that sets off along `heading`.
void Exhaust(Vec3 point, Vec3 heading);
/// Where two vehicles meet.
void Hit(Vec3 point);
/// Over a closed vehicle that opens.
void Reveal(Vec3 point, Color tint);
/// Over a shape that is complete, or a slot that opens.
void Sparkles(Vec3 point);

}  // namespace boltyard::Bursts
