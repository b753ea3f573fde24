// BrainSystem: runs a quarter of the brains each frame, so that every brain runs every fourth frame.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
}

namespace terrarch::world::units {

class BrainSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit BrainSystem(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    /// Runs the brain of every entity at index i of the brain group with (i + seed) & 3 == 0, unless it
    /// is stopped or its entity destroyed; the seed counts 0, 1, 2, 3, 0, ... one step a frame.
    void Update() override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    std::int32_t seed_ = -1;
};

}  // namespace terrarch::world::units
