// The 36 actions of the units' brains, one class per action type. Each runs the tree of its row in the
// action table; this file gives their weights. Weights share one scale: negative is not now, 10 idle
// wandering, 100 to 600 hunting, defence, jobs and skills, 1000 to 1100 hunger and joining a settlement,
// 10000 madness.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/di/inject.hpp"
#include "game/world/map/vision.hpp"
#include "game/world/units/tree_actions.hpp"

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
using HarvestTreeAction = BotTreeAction<EActionType::HarvestTree>;
using HarvestStrawAction = BotTreeAction<EActionType::HarvestStraw>;
using MoveToGameEntityAction = BotTreeAction<EActionType::MoveToGameEntity>;
using GardenBedCreationAction = BotTreeAction<EActionType::GardenBedCreation>;
using MoveToEndPointAction = BotTreeAction<EActionType::MoveToEndPoint>;
using TowerDefenceAction = BotTreeAction<EActionType::TowerDefence>;
using BuildingProduceResourceAction = BotTreeAction<EActionType::BuildingProduceResource>;
using DeliverResourceAction = BotTreeAction<EActionType::DeliverResource>;

/// The settlement's wheat harvest, a job that outweighs the others.
class HarvestWheatAction final : public ABotTreeAction {
  public:
    static constexpr float kWeight = 500.0f;
    using Inject = engine::di::Inject<IBehaviourTreeFactory&>;
    explicit HarvestWheatAction(IBehaviourTreeFactory& factory)
        : ABotTreeAction(factory, EActionType::HarvestWheat) {}
    float GetWeight(GameEntity& entity) override;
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

/// An action wanted when its entity sees something: the weight while an entity of the vision group meets
/// the condition, else not now.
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

/// 400 while one of the entity's attackers is in sight; not now while it protects its settlement's
/// inhabitants, so that the protection is not broken off.
class SelfDefenceAction final : public AVisionTreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&>;
    SelfDefenceAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping)
        : AVisionTreeAction(factory, EActionType::SelfDefence, weightHelping) {}
    float GetWeight(GameEntity& entity) override;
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

/// For a settlement member: 500 while a living unit of another settlement is in sight.
class ProtectInhabitantAction final : public AVisionTreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&>;
    ProtectInhabitantAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping)
        : AVisionTreeAction(factory, EActionType::ProtectInhabitant, weightHelping) {}
    float GetWeight(GameEntity& entity) override;
};

/// For a settlement member: 1100 times its hunger weight.
class SettlementEatAction final : public ATreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&>;
    SettlementEatAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping)
        : ATreeAction(factory, EActionType::SettlementEat), weightHelping_(weightHelping) {}
    float GetWeight(GameEntity& entity) override;

  private:
    IWeightHelpingService& weightHelping_;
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

/// 400 while a human building is in sight.
class AttackAnyHumanBuildingAction final : public AVisionTreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&>;
    AttackAnyHumanBuildingAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping)
        : AVisionTreeAction(factory, EActionType::AttackAnyHumanBuilding, weightHelping) {}
    float GetWeight(GameEntity& entity) override;
};

/// 500 while a human unit is in sight.
class AttackAnyHumanAction final : public AVisionTreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&>;
    AttackAnyHumanAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping)
        : AVisionTreeAction(factory, EActionType::AttackAnyHumans, weightHelping) {}
    float GetWeight(GameEntity& entity) override;
};

/// 500 while a unit in sight is neither an animal nor of the entity's own kind.
class AttackAnyoneExceptAnimalAction final : public AVisionTreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&>;
    AttackAnyoneExceptAnimalAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping)
        : AVisionTreeAction(factory, EActionType::AttackAnyoneExceptAnimal, weightHelping) {}
    float GetWeight(GameEntity& entity) override;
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

/// 1100 for an entity that belongs to no settlement.
class JoinToClosestSettlementAction final : public ATreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&>;
    explicit JoinToClosestSettlementAction(IBehaviourTreeFactory& factory)
        : ATreeAction(factory, EActionType::JoinToClosestSettlement) {}
    float GetWeight(GameEntity& entity) override;
};

/// The entity has a Target whose task is no attack: someone to protect.
bool HasNonAttackTarget(const GameEntity& entity);

/// 550 while the entity's target is someone to protect.
template <EActionType TType>
class ProtectTargetAction final : public ATreeAction {
  public:
    static constexpr float kWeight = 550.0f;
    using Inject = engine::di::Inject<IBehaviourTreeFactory&>;
    explicit ProtectTargetAction(IBehaviourTreeFactory& factory) : ATreeAction(factory, TType) {}
    float GetWeight(GameEntity& entity) override {
        return HasNonAttackTarget(entity) ? kWeight : kNotNowWeight;
    }
};

using ProtectSubordinatesAction = ProtectTargetAction<EActionType::ProtectSubordinates>;
using ProtectOwnerGroupAction = ProtectTargetAction<EActionType::ProtectOwnerGroup>;

/// 100 for an entity that has an owner to stay near.
class WanderingAroundOwnerAction final : public ATreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&>;
    explicit WanderingAroundOwnerAction(IBehaviourTreeFactory& factory)
        : ATreeAction(factory, EActionType::WanderingAroundOwner) {}
    float GetWeight(GameEntity& entity) override;
};

/// 1000 times the hunger weight: never negative, so a full unit may still eat when nothing else answers.
class EatAction final : public ATreeAction {
  public:
    using Inject = engine::di::Inject<IBehaviourTreeFactory&, IWeightHelpingService&>;
    EatAction(IBehaviourTreeFactory& factory, IWeightHelpingService& weightHelping)
        : ATreeAction(factory, EActionType::Eating), weightHelping_(weightHelping) {}
    float GetWeight(GameEntity& entity) override;

  private:
    IWeightHelpingService& weightHelping_;
};

}  // namespace terrarch::world::units
