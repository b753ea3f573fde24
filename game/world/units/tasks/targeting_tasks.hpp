// The finding and targeting leaf tasks: finders search what a unit sees (or the units of its owner) and
// write its Target; the others copy, clear and test targets. A finder that finds nothing leaves Target as
// it was.
#pragma once

#include "engine/di/inject.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"

namespace terrarch::data {
class ICombatDatabase;
class IObjectParametersDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::world::map {
class IObjectRectService;
class IPlacedOnTileService;
}  // namespace terrarch::world::map
namespace terrarch::world::settlements {
class IBuildingPlacementService;
class IConsumeFoodService;
}  // namespace terrarch::world::settlements

namespace terrarch::world::units {

class IAttackHelpingService;

/// The closest object of one of the unit's vision sets within its RangeView that Filter accepts becomes
/// the Target; nothing found: Failure.
class AFindTargetInRangeTask : public AActionTask {
  public:
    ETaskStatus OnUpdate(GameEntity& entity) override;
    virtual map::EVisibleObjectGroup VisibleObjectGroup() const = 0;
    virtual ETaskType TaskType() const { return ETaskType::Attacking; }
    virtual ETargetType TargetType() const { return ETargetType::GameEntity; }
    /// Asked only for candidates nearer than the best so far.
    virtual bool Filter(GameEntity& candidate) = 0;
};

class FindClosestHumanBuildingTask final : public AFindTargetInRangeTask {
  public:
    std::string_view Name() const override { return TaskNames::FIND_CLOSEST_HUMAN_BUILDING; }
    map::EVisibleObjectGroup VisibleObjectGroup() const override {
        return map::EVisibleObjectGroup::Buildings;
    }
    bool Filter(GameEntity& candidate) override;
};

class FindClosestHumanTask final : public AFindTargetInRangeTask {
  public:
    std::string_view Name() const override { return TaskNames::FIND_CLOSEST_HUMAN; }
    map::EVisibleObjectGroup VisibleObjectGroup() const override { return map::EVisibleObjectGroup::Units; }
    bool Filter(GameEntity& candidate) override;
};

/// A candidate whose type holds meat at its level; a level index outside the type's levels throws
/// std::out_of_range.
class FindClosestMeatEntityTask final : public AFindTargetInRangeTask {
  public:
    using Inject = engine::di::Inject<const data::IObjectParametersDatabase&>;
    explicit FindClosestMeatEntityTask(const data::IObjectParametersDatabase& objectParameters)
        : objectParameters_(objectParameters) {}
    std::string_view Name() const override { return TaskNames::FIND_CLOSEST_MEAT_ENTITY; }
    map::EVisibleObjectGroup VisibleObjectGroup() const override { return map::EVisibleObjectGroup::Units; }
    bool Filter(GameEntity& candidate) override;

  private:
    const data::IObjectParametersDatabase& objectParameters_;
};

/// A live predator that fewer than 3 units attack and that is no fellow settler of the hunter.
class FindPredatorTask final : public AFindTargetInRangeTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit FindPredatorTask(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::FIND_PREDATOR; }
    ETaskStatus OnUpdate(GameEntity& entity) override;
    map::EVisibleObjectGroup VisibleObjectGroup() const override { return map::EVisibleObjectGroup::Units; }
    bool Filter(GameEntity& candidate) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    const GameEntity* hunter_ = nullptr;  // during OnUpdate
};

/// Any unit but an acid golem.
class FindTargetForAcidSlimeTask final : public AFindTargetInRangeTask {
  public:
    std::string_view Name() const override { return TaskNames::FIND_TARGET_FOR_ACID_SLIME; }
    map::EVisibleObjectGroup VisibleObjectGroup() const override { return map::EVisibleObjectGroup::Units; }
    bool Filter(GameEntity& candidate) override;
};

/// A human that fewer than 9 units attack.
class FindTargetForZombieTask final : public AFindTargetInRangeTask {
  public:
    static constexpr int MAX_ATTACKERS = 9;
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit FindTargetForZombieTask(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::FIND_TARGET_FOR_ZOMBIE; }
    map::EVisibleObjectGroup VisibleObjectGroup() const override { return map::EVisibleObjectGroup::Units; }
    bool Filter(GameEntity& candidate) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

/// The closest seen unit within RangeView that is not an animal and not of the unit's own type.
class FindClosestEnemyNotAnimalTask final : public AActionTask {
  public:
    std::string_view Name() const override { return TaskNames::FIND_CLOSEST_ENEMY_NOT_ANIMAL; }
    ETaskStatus OnUpdate(GameEntity& entity) override;
};

/// The closest seen live settler of another settlement (any settlement for a unit without one) that may
/// still be attacked.
class FindEnemySettlerTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit FindEnemySettlerTask(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::FIND_ENEMY_SETTLER; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

/// The closest seen building of another settlement, or zombie house.
class FindEnemyBuildingTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<IAttackHelpingService&>;
    explicit FindEnemyBuildingTask(IAttackHelpingService& attackHelping) : attackHelping_(attackHelping) {}
    std::string_view Name() const override { return TaskNames::FIND_ATTACK_ENEMY_BUILDING; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    IAttackHelpingService& attackHelping_;
};

/// The food service plans the unit's meal (PlanedHarvest and a ConsumingFood Target).
class FindFoodTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<settlements::IConsumeFoodService&>;
    explicit FindFoodTask(settlements::IConsumeFoodService& consumeFood) : consumeFood_(consumeFood) {}
    std::string_view Name() const override { return TaskNames::FIND_FOOD; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    settlements::IConsumeFoodService& consumeFood_;
};

/// The closest seen live unit, however far.
class TargetNearestUnitActionTask final : public AActionTask {
  public:
    std::string_view Name() const override { return TaskNames::TARGET_ANY_UNIT_IN_RANGE; }
    ETaskStatus OnUpdate(GameEntity& entity) override;
};

/// The closest seen unit attacking this one, as a Walking target (not yet an attack).
class AssignClosestEnemyAsTargetTask final : public AActionTask {
  public:
    std::string_view Name() const override { return TaskNames::ASSIGN_CLOSEST_ENEMY_AS_TARGET; }
    ETaskStatus OnUpdate(GameEntity& entity) override;
};

/// An owner joins the fight of its first attacking subordinate.
class AssignTargetAsSubordinateTargetTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit AssignTargetAsSubordinateTargetTask(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::ASSIGN_TARGET_AS_SUBORDINATE_TARGET; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

/// A subordinate attacks the target of the first member of its owner's group (itself included) that is
/// not attacking yet.
class AssignTargetAsGroupMemberTargetTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit AssignTargetAsGroupMemberTargetTask(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::ASSIGN_TARGET_AS_GROUP_MEMBER_TARGET; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

/// The first static object on the planned building's area becomes a Harvesting target.
class AssignTargetToClearForPlannedBuildingTask final : public AActionTask {
  public:
    using Inject =
        engine::di::Inject<const settlements::IBuildingPlacementService&, const map::IPlacedOnTileService&>;
    AssignTargetToClearForPlannedBuildingTask(const settlements::IBuildingPlacementService& placement,
                                              const map::IPlacedOnTileService& placedOnTile)
        : placement_(placement), placedOnTile_(placedOnTile) {}
    std::string_view Name() const override { return TaskNames::ASSIGN_TARGET_TO_CLEAR_FOR_PLANNED_BUILDING; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    const settlements::IBuildingPlacementService& placement_;
    const map::IPlacedOnTileService& placedOnTile_;
};

/// Removes Target if present; Success.
class RemoveTargetTask final : public AActionTask {
  public:
    std::string_view Name() const override { return TaskNames::REMOVE_TARGET; }
    ETaskStatus OnUpdate(GameEntity& entity) override;
};

class HasTargetConditionTask final : public AConditionTask {
  public:
    std::string_view Name() const override { return TaskNames::HAS_TARGET_CONDITION; }
    bool Condition(GameEntity& entity) override;
};

class IsTargetGameEntityConditionTask final : public AConditionTask {
  public:
    std::string_view Name() const override { return TaskNames::IS_TARGET_GAME_ENTITY; }
    bool Condition(GameEntity& entity) override;
};

class IsTargetTileConditionTask final : public AConditionTask {
  public:
    std::string_view Name() const override { return TaskNames::IS_TARGET_TILE; }
    bool Condition(GameEntity& entity) override;
};

/// A GameEntity target that exists and is a unit.
class IsTargetUnitConditionTask final : public AConditionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit IsTargetUnitConditionTask(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::IS_TARGET_UNIT; }
    bool Condition(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

/// The entity of the target's uid exists and is not dead; the target type is not tested.
class IsTargetAliveConditionTask final : public AConditionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit IsTargetAliveConditionTask(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::IS_TARGET_ALIVE; }
    bool Condition(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

class IsTargetTypeAttackingConditionTask final : public AConditionTask {
  public:
    std::string_view Name() const override { return TaskNames::IS_TARGET_TYPE_ATTACKING; }
    bool Condition(GameEntity& entity) override;
};

/// A GameEntity target that exists and is not inside another object; dead ones count.
class GameEntityTargetIsExistConditionTask final : public AConditionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit GameEntityTargetIsExistConditionTask(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::GAME_ENTITY_TARGET_IS_EXIST_CONDITION; }
    bool Condition(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

/// No alive target, also when there is no Target at all.
class TargetIsDeadConditionTask final : public AConditionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit TargetIsDeadConditionTask(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::TARGET_IS_DEAD_CONDITION; }
    bool Condition(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

/// The unit stands in the target's area or within its attack reach of the area's border. Without an alive
/// target it drops its Target (gone, dead or hidden inside another object) and answers false.
class TargetInAttackDistanceConditionTask final : public AConditionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, const map::IObjectRectService&,
                                      const data::ICombatDatabase&>;
    TargetInAttackDistanceConditionTask(ecs::core::IGameUtils& gameUtils,
                                        const map::IObjectRectService& rects,
                                        const data::ICombatDatabase& combat)
        : gameUtils_(gameUtils), rects_(rects), combat_(combat) {}
    std::string_view Name() const override { return TaskNames::TARGET_IN_ATTACK_DISTANCE; }
    bool Condition(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    const map::IObjectRectService& rects_;
    const data::ICombatDatabase& combat_;
};

}  // namespace terrarch::world::units
