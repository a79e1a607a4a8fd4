/*
 * Checks what the game saves and reports about its install, and how it finds the player's country.
 * The attribution answer comes from the session settings, while country requests go to a loopback
 * server that records them. Restarts separate what was saved from what is asked for again. Where
 * no usable country answer exists, the device's region is expected.
 */
#include "engine/engine.h"
#include "foundation/records/player/user_context_so.h"
#include "services/attribution/event_sender.h"
#include "services/live_ops_test.h"

namespace boltyard {
namespace {

using AttributionTest = LiveOpsTest;
using CountryLookupTest = LiveOpsTest;

std::string Country() { return GameData().UserContextSo.GetCountryTwoCharLetterCountryCode(); }

TEST_F(AttributionTest, TheFirstAnswerAboutTheInstallIsSaved) {
    // Each expected text joins the conversion flag, status, campaign and network. Only a
    // non-organic status, in any case of letters, sets the flag and lets the campaign and media
    // source through; names that are absent then get placeholders. With status Unknown, the
    // campaign "spring" is dropped in favour of organic.
    const std::pair<const char*, const char*> cases[]{
        {R"({})", "0 Organic organic organic"},
        {R"({"af_status": "Unknown", "campaign": "spring"})", "0 Unknown organic organic"},
        {R"({"af_status": "NON-ORGANIC"})",
         "1 NON-ORGANIC no_campaign_from_appsflyer no_media_source_from_appsflyer"},
        {R"({"af_status": "Non-organic", "campaign": "spring", "media_source": "radio"})",
         "1 Non-organic spring radio"},
    };
    for (const auto& [data, saved] : cases) {
        Start({.Settings = fmt::format(R"({{"attribution": {{"conversionData": {}}}}})", data)});
        Restart();
        EXPECT_EQ(
            fmt::format("{} {} {} {}", _game->IntPref("HasConversionData"), _game->TextPref("af_status"),
                        _game->TextPref("ua_campaign"), _game->TextPref("ua_network")),
            saved);
        // One event after two launches: the restart does not report the install again.
        EXPECT_EQ(Events("apps_flyer_conversion_data").size(), 1);
    }
}

TEST_F(AttributionTest, AnAnswerWithoutAStatusIsReportedAndReleasesTheEvaluation) {
    const std::string longest(40, 'k');
    Publish(1, Entry("A", 1, 30));
    // Of these parameters only z and the 40-letter name may be reported. The empty name, the empty
    // and null values and the 41-letter name are dropped, and the number 5 is sent as a string.
    Start(
        {.Settings = fmt::format(
             R"({{"attribution": {{"conversionData": {{"z": 5, "": "a", "empty": "", "none": null, "{0}": "b", "{0}k": "c"}}}}}})",
             longest)});
    EXPECT_EQ(Events("apps_flyer_conversion_data").at(0).Signature(), "z:s " + longest + ":s");
    EXPECT_FALSE(_game->Pref("HasConversionData"));
    // The entry's 30 s apply although no status ever came, so the evaluation did not keep waiting
    // for one.
    EXPECT_EQ(Frequency(), 30);
}

TEST_F(AttributionTest, LoginsMilestonesAndReturnsToTheAppAreReported) {
    Start();
    for (const int level : {25, 110, 120}) EventSender::SendLevelSuccessEvent(level);
    // Coming back to the app adds a second activate_app to the one from the start, but no second
    // login.
    Engine::Current().Resumed();
    EXPECT_EQ(Events("af_login").size(), 1);
    EXPECT_EQ(Events("af_level_25_success").size() + Events("af_level_110_success").size(), 0);
    EXPECT_EQ(Events("af_level_120_success").size(), 1);
    EXPECT_EQ(Events("activate_app").size(), 2);
}

TEST_F(CountryLookupTest, ItTriesTwiceALaunchUntilOneAnswerIsSavedAndNeverTellsAKey) {
    LoopbackServer geolocation;
    // The failed status must outweigh the country code beside it, so AQ may not be used.
    geolocation.Answer("/json/", R"({"status": "fail", "countryCode": "AQ"})");
    Start({.Settings = fmt::format(R"({{"countryLookupHost": "{}", "countryLookupKey": "SecretOne",
                                        "attribution": {{"developerKey": "SecretTwo"}}}})",
                                   geolocation.Url(""))});
    _game->Wait(2s);
    const std::string request = "/json/?fields=255999&key=SecretOne";
    EXPECT_THAT(geolocation.Requests(), testing::ElementsAre(request, request));
    EXPECT_EQ(Country(), ThisMachine().Device.Region());

    geolocation.Answer("/json/", R"({"status": "SUCCESS", "countryCode": "IS"})");
    Restart();
    EXPECT_EQ(Country(), "IS");
    Restart();
    EXPECT_EQ(Country(), "IS");
    // Two requests from the first launch and one from the second. The third launch uses the saved
    // answer and asks nothing.
    EXPECT_EQ(geolocation.Requests().size(), 3);
    _game->ExpectFaults();
    Guarded([] { throw std::runtime_error("trouble"); });
    const std::string report = _game->DataFile("crashes/crash-000001.txt");
    EXPECT_THAT(report, testing::HasSubstr("fault: trouble"));
    // Both keys begin with "Secret", so one search covers them in the log, the events and the
    // crash report.
    EXPECT_THAT(_game->LogText() + _game->DataFile("events.jsonl") + report,
                testing::Not(testing::HasSubstr("Secret")));
}

TEST_F(CountryLookupTest, ASavedAnswerEndsTheRequestsEvenWhenItCannotBeRead) {
    LoopbackServer geolocation;
    // A lone brace is not valid JSON, yet its presence alone ends the lookup.
    Start({.Preferences = {{"CountryInfoJSON", std::string("{")}},
           .Settings = fmt::format(R"({{"countryLookupHost": "{}"}})", geolocation.Url(""))});
    _game->Wait(2s);
    EXPECT_TRUE(geolocation.Requests().empty());
    EXPECT_EQ(Country(), ThisMachine().Device.Region());
}

TEST_F(CountryLookupTest, ASettingThatWouldExposeOrBendTheRequestStopsTheStart) {
    // The "&" and "=" in the second case would add a parameter of their own to the request's
    // query.
    for (const char* settings :
         {R"({"countryLookupHost": "http://example.com"})", R"({"countryLookupKey": "a&b=c"})",
          R"({"remoteConfigSource": "http://example.com/config.json"})"}) {
        EXPECT_THROW(GameSession({.Settings = settings}), std::runtime_error) << settings;
    }
}

}  // namespace
}  // namespace boltyard
