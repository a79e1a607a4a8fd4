/*
 * Answers rays, overlap queries and trigger entries from one global list of box colliders.
 * Colliders add and remove themselves as they are enabled and disabled, which also sets the order
 * of results. World boxes are worked out from the owner's transform whenever they are needed, not
 * stored. Entries come from comparing what a trigger holds now with what it held at the previous
 * pass.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace boltyard {
namespace {

bool IsOn(const BoxCollider& collider, std::string_view layer) {
    return layer.empty() || collider.Owner().Layer == layer;
}

template <class Test>
std::vector<BoxCollider*> Select(std::string_view layer, Test test) {
    std::vector<BoxCollider*> found;
    for (BoxCollider* collider : Global<PhysicsSystem>().Colliders) {
        if (IsOn(*collider, layer) && test(collider->WorldBox())) found.push_back(collider);
    }
    return found;
}

/// A box along the world's axes that holds a collider: a cheap first test.
struct Bounds {
    Vec3 Center;
    Vec3 HalfSize{0};

    // Each matrix column is a box axis with its scale, and their absolute parts add up to the
    // reach along a world axis: a unit cube turned by 45 degrees about y reaches 0.354 + 0.354,
    // about 0.707, along x.
    explicit Bounds(const BoxCollider& collider) {
        const Mat4& world = collider.Owner().WorldMatrix();
        Center = TransformPoint(world, collider.Center);
        for (int axis = 0; axis < 3; ++axis)
            HalfSize += glm::abs(Vec3(world[axis])) * (collider.Size[axis] / 2);
    }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::abs(Center - other.Center), HalfSize + other.HalfSize));
    }
};

}  // namespace

OrientedBox BoxCollider::WorldBox() const {
    const Object& owner = Owner();
    // A mirroring scale is negative, while the box tests need half sizes that are not.
    return {TransformPoint(owner.WorldMatrix(), Center), glm::abs(Size * owner.WorldScale()) / 2.f,
            glm::normalize(owner.WorldRotation())};
}

void BoxCollider::OnEnabled() { Global<PhysicsSystem>().Colliders.push_back(this); }

void BoxCollider::OnDisabled() {
    std::erase(Global<PhysicsSystem>().Colliders, this);
    // Forgets what was inside, so that a trigger which is enabled again reports it anew.
    _inside.clear();
}

void PhysicsSystem::RaiseTriggerEntries() {
    std::vector<Bounds> bounds;
    bounds.reserve(Colliders.size());
    for (const BoxCollider* collider : Colliders) bounds.emplace_back(*collider);

    // Entries are raised only after the loops, since a handler may enable or disable colliders and
    // so change the list being walked.
    std::vector<std::pair<BoxCollider*, BoxCollider*>> entries;
    for (std::size_t t = 0; t < Colliders.size(); ++t) {
        BoxCollider& trigger = *Colliders[t];
        if (!trigger.IsTrigger) continue;
        const auto before = std::exchange(trigger._inside, {});
        for (std::size_t i = 0; i < Colliders.size(); ++i) {
            BoxCollider* other = Colliders[i];
            if (other->IsTrigger || !bounds[t].Overlaps(bounds[i])) continue;
            if (!trigger.WorldBox().Overlaps(other->WorldBox())) continue;
            trigger._inside.emplace_back(other);
            if (std::find(before.begin(), before.end(), other) == before.end())
                entries.emplace_back(&trigger, other);
        }
    }
    for (const auto& entry : entries) {
        // An earlier handler may have disabled this collider.
        if (entry.second->IsEnabled()) Guarded([&] { entry.first->TriggerEntered(*entry.second); });
    }
}

namespace Physics {

std::optional<RayHit> Raycast(const Ray& ray, float length, std::string_view layer,
                              const BoxCollider* except) {
    std::optional<RayHit> nearest;
    for (BoxCollider* collider : Global<PhysicsSystem>().Colliders) {
        if (collider == except || collider->IsTrigger || !IsOn(*collider, layer)) continue;
        const auto distance = collider->WorldBox().Entry(ray);
        if (!distance || *distance > length) continue;
        // Shortening the ray to each hit turns away whatever lies farther: with hits at 7, 4 and
        // 5, the one at 4 stays.
        length = *distance;
        nearest = RayHit{collider, ray.Origin + ray.Direction * length, length};
    }
    return nearest;
}

std::vector<BoxCollider*> OverlapSphere(Vec3 center, float radius, std::string_view layer) {
    return Select(layer, [&](const OrientedBox& box) {
        // A center inside the box is its own closest point, so the distance is 0 and the box is
        // found.
        return glm::distance(box.ClosestPoint(center), center) <= radius;
    });
}

std::vector<BoxCollider*> OverlapBox(const OrientedBox& box, std::string_view layer) {
    return Select(layer, [&](const OrientedBox& other) { return box.Overlaps(other); });
}

}  // namespace Physics
}  // namespace boltyard
