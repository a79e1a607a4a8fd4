/*
 * Follows the remote configuration from the server through the saved backup into the live game
 * data. Most tests publish an answer, start or restart the game and then compare `Frequency`,
 * which tells the applied entry by its number. Between restarts the saved version and the backup
 * file in the data folder carry over, so the steps within a test build on each other and cannot be
 * reordered. The later tests turn to the choice among entries: priority, filters, attribution and
 * the moments at which the choice is made again.
 */
#include <fstream>

#include "engine/scene/scenes.h"
#include "engine/services/remote_config_service.h"
#include "foundation/records/player/user_context_so.h"
#include "foundation/records/player/user_level_data.h"
#include "platform/network/curl_http.h"
#include "services/live_ops_test.h"
#include "window_kit/scene_ui.h"

namespace boltyard {
namespace {

using testing::HasSubstr;
using RemoteConfigTest = LiveOpsTest;

constexpr char kBackup[] = "LocalRemoteConfigBackup.json";
// The names and types that end both event signatures below, in the order in which they are
// expected.
constexpr char kTargeting[] =
    "environment:s platform:s country:s app_version:s marketing_network:s marketing_campaign:s "
    "main_level_index:l level_index:l";

TEST_F(RemoteConfigTest, TheShippedConfigurationAppliesWithNothingSetUpAndNothingLeavesTheMachine) {
    // Built directly rather than through `Install`, so the settings name no source for the
    // configuration and the shipped one is used.
    GameSession game({.Preferences = {{"CurrentLevel", 2}}});
    game.RunUntilScene("MainScene");
    game.Wait(2s);
    EXPECT_EQ(FirebaseHelper::RemoteFull(), "1:1:everyone:0");
    EXPECT_EQ(FirebaseHelper::AbFull(), "0::");
    EXPECT_EQ(dynamic_cast<CurlHttp&>(ThisMachine().Http).RequestCount(), 0);
    EXPECT_EQ(GameData().UserContextSo.GetCountryTwoCharLetterCountryCode(), ThisMachine().Device.Region());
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

    // The same version with other contents: the saved 3 matches, so the backup with 30 stays in
    // force.
    Publish(3, Entry("A", 1, 40));
    Restart();
    EXPECT_EQ(Frequency(), 30);

    // With the backup gone, the equal version no longer holds back the fetched contents, and 40
    // arrives.
    std::filesystem::remove(_game->DataFolder() / kBackup);
    Restart();
    EXPECT_EQ(Frequency(), 40);

    Publish(3, Entry("A", 1, 50));
    // A backup that is cut off in the middle counts as lost, just like a missing one.
    std::ofstream(_game->DataFolder() / kBackup) << R"({"RemoteConfig": "{\"Remo)";
    Restart();
    EXPECT_EQ(Frequency(), 50);

    // A lower version is taken as well: what matters is that it differs from the saved one, not
    // that it is higher.
    Publish(2, Entry("A", 1, 60));
    Restart();
    EXPECT_EQ(Frequency(), 60);
}

TEST_F(RemoteConfigTest, TheVersionIsNotSavedUnlessTheBackupIs) {
    Publish(3, Entry("A", 1, 30));
    Install();
    // A folder under the backup's name makes writing the file fail. It has to be there before the
    // first frame, hence `Install` instead of `Start`. Were the version saved all the same, the
    // next start would take the missing backup for current.
    std::filesystem::create_directory(_game->DataFolder() / kBackup);
    _game->RunUntilScene("MainScene");
    EXPECT_FALSE(_game->Pref("RemoteConfigVersionNumber"));
}

TEST_F(RemoteConfigTest, WhateverTheServerDoesTheGameStartsInTimeOnTheLastGoodConfiguration) {
    Publish(3, Entry("A", 1, 30));
    Start();
    // Kept to compare after each trouble: a bad answer must not touch the file, even where it
    // carries the new version 4.
    const std::string backup = _game->DataFile(kBackup);
    // Counts occurrences instead of merely finding one, because several troubles share a log line
    // and an earlier one may have left it there.
    const auto countInLog = [this](std::string_view line) {
        int count = 0;
        const std::string log = _game->LogText();
        for (auto at = log.find(line); at != log.npos; at = log.find(line, at + 1)) ++count;
        return count;
    };

    // Each with the line that tells how the fetch ended.
    const std::vector<std::tuple<const char*, std::function<void()>, const char*>> troubles{
        {"an error", [&] { _server->Answer(kPath, "{}", 500); }, "failed: the server answered 500"},
        {"rubbish", [&] { _server->Answer(kPath, "<html>\xff"); }, "failed: the answer is no JSON object"},
        {"no object", [&] { _server->Answer(kPath, "[1]"); }, "failed: the answer is no JSON object"},
        {"a bad version", [&] { _server->Answer(kPath, R"({"RemoteConfigVersionNumber": "four"})"); },
         "The fetched remote config cannot be read"},
        {"broken entries",
         [&] { _server->Answer(kPath, R"({"RemoteConfigVersionNumber": 4, "RemoteConfig": "{"})"); },
         "The fetched remote config cannot be read"},
        {"broken tests", [&] { Publish(4, Entry("B", 1, 40), "7"); },
         "The fetched remote config cannot be read"},
        {"an endless body", [&] { _server->Flood(kPath); }, "failed: The answer is too large"},
        // The game's own limit, in frames, ran out while the request was still open. A frame that had waited
        // for the network would have seen the request end, at the far longer limit of the connection.
        {"no answer", [&] { _server->Hang(kPath); }, "Remote config timed out, using local fallback."},
        {"no server", [&] { _server.reset(); }, "Remote config failed: "},
    };
    // Each cause replaces the answer of the one before. The last one destroys the server that the
    // others use, so it has to stay last.
    for (const auto& [name, cause, line] : troubles) {
        SCOPED_TRACE(name);
        cause();
        const int before = countInLog(line);
        Restart();
        // Reaching the map is bounded in time for each trouble, including the server that never
        // answers.
        EXPECT_LT(Time::UnscaledNow(), 5.3s);
        EXPECT_GT(countInLog(line), before);
        EXPECT_EQ(Frequency(), 30);
        EXPECT_EQ(FirebaseHelper::RemoteShort(), "3:A");
        EXPECT_EQ(_game->DataFile(kBackup), backup);
    }
}

TEST_F(RemoteConfigTest, ASlowServerThatAnswersInTimeStillChangesTheGame) {
    Publish(3, Entry("A", 1, 30));
    Start();
    // One second of delay is within the game's limit, so version 4 replaces version 3 during this
    // very start instead of waiting for the next.
    _server->AnswerSlowly(kPath, Configuration(4, Entry("B", 1, 40)), 1s);
    Restart();
    EXPECT_LT(Time::UnscaledNow(), 4s);
    EXPECT_EQ(Frequency(), 40);
}

TEST_F(RemoteConfigTest, AFailedFetchIsTriedOnceMoreAndThenTheDefaultsStay) {
    // Nothing has been published, so the server has no configuration to give. The wait leaves time
    // for the second request and would also reveal a third.
    Start();
    _game->Wait(10s);
    EXPECT_EQ(_server->Requests().size(), 2);
    // Version 0 followed by an empty entry name: nothing was applied.
    EXPECT_EQ(FirebaseHelper::RemoteShort(), "0:");
    EXPECT_THAT(_game->LogText(), HasSubstr("RemoteConfig data is null."));
}

TEST_F(RemoteConfigTest, WithoutItsDependenciesTheGameStartsAndFindsItsConfigurationLater) {
    struct SilentCheck : IDependencyCheck {
        // Counts the call and never uses the callback, so the game gets no answer at all, neither
        // good nor bad.
        void CheckAndFix(std::function<void(DependencyAnswer)>) override { ++Count; }
        int Count = 0;
    } check;
    Publish(3, Entry("A", 1, 30));
    Install();
    // Put in place after `Install` and before the first frame, so that the game meets this check
    // from the beginning.
    ProvideService<IDependencyCheck>(check);

    _game->RunUntilScene("MainScene");
    EXPECT_LT(Time::UnscaledNow(), 5.3s);
    // The map is reached although the manager does not exist yet, so code that runs this early has
    // to expect null here.
    EXPECT_EQ(FirebaseHelper::RemoteConfigManager(), nullptr);
    EXPECT_EQ(FirebaseHelper::RemoteShort() + ' ' + FirebaseHelper::AbShort(), "0: 0::");

    _game->Wait(6s);
    // The check was asked twice and stayed silent both times, yet the published entry is in force
    // by now.
    EXPECT_EQ(check.Count, 2);
    EXPECT_EQ(Frequency(), 30);
}

TEST_F(RemoteConfigTest, TheFirstEligibleEntryByPriorityIsAppliedAndReportedOnce) {
    // A has the highest priority but asks for a network that the player lacks. C and D tie at 3,
    // and C wins because it is listed first.
    Publish(3, Join({Entry("C", 3, 10), Entry("D", 3, 20), Entry("A", 5, 30, R"({"ua_network": ["radio"]})")},
                    ","));
    Start();
    EXPECT_EQ(Frequency(), 10);

    // The same entry is not applied twice, but a different one is.
    GameData().InterstitialAdSo.ShowTimeFrequency = 99;
    Manager().EvaluateCurrentConfig();
    EXPECT_EQ(Frequency(), 99);
    // Now A becomes eligible and, with 5 against 3, displaces C.
    GameData().UserContextSo.Ua_Network = "radio";
    Manager().EvaluateCurrentConfig();
    EXPECT_EQ(Frequency(), 30);

    const auto events = Events("remote_process");
    // The switch to A sends no second event; the only one still describes the first choice.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]["remote_details"], "1:3:C:3");
    // The trial lists name the entries in the order they were tried, up to the one chosen. D is
    // absent because C had already matched.
    EXPECT_EQ(events[0]["config_trial_id"], "A:C");
    EXPECT_EQ(events[0]["config_trial_priority"], "5:3");
}

TEST_F(RemoteConfigTest, TheMapChoosesAgainFromLevelSeven) {
    Publish(3, Entry("A", 2, 30, R"({"ua_network": ["radio"]})") + ',' + Entry("B", 1, 40));
    // At level 6 the first choice, 40, survives the reload of the map; at level 7 the reload
    // chooses again and A with 30 wins.
    for (const auto& [level, frequency] : {std::pair(6, 40), {7, 30}}) {
        Start({.Preferences = {{"CurrentLevel", level}}});
        EXPECT_EQ(Frequency(), 40);
        // Set only after the start, so that the first choice falls on B at both levels.
        GameData().UserContextSo.Ua_Network = "radio";
        Scenes::Load(SceneIndex::Main);
        _game->Step(2);
        EXPECT_EQ(Frequency(), frequency) << "at level " << level;
    }
}

TEST_F(RemoteConfigTest, WithoutAnAttributionAnswerTheEntryWaitsForLevelFive) {
    Publish(3, Entry("A", 1, 30, R"({"ua_campaign": ["organic"]})"));
    Start({.Preferences = {{"CurrentLevel", 4}}, .Settings = R"({"attribution": {"fails": true}})"});
    _game->Wait(1s);
    // The campaign is still unknown at level 4, so the entry is neither applied nor finally turned
    // down.
    EXPECT_EQ(Manager().GetCurrentConfigEntry(), nullptr);

    // The player goes from level 4 to 5, and a single frame is enough for the evaluation. The
    // missing answer is then settled as organic, which is what the filter asks for.
    GameData().UserLevelData.IncreaseCurrentLevel();
    _game->Step();
    EXPECT_EQ(Frequency(), 30);
    EXPECT_EQ(_game->IntPref("HasConversionData"), 0);
    EXPECT_EQ(_game->TextPref("af_status"), "organic");
}

TEST_F(RemoteConfigTest, AFilterThatMakesNoSenseEndsTheEvaluationFetchedOrFromTheBackup) {
    constexpr char kTest[] = R"({"id": "T", "priority": 1, "coverage_percent": 100, "ab_groups": [
        {"ab_group": 1, "weight": 1, "config": {"InterstitialAdSo_ShowTimeFrequency": 101}}]})";
    const std::pair<const char*, const char*> conditions[] = {
        {R"({"op": "~", "value": "1.0"})", "Unsupported operator: ~"},
        {R"({"op": ">=", "value": "1.x"})", "Not a version: 1.x"}};
    for (const auto& [condition, line] : conditions) {
        SCOPED_TRACE(condition);
        // The previous round ended with the server gone, so each round starts a new one.
        _server.emplace();
        const std::string filters = fmt::format(R"({{"app_version": {}}})", condition);
        // B has no filter and would be eligible, but A comes first by priority and its bad
        // condition stops the evaluation before B is reached. The A/B test, which covers everyone,
        // is not run either.
        Publish(3, Entry("A", 2, 30, filters) + ',' + Entry("B", 1, 40), kTest);
        const auto expectNothingDone = [this] {
            EXPECT_EQ(Manager().GetCurrentConfigEntry(), nullptr);
            EXPECT_FALSE(_game->Pref("abtest_T_included"));
            EXPECT_TRUE(Events("remote_process").empty());
            EXPECT_TRUE(Events("ab_process").empty());
        };
        Start();
        expectNothingDone();
        EXPECT_THAT(_game->LogText(), HasSubstr(line));
        // No entry was applied, so this is the value that the game came with.
        const int shipped = Frequency();

        // With the server gone, the second start evaluates the backup.
        _server.reset();
        Restart();
        _game->Wait(1s);
        expectNothingDone();
        EXPECT_EQ(Frequency(), shipped);
    }
}

}  // namespace
}  // namespace boltyard
