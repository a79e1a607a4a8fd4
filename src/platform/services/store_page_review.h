#pragma once

#include "engine/data/assets.h"
#include "engine/machine/machine.h"
#include "engine/services/review_service.h"

namespace boltyard {

/// Opens the page of the setting "storePageUrl", if it names one, and never fails.
class StorePageReview : public IReviewService {
public:
    void RequestReviewFlow(std::function<void(ReviewAnswer)> done) override {
        done({.Info = {Setting<std::string>("storePageUrl")}});
    }
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewAnswer)> done) override {
        if (!info.Page.empty()) ThisMachine().Device.OpenUrl(info.Page);
        done({});
    }
};

}  // namespace boltyard
