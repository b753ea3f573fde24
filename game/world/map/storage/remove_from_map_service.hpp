// IRemoveFromMapService: takes Game entities off the map (their tiles, vision and positions); the cleanup
// system of destroyed Game entities, which calls it.
#pragma once

#include <span>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::map {

class IPlacedOnTileService;
class IVisionService;

class IRemoveFromMapService {
  public:
    virtual ~IRemoveFromMapService() = default;
    /// For each entity with a MapPosition, in order: cancels its vision, frees its tiles, drops it from what
    /// the others see, then removes its MapPosition and Position. Entities off the map are ignored; their
    /// movement is not stopped.
    virtual void RemoveFromMap(std::span<ecs::generated::GameEntity* const> entities) = 0;
    /// The same for one entity, which also stops moving.
    virtual void RemoveFromMap(ecs::generated::GameEntity& entity) = 0;
};

namespace Impls {

class RemoveFromMapService final : public IRemoveFromMapService {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, IPlacedOnTileService&, IVisionService&>;
    using Contracts = engine::di::Contracts<IRemoveFromMapService>;

    RemoveFromMapService(ecs::core::IGameUtils& gameUtils, IPlacedOnTileService& placedOnTileService,
                         IVisionService& visionService)
        : gameUtils_(gameUtils), placedOnTileService_(placedOnTileService), visionService_(visionService) {}

    void RemoveFromMap(std::span<ecs::generated::GameEntity* const> entities) override;
    void RemoveFromMap(ecs::generated::GameEntity& entity) override;

  private:
    /// Cancels the entity's vision request and frees its tiles.
    void Release(ecs::generated::GameEntity& entity);
    /// Takes `removed` out of the sight of every observer that is not destroyed.
    void Unsee(std::span<ecs::generated::GameEntity* const> removed);
    static void RemovePositions(ecs::generated::GameEntity& entity);

    ecs::core::IGameUtils& gameUtils_;
    IPlacedOnTileService& placedOnTileService_;
    IVisionService& visionService_;
};

}  // namespace Impls
}  // namespace terrarch::world::map

// The cleanup system of destroyed Game entities: the entity core holds the other cleanup systems
// (game/ecs/core/destroyed_cleanup.hpp); this one calls the map, so it stands above it, here.
namespace terrarch::ecs::core {

/// Takes the destroyed Game entities off the map in one batch, unlinks their views and destroys them. Bound
/// last among the cleanup systems, so entities flagged by earlier cleanup systems go in the same pass.
class GameEntityCleanupSystem final : public engine::ecs::ICleanupSystem {
  public:
    using Inject = di::Inject<IGameUtils&, world::map::IRemoveFromMapService&>;
    GameEntityCleanupSystem(IGameUtils& gameUtils, world::map::IRemoveFromMapService& removeFromMapService)
        : gameUtils_(gameUtils), removeFromMapService_(removeFromMapService) {}
    void Cleanup() override;

  private:
    IGameUtils& gameUtils_;
    world::map::IRemoveFromMapService& removeFromMapService_;
};

}  // namespace terrarch::ecs::core
