#pragma once

#include <functional>
#include <string>

#include "engine/core/named_enum.h"
#include "engine/services/service.h"

namespace boltyard {

NAMED_ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

/// What the store hands from the first step of a review flow to the second.
struct ReviewInfo {
    std::string Page;
};

struct ReviewAnswer {
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    /// Given by a successful request.
    ReviewInfo Info;

    bool IsSuccessful() const { return Error == ReviewErrorCode::NoError; }
};

/// The store's in-app review.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewAnswer)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewAnswer)> done) = 0;
};

}  // namespace boltyard
