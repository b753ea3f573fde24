// The actions' weights.
#include "game/world/units/ai/unit_actions.hpp"

#include <algorithm>

#include "game/core/list_pool.hpp"
#include "game/core/spatial_extensions.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/skill_entity.hpp"
#include "game/world/units/ai/action_helping_services.hpp"
#include "game/world/units/ai/skill_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"

namespace terrarch::world::units {

namespace {

using map::EVisibleObjectGroup;

// Gives each action its weight from the entity's state at the moment of the call. Most sight-based
// weights go through WeightIfSeen, which hands a condition to the weight-helping service and
// answers either a fixed weight or not now. Eating scales its weight by hunger, and fleeing adds
// up several parts. The other actions test components, effects, skills or the brain directly.
// Nothing is remembered here between calls, so a weight can change as soon as the components or
// the vision behind it change.
constexpr float kZombieHuntWeight = 1000.0f;
// Fleeing can reach 300 + 1500 + 120 = 1920, so madness has to stand well above that to outrank
// it, not just above the hunger weights.
constexpr float kMadnessWeight = 10000.0f;
constexpr float kSelfDefenceWeight = 400.0f;
constexpr float kAttackPredatorWeight = 500.0f;
constexpr float kProtectInhabitantWeight = 500.0f;
constexpr float kSettlementEatWeight = 1100.0f;
constexpr float kAttackBuildingWeight = 400.0f;
constexpr float kAttackUnitWeight = 500.0f;
constexpr float kUseSkillWeight = 600.0f;
constexpr float kJoinSettlementWeight = 1100.0f;
constexpr float kWanderAroundOwnerWeight = 100.0f;
constexpr float kEatWeight = 1000.0f;
constexpr float kHarvestWheatWeight = 500.0f;
constexpr float kProtectTargetWeight = 550.0f;
// enemy avoidance
constexpr float kHerbivoreFleeWeight = 300.0f;
// Multiplied by the fourth power of the missing share of health, so it stays small until the unit
// is badly hurt: at half health it adds 1500 / 16, about 94.
constexpr float kNearDeathFleeWeight = 1500.0f;
constexpr float kRandomFleeWeight = 120.0f;

/// A unit aiming at the target to attack it, or striking it while its aim is another (a hunter's is to
/// eat its prey): without the second, hunted units never defend themselves.
bool IsAttackerOf(const GameEntity& unit, ecs::core::Uid target) {
    // The target must name this entity in both cases below: a unit whose task is Attacking but
    // which aims at somebody else is no attacker of it. Target() is read only once HasTarget() has
    // answered yes.
    if (!unit.HasTarget() || unit.Target().Uid != target) return false;
    return unit.Target().TaskType == ETaskType::Attacking || (unit.HasTask() && unit.Task().Value == ETaskType::Attacking);
}

bool RaceIsHuman(const GameEntity& entity) {
    return entity.HasRace() && entity.Race().Value == data::ERaceType::Human;
}

/// Someone to protect: a Target whose task is no attack.
bool HasNonAttackTarget(const GameEntity& entity) {
    // False without a Target. As soon as the target's task turns to Attacking, both protect
    // actions that use this answer not now.
    return entity.HasTarget() && entity.Target().TaskType != ETaskType::Attacking;
}

}  // namespace

float AVisionTreeAction::WeightIfSeen(GameEntity& entity, EVisibleObjectGroup group, float weight,
                                      const std::function<bool(GameEntity&)>& condition) {
    // One matching entity is enough: neither the number of matches nor their distance changes the
    // weight.
    return weightHelping_.HasEntityInVision(entity, group, condition) ? weight : kNotNowWeight;
}

// Does not look whether there is wheat to harvest; that shows only when the tree runs, and a
// failed run then gives up the work.
float HarvestWheatAction::GetWeight(GameEntity&) {
    return kHarvestWheatWeight;
}

// Works in two stages: first it looks for an attacker within sight range and leaves early without
// one, then it sums the herbivore, health and chance parts.
float AvoidEnemyAction::GetWeight(GameEntity& entity) {
    auto attackers = terrarch::core::ListPool<GameEntity*>::Instance().Obtain();
    gameUtils_.GetEnemies(entity, attackers.List());
    // an entity without a sight range or a tile sees no attacker near
    if (attackers->empty() || !entity.HasRangeView() || !entity.HasMapPosition()) return kNoAttackerWeight;
    // Held in 64 bits because the squares outgrow 32: two short coordinates can differ by 65535,
    // whose square is about 4.29 billion.
    const std::int64_t range = entity.RangeView().Value;
    const core::Vector2Short at = entity.MapPosition().Value;
    const bool near = std::any_of(attackers->begin(), attackers->end(), [range, at](const GameEntity* attacker) {
        // An attacker without a tile is passed over, but the others in the list can still count as
        // near.
        if (!attacker->HasMapPosition()) return false;
        const core::Vector2Short other = attacker->MapPosition().Value;
        const std::int64_t dx = static_cast<std::int64_t>(other.x) - at.x;
        const std::int64_t dy = static_cast<std::int64_t>(other.y) - at.y;
        // Squared distances avoid a root, and the comparison is strict. With a range of 5, an
        // attacker at offset (4, 2) gives 20 < 25 and is near, while one at (3, 4) gives 25 and is
        // not.
        return dx * dx + dy * dy < range * range;
    });
    if (!near) return kNoAttackerWeight;

    // From here on a non-herbivore at full health has only the chance part to flee with.
    float weight = entity.IsHerbivorous() ? kHerbivoreFleeWeight : 0.0f;
    // a unit without health, or with a maximum of 0, has no health to lose
    if (entity.HasHealth() && entity.HasMaxHealth())
        weight += kNearDeathFleeWeight * MissingShareToTheFourth(static_cast<float>(entity.Health().Value),
                                                                  static_cast<float>(entity.MaxHealth().Value));
    // The random value is drawn anew on each call that gets this far, so two calls for an
    // unchanged entity can differ. With no attacker near, none is drawn.
    return weight + kRandomFleeWeight * random_.Value();
}

// A unit with 8 attackers still draws the hunter and one with 9 does not, which spreads a horde
// over several victims. The count is asked only for living units.
float ZombieHuntingAction::GetWeight(GameEntity& entity) {
    ecs::core::IGameUtils& utils = gameUtils_;
    return WeightIfSeen(entity, EVisibleObjectGroup::Units, kZombieHuntWeight, [&utils](GameEntity& unit) {
        return !unit.IsDead() && utils.GetEnemiesCount(unit) < kMaxAttackers;
    });
}

float MadnessAction::GetWeight(GameEntity& entity) {
    return effects_.HasEffect(entity.Uid().Value, data::EEffectType::Madness) ? kMadnessWeight : kNotNowWeight;
}

template <>
float SelfDefenceAction::GetWeight(GameEntity& entity) {
    // The Brain component can hold a null pointer, so it is tested before the current action is
    // asked for. The answer therefore depends on what the brain is doing now, not on the entity's
    // components alone.
    if (entity.HasBrain() && entity.Brain().Value &&
        entity.Brain().Value->IsCurrentAction(EActionType::ProtectInhabitant))
        return kNotNowWeight;
    const ecs::core::Uid self = entity.Uid().Value;
    return WeightIfSeen(entity, EVisibleObjectGroup::Units, kSelfDefenceWeight,
                        [self](GameEntity& unit) { return IsAttackerOf(unit, self); });
}

float AttackPredatorInRangeAction::GetWeight(GameEntity& entity) {
    // The entity must have an ObjectType here, since it is read without a test. It is the walker's
    // type, not the predator's, that decides whether the predator's place can be reached.
    const data::EObjectType walker = entity.ObjectType().Value;
    IAllowForMovingService& moves = allowForMoving_;
    ecs::core::IGameUtils& utils = gameUtils_;
    // people are predators too: a warrior's own settlers are no prey of it
    const GameEntity* self = &entity;
    // The cheap tests on the unit come first, and the moving service and the attack check are
    // asked only for a living predator that is no fellow settler.
    return WeightIfSeen(entity, EVisibleObjectGroup::Units, kAttackPredatorWeight,
                        [walker, self, &moves, &utils](GameEntity& unit) {
                            return !unit.IsDead() && unit.IsPredator() &&
                                   !ecs::core::GameEntityExtensions::AreFellowSettlers(*self, unit) &&
                                   moves.CanMove(walker, terrarch::core::VectorExtensions::ToVector2Short(unit.Position().Value)) &&
                                   utils.CanAttackTarget(unit);
                        });
}

template <>
float ProtectInhabitantAction::GetWeight(GameEntity& entity) {
    // An entity without a settlement has no inhabitants to protect, and leaving here also keeps
    // InSettlement() from being read when it is absent.
    if (!entity.HasInSettlement()) return kNotNowWeight;
    const ecs::core::Uid settlement = entity.InSettlement().Uid;
    return WeightIfSeen(entity, EVisibleObjectGroup::Units, kProtectInhabitantWeight, [settlement](GameEntity& unit) {
        // A unit that belongs to no settlement does not count, so a wild animal does not raise
        // this weight.
        return !unit.IsDead() && unit.HasInSettlement() && unit.InSettlement().Uid != settlement;
    });
}

void GiveUpHarvest(GameEntity& entity, EActionType harvest) {
    // Also called with DeliverResource, so the type passed need not be a harvest. It must be the
    // caller's own type, or work begun for another action could be removed.
    ecs::core::GameEntityExtensions::RemoveWorkIfAction(entity, harvest);
}

template <>
float SettlementEatAction::GetWeight(GameEntity& entity) {
    if (!entity.HasInSettlement()) return kNotNowWeight;
    // For the same hunger this is a tenth above EatAction: a hunger weight of 0.5 gives 550 here
    // and 500 there.
    return kSettlementEatWeight * WeightHelping().GetNormalizedHungerWeight(entity);
}

float AttackEnemyBuildingAction::GetWeight(GameEntity& entity) {
    const ecs::core::Uid settlement = entity.HasInSettlement() ? entity.InSettlement().Uid : ecs::core::Uid::Empty;
    IAttackHelpingService& attack = attackHelping_;
    return WeightIfSeen(entity, EVisibleObjectGroup::Buildings, kAttackBuildingWeight,
                        [settlement, &attack](GameEntity& building) { return attack.IsEnemyBuilding(settlement, building); });
}

template <>
float AttackAnyHumanBuildingAction::GetWeight(GameEntity& entity) {
    // Race alone decides: the settlements of the building and of the entity are not compared,
    // unlike in AttackEnemyBuildingAction.
    return WeightIfSeen(entity, EVisibleObjectGroup::Buildings, kAttackBuildingWeight,
                        [](GameEntity& building) { return building.IsBuilding() && RaceIsHuman(building); });
}

template <>
float AttackAnyHumanAction::GetWeight(GameEntity& entity) {
    return WeightIfSeen(entity, EVisibleObjectGroup::Units, kAttackUnitWeight,
                        [](GameEntity& unit) { return unit.IsUnit() && RaceIsHuman(unit); });
}

template <>
float AttackAnyoneExceptAnimalAction::GetWeight(GameEntity& entity) {
    // Own kind means the same ObjectType, whatever the settlement. A unit without a UnitType is
    // not counted, because it cannot be told from an animal.
    const data::EObjectType own = entity.ObjectType().Value;
    return WeightIfSeen(entity, EVisibleObjectGroup::Units, kAttackUnitWeight, [own](GameEntity& unit) {
        return unit.IsUnit() && unit.HasUnitType() && unit.UnitType().Value != data::EUnitType::Animal &&
               unit.ObjectType().Value != own;
    });
}

float UseSkillAction::GetWeight(GameEntity& entity) {
    // The result may be null for an entity that owns no skill, so the pointer is tested before its
    // cooldown.
    const ecs::generated::SkillEntity* skill = skills_.GetSkillByOwner(entity.Uid().Value);
    return skill && !skill->HasCooldown() ? kUseSkillWeight : kNotNowWeight;
}

template <>
float JoinToClosestSettlementAction::GetWeight(GameEntity& entity) {
    // At 1100 this stays above EatAction's 1000 for a hunger weight of 1, so a hungry unit without
    // a settlement still prefers to join one.
    return entity.HasInSettlement() ? kNotNowWeight : kJoinSettlementWeight;
}

template <>
float WanderingAroundOwnerAction::GetWeight(GameEntity& entity) {
    return entity.HasOwner() ? kWanderAroundOwnerWeight : kNotNowWeight;
}

template <>
float EatAction::GetWeight(GameEntity& entity) {
    return kEatWeight * WeightHelping().GetNormalizedHungerWeight(entity);
}

template <>
float ProtectSubordinatesAction::GetWeight(GameEntity& entity) {
    return HasNonAttackTarget(entity) ? kProtectTargetWeight : kNotNowWeight;
}

template <>
float ProtectOwnerGroupAction::GetWeight(GameEntity& entity) {
    return HasNonAttackTarget(entity) ? kProtectTargetWeight : kNotNowWeight;
}

}  // namespace terrarch::world::units
