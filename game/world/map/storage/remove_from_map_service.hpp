// IRemoveFromMapService: takes Game entities off the map (their tiles, vision and positions).
#pragma once

#include <span>

#include "engine/di/inject.hpp"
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
