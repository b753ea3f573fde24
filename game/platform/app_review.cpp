// Names of the review statuses, as the analytics events carry them.
#include "game/platform/app_review.hpp"

#include <stdexcept>

namespace terrarch::platform {

namespace {
std::string_view StatusName(std::int32_t value) {
    switch (value) {
        case 0: return "Success";
        case 1: return "ExternalError";
        default: throw std::out_of_range("[AppReview] Unknown review status");
    }
}
}  // namespace

std::string_view ToString(ERequestReviewStatus status) { return StatusName(static_cast<std::int32_t>(status)); }
std::string_view ToString(ELaunchReviewStatus status) { return StatusName(static_cast<std::int32_t>(status)); }

}  // namespace terrarch::platform
