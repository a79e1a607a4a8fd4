#pragma once

#include <limits>

#include "engine/physics/oriented_box.h"
#include "engine/scene/object.h"

namespace boltyard {

/// Takes part in queries while it is enabled, on the layer of its object.
class BoxCollider : public Component {
public:
    BoxCollider(Object& owner, Vec3 center, Vec3 size, bool isTrigger = false)
        : Component(owner), Center(center), Size(size), IsTrigger(isTrigger) {}

    /// In the object's own space.
    Vec3 Center;
    Vec3 Size;
    /// Rays pass through a trigger; overlap queries find it.
    const bool IsTrigger;

    /// A press that no widget took came down on this collider.
    Signal<> PointerDown;
    /// A collider that is no trigger has come to overlap this trigger since the last frame.
    Signal<BoxCollider&> TriggerEntered;

    OrientedBox WorldBox() const;

private:
    friend class PhysicsSystem;

    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Handle<BoxCollider>> _inside;
};

struct RayHit {
    BoxCollider* Collider;
    Vec3 Point;
    float Distance;
};

/// Overlaps come in the order in which the colliders were enabled.
namespace Physics {

inline constexpr std::string_view kAnyLayer;
inline constexpr float kUnlimited = std::numeric_limits<float>::max();

/// The nearest hit. A collider that the ray starts in is ignored, and so is `except`.
std::optional<RayHit> Raycast(const Ray& ray, float length = kUnlimited, std::string_view layer = kAnyLayer,
                              const BoxCollider* except = nullptr);
std::vector<BoxCollider*> OverlapSphere(Vec3 center, float radius, std::string_view layer = kAnyLayer);
std::vector<BoxCollider*> OverlapBox(const OrientedBox& box, std::string_view layer = kAnyLayer);

}  // namespace Physics

/// The engine's side of collisions.
class PhysicsSystem {
public:
    std::vector<BoxCollider*> Colliders;

    void RaiseTriggerEntries();
};

}  // namespace boltyard
