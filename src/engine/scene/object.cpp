/*
 * Keeps the scene tree, in which a parent owns its children, and derives visibility and world
 * placement from it. Changes that affect visibility note `IsShown`, make the change and let
 * `RefreshTree` run the components' steps if the answer differs. World matrices are computed on
 * demand and cached; the setters only mark them stale down the tree. `Destroy` merely marks and
 * queues an object, which the scene system later retires and takes out with `LeaveParent`.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/scene/scene_system.h"

namespace boltyard {

BuildScope::BuildScope() { Global<SceneSystem>().BeginBuilding(); }
BuildScope::~BuildScope() { Global<SceneSystem>().EndBuilding(); }

void Object::Destroy() {
    if (!std::exchange(_isDoomed, true)) Global<SceneSystem>().DestroyLater(*this);
}

void Object::DestroyChildren() {
    for (int i = ChildCount() - 1; i >= 0; --i) {
        Object& child = Child(i);
        // Doomed before it is hidden, so that a disable step that shows the child again cannot
        // start its components.
        child.Destroy();
        child.Hide();
    }
}

void Object::SetActive(bool isActive) {
    if (_isActive == isActive) return;
    const bool wasShown = IsShown();
    _isActive = isActive;
    NotifyParent();
    RefreshTree(wasShown);
}

void Object::RefreshTree(bool wasShown) {
    // A child activated below a hidden parent was not shown and still is not, so no step runs.
    if (IsShown() == wasShown) return;
    // Collected first, because the steps may change the tree.
    std::vector<Handle<Component>> components;
    VisitTree([&](Object& object) {
        if (wasShown) ++object.GetLife()->TimesHidden;
        for (const auto& component : object._components) components.emplace_back(*component);
    });
    for (const auto& component : components) {
        if (component) component->Refresh();
    }
}

void Object::VisitTree(const std::function<void(Object&)>& visit) {
    visit(*this);
    for (const auto& child : _children) child->VisitTree(visit);
}

void Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->InvalidateWorldMatrix();
    _children.push_back(std::move(child));
    OnChildrenChanged();
}

// Needs a parent. The caller gets the ownership, and dropping the result frees the object with all
// below it.
std::unique_ptr<Object> Object::LeaveParent() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    std::exchange(_parent, nullptr)->OnChildrenChanged();
    return self;
}

void Object::SetParent(Object& parent, bool keepWorldPlacement) {
    for (const Object* above = &parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error("an object cannot be moved below itself");
    }
    const bool wasShown = IsShown();
    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    parent.Adopt(LeaveParent());
    if (keepWorldPlacement) {
        SetWorldPosition(position);
        SetWorldRotation(rotation);
        // A world scale of 2 below a parent of 4 becomes 0.5. The lower bound avoids a division by
        // zero.
        SetScale(scale / glm::max(parent.WorldScale(), Vec3(1e-6f)));
    }
    RefreshTree(wasShown);
}

int Object::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    // Noted here because `LeaveParent` clears `_parent`. Of three siblings two remain at the
    // clamp, so an index of 3 becomes 2, the last place.
    Object& parent = *_parent;
    auto self = LeaveParent();
    _parent = &parent;
    parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()),
                            std::move(self));
}

void Object::NotifyParent() {
    if (_parent) _parent->OnChildrenChanged();
}

void Object::SetPosition(Vec3 position) {
    _position = position;
    InvalidateWorldMatrix();
}

void Object::SetRotation(Quat rotation) {
    _rotation = rotation;
    InvalidateWorldMatrix();
}

void Object::SetScale(Vec3 scale) {
    _scale = scale;
    InvalidateWorldMatrix();
}

void Object::SetWorldPosition(Vec3 position) {
    if (!_parent) return SetPosition(position);
    const Mat4& above = _parent->WorldMatrix();
    // Under a parent that is scaled to nothing, every position is the same place.
    if (std::abs(glm::determinant(above)) < 1e-18f) return;
    // `ComputeWorldMatrix` adds `Origin` again, so it is taken off here. With an unrotated parent
    // at x 10 of scale 2 and an origin of 1, world x 14 gives 2 and then a position of 1.
    SetPosition(TransformPoint(glm::inverse(above), position) - Origin());
}

void Object::SetWorldRotation(Quat rotation) {
    SetRotation(_parent ? glm::inverse(_parent->WorldRotation()) * rotation : rotation);
}

const Mat4& Object::WorldMatrix() const {
    if (_isWorldMatrixStale) {
        _worldMatrix = ComputeWorldMatrix();
        _isWorldMatrixStale = false;
    }
    return _worldMatrix;
}

Mat4 Object::ComputeWorldMatrix() const {
    const Mat4 local = Placement(Origin() + _position, _rotation, _scale);
    // This brings the parent's matrix up to date too, so a fresh object has a fresh parent, which
    // lets `InvalidateWorldMatrix` stop early.
    return _parent ? _parent->WorldMatrix() * local : local;
}

void Object::InvalidateWorldMatrix() {
    // Whatever is below a stale object is stale already.
    if (std::exchange(_isWorldMatrixStale, true)) return;
    for (const auto& child : _children) child->InvalidateWorldMatrix();
}

}  // namespace boltyard
