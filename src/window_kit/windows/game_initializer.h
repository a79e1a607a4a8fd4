#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"

namespace boltyard {

/// Stands for a type, even where that type is only declared.
using TypeKey = const void*;
template <class T>
TypeKey KeyOf() {
    static char key;
    return &key;
}

/// Where windows, icons and event controllers find their collaborators.
class IGameInitializer {
public:
    virtual ~IGameInitializer() = default;

    /// Throws for a type that was never registered; null once the registered object is freed.
    template <class T>
    T* Resolve() const {
        return static_cast<T*>(ResolveKey(KeyOf<T>()));
    }

    /// Keeps the registry readable after its scene is gone.
    virtual std::shared_ptr<IGameInitializer> Retain() = 0;

private:
    virtual void* ResolveKey(TypeKey key) const = 0;
};

/// One component for each type. It owns none of them.
class TypeRegistry {
public:
    /// Throws when the type is registered already.
    template <class T>
    void Add(T* instance) {
        std::shared_ptr<void> shared;
        if constexpr (requires { sizeof(T); }) {
            if (instance) shared = Share(*instance);
        }
        Add(KeyOf<T>(), shared);
    }
    void* Find(TypeKey key) const;

private:
    void Add(TypeKey key, std::weak_ptr<void> instance);

    std::map<TypeKey, std::weak_ptr<void>> _instances;
};

}  // namespace boltyard
