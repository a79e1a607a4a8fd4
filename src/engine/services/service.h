#pragma once

#include <stdexcept>

#include "engine/core/global.h"

// The outside services stand behind the interfaces of this folder, and platform/services/ implements them.
// Every answer arrives on the frame loop: inside the call that asks for it, or in a later frame.
namespace boltyard {
namespace detail {
template <class Interface>
struct ServiceSlot {
    Interface* Provider = nullptr;
};
}  // namespace detail

/// Makes `provider`, which must outlive the running game, its service of that kind.
template <class Interface>
void ProvideService(Interface& provider) {
    Global<detail::ServiceSlot<Interface>>().Provider = &provider;
}

/// The running game's service of that kind: `Service<IAnalytics>().LogEvent(...)`.
template <class Interface>
Interface& Service() {
    Interface* provider = Global<detail::ServiceSlot<Interface>>().Provider;
    if (!provider) throw std::logic_error("the game was started without its outside services");
    return *provider;
}

}  // namespace boltyard
