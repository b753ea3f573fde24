// Services the game scene binds for subsystems that are not built yet, each doing only what its contract
// can promise without them. Each goes when its subsystem lands.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/progression/contracts/tutorial_service.hpp"

namespace terrarch::app {

/// Until the tutorial lands it never runs: `IsFirstStart` is false, and the first question says so once.
class PendingTutorialService final : public progression::ITutorialService {
  public:
    using Contracts = engine::di::Contracts<progression::ITutorialService>;
    bool IsFirstStart() const override;

  private:
    mutable bool told_ = false;
};

}  // namespace terrarch::app
