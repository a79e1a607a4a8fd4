#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"

namespace boltyard {

class Object;

/// Behaviour attached to an object with `Object::Attach`. The constructor builds and wires; the lifecycle
/// steps run only once everything that is being built with it exists, and only on a shown object.
class Component : public Tracked, public std::enable_shared_from_this<Component> {
public:
    explicit Component(Object& owner);

    /// Throws once the component is destroyed.
    Object& Owner() const;

    void Show();
    void Hide();
    /// Whether the object and all above it are active.
    bool IsShown() const;

    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return _isEnabled; }

    /// Runs `undo` once, right after the next `OnDisabled` or when the component is destroyed.
    void WhenDisabled(std::function<void()> undo) { _undos.push_back(std::move(undo)); }

    /// Listens to `signal` until the component is next disabled.
    template <class... Args, class Listener>
    void WhileEnabled(Signal<Args...>& signal, Listener listener) {
        WhenDisabled(signal.Add(std::move(listener)));
    }

protected:
    /// Once, when the object is first shown.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first `OnUpdate`.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Object;
    friend class SceneSystem;

    /// Every frame while enabled. A component that does not override it is never asked again.
    virtual void OnUpdate() { _wantsUpdates = false; }

    /// Runs the steps that bring the component in line with its object.
    void Refresh();
    void RunUndos(std::vector<std::function<void()>> undos);

    Handle<Object> _owner;
    std::vector<std::function<void()>> _undos;
    bool _isEnabled = true;
    bool _isWired = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isListed = false;
    bool _wantsUpdates = true;
};

/// Keeps a component usable after its scene is gone. It counts as destroyed then, and has no object.
template <class T>
std::shared_ptr<T> Share(T& component) {
    return {component.shared_from_this(), &component};
}

}  // namespace boltyard
