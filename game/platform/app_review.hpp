// The store review: whether to offer it this run, the request and launch streams, and its completion.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/rx/observable.hpp"

namespace terrarch::platform {

enum class ERequestReviewStatus : std::int32_t { Success = 0, ExternalError = 1 };
enum class ELaunchReviewStatus : std::int32_t { Success = 0, ExternalError = 1 };

/// "Success" or "ExternalError"; throws std::out_of_range for any other value.
std::string_view ToString(ERequestReviewStatus status);
std::string_view ToString(ELaunchReviewStatus status);

class IAppReviewService {
  public:
    virtual ~IAppReviewService() = default;
    /// Decided once when the service starts.
    virtual bool NeedAppReview() const = 0;
    /// Yields one status.
    virtual engine::rx::Observable<ERequestReviewStatus> RequestReview() = 0;
    /// Yields one status.
    virtual engine::rx::Observable<ELaunchReviewStatus> LaunchReview() = 0;
    /// Never offers the review again, from the next start on.
    virtual void ReviewComplete() = 0;
};

}  // namespace terrarch::platform
