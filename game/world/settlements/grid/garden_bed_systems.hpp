// The systems that keep a settlement's grid and its beds' completion in step with the map: loaded beds get
// their land back, a lost farmland tile reopens its bed, and ruined beds are dropped every 6.1 s.
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"

namespace terrarch::world::settlements {

/// A loaded settlement with beds but no grid gets an empty grid. Its beds' zones are added by
/// ConfigureGardenBedAfterLoadSystem, which the new grid triggers: adding them here too would count each bed
/// twice in the settlement's area.
class GardenBedInitializeSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::ISettlementUtils&>;
    explicit GardenBedInitializeSystem(ecs::core::ISettlementUtils& settlementUtils)
        : _settlementUtils(settlementUtils) {}
    void Initialize() override;

  private:
    ecs::core::ISettlementUtils& _settlementUtils;
};

/// Grid zones are not saved: once a loaded settlement's grid exists, every bed's zone enters it, anchored at
/// the bed's first cell.
class ConfigureGardenBedAfterLoadSystem final
    : public ecs::core::AReactiveSystemWithPool<ecs::generated::SettlementEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::SettlementEntity>&,
                                      ISettlementGridService&, const IGardenBedSettingsProvider&>;
    ConfigureGardenBedAfterLoadSystem(ecs::core::ICollectorFactory<ecs::generated::SettlementEntity>& collectorFactory,
                                      ISettlementGridService& settlementGridService,
                                      const IGardenBedSettingsProvider& gardenBedSettingsProvider)
        : AReactiveSystemWithPool(collectorFactory, &ConfigureGardenBedAfterLoadSystem::GetTrigger),
          _settlementGridService(settlementGridService),
          _gardenBedSettingsProvider(gardenBedSettingsProvider) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::SettlementEntity>& factory);
    bool Filter(ecs::generated::SettlementEntity& entity) override;
    void Execute(std::span<ecs::generated::SettlementEntity* const> entities) override;

  private:
    ISettlementGridService& _settlementGridService;
    const IGardenBedSettingsProvider& _gardenBedSettingsProvider;
};

/// A farmland tile that changed into something else reopens its bed in every settlement.
class UpdateGardenBedSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::ICommandsBuffer&, IGardenBedSettlementService&,
                                      ecs::core::ISettlementUtils&>;
    UpdateGardenBedSystem(ecs::core::ICommandsBuffer& commandsBuffer,
                          IGardenBedSettlementService& gardenBedSettlementService,
                          ecs::core::ISettlementUtils& settlementUtils)
        : _commandsBuffer(commandsBuffer),
          _gardenBedSettlementService(gardenBedSettlementService),
          _settlementUtils(settlementUtils) {}
    void Update() override;

  private:
    ecs::core::ICommandsBuffer& _commandsBuffer;
    IGardenBedSettlementService& _gardenBedSettlementService;
    ecs::core::ISettlementUtils& _settlementUtils;
};

/// Every 6.1 s of game time, beds none of whose tiles is or could become farmland are removed.
class GardenBedCorruptionSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 6.1f;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::ISettlementUtils&,
                                      IGardenBedSettlementService&>;
    GardenBedCorruptionSystem(const ecs::core::ITimeProvider& timeProvider,
                              ecs::core::ISettlementUtils& settlementUtils,
                              IGardenBedSettlementService& gardenBedSettlementService)
        : IntervalExecuteSystem(timeProvider, kInterval, "GardenBedCorruptionSystem"),
          _settlementUtils(settlementUtils),
          _gardenBedSettlementService(gardenBedSettlementService) {}

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::ISettlementUtils& _settlementUtils;
    IGardenBedSettlementService& _gardenBedSettlementService;
};

}  // namespace terrarch::world::settlements
