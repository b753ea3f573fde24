// The action table and the tree actions' common steps.
#include "game/world/units/ai/tree_actions.hpp"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/units/ai/action_helping_services.hpp"
#include "game/world/units/ai/behaviour_tree_factory.hpp"

namespace terrarch::world::units {

namespace {

using A = EActionType;

// In action-type order: a row's place is its type's value.
constexpr std::array<ActionRow, 36> kRows{{
    {A::EnemyAvoiding, 2.0f, "Avoid enemy"},
    {A::HerbivorousWandering, 5.0f, "Herbivorous wandering"},
    {A::ZombieHunting, 1.0f, "Zombie hunting"},
    {A::Madness, 1.0f, "Madness"},
    {A::CockroachHunting, 1.0f, "Cockroach hunting"},
    {A::SelfDefence, 0.5f, "Self defence"},
    {A::FoundationPlacement, 1.0f, "Place foundation"},
    {A::BuildingConstruction, 1.0f, "Building construction"},
    {A::BuildingUpgrade, 1.0f, "Upgrade building"},
    {A::WheatPlanting, 1.0f, "Plant wheat"},
    {A::WalkwayMaking, 1.0f, "Make walkway"},
    {A::HarvestTree, 1.0f, "Harvest tree"},
    {A::HarvestStraw, 1.0f, "Harvest straw"},
    {A::MoveToGameEntity, 1.0f, "Move to game entity without end point"},
    {A::AttackPredatorInRange, 1.0f, "Attack predator in range"},
    {A::ProtectInhabitant, 1.0f, "Protect inhabitant"},
    {A::AttackEnemySettlement, 0.5f, "Attack enemy settlement"},
    {A::GardenBedCreation, 1.0f, "Garden bed creation"},
    {A::HarvestWheat, 1.0f, "Harvest wheat"},
    {A::SettlementWandering, 5.0f, "Settlement wandering"},
    {A::MoveToEndPoint, 1.0f, "Move to end point"},
    {A::SlimeHunting, 1.0f, "Slime hunting"},
    {A::SettlementEat, 4.5f, "Settlement eat"},
    {A::AttackEnemyBuilding, 2.0f, "Attack enemy building"},
    {A::TowerDefence, 1.0f, "Tower defence"},
    {A::BuildingProduceResource, 1.0f, "Building produce resource"},
    {A::DeliverResource, 1.0f, "Deliver resource"},
    {A::AttackAnyHumanBuilding, 0.5f, "Attack any human building"},
    {A::AttackAnyHumans, 0.5f, "Attack any human"},
    {A::AttackAnyoneExceptAnimal, 0.5f, "Attack anyone except animal"},
    {A::UseSkill, 1.0f, "Use skill"},
    {A::JoinToClosestSettlement, 0.5f, "Join to closest settlement"},
    {A::ProtectSubordinates, 1.0f, "Protect subordinates"},
    {A::WanderingAroundOwner, 0.5f, "Wandering around owner"},
    {A::ProtectOwnerGroup, 1.0f, "Protect owner group"},
    {A::Eating, 5.0f, "Eating"},
}};

// Evaluated at compile time. Row 11, for example, must hold the type whose value is 11,
// HarvestTree; swapping two rows stops the build instead of giving two actions each other's
// cooldown and tree.
constexpr bool RowsInTypeOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].type) != i) return false;
    return true;
}
// Also catches a row left out: the array would fill its last place with a zeroed row, whose type 0
// does not equal 35.
static_assert(RowsInTypeOrder());
// The order check alone would still pass after a new type is appended to the enum without a row.
static_assert(kRows.size() == terrarch::core::kEnumCount<EActionType>);

}  // namespace

const ActionRow& ActionRowOf(EActionType type) {
    const auto slot = static_cast<std::size_t>(type);
    // The valid slots are 0 to 35, so 36 throws. A negative value becomes a huge unsigned one in
    // the cast and is caught by the same test.
    if (slot >= kRows.size()) throw std::out_of_range(fmt::format("[ActionRow] No action type {}", slot));
    return kRows[slot];
}

// tree_ is initialised from row_, which works because row_ is declared first in the class; keep
// that order. The row lives in a static table, so holding a reference to it is fine.
ATreeAction::ATreeAction(IBehaviourTreeFactory& factory, EActionType type)
    : row_(ActionRowOf(type)), tree_(factory.Create(row_.treeName)) {}

bool ATreeAction::Begin(GameEntity&) {
    return true;
}

ETaskStatus ATreeAction::Execute(GameEntity& entity, const ExecuteState& executeState) {
    // Failure makes the brain note this type as failed, end the work and try the next one in the
    // same run.
    if (!entity.HasMemory() || !entity.Memory().Value) return ETaskStatus::Failure;
    return tree_.Update(*entity.Memory().Value, entity, executeState);
}

bool ATreeAction::End(GameEntity& entity) {
    // Brain::EndWork calls this before it clears the Memory, whether the work finished, was
    // replaced, removed or stopped.
    ecs::core::GameEntityExtensions::StopMove(entity);
    return true;
}

float ABotTreeAction::GetWeight(GameEntity&) {
    // The entity is not consulted: a job that cannot be done shows only when its tree returns
    // Failure.
    return kJobWeight;
}

float AUniqueHuntingAction::GetWeight(GameEntity& entity) {
    // Copied to a local so that the lambda captures the value and not this.
    const data::EObjectType hunter = hunterType_;
    const bool prey = weightHelping_.HasEntityInVision(entity, map::EVisibleObjectGroup::Units, [hunter](GameEntity& unit) {
        return !unit.IsDead() && unit.ObjectType().Value != hunter;
    });
    // The negative weight ends the brain's pass over its sorted works. The score stands until the
    // cooldown is over, so new prey may go unnoticed until then.
    return prey ? kHuntWeight : kNotNowWeight;
}

}  // namespace terrarch::world::units
