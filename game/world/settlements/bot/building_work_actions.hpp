// The settlement bot's work on buildings and garden beds: construct, place, produce at, upgrade a building,
// and lay a garden bed. Each hands one free worker a unit action and follows its begin and end.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/di/inject.hpp"
#include "game/core/vector2_short.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/bot/work_action_bases.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"

namespace terrarch::data {
class IBuildingUpgradeDatabase;
}
namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::world::map {
class IMapEntityHolder;
}

namespace terrarch::world::settlements {

class ISettlementBuildingService;

/// Sends a worker to construct the unfinished building; done only when a run of the work succeeds.
class BuildingConstructionWorkAction final : public AUnitWorkAction<BuildingConstructionPlannedAction> {
  public:
    using Factory = InjectedWorkActionFactory<BuildingConstructionWorkAction, BuildingConstructionPlannedAction>;
    using Inject = engine::di::Inject<std::int32_t, const BuildingConstructionPlannedAction&, ISettlementBotContext&,
                                      units::IActionLibrary&, ecs::core::IGameUtils&, IUnitManager&>;
    BuildingConstructionWorkAction(std::int32_t id, const BuildingConstructionPlannedAction& action,
                                   ISettlementBotContext& botContext, units::IActionLibrary& actionLibrary,
                                   ecs::core::IGameUtils& game, IUnitManager& unitManager);

    bool CanExecute() override { return true; }
    void Dispose() override;

  protected:
    ecs::generated::GameEntity* GetUnit() override;
    void WorkAttachedToUnit(ecs::generated::GameEntity& unitEntity) override;

  private:
    units::IActionLibrary& _actionLibrary;
    ecs::core::IGameUtils& _game;
    IUnitManager& _unitManager;
    ISettlementBotContext& _botContext;
};

/// Reserves the new building's price, then has a worker lay its foundation at a position the settlement
/// offers near that worker.
class BuildingPlacementWorkAction final : public AUnitWorkAction<BuildingPlacementPlannedAction> {
  public:
    using Factory = InjectedWorkActionFactory<BuildingPlacementWorkAction, BuildingPlacementPlannedAction>;
    using Inject = engine::di::Inject<std::int32_t, const BuildingPlacementPlannedAction&, ISettlementBotContext&,
                                      IUnitManager&, units::IActionLibrary&, const data::IBuildingUpgradeDatabase&,
                                      ISettlementBuildingService&>;
    BuildingPlacementWorkAction(std::int32_t id, const BuildingPlacementPlannedAction& action,
                                ISettlementBotContext& botContext, IUnitManager& unitManager,
                                units::IActionLibrary& actionLibrary,
                                const data::IBuildingUpgradeDatabase& buildingUpgradeDatabase,
                                ISettlementBuildingService& settlementBuildingService);

    bool CanExecute() override { return _reserveNode->IsSatisfied(); }
    /// Gives the reservation back (nothing when it was used) and lets the worker go.
    void Dispose() override;

  protected:
    /// The worker GetFreeWorker would give, taken only when the settlement has a position for the building
    /// near it: a worker is never stripped of its harvest to be handed nothing.
    ecs::generated::GameEntity* GetUnit() override;
    void WorkAttachedToUnit(ecs::generated::GameEntity& unitEntity) override;

  private:
    ISettlementBotContext& _botContext;
    IUnitManager& _unitManager;
    units::IActionLibrary& _actionLibrary;
    ISettlementBuildingService& _settlementBuildingService;
    ReserveItemsList::iterator _reserveNode;
    core::Vector2Short _position;
};

/// Sends a worker that is free and on the map to produce at the building.
class BuildingProduceResourceWorkAction final : public AUnitWorkAction<BuildingProduceResourcePlannedAction> {
  public:
    using Factory =
        InjectedWorkActionFactory<BuildingProduceResourceWorkAction, BuildingProduceResourcePlannedAction>;
    using Inject = engine::di::Inject<std::int32_t, const BuildingProduceResourcePlannedAction&,
                                      ISettlementBotContext&, IUnitManager&, units::IActionLibrary&,
                                      ecs::core::IGameUtils&>;
    BuildingProduceResourceWorkAction(std::int32_t id, const BuildingProduceResourcePlannedAction& action,
                                      ISettlementBotContext& botContext, IUnitManager& unitManager,
                                      units::IActionLibrary& actionLibrary, ecs::core::IGameUtils& game);

    /// The worker it would get has no action and has its view.
    bool CanExecute() override;
    void Dispose() override;

  protected:
    ecs::generated::GameEntity* GetUnit() override;
    void WorkAttachedToUnit(ecs::generated::GameEntity& unitEntity) override;

  private:
    IUnitManager& _unitManager;
    ISettlementBotContext& _botContext;
    units::IActionLibrary& _actionLibrary;
    ecs::core::IGameUtils& _game;
};

/// Sends a worker to upgrade the building; done when that run ends, however it ends.
class BuildingUpgradeWorkAction final : public AUnitWorkAction<BuildingUpgradePlannedAction> {
  public:
    using Factory = InjectedWorkActionFactory<BuildingUpgradeWorkAction, BuildingUpgradePlannedAction>;
    using Inject = engine::di::Inject<std::int32_t, const BuildingUpgradePlannedAction&, ISettlementBotContext&,
                                      units::IActionLibrary&, ecs::core::IGameUtils&, IUnitManager&>;
    BuildingUpgradeWorkAction(std::int32_t id, const BuildingUpgradePlannedAction& action,
                              ISettlementBotContext& botContext, units::IActionLibrary& actionLibrary,
                              ecs::core::IGameUtils& game, IUnitManager& unitManager);

    bool CanExecute() override { return true; }
    void Dispose() override;

  protected:
    ecs::generated::GameEntity* GetUnit() override;
    void WorkAttachedToUnit(ecs::generated::GameEntity& unitEntity) override;

  private:
    units::IActionLibrary& _actionLibrary;
    ecs::core::IGameUtils& _game;
    IUnitManager& _unitManager;
    ISettlementBotContext& _botContext;
};

/// Sends a worker to make a garden bed at the tile; done when that run ends, however it ends.
class GardenBedCreationWorkAction final : public AUnitWorkAction<GardenBedBuildingPlannedAction> {
  public:
    static constexpr data::EActionType ActionType = data::EActionType::GardenBedCreation;
    using Factory = InjectedWorkActionFactory<GardenBedCreationWorkAction, GardenBedBuildingPlannedAction>;
    using Inject = engine::di::Inject<std::int32_t, const GardenBedBuildingPlannedAction&, ISettlementBotContext&,
                                      IUnitManager&, units::IActionLibrary&, map::IMapEntityHolder&>;
    GardenBedCreationWorkAction(std::int32_t id, const GardenBedBuildingPlannedAction& action,
                                ISettlementBotContext& botContext, IUnitManager& unitManager,
                                units::IActionLibrary& actionLibrary, map::IMapEntityHolder& mapEntityHolder);

    bool CanExecute() override { return true; }
    void Dispose() override;

  protected:
    ecs::generated::GameEntity* GetUnit() override;
    void WorkAttachedToUnit(ecs::generated::GameEntity& unitEntity) override;

  private:
    ISettlementBotContext& _botContext;
    IUnitManager& _unitManager;
    units::IActionLibrary& _actionLibrary;
    map::IMapEntityHolder& _mapEntityHolder;
};

}  // namespace terrarch::world::settlements
