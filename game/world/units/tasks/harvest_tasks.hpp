// The leaf tasks that move resources: planning what a settler gathers (a tree, straw, ripe wheat), taking
// the planned items to the settlement, eating from the settlement's reserved food, handing carried items
// over, and eating whatever a creature targets. The plan lives in the unit's PlanedHarvest and Target.
#pragma once

#include "engine/di/inject.hpp"
#include "game/data/item_type.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"

namespace terrarch::data {
class IObjectParametersDatabase;
class ITileEatingTransformationDatabase;
class IUnitConsumableDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IGameUtils;
class ISettlementUtils;
}  // namespace terrarch::ecs::core
namespace terrarch::ecs::generated {
class SettlementEntity;
}
namespace terrarch::world::map {
class IMap;
class IMapMath;
}  // namespace terrarch::world::map
namespace terrarch::world::settlements {
class IConsumeFoodService;
class IGardenBedSettlementService;
class IItemService;
class IPlantService;
class ISettlementBotContextsHolder;
}  // namespace terrarch::world::settlements

namespace terrarch::world::units {

class IPlagueService;

namespace HarvestDetail {
/// Logs "[AHarvest] Target {uid} is null".
void WarnMissingHolder(ecs::core::Uid holder);
/// The unit has a PlanedHarvest and the holder an item of its type (any amount).
bool HolderHasPlannedItem(settlements::IItemService& items, const GameEntity& unit, ecs::core::Uid holder);
}  // namespace HarvestDetail

/// Takes the unit's planned items from a holder (a Game entity or a settlement). The shared step fails for
/// an empty holder uid, a missing holder (with a warning) and a holder without an item of the planned
/// type; otherwise ProcessItem decides.
template <typename TTarget>
class AHarvest : public AActionTask {
  public:
    explicit AHarvest(settlements::IItemService& itemService) : itemService_(itemService) {}

    /// The holder that uid names, or nullptr.
    virtual TTarget* GetTarget(ecs::core::Uid uid) = 0;
    /// The uid of the holder the unit takes from: by default its target itself.
    virtual ecs::core::Uid ItemHolder(GameEntity&, ecs::core::Uid target) { return target; }
    /// What follows once the holder has the planned type: by default the plan is done.
    virtual bool ProcessItem(GameEntity& unit, TTarget&) {
        unit.RemovePlanedHarvest();
        return true;
    }

  protected:
    ETaskStatus Harvest(GameEntity& unit, TTarget* holder, ecs::core::Uid holderUid) {
        if (holderUid == ecs::core::Uid::Empty) return ETaskStatus::Failure;
        if (holder == nullptr) {
            HarvestDetail::WarnMissingHolder(holderUid);
            return ETaskStatus::Failure;
        }
        if (!HarvestDetail::HolderHasPlannedItem(itemService_, unit, holderUid)) return ETaskStatus::Failure;
        return ProcessItem(unit, *holder) ? ETaskStatus::Success : ETaskStatus::Failure;
    }

    settlements::IItemService& itemService_;
};

/// Harvests from the targeted Game entity: shows the work (Task Harvesting, the target's Interacted flag)
/// once a second, continues while the Harvest cooldown runs, then takes the items.
class AHarvestFromGameEntity : public AHarvest<GameEntity> {
  public:
    /// Seconds between two shows of the work.
    static constexpr float INTERACTION_COOLDOWN = 1.0f;

    AHarvestFromGameEntity(settlements::IItemService& itemService, settlements::ICooldownService& cooldowns)
        : AHarvest(itemService), cooldowns_(cooldowns) {}
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    settlements::ICooldownService& cooldowns_;
};

/// "harvest for settlement": the planned item goes from the target straight to the unit's settlement,
/// and plague passes between the two.
class HarvestForSettlementTask final : public AHarvestFromGameEntity {
  public:
    using Inject = engine::di::Inject<settlements::IItemService&, settlements::ICooldownService&,
                                      ecs::core::IGameUtils&, IPlagueService&>;
    HarvestForSettlementTask(settlements::IItemService& itemService, settlements::ICooldownService& cooldowns,
                             ecs::core::IGameUtils& gameUtils, IPlagueService& plague)
        : AHarvestFromGameEntity(itemService, cooldowns), gameUtils_(gameUtils), plague_(plague) {}
    std::string_view Name() const override { return TaskNames::HARVEST_FOR_SETTLEMENT; }
    GameEntity* GetTarget(ecs::core::Uid uid) override;
    bool ProcessItem(GameEntity& unit, GameEntity& holder) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    IPlagueService& plague_;
};

/// "consume settlement food": once the Harvest cooldown is over, the settler eats what the settlement's
/// food reservation yields of its plan; nothing reserved fails and keeps the plan.
class ConsumeSettlementFoodActionBuilder final : public AHarvest<ecs::generated::SettlementEntity> {
  public:
    using Inject = engine::di::Inject<settlements::IItemService&, settlements::ICooldownService&,
                                      settlements::IConsumeFoodService&, settlements::ISettlementBotContextsHolder&,
                                      ecs::core::ISettlementUtils&>;
    ConsumeSettlementFoodActionBuilder(settlements::IItemService& itemService,
                                       settlements::ICooldownService& cooldowns,
                                       settlements::IConsumeFoodService& food,
                                       settlements::ISettlementBotContextsHolder& botContexts,
                                       ecs::core::ISettlementUtils& settlementUtils)
        : AHarvest(itemService),
          cooldowns_(cooldowns),
          food_(food),
          botContexts_(botContexts),
          settlementUtils_(settlementUtils) {}
    std::string_view Name() const override { return TaskNames::CONSUME_SETTLEMENT_FOOD; }
    ETaskStatus OnUpdate(GameEntity& entity) override;
    ecs::generated::SettlementEntity* GetTarget(ecs::core::Uid uid) override;
    /// The unit's own settlement, whatever its target names; Empty outside a settlement.
    ecs::core::Uid ItemHolder(GameEntity& unit, ecs::core::Uid target) override;
    bool ProcessItem(GameEntity& unit, ecs::generated::SettlementEntity& holder) override;

  private:
    settlements::ICooldownService& cooldowns_;
    settlements::IConsumeFoodService& food_;
    settlements::ISettlementBotContextsHolder& botContexts_;
    ecs::core::ISettlementUtils& settlementUtils_;
};

/// The planners: they write PlanedHarvest (the resource and the amount to take) and Target.
class APlanHarvestingResource : public AActionTask {
  public:
    explicit APlanHarvestingResource(settlements::IItemService& itemService) : itemService_(itemService) {}
    virtual data::EItemType TargetResourceType() const = 0;
    virtual ETaskType TaskType() const = 0;
    virtual bool ExecutorFilter(GameEntity&) { return true; }
    virtual bool TargetFilter(GameEntity&, GameEntity&) { return true; }

  protected:
    settlements::IItemService& itemService_;
};

/// Plans the nearest object the unit sees (the later of equally near ones) that passes TargetFilter and
/// holds some of the resource, for its whole stock.
class APlanHarvestingResourceByVision : public APlanHarvestingResource {
  public:
    using APlanHarvestingResource::APlanHarvestingResource;
    ETaskStatus OnUpdate(GameEntity& entity) override;
    virtual map::EVisibleObjectGroup VisibleObjectGroup() const = 0;
};

/// The seen plants that are neither destroyed nor playing their destroy animation (a plant under a new
/// building, say: it is gone before the settler gets there, and the harvest would give up) and that no unit
/// has as a Harvesting target.
class APlanFreePlantHarvesting : public APlanHarvestingResourceByVision {
  public:
    APlanFreePlantHarvesting(settlements::IItemService& itemService, ecs::core::IGameUtils& gameUtils)
        : APlanHarvestingResourceByVision(itemService), gameUtils_(gameUtils) {}
    ETaskType TaskType() const override { return ETaskType::Harvesting; }
    map::EVisibleObjectGroup VisibleObjectGroup() const override { return map::EVisibleObjectGroup::Plants; }
    bool TargetFilter(GameEntity& target, GameEntity& executor) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

/// "plan tree harvesting": Wood of a free tree.
class PlanTreeHarvestingTask final : public APlanFreePlantHarvesting {
  public:
    using Inject = engine::di::Inject<settlements::IItemService&, ecs::core::IGameUtils&>;
    using APlanFreePlantHarvesting::APlanFreePlantHarvesting;
    std::string_view Name() const override { return TaskNames::PLANT_TREE_HARVESTING; }
    data::EItemType TargetResourceType() const override { return data::EItemType::Wood; }
    bool TargetFilter(GameEntity& target, GameEntity& executor) override {
        return target.IsTree() && APlanFreePlantHarvesting::TargetFilter(target, executor);
    }
};

/// "plan straw harvesting": Straw of any free plant.
class PlanStrawHarvestingTask final : public APlanFreePlantHarvesting {
  public:
    using Inject = engine::di::Inject<settlements::IItemService&, ecs::core::IGameUtils&>;
    using APlanFreePlantHarvesting::APlanFreePlantHarvesting;
    std::string_view Name() const override { return TaskNames::PLANT_STRAW_HARVESTING; }
    data::EItemType TargetResourceType() const override { return data::EItemType::Straw; }
};

/// "plan wheat harvesting": the ripe wheat on the settlement's garden beds nearest the unit's tile that no
/// unit harvests, for what it holds (0 included).
class PlanWheatHarvestingTask final : public APlanHarvestingResource {
  public:
    using Inject = engine::di::Inject<settlements::IItemService&, ecs::core::IGameUtils&, ecs::core::ISettlementUtils&,
                                      settlements::IGardenBedSettlementService&, const settlements::IPlantService&,
                                      const map::IMapMath&>;
    PlanWheatHarvestingTask(settlements::IItemService& itemService, ecs::core::IGameUtils& gameUtils,
                            ecs::core::ISettlementUtils& settlementUtils,
                            settlements::IGardenBedSettlementService& gardenBeds,
                            const settlements::IPlantService& plants, const map::IMapMath& mapMath)
        : APlanHarvestingResource(itemService),
          gameUtils_(gameUtils),
          settlementUtils_(settlementUtils),
          gardenBeds_(gardenBeds),
          plants_(plants),
          mapMath_(mapMath) {}
    std::string_view Name() const override { return TaskNames::PLAN_WHEAT_HARVESTING; }
    data::EItemType TargetResourceType() const override { return data::EItemType::Wheat; }
    ETaskType TaskType() const override { return ETaskType::Harvesting; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    ecs::core::ISettlementUtils& settlementUtils_;
    settlements::IGardenBedSettlementService& gardenBeds_;
    const settlements::IPlantService& plants_;
    const map::IMapMath& mapMath_;
};

/// "has planned harvesting condition": a harvest, a delivery or a meal is pending.
class HasPlannedHarvestingConditionTask final : public AConditionTask {
  public:
    std::string_view Name() const override { return TaskNames::HAS_PLANNED_HARVESTING_CONDITION; }
    bool Condition(GameEntity& entity) override { return entity.HasPlanedHarvest(); }
};

/// "move items to target": the settler hands the whole planned amount it carries to its settlement;
/// Continue while it holds less.
class MoveItemsToTargetTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<settlements::IItemService&>;
    explicit MoveItemsToTargetTask(settlements::IItemService& itemService) : itemService_(itemService) {}
    std::string_view Name() const override { return TaskNames::MOVE_ITEMS_TO_TARGET; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    settlements::IItemService& itemService_;
};

/// "consume target as food": the creature eats the tile or object it targets when one of its kinds of food
/// fits it.
class ConsumeTargetAsFoodTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<settlements::IConsumeFoodService&, const data::IUnitConsumableDatabase&,
                                      const data::ITileEatingTransformationDatabase&,
                                      const data::IObjectParametersDatabase&, map::IMap&, ecs::core::IGameUtils&>;
    ConsumeTargetAsFoodTask(settlements::IConsumeFoodService& food, const data::IUnitConsumableDatabase& consumables,
                            const data::ITileEatingTransformationDatabase& tileEating,
                            const data::IObjectParametersDatabase& objectParameters, map::IMap& map,
                            ecs::core::IGameUtils& gameUtils)
        : food_(food),
          consumables_(consumables),
          tileEating_(tileEating),
          objectParameters_(objectParameters),
          map_(map),
          gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::CONSUME_TARGET_AS_FOOD; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    settlements::IConsumeFoodService& food_;
    const data::IUnitConsumableDatabase& consumables_;
    const data::ITileEatingTransformationDatabase& tileEating_;
    const data::IObjectParametersDatabase& objectParameters_;
    map::IMap& map_;
    ecs::core::IGameUtils& gameUtils_;
};

}  // namespace terrarch::world::units
