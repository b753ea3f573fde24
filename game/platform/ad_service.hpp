// The game's one entry to rewarded videos: a window asks for one at a placement with its reward.
#pragma once

#include <functional>

#include "game/core/constant_names.hpp"

namespace terrarch::platform {

class IAdService {
  public:
    virtual ~IAdService() = default;
    /// Shows one rewarded video; `onComplete` runs once when it rewards, never on a failure, a timeout or
    /// without a connection.
    virtual void ShowVideo(const core::AdPlace& place, std::function<void()> onComplete) = 0;
};

}  // namespace terrarch::platform
