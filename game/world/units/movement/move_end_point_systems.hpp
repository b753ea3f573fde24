// The end-point systems: each turns one kind of wish of a unit's tasks (a free point, another entity, a
// tile) into its resolved MoveEndPoint, every frame. A unit that several accept gets the last one's.
#pragma once

#include <array>
#include <optional>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/core/spatial_types.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::world::map {
class IMap;
}

namespace terrarch::world::units {

class IAllowForMovingService;
class IBorderPointFindService;

/// For every unit on the map that passes Filter, replaces MoveEndPoint with GetEndPoint, or removes it
/// when there is none.
class ACalculateEndPointSystem : public engine::ecs::IUpdateSystem {
  public:
    explicit ACalculateEndPointSystem(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    void Update() override;

  protected:
    virtual bool Filter(ecs::generated::GameEntity& entity) = 0;
    virtual std::optional<core::Vector2> GetEndPoint(ecs::generated::GameEntity& entity) = 0;

    ecs::core::IGameUtils& gameUtils_;
};

/// The free point a task set (EndPoint).
class CalculateEndPointToEndPointSystem final : public ACalculateEndPointSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    using ACalculateEndPointSystem::ACalculateEndPointSystem;

  protected:
    bool Filter(ecs::generated::GameEntity& entity) override;
    std::optional<core::Vector2> GetEndPoint(ecs::generated::GameEntity& entity) override;
};

/// A tile from which the unit reaches its target entity: a border tile of a building, else a walkable side
/// neighbour of the target's tile, or nothing while the two chase each other and the other comes here.
class CalculateEndPointToGameEntitySystem final : public ACalculateEndPointSystem {
  public:
    static constexpr std::array<core::Int2, 4> Directions{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
    static constexpr std::array<core::Int2, 4> DiagonalDirections{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    using Inject = engine::di::Inject<ecs::core::IGameUtils&, const IBorderPointFindService&,
                                      const IAllowForMovingService&>;
    CalculateEndPointToGameEntitySystem(ecs::core::IGameUtils& gameUtils,
                                        const IBorderPointFindService& borderPointFindService,
                                        const IAllowForMovingService& allowForMovingService)
        : ACalculateEndPointSystem(gameUtils),
          borderPointFindService_(borderPointFindService),
          allowForMovingService_(allowForMovingService) {}

  protected:
    bool Filter(ecs::generated::GameEntity& entity) override;
    std::optional<core::Vector2> GetEndPoint(ecs::generated::GameEntity& entity) override;

  private:
    const IBorderPointFindService& borderPointFindService_;
    const IAllowForMovingService& allowForMovingService_;
};

/// The tile that Target.Uid names; nothing when it names no tile.
class CalculateEndPointToTileSystem final : public ACalculateEndPointSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, map::IMap&>;
    CalculateEndPointToTileSystem(ecs::core::IGameUtils& gameUtils, map::IMap& map)
        : ACalculateEndPointSystem(gameUtils), map_(map) {}

  protected:
    bool Filter(ecs::generated::GameEntity& entity) override;
    std::optional<core::Vector2> GetEndPoint(ecs::generated::GameEntity& entity) override;

  private:
    map::IMap& map_;
};

}  // namespace terrarch::world::units
