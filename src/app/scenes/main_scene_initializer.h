#pragma once

#include "window_kit/windows/window.h"

namespace boltyard {

class CommonUI;
class HudIconsManager;
class TopBarManager;

/// The main scene's composition root: it registers the scene's services and brings them up in order.
class MainSceneInitializer : public Component, public IGameInitializer {
public:
    struct Services {
        EventsManager& Events;
        HudIconsManager& HudIcons;
        TopBarManager& TopBar;
        CommonUI& Common;
    };

    MainSceneInitializer(Object& owner, const Services& services) : Component(owner), _services(services) {}

    /// Throws when the type is registered already.
    template <class T>
    void RegisterInstance(T* instance) {
        _registeredTypes.Add(instance);
    }
    std::shared_ptr<IGameInitializer> Retain() override { return Share(*this); }

private:
    void OnCreated() override;
    void OnDisabled() override;
    void* ResolveKey(TypeKey key) const override { return _registeredTypes.Find(key); }

    void RegisterTypes();
    Routine Initialize();

    Services _services;
    TypeRegistry _registeredTypes;
    WindowManager* _windowManager = nullptr;
};

}  // namespace boltyard
