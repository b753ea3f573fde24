// The kinds shared with the units: the direction a unit faces, its skills and its brain's actions.
#pragma once

#include <cstdint>

#include "game/core/look_direction.hpp"
#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// declared in the core, whose sprite packs read it
using core::ELookDirection;

// clang-format off
#define TERRARCH_SKILL_TYPES(X) X(SummonSkeletons, 0) X(Healing, 1)
// clang-format on
TERRARCH_DEFINE_ENUM(ESkillType, std::uint16_t, TERRARCH_SKILL_TYPES)
#undef TERRARCH_SKILL_TYPES

// clang-format off
#define TERRARCH_ACTION_TYPES(X)                                                                          \
    X(EnemyAvoiding, 0) X(HerbivorousWandering, 1) X(ZombieHunting, 2) X(Madness, 3)                      \
    X(CockroachHunting, 4) X(SelfDefence, 5) X(FoundationPlacement, 6) X(BuildingConstruction, 7)         \
    X(BuildingUpgrade, 8) X(WheatPlanting, 9) X(WalkwayMaking, 10) X(HarvestTree, 11) X(HarvestStraw, 12) \
    X(MoveToGameEntity, 13) X(AttackPredatorInRange, 14) X(ProtectInhabitant, 15)                         \
    X(AttackEnemySettlement, 16) X(GardenBedCreation, 17) X(HarvestWheat, 18) X(SettlementWandering, 19)  \
    X(MoveToEndPoint, 20) X(SlimeHunting, 21) X(SettlementEat, 22) X(AttackEnemyBuilding, 23)             \
    X(TowerDefence, 24) X(BuildingProduceResource, 25) X(DeliverResource, 26)                             \
    X(AttackAnyHumanBuilding, 27) X(AttackAnyHumans, 28) X(AttackAnyoneExceptAnimal, 29) X(UseSkill, 30)  \
    X(JoinToClosestSettlement, 31) X(ProtectSubordinates, 32) X(WanderingAroundOwner, 33)                 \
    X(ProtectOwnerGroup, 34) X(Eating, 35)
// clang-format on
TERRARCH_DEFINE_ENUM(EActionType, std::int32_t, TERRARCH_ACTION_TYPES)
#undef TERRARCH_ACTION_TYPES

}  // namespace terrarch::data
