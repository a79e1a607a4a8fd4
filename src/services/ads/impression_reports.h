#pragma once

#include "engine/services/ad_mediation.h"
#include "services/ads/ad_request.h"

// Each tells analytics, attribution and the social service, in that order, of an ad that was displayed.
namespace boltyard {

void ReportBannerImpression(const AdInfo& ad);
void ReportRewardedImpression(const AdInfo& ad, AdTriggerPoint triggerPoint);
void ReportInterstitialImpression(const AdInfo& ad, AdTriggerPoint triggerPoint);

}  // namespace boltyard
