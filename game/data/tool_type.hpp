// The player's tools and the tool panel's categories.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// Member 60 is spelled with a Cyrillic capital En as its sixth letter, the way saved data and the tool
// tables name it.
// clang-format off
#define TERRARCH_TOOL_TYPES(X)                                                                            \
    X(Down, 0) X(Up, 1) X(Pig, 2) X(Chicken, 3) X(Sheep, 4) X(Wolf, 5) X(Bear, 6) X(ShallowWater, 7)     \
    X(GroundForest, 8) X(Rock, 9) X(Sand, 10) X(Rain, 11) X(Bush, 12) X(Cactus, 13) X(Palm, 14)          \
    X(Tree, 15) X(ChristmasTree, 16) X(GroundPlain, 17) X(Plague, 18) X(PlantSeeds, 19) X(Freezing, 20)  \
    X(Heat, 21) X(Fire, 22) X(Lightning, 23) X(Grenade, 24) X(NapalmBomb, 25) X(MegaBomb, 26)            \
    X(Human, 27) X(SelectHuman, 28) X(SelectSettlement, 29) X(Zombie, 30) X(ZombieHouse, 31) X(Axe, 32)  \
    X(Demolition, 33) X(Sickle, 34) X(Bucket, 35) X(Death, 36) X(Finger, 37) X(Earthquake, 38)           \
    X(LavaRain, 39) X(Volcano, 40) X(Meteorite, 41) X(Healing, 42) X(Blessing, 43) X(Cursing, 44)        \
    X(Accelerating, 45) X(Decelerating, 46) X(ZombieVirus, 47) X(Madness, 48) X(AncientCockroach, 49)    \
    X(AcidRain, 50) X(AcidSlime, 51) X(Hill, 52) X(DeepOcean, 53) X(Ocean, 54) X(LaserRay, 55)           \
    X(Golem, 56) X(Necromancer, 57) X(LegendaryHeroes, 58) X(Ent, 59) X(BlackНole, 60) X(Cow, 61)        \
    X(Shark, 62) X(Fish, 63) X(Rabbit, 64) X(Crab, 65) X(Fox, 66) X(Cat, 67) X(Penguin, 68) X(Turtle, 69)
// clang-format on
TERRARCH_DEFINE_ENUM(EToolType, std::int32_t, TERRARCH_TOOL_TYPES)
#undef TERRARCH_TOOL_TYPES

// clang-format off
#define TERRARCH_TOOL_CATEGORIES(X) X(Unit, 0) X(Landscape, 1) X(NaturePhenomena, 2) X(Destroy, 3) X(Info, 4)
// clang-format on
TERRARCH_DEFINE_ENUM(EToolCategory, std::int32_t, TERRARCH_TOOL_CATEGORIES)
#undef TERRARCH_TOOL_CATEGORIES

}  // namespace terrarch::data
