// The records pushed on the in-game event bus by the world's systems and the world windows (save, new
// world): plain values, each filled at once by its Set. The other records come with their producers.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/effect_type.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::progression::Events {

/// A unit's blow left its target with no health.
struct UnitKillTargetEvent {
    data::EObjectType UnitType = data::EObjectType::None;
    data::EObjectType TargetType = data::EObjectType::None;
    void Set(data::EObjectType unit, data::EObjectType target) {
        UnitType = unit;
        TargetType = target;
    }
};

/// A status effect was applied to its owner.
struct UnitHasEffectEvent {
    ecs::core::Uid Uid;  // the owner
    data::EEffectType EffectType = data::EEffectType::None;
    void Set(ecs::core::Uid uid, data::EEffectType effectType) {
        Uid = uid;
        EffectType = effectType;
    }
};

/// An acid slime died and divided.
struct SlimeDivideEvent {
    void Set() {}
};

/// An object was destroyed by a tool; RaceType None for an object without a race.
struct ObjectDestroyedByToolEvent {
    data::EObjectType ObjectType = data::EObjectType::None;
    data::ERaceType RaceType = data::ERaceType::None;
    data::EToolType ToolType{};
    void Set(data::EObjectType objectType, data::ERaceType raceType, data::EToolType toolType) {
        ObjectType = objectType;
        RaceType = raceType;
        ToolType = toolType;
    }
};

/// A cockroach grew into its last stage.
struct BugUpgradeEvent {
    void Set() {}
};

/// A humanoid was turned into a zombie.
struct TransformHumanToZombieEvent {
    void Set() {}
};

/// A tool forced tiles of one type (the laser melting rock, the bucket taking water, acid lowering sand).
struct ForceTilesByInstrumentEvent {
    data::ETileType TileType{};
    data::EToolType ToolType{};
    std::int32_t Amount = 0;
    void Set(data::ETileType tileType, data::EToolType toolType, std::int32_t amount) {
        TileType = tileType;
        ToolType = toolType;
        Amount = amount;
    }
};

/// A tool was used: a brush stroke that applied it, a tap.
struct UseToolEvent {
    data::EToolType ToolType{};
    void Set(data::EToolType toolType) { ToolType = toolType; }
};

/// A tool made a plant of that type grow.
struct GrowPlantEvent {
    data::EObjectType PlantType = data::EObjectType::None;
    void Set(data::EObjectType plantType) { PlantType = plantType; }
};

/// A brush stroke ended with the brush of that name and size.
struct UseBrushEvent {
    std::string BrushName;
    std::int32_t BrushSize = 0;
    void Set(const std::string& brushName, std::int32_t brushSize) {
        BrushName = brushName;
        BrushSize = brushSize;
    }
};

/// A brush tool changed that many tiles in the last half second.
struct UseToolOnSquareEvent {
    data::EToolType ToolType{};
    std::int32_t Amount = 0;
    void Set(data::EToolType toolType, std::int32_t amount) {
        ToolType = toolType;
        Amount = amount;
    }
};

/// A unit brush acted on a unit of that type and race.
struct UseToolOnObjectEvent {
    data::EToolType ToolType{};
    data::EObjectType ObjectType = data::EObjectType::None;
    data::ERaceType ObjectRace = data::ERaceType::None;
    void Set(data::EToolType toolType, data::EObjectType objectType, data::ERaceType objectRace) {
        ToolType = toolType;
        ObjectType = objectType;
        ObjectRace = objectRace;
    }
};

/// A settlement building finished its construction (a building created finished pushes none).
struct SettlementCompleteBuildingEvent {
    data::EObjectType ObjectType = data::EObjectType::None;
    void Set(data::EObjectType objectType) { ObjectType = objectType; }
};

/// A settlement's population gained a unit of that type and level (Count is always 1).
struct SettlementProduceUnitEvent {
    data::EObjectType ObjectType = data::EObjectType::None;
    std::int32_t UnitLevel = 0;
    ecs::core::Uid UidSettlement;
    std::int32_t Count = 0;
    void Set(data::EObjectType objectType, std::int32_t unitLevel, ecs::core::Uid uidSettlement, std::int32_t count) {
        ObjectType = objectType;
        UnitLevel = unitLevel;
        UidSettlement = uidSettlement;
        Count = count;
    }
};

/// The player pressed save for a world slot (also while the overwrite confirmation is still open).
struct SaveWorldEvent {
    void Set() {}
};

/// The player confirmed creating a new world.
struct CreateNewWorldEvent {
    void Set() {}
};

}  // namespace terrarch::progression::Events
