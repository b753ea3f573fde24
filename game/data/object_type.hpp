// Every kind of world object: plants from 1, units from 200, buildings from 400, world features from 600,
// floors from 800, walls from 1000.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_OBJECT_TYPES(X)                                                                          \
    X(None, 0)                                                                                            \
    X(Bush, 1) X(Cactus, 2) X(Palm, 3) X(Tree, 4) X(ChristmasTree, 5) X(Wheat, 6) X(Straw, 7)             \
    X(Chicken, 200) X(Pig, 201) X(Sheep, 202) X(Wolf, 203) X(Bear, 204) X(Human, 205) X(Zombie, 206)     \
    X(AncientCockroach, 207) X(AcidSlime, 208) X(FishingBoat, 209) X(HumanWarrior, 210)                   \
    X(HumanArcher, 211) X(HumanHeavyWarrior, 212) X(Cow, 213) X(Necromancer, 214) X(Skeleton, 215)       \
    X(SkeletonArcher, 216) X(SkeletonWarrior, 217) X(GolemAcid, 218) X(GolemEarth, 219)                   \
    X(GolemLava, 220) X(GolemWater, 221) X(GolemSand, 222) X(GolemSnow, 223) X(GolemStone, 224)          \
    X(HumanWizard, 225) X(HumanPriest, 226) X(HumanHeroWarrior, 227) X(HumanHeroArcher, 228)              \
    X(HumanHeroHeavyWarrior, 229) X(HumanHeroWizard, 230) X(HumanHeroPriest, 231) X(Fox, 232)            \
    X(Cat, 233) X(Rabbit, 234) X(Penguin, 235) X(Crab, 236) X(Shark, 237) X(Fish, 238)                   \
    X(WhiteBear, 239) X(Turtle, 240) X(Ent, 241)                                                          \
    X(HumanMainHut, 400) X(HumanHut, 401) X(ZombieHouse, 402) X(Shipyard, 403) X(HumanLaboratory, 404)   \
    X(HumanBarrack, 405) X(HumanWarehouse, 406) X(HumanArcherTower, 407) X(HumanMine, 408)               \
    X(HumanSawmill, 409) X(HumanQuarry, 410) X(HumanMagicBarrack, 411) X(HumanMagicTower, 412)           \
    X(HumanSmelter, 413) X(HumanCrystalMine, 414) X(HumanStoneCarver, 415)                                \
    X(Volcano, 600) X(FishPlace, 601)                                                                     \
    X(WoodenPier, 800)                                                                                    \
    X(WoodenWall, 1000)
// clang-format on
TERRARCH_DEFINE_ENUM(EObjectType, std::uint16_t, TERRARCH_OBJECT_TYPES)
#undef TERRARCH_OBJECT_TYPES

/// Number of plant kinds; the plant tables hold one row per plant, indexed by type - 1.
inline constexpr int kPlantTypeCount = 7;

/// True for the plant block (1 and up, below the units).
constexpr bool IsPlantType(EObjectType t) {
    return static_cast<int>(t) >= 1 && static_cast<int>(t) <= kPlantTypeCount;
}

}  // namespace terrarch::data
