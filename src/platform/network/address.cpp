#include "platform/network/address.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "engine/core/text.h"

namespace boltyard {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? ToLower(text) : "";
}

bool IsLoopbackHost(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

AddressKind ClassifyAddress(const std::string& url) {
    // The parser that will make the request also judges it, so the two cannot disagree about the host.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (url.find('\0') != std::string::npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0)) {
        return AddressKind::Refused;
    }
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return AddressKind::Refused;
    if (IsLoopbackHost(PartOf(parsed.get(), CURLUPART_HOST))) return AddressKind::Loopback;
    return scheme == "https" ? AddressKind::Remote : AddressKind::Refused;
}

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    // A machine that will not say must not lock the player out; the requests themselves will tell.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isRunning = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isRunning && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace boltyard
