#include <fstream>

#include "engine/services/remote_config_service.h"
#include "foundation/records/player/user_context_so.h"
#include "foundation/records/player/user_level_data.h"
#include "services/live_ops_test.h"

namespace boltyard {
namespace {

using testing::HasSubstr;
using RemoteConfigTest = LiveOpsTest;

constexpr char kBackup[] = "LocalRemoteConfigBackup.json";
constexpr char kTargeting[] =
    "environment:s platform:s country:s app_version:s marketing_network:s marketing_campaign:s "
    "main_level_index:l level_index:l";

TEST_F(RemoteConfigTest, TheShippedConfigurationAppliesWithNothingSetUp) {
    GameSession game({.Preferences = {{"CurrentLevel", 2}}});
    game.RunUntilScene("MainScene");
    EXPECT_EQ(FirebaseHelper::RemoteFull(), "1:1:everyone:0");
    EXPECT_EQ(FirebaseHelper::AbFull(), "0::");
    EXPECT_THAT(game.LogText(), testing::Not(HasSubstr("Ignoring")));

    EXPECT_EQ(LoggedEvents(game, "remote_process").at(0).Signature(),
              std::string("remote_details:s config_trial_id:s config_trial_priority:s ") + kTargeting);
    EXPECT_EQ(LoggedEvents(game, "ab_process").at(0).Signature(),
              std::string("ab_details:s ab_trial_id:s ab_trial_priority:s ") + kTargeting);
}

TEST_F(RemoteConfigTest, OnlyANewVersionOrALostBackupRewritesTheBackup) {
    Publish(3, Entry("A", 1, 30));
    Start();
    EXPECT_EQ(Frequency(), 30);
    EXPECT_EQ(_game->IntPref("RemoteConfigVersionNumber"), 3);

    Publish(3, Entry("A", 1, 40));
    Restart();
    EXPECT_EQ(Frequency(), 30);

    std::filesystem::remove(_game->DataFolder() / kBackup);
    Restart();
    EXPECT_EQ(Frequency(), 40);

    Publish(3, Entry("A", 1, 50));
    std::ofstream(_game->DataFolder() / kBackup) << R"({"RemoteConfig": "{\"Remo)";
    Restart();
    EXPECT_EQ(Frequency(), 50);

    Publish(2, Entry("A", 1, 60));
    Restart();
    EXPECT_EQ(Frequency(), 60);
}

TEST_F(RemoteConfigTest, TheVersionIsNotSavedUnlessTheBackupIs) {
    Publish(3, Entry("A", 1, 30));
    Install();
    std::filesystem::create_directory(_game->DataFolder() / kBackup);
    _game->RunUntilScene("MainScene");
    EXPECT_FALSE(_game->Pref("RemoteConfigVersionNumber"));
}

TEST_F(RemoteConfigTest, WhateverTheServerDoesTheGameStartsInTimeOnTheLastGoodConfiguration) {
    Publish(3, Entry("A", 1, 30));
    Start();
    const std::string backup = _game->DataFile(kBackup);

    const std::vector<std::pair<const char*, std::function<void()>>> troubles{
        {"an error", [&] { _server->Answer(kPath, "{}", 500); }},
        {"rubbish", [&] { _server->Answer(kPath, "<html>\xff"); }},
        {"no object", [&] { _server->Answer(kPath, "[1]"); }},
        {"a bad version", [&] { _server->Answer(kPath, R"({"RemoteConfigVersionNumber": "four"})"); }},
        {"broken entries",
         [&] { _server->Answer(kPath, R"({"RemoteConfigVersionNumber": 4, "RemoteConfig": "{"})"); }},
        {"broken tests", [&] { Publish(4, Entry("B", 1, 40), "7"); }},
        {"an endless body", [&] { _server->Flood(kPath); }},
        {"no answer", [&] { _server->Hang(kPath); }},
        {"no server", [&] { _server.reset(); }},
    };
    for (const auto& [name, cause] : troubles) {
        SCOPED_TRACE(name);
        cause();
        Restart();
        EXPECT_LT(Time::UnscaledNow(), 5.3s);
        EXPECT_EQ(Frequency(), 30);
        EXPECT_EQ(FirebaseHelper::RemoteShort(), "3:A");
        EXPECT_EQ(_game->DataFile(kBackup), backup);
    }
}

TEST_F(RemoteConfigTest, AFailedFetchIsTriedOnceMoreAndThenTheDefaultsStay) {
    Start();
    _game->Wait(10s);
    EXPECT_EQ(_server->Requests().size(), 2);
    EXPECT_EQ(FirebaseHelper::RemoteShort(), "0:");
    EXPECT_THAT(_game->LogText(), HasSubstr("RemoteConfig data is null."));
}

TEST_F(RemoteConfigTest, WithoutItsDependenciesTheGameStartsAndFindsItsConfigurationLater) {
    struct SilentCheck : IDependencyCheck {
        void CheckAndFix(std::function<void(DependencyAnswer)>) override { ++Count; }
        int Count = 0;
    } check;
    Publish(3, Entry("A", 1, 30));
    Install();
    ProvideService<IDependencyCheck>(check);

    _game->RunUntilScene("MainScene");
    EXPECT_LT(Time::UnscaledNow(), 5.3s);
    EXPECT_EQ(FirebaseHelper::RemoteConfigManager(), nullptr);
    EXPECT_EQ(FirebaseHelper::RemoteShort() + ' ' + FirebaseHelper::AbShort(), "0: 0::");

    _game->Wait(6s);
    EXPECT_EQ(check.Count, 2);
    EXPECT_EQ(Frequency(), 30);
}

TEST_F(RemoteConfigTest, TheFirstEligibleEntryByPriorityIsAppliedAndReportedOnce) {
    Publish(3, Join({Entry("C", 3, 10), Entry("D", 3, 20), Entry("A", 5, 30, R"({"ua_network": ["radio"]})")},
                    ","));
    Start();
    EXPECT_EQ(Frequency(), 10);

    // The same entry is not applied twice, but a different one is.
    GameData().InterstitialAdSo.ShowTimeFrequency = 99;
    Manager().EvaluateCurrentConfig();
    EXPECT_EQ(Frequency(), 99);
    GameData().UserContextSo.Ua_Network = "radio";
    Manager().EvaluateCurrentConfig();
    EXPECT_EQ(Frequency(), 30);

    const auto events = Events("remote_process");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]["remote_details"], "1:3:C:3");
    EXPECT_EQ(events[0]["config_trial_id"], "A:C");
    EXPECT_EQ(events[0]["config_trial_priority"], "5:3");
}

TEST_F(RemoteConfigTest, WithoutAnAttributionAnswerTheEntryWaitsForLevelFive) {
    Publish(3, Entry("A", 1, 30, R"({"ua_campaign": ["organic"]})"));
    Start({.Preferences = {{"CurrentLevel", 4}}, .Settings = R"({"attribution": {"fails": true}})"});
    _game->Wait(1s);
    EXPECT_EQ(Manager().GetCurrentConfigEntry(), nullptr);

    GameData().UserLevelData.IncreaseCurrentLevel();
    _game->Step();
    EXPECT_EQ(Frequency(), 30);
    EXPECT_EQ(_game->IntPref("HasConversionData"), 0);
    EXPECT_EQ(_game->TextPref("af_status"), "organic");
}

TEST_F(RemoteConfigTest, AFilterThatMakesNoSenseEndsTheEvaluationWithoutAFault) {
    Publish(3,
            Entry("A", 2, 30, R"({"app_version": {"op": "~", "value": "1.0"}})") + ',' + Entry("B", 1, 40));
    Start();
    EXPECT_EQ(Manager().GetCurrentConfigEntry(), nullptr);
    EXPECT_TRUE(Events("remote_process").empty());
    EXPECT_THAT(_game->LogText(), HasSubstr("Unsupported operator: ~"));
}

}  // namespace
}  // namespace boltyard
