// The planners that steer a settlement by its bot's personality: what to finish, place, upgrade and train.
// Each weighs a candidate with BehaviourUtils::CalculateProfitability against the settlement's current
// profile, which each forms in its own way (see the .cpp).
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "game/world/settlements/bot/planning_processor.hpp"

namespace terrarch::data {
// These types appear below only as references and template arguments, so declarations are enough;
// a source file that calls their methods needs the full definitions.
class IBuildingBehaviourParametersDatabase;
class IBuildingParametersDatabase;
class IUnitBehaviourParametersDatabase;
class IUnitPricesDatabase;
class IUnitProducingBuildingDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IGameUtils;
}

namespace terrarch::world::settlements {

class IAvailableBuildingManager;
class IAvailableUnitManager;
class IBuildingService;
class ISettlementBuildingGroupCache;
class ISettlementBuildingService;
class ISettlementUnitProfessionCache;

namespace Impls {

/// Construction work on the settlement's unfinished buildings; due every 60th call.
class BuildingConstructionSettlementBotProcessor final : public APlanningSettlementBotProcessor {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, const data::IBuildingBehaviourParametersDatabase&>;
    using Contracts = engine::di::Contracts<IPlanningSettlementBotProcessor>;
    // The parameters follow the order of the Inject list above, so keep the two in step. The
    // services are held by reference and have to outlive the processor.
    BuildingConstructionSettlementBotProcessor(ecs::core::IGameUtils& game,
                                               const data::IBuildingBehaviourParametersDatabase& behaviours)
        : _game(game), _buildingBehaviourParametersDatabase(behaviours) {}

    // The other three planners here do not override this and keep the base class's value.
    std::int32_t Frequency() const override { return 60; }
    void EvaluatePlans(ISettlementBotContext& context, PlannedActions& plannedActions) override;

  private:
    // Gives the settlement's entities of all kinds, so the planner itself passes over those that
    // are not buildings.
    ecs::core::IGameUtils& _game;
    // A row is looked up by object type: its parameters weigh a candidate, and its countCoeff
    // scales what a standing building adds to the profile.
    const data::IBuildingBehaviourParametersDatabase& _buildingBehaviourParametersDatabase;
};

/// A new building of every unlocked type the settlement may build, at the lowest level it has.
class BuildingProduceSettlementBotProcessor final : public APlanningSettlementBotProcessor {
  public:
    using Inject = engine::di::Inject<ISettlementBuildingGroupCache&, const data::IBuildingBehaviourParametersDatabase&,
                                      IAvailableBuildingManager&, ISettlementBuildingService&,
                                      const data::IBuildingParametersDatabase&>;
    using Contracts = engine::di::Contracts<IPlanningSettlementBotProcessor>;
    BuildingProduceSettlementBotProcessor(ISettlementBuildingGroupCache& groupCache,
                                          const data::IBuildingBehaviourParametersDatabase& behaviours,
                                          IAvailableBuildingManager& availableBuildingManager,
                                          ISettlementBuildingService& settlementBuildingService,
                                          const data::IBuildingParametersDatabase& buildingParameters)
        : _settlementBuildingGroupCache(groupCache),
          _buildingBehaviourParametersDatabase(behaviours),
          _availableBuildingManager(availableBuildingManager),
          _settlementBuildingService(settlementBuildingService),
          _buildingParametersDatabase(buildingParameters) {}

    // Adds at most one placement for an unlocked entry. A settlement without buildings has a
    // lowest level of 0 and the evenly balanced profile.
    void EvaluatePlans(ISettlementBotContext& context, PlannedActions& plannedActions) override;

  private:
    // One list from this cache sets both the lowest level and the profile, so the two describe the
    // same buildings.
    ISettlementBuildingGroupCache& _settlementBuildingGroupCache;
    const data::IBuildingBehaviourParametersDatabase& _buildingBehaviourParametersDatabase;
    // Asked with the settlement's race; an entry carries a type and the level that caps the
    // planned one.
    IAvailableBuildingManager& _availableBuildingManager;
    // Decides by settlement and type alone, before the level is worked out.
    ISettlementBuildingService& _settlementBuildingService;
    // Asked only whether a type has the chosen level; the profile rows come from the behaviour
    // database above.
    const data::IBuildingParametersDatabase& _buildingParametersDatabase;
};

/// An upgrade of every building that may be upgraded now.
class BuildingUpgradeSettlementBotProcessor final : public APlanningSettlementBotProcessor {
  public:
    using Inject = engine::di::Inject<ISettlementBuildingGroupCache&, const data::IBuildingBehaviourParametersDatabase&,
                                      IBuildingService&>;
    using Contracts = engine::di::Contracts<IPlanningSettlementBotProcessor>;
    BuildingUpgradeSettlementBotProcessor(ISettlementBuildingGroupCache& groupCache,
                                          const data::IBuildingBehaviourParametersDatabase& behaviours,
                                          IBuildingService& buildingService)
        : _settlementBuildingGroupCache(groupCache),
          _buildingBehaviourParametersDatabase(behaviours),
          _buildingService(buildingService) {}

    // The profile covers the upgradable buildings alone, so a candidate's weight can change when
    // another building becomes upgradable.
    void EvaluatePlans(ISettlementBotContext& context, PlannedActions& plannedActions) override;

  private:
    ISettlementBuildingGroupCache& _settlementBuildingGroupCache;
    const data::IBuildingBehaviourParametersDatabase& _buildingBehaviourParametersDatabase;
    // Its CanUpgrade picks the candidates and also decides which buildings count in the profile,
    // so a change to that rule moves the weights too.
    IBuildingService& _buildingService;
};

/// For every unlocked unit a finished producing building makes: turn an idle unit into it, or make a new
/// one while the settlement has room.
class UnitProduceSettlementBotProcessor final : public APlanningSettlementBotProcessor {
  public:
    using Inject = engine::di::Inject<IAvailableUnitManager&, ISettlementUnitProfessionCache&,
                                      const data::IUnitBehaviourParametersDatabase&, ISettlementBuildingGroupCache&,
                                      const data::IUnitProducingBuildingDatabase&, const data::IUnitPricesDatabase&>;
    using Contracts = engine::di::Contracts<IPlanningSettlementBotProcessor>;
    UnitProduceSettlementBotProcessor(IAvailableUnitManager& availableUnitManager,
                                      ISettlementUnitProfessionCache& professionCache,
                                      const data::IUnitBehaviourParametersDatabase& unitBehaviours,
                                      ISettlementBuildingGroupCache& groupCache,
                                      const data::IUnitProducingBuildingDatabase& producingBuildings,
                                      const data::IUnitPricesDatabase& unitPrices)
        : _availableUnitManager(availableUnitManager),
          _settlementUnitProfessionCache(professionCache),
          _unitsParametersDatabase(unitBehaviours),
          _settlementBuildingGroupCache(groupCache),
          _unitProducingBuildingDatabase(producingBuildings),
          _unitPricesDatabase(unitPrices) {}

    // The weight depends on the produced type alone, so an upgrade plan and a create plan for the
    // same type weigh the same.
    void EvaluatePlans(ISettlementBotContext& context, PlannedActions& plannedActions) override;

  private:
    // Asked with type and level together, so a type may be open at one level and refused at
    // another.
    IAvailableUnitManager& _availableUnitManager;
    // Serves two needs: the units themselves, searched for an idle one to turn, and the counts by
    // type for the profile.
    ISettlementUnitProfessionCache& _settlementUnitProfessionCache;
    // Read for the unit types' behaviour rows, that is their parameters and countCoeff.
    const data::IUnitBehaviourParametersDatabase& _unitsParametersDatabase;
    // Asked for the UnitProduce group; whether a building in it is finished is checked by the
    // planner.
    ISettlementBuildingGroupCache& _settlementBuildingGroupCache;
    // Keyed by building type and level, so a building's own upgrade can change what it offers.
    const data::IUnitProducingBuildingDatabase& _unitProducingBuildingDatabase;
    // A price's requiredUnits names the units that may be turned into the product, and its
    // fromUnitOnly rules out making one anew.
    const data::IUnitPricesDatabase& _unitPricesDatabase;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
