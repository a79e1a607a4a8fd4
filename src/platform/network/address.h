#pragma once

#include <string>

namespace boltyard {

enum class AddressKind {
    /// Malformed, of another scheme, or plain http to another machine.
    Refused,
    /// Http or https to this machine.
    Loopback,
    /// Https to another machine.
    Remote,
};

AddressKind ClassifyAddress(const std::string& url);

/// Whether any interface other than loopback is up and has an address.
bool HasNetworkInterface();

}  // namespace boltyard
