/*
 * Works out which lifecycle step a component is due by comparing its flags with whether its object
 * is shown. `Refresh` does nothing until the component is wired, so the steps wait for the end of
 * the build that made it. It is safe to call again at any time, since a step runs only when a flag
 * has to change.
 */
#include "engine/scene/component.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scene_system.h"

namespace boltyard {

Component::Component(Object& owner) : _owner(owner) { Global<SceneSystem>().AwaitWiring(*this); }

Object& Component::Owner() const { return *_owner; }
void Component::Show() { Owner().SetActive(true); }
void Component::Hide() { Owner().SetActive(false); }
bool Component::IsShown() const { return _owner && _owner->IsShown(); }

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

void Component::Refresh() {
    if (!_isWired) return;
    if (!_isCreated && IsShown() && !_owner->IsBeingDestroyed()) {
        // Set before the step, which may come back here by hiding the object or disabling the
        // component.
        _isCreated = true;
        Guarded([this] { OnCreated(); });
    }

    // Read after `OnCreated`, which may have changed either answer.
    const bool shouldRun = _isCreated && _isEnabled && IsShown();
    if (shouldRun && !_isRunning && !_owner->IsBeingDestroyed()) {
        _isRunning = true;
        Global<SceneSystem>().ListForUpdates(*this);
        Guarded([this] { OnEnabled(); });
    } else if (!shouldRun && _isRunning) {
        _isRunning = false;
        ++GetLife()->TimesHidden;
        // Taken first, because the step may enable the component again.
        auto undos = std::exchange(_undos, {});
        Guarded([this] { OnDisabled(); });
        RunUndos(std::move(undos));
    }
}

void Component::RunUndos(std::vector<std::function<void()>> undos) {
    for (const auto& undo : undos) Guarded(undo);
}

}  // namespace boltyard
