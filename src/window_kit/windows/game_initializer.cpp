/*
 * Stores weak pointers by type key, so lookups never keep a component alive.
 */
#include "window_kit/windows/game_initializer.h"

namespace boltyard {

void TypeRegistry::Add(TypeKey key, std::weak_ptr<void> instance) {
    // emplace leaves an existing entry untouched, so a second registration throws and the first
    // stays valid.
    if (!_instances.emplace(key, std::move(instance)).second)
        throw std::invalid_argument("the type is registered already");
}

void* TypeRegistry::Find(TypeKey key) const {
    const auto entry = _instances.find(key);
    if (entry == _instances.end()) throw std::out_of_range("the type is not registered");
    return entry->second.lock().get();
}

}  // namespace boltyard
