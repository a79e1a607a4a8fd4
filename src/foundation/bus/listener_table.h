#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/handle.h"

// The part of the bus that knows no types; game code uses event_manager.h.
namespace boltyard::detail {

struct BusKey {
    std::type_index Payload;
    std::type_index Enum;
    int Value;

    auto operator<=>(const BusKey&) const = default;
};

/// The bits of a pointer to a member function; all zero for any other callable.
using MethodId = std::array<std::uintptr_t, 2>;

struct BusListener {
    Handle<const Tracked> Owner;
    MethodId Method{};
    std::function<void(const void* payload)> Call;
};

/// Returns a function that takes this very subscription off again.
std::function<void()> AddListener(const BusKey& key, BusListener listener);
void RemoveLastListener(const BusKey& key, const Tracked* owner, MethodId method);
/// `describe` names the event in the log when a listener throws.
void Dispatch(const BusKey& key, const void* payload, const std::function<std::string()>& describe);

}  // namespace boltyard::detail
