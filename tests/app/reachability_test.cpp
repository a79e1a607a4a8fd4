/*
 * Checks how the settings, the machine's network and the driver's override together decide whether
 * the network counts as reachable.
 */
#include <gmock/gmock.h>

#include "app/settings.h"
#include "platform/device/system_device.h"
#include "platform/network/address.h"

namespace boltyard {
namespace {

// Satisfies the device's constructor without touching a real desktop.
class NoDesktop : public IDesktop {
public:
    bool OpenBrowser(const std::string&) override { return false; }
    void KeepScreenAwake() override {}
    void SetTextInput(bool) override {}
};

TEST(Reachability, EmbeddedServicesAreAlwaysReachableARemoteOneWhenTheMachineSaysSo) {
    // A file path, an empty host and this machine's own addresses count as local. The last two
    // rows have one remote service each, which is enough to need the network.
    const std::pair<const char*, bool> settings[] = {
        {R"({"remoteConfigSource": "data/remote_config.json", "countryLookupHost": ""})", false},
        {R"({"remoteConfigSource": "http://127.0.0.1:8080/config", "countryLookupHost": "localhost:9000"})",
         false},
        {R"({"remoteConfigSource": "https://config.example.com/boltyard", "countryLookupHost": ""})", true},
        {R"({"remoteConfigSource": "data/remote_config.json", "countryLookupHost": "pro.ip-api.com"})", true},
    };
    NoDesktop desktop;
    for (const auto& [text, isRemote] : settings) {
        SCOPED_TRACE(text);
        const bool needsNetwork = UsesRemoteService(Json::Parse(text));
        EXPECT_EQ(needsNetwork, isRemote);

        SystemDevice device(desktop, needsNetwork);
        // The expected value asks the machine itself, so the test also holds on one without a
        // network.
        EXPECT_EQ(device.IsNetworkReachable(), !isRemote || HasNetworkInterface());
        device.OverrideReachability(false);
        EXPECT_FALSE(device.IsNetworkReachable()) << "the driver's word holds over both";
        device.OverrideReachability(true);
        EXPECT_TRUE(device.IsNetworkReachable());
    }
}

}  // namespace
}  // namespace boltyard
