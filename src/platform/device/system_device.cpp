/*
 * Answers the game's questions about the device from the environment, the network interfaces and
 * the desktop.
 */
#include "platform/device/system_device.h"

#include <algorithm>
#include <cstdlib>

#include "platform/device/version.h"
#include "platform/network/address.h"

namespace boltyard {

bool SystemDevice::IsNetworkReachable() const {
    // An override wins over everything, even for a game that needs no network.
    if (_reachabilityOverride) return *_reachabilityOverride;
    return !_needsNetwork || HasNetworkInterface();
}

bool SystemDevice::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") || ClassifyAddress(url) == AddressKind::Refused) {
        LogError("Only https addresses are opened.");
        return false;
    }
    return _desktop.OpenBrowser(url);
}

std::string SystemDevice::Region() const {
    // A locale reads like "en_GB.UTF-8".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        // "en_GB.UTF-8" gives "GB". "C" has no separator and "zh_Hant" gives "Ha", which is not
        // two capitals, so both pass on to the next variable, and finally to "US".
        const std::size_t separator = locale.find('_');
        if (separator == std::string::npos) continue;
        const std::string region = locale.substr(separator + 1, 2);
        if (std::ranges::count_if(region, [](char c) { return c >= 'A' && c <= 'Z'; }) == 2) return region;
    }
    return "US";
}

std::string SystemDevice::AppVersion() const { return kAppVersion; }

}  // namespace boltyard
