#pragma once

#include "window_kit/windows/window_manager.h"

namespace boltyard {

/// The gameplay scene's own small registry. Windows keep that of the last main scene.
class GameSceneInitializer : public Component {
public:
    using Component::Component;

    /// Throws when the type is registered already.
    template <class T>
    void RegisterInstance(T* instance) {
        _registeredTypes.Add(instance);
    }
    /// Throws for a type that was never registered.
    template <class T>
    T* Resolve() const {
        return static_cast<T*>(_registeredTypes.Find(KeyOf<T>()));
    }

    void RegisterTypes() { RegisterInstance(WindowManager::Instance()); }

private:
    void OnCreated() override { RegisterTypes(); }

    TypeRegistry _registeredTypes;
};

}  // namespace boltyard
