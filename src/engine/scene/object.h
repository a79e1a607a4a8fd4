#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltyard {

/// While one of these lives, new components wait with their lifecycle; then it runs for all, oldest first.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

/// A node of a scene: a transform, children and components. It is owned by its parent, so a reference to it
/// is good for as long as the parent is; keep a `Handle` to anything that may be destroyed on its own.
class Object : public Tracked {
public:
    explicit Object(std::string name = "") : Name(std::move(name)) {}

    std::string Name;
    /// Both must refer to text that outlives the object, such as a constant.
    std::string_view Layer;
    std::string_view Tag;

    /// Makes a `T(args...)` and adds it as the last child.
    template <std::derived_from<Object> T = Object, class... Args>
    T& Add(Args&&... args) {
        BuildScope scope;
        T* child = new T(std::forward<Args>(args)...);
        Adopt(std::unique_ptr<Object>(child));
        return *child;
    }

    /// Makes a `T(*this, args...)`. Its constructor may ask for this object as any class that it really is.
    template <std::derived_from<Component> T, class... Args>
    T& Attach(Args&&... args) {
        BuildScope scope;
        T* component = new T(AnyKind{*this}, std::forward<Args>(args)...);
        _components.push_back(std::shared_ptr<Component>(static_cast<Component*>(component)));
        return *component;
    }

    /// Attaches a `T` to a new child of its own.
    template <std::derived_from<Component> T, class... Args>
    T& Spawn(std::string name, Args&&... args) {
        return Add(std::move(name)).Attach<T>(std::forward<Args>(args)...);
    }

    /// The first component of that class, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The same, looking at this object and then at those above it.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }

    /// Takes effect at the end of the frame, for the children too.
    void Destroy();
    /// Hides the children at once and destroys them.
    void DestroyChildren();
    bool IsBeingDestroyed() const { return _isDoomed || (_parent && _parent->IsBeingDestroyed()); }

    /// The enable and disable steps run inside the call.
    void SetActive(bool isActive);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActive() const { return _isActive; }
    /// Whether it is in a loaded scene, and it and all above it are active.
    bool IsShown() const { return _isActive && (_parent ? _parent->IsShown() : _isSceneRoot); }

    Object* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(index); }
    /// Becomes the last child of `parent`.
    void SetParent(Object& parent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    /// The index is clamped. Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }

    /// Relative to the parent; for a widget, to its anchor.
    Vec3 Position() const { return _position; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, _position.z)); }
    Quat Rotation() const { return _rotation; }
    void SetRotation(Quat rotation);
    Vec3 Scale() const { return _scale; }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale)); }

    /// For a widget, the world is the canvas: its units, with the origin in the middle.
    const Mat4& WorldMatrix() const;
    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const { return _parent ? _parent->WorldRotation() * _rotation : _rotation; }
    void SetWorldRotation(Quat rotation);
    Vec3 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
    Vec3 Forward() const { return WorldRotation() * kForward; }
    Vec3 Right() const { return WorldRotation() * kRight; }

    /// Calls `visit` for this object and all below it, parents first. It must not change the tree.
    void VisitTree(const std::function<void(Object&)>& visit);
    /// Has this object and all below it placed anew at their next use, as when what they follow has moved.
    void InvalidateWorldMatrix();

protected:
    /// The point of the parent that `Position` counts from.
    virtual Vec3 Origin() const { return Vec3(0); }
    virtual Mat4 ComputeWorldMatrix() const;
    /// A child was added, removed, reordered, shown, hidden or resized.
    virtual void OnChildrenChanged() {}
    void NotifyParent();

private:
    friend class SceneSystem;

    struct AnyKind {
        Object& Self;
        template <std::derived_from<Object> Kind>
        operator Kind&() const {
            return dynamic_cast<Kind&>(Self);
        }
    };

    void Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> LeaveParent();
    /// Runs the enable or disable steps of the tree if it is no longer as shown as it was.
    void RefreshTree(bool wasShown);

    Object* _parent = nullptr;
    // Declared after the children so that components, which refer to them, are destroyed first.
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    mutable Mat4 _worldMatrix{1};
    mutable bool _isWorldMatrixStale = true;
    bool _isActive = true;
    bool _isDoomed = false;
    bool _isSceneRoot = false;
};

}  // namespace boltyard
