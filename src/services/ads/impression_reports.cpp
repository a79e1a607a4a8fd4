/*
 * Reports each ad impression to three services: the game's analytics, attribution and the social
 * service. The public functions build two sets of parameters, one for the analytics event and one
 * of extras for attribution, and `Report` sends them. All three get the same revenue and currency.
 */
#include "services/ads/impression_reports.h"

#include "engine/services/attribution.h"
#include "engine/services/social.h"
#include "services/analytics/event_builder.h"

namespace boltyard {
namespace {

constexpr char kCurrency[] = "USD";

// Holds the fields common to all ad kinds; callers chain on what differs before `Report` completes
// and sends the event.
EventBuilder BeginImpression(const AdInfo& ad) {
    return EventBuilder()
        .Text("ad_platform", "AppLovin")
        .Text("ad_source", ad.NetworkName)
        .Text("ad_unit_name", ad.AdUnitIdentifier)
        .Text("ad_format", ad.AdFormat)
        .Real("value", ad.Revenue)
        .Text("currency", kCurrency);
}

EventBuilder BeginRevenueExtras(const AdInfo& ad, const std::string& type, const std::string& placement) {
    return EventBuilder()
        .Text("country", "")
        .Text("ad_unit", ad.AdUnitIdentifier)
        .Text("ad_type", type)
        .Text("placement", placement);
}

// Returns a reference to the temporary it was given, which lives only until the end of the
// caller's full expression. Use the result within the same statement; a stored reference would
// dangle.
EventBuilder& AddRequest(EventBuilder&& event, AdTriggerPoint triggerPoint) {
    return event.Level().AttemptId().AttemptNo().Text("trigger_point", EnumName(triggerPoint));
}

// Adds the last analytics fields itself, so callers pass an event that has not been sent. The
// extras are copied before they are changed, which leaves the caller's builder as it was.
void Report(const AdInfo& ad, EventBuilder& impression, const EventBuilder& revenueExtras) {
    impression.Standing().PreviousAttempt().Send("ad_impression");

    // Attribution takes texts only.
    EventParameters extras = revenueExtras.Parameters();
    for (EventParameter& extra : extras) {
        // Whole numbers become text, so 12 turns into "12"; values of other types are left alone.
        if (const auto* number = std::get_if<std::int64_t>(&extra.Value))
            extra.Value = std::to_string(*number);
    }
    Service<IAttribution>().LogAdRevenue(
        {ad.NetworkName, Service<IAdMediation>().PlatformId(), kCurrency, ad.Revenue}, extras);
    // The revenue is narrowed to `float` for this call only; analytics and attribution get it
    // unrounded.
    Service<ISocial>().LogAppEvent("AdImpression", static_cast<float>(ad.Revenue),
                                   {{"fb_currency", kCurrency}});
}

}  // namespace

// A banner is not asked for at a trigger point, so neither set of parameters goes through
// `AddRequest`.
void ReportBannerImpression(const AdInfo& ad) {
    Report(ad, BeginImpression(ad).Level().Attempt(), BeginRevenueExtras(ad, "Banner", "bottom"));
}

// Both sets get the level, the attempt and the trigger point, so that the revenue can be matched
// to the same request in either service.
void ReportRewardedImpression(const AdInfo& ad, AdTriggerPoint triggerPoint) {
    Report(ad, AddRequest(BeginImpression(ad), triggerPoint),
           AddRequest(BeginRevenueExtras(ad, "Rewarded", "Fullscreen"), triggerPoint));
}

void ReportInterstitialImpression(const AdInfo& ad, AdTriggerPoint triggerPoint) {
    // This event names the level and the attempt twice.
    Report(ad, AddRequest(BeginImpression(ad), triggerPoint).Level().Attempt(),
           AddRequest(BeginRevenueExtras(ad, "Interstitial", "Fullscreen"), triggerPoint));
}

}  // namespace boltyard
