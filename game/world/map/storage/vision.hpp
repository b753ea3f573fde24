// VisionContext: what one observer saw at its last refresh, the tiles of its window and the objects in
// or near it, by group.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ecs/entity_set.hpp"
#include "game/core/enum_traits.hpp"
#include "game/ecs/fields/vision_context.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/map_entity.hpp"

namespace terrarch::world::map {

// clang-format off
#define TERRARCH_VISIBLE_OBJECT_GROUPS(X) X(Plants, 0) X(Units, 1) X(Buildings, 2)
// clang-format on
TERRARCH_DEFINE_ENUM(EVisibleObjectGroup, std::int32_t, TERRARCH_VISIBLE_OBJECT_GROUPS)
#undef TERRARCH_VISIBLE_OBJECT_GROUPS

/// A snapshot: it changes only when the vision service refreshes it or takes removed objects out.
/// The sets iterate in the order the objects were seen.
class VisionContext {
  public:
    static constexpr std::int32_t ObjectsCount = 3;
    using Group = engine::ecs::EntityRange<ecs::generated::GameEntity>;

    std::vector<MapEntity> VisibleTiles;

    /// Throws std::out_of_range for a value that is no group.
    Group GetGroup(EVisibleObjectGroup group) const { return Group(visibleObjects_[Slot(group)]); }
    engine::ecs::EntitySet& GetGroupWithWriteAccess(EVisibleObjectGroup group) {
        return visibleObjects_[Slot(group)];
    }
    void Clear() {
        VisibleTiles.clear();
        for (engine::ecs::EntitySet& set : visibleObjects_)
            set.Clear();
    }

  private:
    static std::size_t Slot(EVisibleObjectGroup group);
    std::array<engine::ecs::EntitySet, ObjectsCount> visibleObjects_;
};

}  // namespace terrarch::world::map
