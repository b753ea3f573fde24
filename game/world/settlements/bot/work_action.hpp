// Work actions: a settlement bot's accepted plan carried out over several bot ticks by a unit, the
// manager that turns a plan into one, and the manager that finds a worker for it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/app/recycled_blocks.hpp"
#include "engine/di/factory.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::settlements {

class IPlannedAction;
class ISettlementBotContext;
class BuildingConstructionPlannedAction;
class BuildingPlacementPlannedAction;
class BuildingProduceResourcePlannedAction;
class BuildingUpgradePlannedAction;
class GardenBedBuildingPlannedAction;
class PlantPlannedAction;
class UnitCreatePlannedAction;
class UnitEatPlannedAction;
class UnitUpgradePlannedAction;

namespace Impls {
class WorkManager;
}

/// Made from plans by the hundred and done within a few passes: their blocks are recycled.
class IWorkAction : public engine::app::RecycledObject {
  public:
    virtual ~IWorkAction() = default;
    /// Unique within its bot context.
    virtual std::int32_t Id() const = 0;
    /// The plan it was made from.
    virtual const IPlannedAction& PlannedAction() const = 0;
    /// A unit has been handed the job and it has not ended.
    virtual bool InProgress() const = 0;
    /// Done, impossible, or its unit died: the driver disposes and removes it.
    virtual bool IsComplete() const = 0;
    /// It may start now.
    virtual bool CanExecute() = 0;
    virtual void Execute() = 0;
    /// Lets go of its unit, subscriptions and reservation; called once, before it is dropped.
    virtual void Dispose() = 0;

  private:
    friend class Impls::WorkManager;
    // The hash of its plan, kept by the work manager's duplicate test once it has read it, when the plan's
    // hash never changes: every new plan is held against every running work, and most differ by hash.
    std::int32_t keptPlanHash_ = 0;
    bool planHashKept_ = false;
    // Its plan's class as the manager that filed it first numbered it (a plan's class never changes), so
    // that later passes file it without asking the plan; nullptr until then.
    std::uint32_t keptPlanClass_ = 0;
    const void* planClassKeeper_ = nullptr;
};

/// A work that hands its unit a meal of the bot's wheat, told when the unit has eaten it (what it left is
/// back in the free stock then): nothing goes back any more, however the unit's work ends.
class IMealWorkAction {
  public:
    virtual ~IMealWorkAction() = default;
    virtual void MealEaten() = 0;
};

/// Makes the work action of one plan kind from (work id, the plan, the bot context); everything else the
/// work action needs comes by injection. Each work action's nested `Factory` implements one of these.
template <typename TPlan>
using WorkActionFactory = engine::di::IFactory<IWorkAction, std::int32_t, const TPlan&, ISettlementBotContext&>;

using BuildingPlacementWorkActionFactory = WorkActionFactory<BuildingPlacementPlannedAction>;
using UnitCreateWorkActionFactory = WorkActionFactory<UnitCreatePlannedAction>;
using UnitUpgradeWorkActionFactory = WorkActionFactory<UnitUpgradePlannedAction>;
using GardenBedCreationWorkActionFactory = WorkActionFactory<GardenBedBuildingPlannedAction>;
using PlantWorkActionFactory = WorkActionFactory<PlantPlannedAction>;
using BuildingConstructionWorkActionFactory = WorkActionFactory<BuildingConstructionPlannedAction>;
using UnitEatWorkActionFactory = WorkActionFactory<UnitEatPlannedAction>;
using BuildingUpgradeWorkActionFactory = WorkActionFactory<BuildingUpgradePlannedAction>;
using BuildingProduceResourceWorkActionFactory = WorkActionFactory<BuildingProduceResourcePlannedAction>;

/// Builds the concrete work action T by injection, the three arguments filling its constructor's
/// parameters of those types.
template <typename T, typename TPlan>
class InjectedWorkActionFactory final : public WorkActionFactory<TPlan> {
  public:
    using Inject = engine::di::Inject<engine::di::Container&>;
    explicit InjectedWorkActionFactory(engine::di::Container& container) : container_(&container) {}
    std::unique_ptr<IWorkAction> Create(std::int32_t id, const TPlan& plan, ISettlementBotContext& context) override {
        return container_->template Instantiate<T>(id, plan, context);
    }

  private:
    engine::di::Container* container_;
};

class IWorkManager {
  public:
    virtual ~IWorkManager() = default;
    /// Appends a work action for the plan to the context's work actions; false, making nothing, when a
    /// running work action's plan equals it. A plan kind without a factory throws.
    virtual bool CreateWork(ISettlementBotContext& context, const IPlannedAction& plannedAction) = 0;
    /// CreateWork for each plan in turn; `refused` is called with each plan it refuses, as it refuses it
    /// (before the next plan is looked at).
    virtual void CreateWorks(ISettlementBotContext& context, std::span<const std::unique_ptr<IPlannedAction>> plans,
                             void (*refused)(IPlannedAction& plan)) {
        for (const std::unique_ptr<IPlannedAction>& plan : plans)
            if (!CreateWork(context, *plan)) refused(*plan);
    }
};

class IUnitManager {
  public:
    virtual ~IUnitManager() = default;
    /// An idle worker of the settlement, else a collector taken off its harvest, else nullptr.
    virtual ecs::generated::GameEntity* GetFreeWorker(ISettlementBotContext& context) = 0;
    /// The worker GetFreeWorker would give now, found without taking a collector off its harvest (a
    /// work action that may not need it looks first).
    virtual ecs::generated::GameEntity* FindFreeWorker(ISettlementBotContext& context) = 0;
};

}  // namespace terrarch::world::settlements
