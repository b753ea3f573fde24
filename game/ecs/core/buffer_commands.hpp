// The commands carried by the commands buffer: a tile that changed its type, and the requests to create a
// building, place a plant and execute a skill. Plain values, written in place into their buffer.
#pragma once

#include <cstdint>
#include <optional>

#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::core {

/// Who caused a tile change.
enum class EReasonType : std::int32_t { World = 0, Player = 1 };

/// A tile whose type was rewritten: read by every system that follows tile changes, cleared in the
/// cleanup phase of the same frame.
struct ChangeTile {
    ::terrarch::core::Vector2Short TilePosition;
    data::ETileType PreviousTile{};
    data::ETileType NewTile{};
    EReasonType ReasonType = EReasonType::World;
    std::optional<data::EToolType> ToolType;  // empty when no tool caused the change

    void Set(::terrarch::core::Vector2Short tilePosition, data::ETileType previousTile,
             data::ETileType newTile, EReasonType reasonType, std::optional<data::EToolType> toolType) {
        TilePosition = tilePosition;
        PreviousTile = previousTile;
        NewTile = newTile;
        ReasonType = reasonType;
        ToolType = toolType;
    }
};

/// A request to create a building, finished or as a construction site.
struct CreateBuilding {
    data::EObjectType BuildingType{};
    ::terrarch::core::Vector2Short TilePosition;
    bool IsCompleted = false;
    std::int32_t Level = 0;
    Uid SettlementUid;  // Uid::Empty for a building of no settlement

    void Build(data::EObjectType buildingType, ::terrarch::core::Vector2Short tilePosition, bool isCompleted,
               std::int32_t level, Uid settlementUid) {
        BuildingType = buildingType;
        TilePosition = tilePosition;
        IsCompleted = isCompleted;
        Level = level;
        SettlementUid = settlementUid;
    }
};

/// A request to place a plant.
struct PlacePlant {
    data::EObjectType PlantType{};
    ::terrarch::core::Vector2Short PlacePosition;
    bool AnimateAppear = false;   // play the appearing animation and sound
    bool IsToolStrategy = false;  // placed by a player tool

    void Build(data::EObjectType plantType, ::terrarch::core::Vector2Short placePosition, bool animateAppear,
               bool isToolStrategy) {
        PlantType = plantType;
        PlacePosition = placePosition;
        AnimateAppear = animateAppear;
        IsToolStrategy = isToolStrategy;
    }
};

/// A request to execute the skill of a Skill entity.
struct ExecuteSkill {
    Uid SkillUid;

    void Build(Uid skillUid) { SkillUid = skillUid; }
};

}  // namespace terrarch::ecs::core
