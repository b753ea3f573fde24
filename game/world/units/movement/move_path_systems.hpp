// The path requests and the movement step: every unit with a resolved end point is re-planned in one
// batch when its tile or end tile changed, then walks along its path by its speed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/core/spatial_types.hpp"

namespace terrarch::data {
class IMovingLayersDatabase;
class IUnitSettingsDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IGameUtils;
class ITimeProvider;
}  // namespace terrarch::ecs::core
namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::units {

class IPathFinder;

/// The path capacity of a speed: max(speed, 2) truncated, at most 255 (a byte; a faster unit would
/// otherwise wrap to a tiny or empty path and freeze).
std::uint8_t PathCapacity(float speed);

/// One request per unit with MoveEndPoint whose rounded tile or end tile differs from its Path's; the path
/// is rewritten in place, without a replace event.
class CalculatePathSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, IPathFinder&, const data::IMovingLayersDatabase&,
                                      const data::IUnitSettingsDatabase&>;
    CalculatePathSystem(ecs::core::IGameUtils& gameUtils, IPathFinder& pathFinder,
                        const data::IMovingLayersDatabase& movingLayersDatabase,
                        const data::IUnitSettingsDatabase& unitSettingsDatabase);
    void Update() override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    IPathFinder& pathFinder_;
    const data::IMovingLayersDatabase& movingLayersDatabase_;
    const data::IUnitSettingsDatabase& unitSettingsDatabase_;
    // The batch, kept between frames so that a warm frame allocates nothing.
    std::vector<ecs::generated::GameEntity*> entities_;
    std::vector<core::Int2> starts_;
    std::vector<core::Int2> targets_;
    std::vector<std::int64_t> notAllowed_;
    std::vector<std::int64_t> allowExceptions_;
    std::vector<std::int64_t> denyExceptions_;
    std::vector<std::uint8_t> capacities_;
    std::vector<core::Vector2Int*> paths_;
    std::vector<std::uint8_t> counters_;
};

/// Moves every unit with MoveEndPoint along its path (the next waypoint is the last entry) by speed × the
/// frame's game time, spent as squared lengths; turns it the way it last went.
class MoveUnitSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, const ecs::core::ITimeProvider&>;
    MoveUnitSystem(ecs::core::IGameUtils& gameUtils, const ecs::core::ITimeProvider& timeProvider)
        : gameUtils_(gameUtils), timeProvider_(timeProvider) {}
    void Update() override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    const ecs::core::ITimeProvider& timeProvider_;
};

}  // namespace terrarch::world::units
