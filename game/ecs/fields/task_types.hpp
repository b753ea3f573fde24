// What a unit is busy with (its task), what kind of thing its target names, and what a task answers.
#pragma once

#include <cstdint>

#include "game/core/enum_traits.hpp"

namespace terrarch::world::units {

// clang-format off
#define TERRARCH_TASK_TYPES(X)                                                                            \
    X(None, 0) X(Idle, 1) X(Walking, 2) X(Construct, 3) X(Upgrade, 4) X(PlaceFoundation, 5)              \
    X(WalkwayMaking, 6) X(Attacking, 7) X(Harvesting, 8) X(GardenBedMaking, 9) X(SkillUsing, 10)         \
    X(ConsumingFood, 11)
// clang-format on
TERRARCH_DEFINE_ENUM(ETaskType, std::int32_t, TERRARCH_TASK_TYPES)
#undef TERRARCH_TASK_TYPES

// clang-format off
#define TERRARCH_TARGET_TYPES(X) X(SettlementUid, 0) X(GameEntity, 1) X(Tile, 2)
// clang-format on
TERRARCH_DEFINE_ENUM(ETargetType, std::int32_t, TERRARCH_TARGET_TYPES)
#undef TERRARCH_TARGET_TYPES

// clang-format off
#define TERRARCH_TASK_STATUSES(X) X(Failure, 0) X(Success, 1) X(Continue, 2)
// clang-format on
/// The answer of every task, tree and action: finished badly, finished well, or still busy.
TERRARCH_DEFINE_ENUM(ETaskStatus, std::int32_t, TERRARCH_TASK_STATUSES)
#undef TERRARCH_TASK_STATUSES

}  // namespace terrarch::world::units
