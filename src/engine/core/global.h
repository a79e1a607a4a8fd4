#pragma once

#include <cstddef>
#include <memory>

namespace boltyard {
namespace detail {
std::size_t NewGlobalSlot();
void* FindGlobal(std::size_t slot);
void* AddGlobal(std::size_t slot, std::shared_ptr<void> value);
}  // namespace detail

/// The running game's one `T`, made on first use and destroyed with the game, after all its scenes.
/// It stands in for a static variable, which would leak from one game into the next.
template <class T>
T& Global() {
    static const std::size_t slot = detail::NewGlobalSlot();
    void* value = detail::FindGlobal(slot);
    return *static_cast<T*>(value ? value : detail::AddGlobal(slot, std::make_shared<T>()));
}

}  // namespace boltyard
