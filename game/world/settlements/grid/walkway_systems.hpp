// The walkway systems: a building that is finished plans its walkway, and a road that is replaced by a
// tile walkways may cross gives its cell back to be built again.
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service.hpp"

namespace terrarch::world::settlements {

/// A settlement building whose construction reached 0 plans a walkway (once: a building keeps its first).
class WalkwayCreationSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&,
                                      ecs::core::ISettlementUtils&, ISettlementWalkwayService&>;
    WalkwayCreationSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& collectorFactory,
                          ecs::core::ISettlementUtils& settlementUtils,
                          ISettlementWalkwayService& walkwayService)
        : AReactiveSystemWithPool(collectorFactory, &WalkwayCreationSystem::GetTrigger),
          _settlementUtils(settlementUtils),
          _walkwayService(walkwayService) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::ISettlementUtils& _settlementUtils;
    ISettlementWalkwayService& _walkwayService;
};

/// Every frame: each road tile changed into a tile that allows walkways is released in every settlement (in
/// the first of its walkways that had it completed). A road turned into anything else keeps its cells.
class UpdateWalkwaySystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::ICommandsBuffer&, ISettlementWalkwayService&,
                                      ecs::core::ISettlementUtils&, const map::ITileLayersService&>;
    UpdateWalkwaySystem(ecs::core::ICommandsBuffer& commandsBuffer, ISettlementWalkwayService& walkwayService,
                        ecs::core::ISettlementUtils& settlementUtils,
                        const map::ITileLayersService& tileLayers)
        : _commandsBuffer(commandsBuffer),
          _walkwayService(walkwayService),
          _settlementUtils(settlementUtils),
          _tileLayers(tileLayers) {}
    void Update() override;

  private:
    ecs::core::ICommandsBuffer& _commandsBuffer;
    ISettlementWalkwayService& _walkwayService;
    ecs::core::ISettlementUtils& _settlementUtils;
    const map::ITileLayersService& _tileLayers;
};

}  // namespace terrarch::world::settlements
