/*
 * Runs the game against a loopback server that hands out its remote configuration as JSON. A test
 * typically builds an answer from `Entry` items with `Publish`, creates a session pointed at that
 * answer with `Start` or `Install`, and calls `Restart` to launch it again once the answer has
 * changed. What came of it is read back through `Frequency`, `Manager` and `Events`, so each entry
 * carries its own frequency to show which one won.
 */
#pragma once

#include <gmock/gmock.h>

#include "foundation/data_accessor.h"
#include "foundation/records/offers/ad_settings.h"
#include "services/config/remote_config_manager.h"
#include "services/firebase_helper.h"
#include "support/logged_events.h"
#include "support/loopback_server.h"

namespace boltyard {

/// The real game, with its remote configuration on a real server.
class LiveOpsTest : public testing::Test {
protected:
    static constexpr char kPath[] = "/config.json";

    /// `entries` and `tests` are the items of their lists.
    static std::string Configuration(int version, const std::string& entries, const std::string& tests = "") {
        return fmt::format(R"({{"RemoteConfigVersionNumber": {}, "RemoteConfig": {{"RemoteConfig": [{}]}},
                                "ABTest": {{"ab_tests": [{}]}}}})",
                           version, entries, tests);
    }
    void Publish(int version, const std::string& entries, const std::string& tests = "") {
        _server->Answer(kPath, Configuration(version, entries, tests));
    }
    /// An entry that tells itself by the seconds between interstitials.
    static std::string Entry(const std::string& id, int priority, int frequency,
                             const std::string& filters = "{}") {
        return fmt::format(R"({{"Id": "{}", "Priority": {}, "TargetFilters": {},
                                "AllConfig": {{"InterstitialAdRemoteConfig": {{"ShowTimeFrequency": {}}}}}}})",
                           id, priority, filters, frequency);
    }
    static int Frequency() { return GameData().InterstitialAdSo.ShowTimeFrequency; }
    static RemoteConfigManager& Manager() { return *FirebaseHelper::RemoteConfigManager(); }

    /// No frame has run afterwards.
    void Install(SessionOptions options = {}) {
        // `emplace` adds this level only if the caller has named none, so a test that passes 4 or
        // 31 keeps its own.
        options.Preferences.emplace("CurrentLevel", 2);
        // The caller's settings are extended rather than replaced, so keys such as `attribution`
        // survive.
        options.Settings =
            Json::Parse(options.Settings).Set("remoteConfigSource", _server->Url(kPath)).Dump();
        _game.emplace(std::move(options));
    }
    void Start(SessionOptions options = {}) {
        Install(std::move(options));
        _game->RunUntilScene("MainScene");
    }
    void Restart() {
        _game->Restart();
        _game->RunUntilScene("MainScene");
    }
    std::vector<LoggedEvent> Events(const std::string& name) { return LoggedEvents(*_game, name); }

    // Declared before the game and therefore destroyed after it. Being optional, it can be reset
    // in the middle of a test to take the server away.
    std::optional<LoopbackServer> _server{std::in_place};
    std::optional<GameSession> _game;
};

}  // namespace boltyard
