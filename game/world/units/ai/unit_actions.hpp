// The 36 actions of the units' brains, one class per action type. Each runs the tree of its row in the
// action table; this file gives their weights. Weights share one scale: negative is not now, 10 idle
// wandering, 100 to 600 hunting, defence, jobs and skills, 1000 to 1100 hunger and joining a settlement,
// 10000 madness.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/di/inject.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/units/ai/tree_actions.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
class IRandomProvider;
}  // namespace terrarch::ecs::core

namespace terrarch::world::units {

class IAllowForMovingService;
class IAttackHelpingService;
class IEffectService;
class ISkillService;

/// A settlement job at the job weight (ABotTreeAction).
template <EActionType TType>
class BotTreeAction final : public ABotTreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&>;
    explicit BotTreeAction(IBehaviourTreeFactory& factory) : ABotTreeAction(factory, TType) {}
};

using FoundationPlacementTreeAction = BotTreeAction<EActionType::FoundationPlacement>;
using BuildingConstructionAction = BotTreeAction<EActionType::BuildingConstruction>;
using BuildingUpgradeAction = BotTreeAction<EActionType::BuildingUpgrade>;
using WheatPlantingAction = BotTreeAction<EActionType::WheatPlanting>;
using WalkwayMakingAction = BotTreeAction<EActionType::WalkwayMaking>;
/// Removes the unit's work while its action is still that harvest.
void GiveUpHarvest(GameEntity& entity, EActionType harvest);

/// A settlement harvest of wood or straw at the job weight that gives up its work when a run fails (no
/// target to plan, or one the unit cannot reach): the worker is free again for the bot to send, and to eat,
/// where it would otherwise plan the same unreachable target for ever.
template <EActionType TType>
class HarvestBotTreeAction final : public ABotTreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&>;
    explicit HarvestBotTreeAction(IBehaviourTreeFactory& factory) : ABotTreeAction(factory, TType) {}
    ETaskStatus Execute(GameEntity& entity, const ExecuteState& executeState) override {
        const ETaskStatus status = ABotTreeAction::Execute(entity, executeState);
        if (status == ETaskStatus::Failure) GiveUpHarvest(entity, TType);
        return status;
    }
};

using HarvestTreeAction = HarvestBotTreeAction<EActionType::HarvestTree>;
using HarvestStrawAction = HarvestBotTreeAction<EActionType::HarvestStraw>;
using MoveToGameEntityAction = BotTreeAction<EActionType::MoveToGameEntity>;
using GardenBedCreationAction = BotTreeAction<EActionType::GardenBedCreation>;
using MoveToEndPointAction = BotTreeAction<EActionType::MoveToEndPoint>;
using TowerDefenceAction = BotTreeAction<EActionType::TowerDefence>;
using BuildingProduceResourceAction = BotTreeAction<EActionType::BuildingProduceResource>;
/// A resource building's delivery at the job weight that gives up its work when a run fails with the load
/// gone: with nothing planned to carry the tree can only fail, and the worker would stay busy for ever.
class DeliverResourceAction final : public ABotTreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&>;
    explicit DeliverResourceAction(IBehaviourTreeFactory& factory)
        : ABotTreeAction(factory, EActionType::DeliverResource) {}
    ETaskStatus Execute(GameEntity& entity, const ExecuteState& executeState) override {
        const ETaskStatus status = ABotTreeAction::Execute(entity, executeState);
        if (status == ETaskStatus::Failure && !entity.HasPlanedHarvest())
            GiveUpHarvest(entity, EActionType::DeliverResource);
        return status;
    }
};

/// An action that is always wanted at the same weight.
template <EActionType TType, std::int32_t TWeight>
class FixedWeightTreeAction final : public ATreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&>;
    explicit FixedWeightTreeAction(IBehaviourTreeFactory& factory) : ATreeAction(factory, TType) {}
    float GetWeight(GameEntity&) override { return static_cast<float>(TWeight); }
};

using HerbivorousWandering = FixedWeightTreeAction<EActionType::HerbivorousWandering, 10>;
using SettlementWanderingAction = FixedWeightTreeAction<EActionType::SettlementWandering, 10>;
using AttackEnemySettlement = FixedWeightTreeAction<EActionType::AttackEnemySettlement, 350>;

/// An action weighed with the weight-helping service. WeightIfSeen: the weight while an entity of the
/// vision group meets the condition, else not now.
class AVisionTreeAction : public ATreeAction {
  protected:
    AVisionTreeAction(IBehaviourTreeFactory& factory, EActionType type, IWeightHelpingService& weightHelping)
        : ATreeAction(factory, type), weightHelping_(weightHelping) {}
    float WeightIfSeen(GameEntity& entity, map::EVisibleObjectGroup group, float weight,
                       const std::function<bool(GameEntity&)>& condition);
    IWeightHelpingService& WeightHelping() const { return weightHelping_; }

  private:
    IWeightHelpingService& weightHelping_;
};

/// Flees the entity's attackers while one is within its sight range: -1 without one; else 300 for a
/// herbivore, up to 1500 more near death, and up to 120 by chance.
class AvoidEnemyAction final : public ATreeAction {
  public:
    static constexpr float kNoAttackerWeight = -1.0f;
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, ecs::core::IGameUtils&, ecs::core::IRandomProvider&>;
    AvoidEnemyAction(IBehaviourTreeFactory& factory, ecs::core::IGameUtils& gameUtils,
                     ecs::core::IRandomProvider& random)
        : ATreeAction(factory, EActionType::EnemyAvoiding), gameUtils_(gameUtils), random_(random) {}
    float GetWeight(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    ecs::core::IRandomProvider& random_;
};

/// 1000 while a living unit in sight has fewer than 9 attackers.
class ZombieHuntingAction final : public AVisionTreeAction {
  public:
    static constexpr std::int32_t kMaxAttackers = 9;
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&, ecs::core::IGameUtils&>;
    ZombieHuntingAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping,
                        ecs::core::IGameUtils& gameUtils)
        : AVisionTreeAction(factory, EActionType::ZombieHunting, weightHelping), gameUtils_(gameUtils) {}
    float GetWeight(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

/// 10000, above everything, while the entity has the Madness effect.
class MadnessAction final : public ATreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IEffectService&>;
    MadnessAction(IBehaviourTreeFactory& factory, IEffectService& effects)
        : ATreeAction(factory, EActionType::Madness), effects_(effects) {}
    float GetWeight(GameEntity& entity) override;

  private:
    IEffectService& effects_;
};

class CockroachHuntingAction final : public AUniqueHuntingAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&>;
    CockroachHuntingAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping)
        : AUniqueHuntingAction(factory, EActionType::CockroachHunting, data::EObjectType::AncientCockroach,
                               weightHelping) {}
};

class SlimeHuntingAction final : public AUniqueHuntingAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&>;
    SlimeHuntingAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping)
        : AUniqueHuntingAction(factory, EActionType::SlimeHunting, data::EObjectType::AcidSlime, weightHelping) {}
};

/// 500 while a living predator in sight stands where the entity may walk and can still be attacked.
class AttackPredatorInRangeAction final : public AVisionTreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&, IAllowForMovingService&,
                                      ecs::core::IGameUtils&>;
    AttackPredatorInRangeAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping,
                                IAllowForMovingService& allowForMoving, ecs::core::IGameUtils& gameUtils)
        : AVisionTreeAction(factory, EActionType::AttackPredatorInRange, weightHelping),
          allowForMoving_(allowForMoving),
          gameUtils_(gameUtils) {}
    float GetWeight(GameEntity& entity) override;

  private:
    IAllowForMovingService& allowForMoving_;
    ecs::core::IGameUtils& gameUtils_;
};

/// 400 while a building in sight is an enemy of the entity's settlement (of every settlement, for an
/// entity without one).
class AttackEnemyBuildingAction final : public AVisionTreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&, IAttackHelpingService&>;
    AttackEnemyBuildingAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping,
                              IAttackHelpingService& attackHelping)
        : AVisionTreeAction(factory, EActionType::AttackEnemyBuilding, weightHelping), attackHelping_(attackHelping) {}
    float GetWeight(GameEntity& entity) override;

  private:
    IAttackHelpingService& attackHelping_;
};

/// 600 while the entity owns a skill that is not cooling down.
class UseSkillAction final : public ATreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, ISkillService&>;
    UseSkillAction(IBehaviourTreeFactory& factory, ISkillService& skills)
        : ATreeAction(factory, EActionType::UseSkill), skills_(skills) {}
    float GetWeight(GameEntity& entity) override;

  private:
    ISkillService& skills_;
};

/// An action weighed from its entity alone (its components and brain); GetWeight is written per type.
template <EActionType TType>
class EntityRuleTreeAction final : public ATreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&>;
    explicit EntityRuleTreeAction(IBehaviourTreeFactory& factory) : ATreeAction(factory, TType) {}
    float GetWeight(GameEntity& entity) override;
};

/// The settlement's wheat harvest: a job at 500, above the others. Like the wood and straw harvests it gives
/// up its work when a run fails (no ripe wheat to plan, or none the unit can reach): else the harvester
/// stays the bot's for ever while its brain has dropped the job, and ripe wheat grows elsewhere unharvested.
class HarvestWheatAction final : public ATreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&>;
    explicit HarvestWheatAction(IBehaviourTreeFactory& factory) : ATreeAction(factory, EActionType::HarvestWheat) {}
    float GetWeight(GameEntity& entity) override;
    ETaskStatus Execute(GameEntity& entity, const ExecuteState& executeState) override {
        const ETaskStatus status = ATreeAction::Execute(entity, executeState);
        if (status == ETaskStatus::Failure) GiveUpHarvest(entity, EActionType::HarvestWheat);
        return status;
    }
};
/// 1100 for an entity that belongs to no settlement.
using JoinToClosestSettlementAction = EntityRuleTreeAction<EActionType::JoinToClosestSettlement>;
/// 550 while the entity's target is someone to protect: a Target whose task is no attack.
using ProtectSubordinatesAction = EntityRuleTreeAction<EActionType::ProtectSubordinates>;
using ProtectOwnerGroupAction = EntityRuleTreeAction<EActionType::ProtectOwnerGroup>;
/// 100 for an entity that has an owner to stay near.
using WanderingAroundOwnerAction = EntityRuleTreeAction<EActionType::WanderingAroundOwner>;

template <>
float EntityRuleTreeAction<EActionType::HarvestWheat>::GetWeight(GameEntity& entity);
template <>
float EntityRuleTreeAction<EActionType::JoinToClosestSettlement>::GetWeight(GameEntity& entity);
template <>
float EntityRuleTreeAction<EActionType::ProtectSubordinates>::GetWeight(GameEntity& entity);
template <>
float EntityRuleTreeAction<EActionType::ProtectOwnerGroup>::GetWeight(GameEntity& entity);
template <>
float EntityRuleTreeAction<EActionType::WanderingAroundOwner>::GetWeight(GameEntity& entity);

/// An action weighed from its entity's hunger or sight through the weight-helping service alone;
/// GetWeight is written per type.
template <EActionType TType>
class HelpedTreeAction final : public AVisionTreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&>;
    HelpedTreeAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping)
        : AVisionTreeAction(factory, TType, weightHelping) {}
    float GetWeight(GameEntity& entity) override;
};

/// 400 while one of the entity's attackers is in sight; not now while it protects its settlement's
/// inhabitants, so that the protection is not broken off.
using SelfDefenceAction = HelpedTreeAction<EActionType::SelfDefence>;
/// For a settlement member: 500 while a living unit of another settlement is in sight.
using ProtectInhabitantAction = HelpedTreeAction<EActionType::ProtectInhabitant>;
/// For a settlement member: 1100 times its hunger weight.
using SettlementEatAction = HelpedTreeAction<EActionType::SettlementEat>;
/// 400 while a human building is in sight.
using AttackAnyHumanBuildingAction = HelpedTreeAction<EActionType::AttackAnyHumanBuilding>;
/// 500 while a human unit is in sight.
using AttackAnyHumanAction = HelpedTreeAction<EActionType::AttackAnyHumans>;
/// 500 while a unit in sight is neither an animal nor of the entity's own kind.
using AttackAnyoneExceptAnimalAction = HelpedTreeAction<EActionType::AttackAnyoneExceptAnimal>;
/// 1000 times the hunger weight: never negative, so a full unit may still eat when nothing else answers.
using EatAction = HelpedTreeAction<EActionType::Eating>;

template <>
float HelpedTreeAction<EActionType::SelfDefence>::GetWeight(GameEntity& entity);
template <>
float HelpedTreeAction<EActionType::ProtectInhabitant>::GetWeight(GameEntity& entity);
template <>
float HelpedTreeAction<EActionType::SettlementEat>::GetWeight(GameEntity& entity);
template <>
float HelpedTreeAction<EActionType::AttackAnyHumanBuilding>::GetWeight(GameEntity& entity);
template <>
float HelpedTreeAction<EActionType::AttackAnyHumans>::GetWeight(GameEntity& entity);
template <>
float HelpedTreeAction<EActionType::AttackAnyoneExceptAnimal>::GetWeight(GameEntity& entity);
template <>
float HelpedTreeAction<EActionType::Eating>::GetWeight(GameEntity& entity);

}  // namespace terrarch::world::units
