// The field interfaces of the save records: one small interface per field, through which the
// entity-to-record mapping reaches that field whatever the record kind, and one interface per record kind
// combining them. Each interface holds its field, so a record is simply the sum of its interfaces.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/vector.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/effect_type.hpp"
#include "game/data/item_type.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/persistence/records/walkway_state.hpp"

namespace terrarch::persistence {

/// The mark of every field interface.
struct IProperty {
    // With no members there is nothing to differ in, so this is always true. It has to exist
    // because a derived interface's defaulted comparison also compares its bases, and would be
    // deleted if this one had no equality.
    friend bool operator==(const IProperty&, const IProperty&) = default;
};

// A field interface: the field, its reset value, and equality so that record kinds can compare by parts.
#define TERRARCH_RECORD_PROPERTY(Interface, Type, Field, ...)                 \
    struct Interface : IProperty {                                            \
        Type Field __VA_ARGS__;                                               \
        friend bool operator==(const Interface&, const Interface&) = default; \
    };

using OptionalInt32 = std::optional<std::int32_t>;
using OptionalSingle = std::optional<float>;
using OptionalUid = std::optional<ecs::core::Uid>;
using OptionalVector2 = std::optional<engine::scene::Vector2>;
using OptionalVector2Short = std::optional<core::Vector2Short>;

// The fourth argument, when given, becomes the member's initializer: the MaterialIndex line turns
// into std::int32_t MaterialIndex = 0. Integers, bools and enums need it, or a default-initialized
// record would hold indeterminate values; optionals start absent, strings and vectors empty.
// Absent is a value of its own, so an absent Health does not equal Health 0. A type with a comma
// between its template arguments needs an alias first, since the macro would split it there.
TERRARCH_RECORD_PROPERTY(IUidProperty, ecs::core::Uid, Uid)
TERRARCH_RECORD_PROPERTY(INameProperty, std::string, Name)
TERRARCH_RECORD_PROPERTY(ILeaderProperty, ecs::core::Uid, Leader)
TERRARCH_RECORD_PROPERTY(ICenterPositionProperty, OptionalVector2Short, CenterPosition)
TERRARCH_RECORD_PROPERTY(IBornProperty, OptionalInt32, Born)
TERRARCH_RECORD_PROPERTY(IDeathsProperty, OptionalInt32, Deaths)
TERRARCH_RECORD_PROPERTY(IAgeProperty, OptionalInt32, Age)
TERRARCH_RECORD_PROPERTY(IMaterialIndexProperty, std::int32_t, MaterialIndex, = 0)
TERRARCH_RECORD_PROPERTY(IWalkwaysProperty, std::vector<WalkwayState>, Walkways)
TERRARCH_RECORD_PROPERTY(IRaceProperty, data::ERaceType, Race, = data::ERaceType::None)
TERRARCH_RECORD_PROPERTY(IObjectTypeProperty, data::EObjectType, ObjectType, = data::EObjectType::None)
TERRARCH_RECORD_PROPERTY(IPositionProperty, OptionalVector2, Position)
TERRARCH_RECORD_PROPERTY(IHealthProperty, OptionalInt32, Health)
TERRARCH_RECORD_PROPERTY(IHungerProperty, OptionalInt32, Hunger)
TERRARCH_RECORD_PROPERTY(ISettlementProperty, OptionalUid, Settlement)
TERRARCH_RECORD_PROPERTY(ILevelProperty, OptionalInt32, Level)
TERRARCH_RECORD_PROPERTY(IDefenceProperty, OptionalInt32, Defence)
TERRARCH_RECORD_PROPERTY(IAccuracyProperty, OptionalSingle, Accuracy)
TERRARCH_RECORD_PROPERTY(IDodgeProperty, OptionalSingle, Dodge)
TERRARCH_RECORD_PROPERTY(IKillsProperty, OptionalInt32, Kills)
TERRARCH_RECORD_PROPERTY(IExperienceProperty, OptionalInt32, Experience)
TERRARCH_RECORD_PROPERTY(IFriendsProperty, OptionalInt32, Friends)
TERRARCH_RECORD_PROPERTY(ISpriteIndexProperty, OptionalInt32, SpriteIndex)
TERRARCH_RECORD_PROPERTY(IDeadProperty, bool, Dead, = false)
TERRARCH_RECORD_PROPERTY(IOwnerProperty, OptionalUid, Owner)
TERRARCH_RECORD_PROPERTY(IInsideProperty, OptionalUid, Inside)
TERRARCH_RECORD_PROPERTY(IUnitGroupProperty, OptionalUid, UnitGroup)
TERRARCH_RECORD_PROPERTY(IProgressProperty, OptionalInt32, Progress)
TERRARCH_RECORD_PROPERTY(IItemTypeProperty, data::EItemType, ItemType, = data::EItemType::None)
TERRARCH_RECORD_PROPERTY(IAmountProperty, std::int32_t, Amount, = 0)
TERRARCH_RECORD_PROPERTY(IEffectTypeProperty, data::EEffectType, EffectType, = data::EEffectType::None)
TERRARCH_RECORD_PROPERTY(INextTickProperty, OptionalSingle, NextTick)

#undef TERRARCH_RECORD_PROPERTY

/// The settlement's beds are the same objects the settlement holds, so they compare by their contents.
struct IGardenBedProperty : IProperty {
    // Copying a record copies the pointers, so both copies refer to the same beds and a change to
    // a bed through one shows in the other.
    std::vector<std::shared_ptr<world::settlements::GardenBedArea>> GardenBed;
    // A defaulted version would compare pointer addresses and call two separately loaded but
    // identical beds different. The definition walks both lists in order and needs equal lengths:
    // two null entries match, a null and a bed do not.
    friend bool operator==(const IGardenBedProperty& a, const IGardenBedProperty& b);
};

// The bases fix the order of comparison, not the byte layout, which SettlementState sets. A new
// field needs its interface here and an entry in that class's ToByte, FromByte, GetHashCode and
// ToString; equality alone picks it up by itself.
struct ISettlementState : IUidProperty,
                          INameProperty,
                          ILeaderProperty,
                          ICenterPositionProperty,
                          IBornProperty,
                          IDeathsProperty,
                          IAgeProperty,
                          IMaterialIndexProperty,
                          IWalkwaysProperty,
                          IGardenBedProperty,
                          IRaceProperty {
    // Compares the bases from top to bottom and stops at the first difference, so settlements with
    // different Uids never reach the list comparisons.
    friend bool operator==(const ISettlementState&, const ISettlementState&) = default;
};

// Uid, ObjectType, Name and Dead are plain values; the other sixteen fields can be absent. Since
// each interface brings its own IProperty base, a unit does not convert to an IProperty reference:
// the conversion would be ambiguous.
struct IUnitState : IUidProperty,
                    IObjectTypeProperty,
                    IPositionProperty,
                    IHealthProperty,
                    IHungerProperty,
                    ISettlementProperty,
                    ILevelProperty,
                    INameProperty,
                    IDefenceProperty,
                    IAccuracyProperty,
                    IDodgeProperty,
                    IKillsProperty,
                    IAgeProperty,
                    IExperienceProperty,
                    IFriendsProperty,
                    ISpriteIndexProperty,
                    IDeadProperty,
                    IOwnerProperty,
                    IInsideProperty,
                    IUnitGroupProperty {
    // Present floats are compared with ==, without tolerance, so a NaN in Accuracy or Dodge makes
    // a unit unequal even to its own copy.
    friend bool operator==(const IUnitState&, const IUnitState&) = default;
};

// Shares its interface types with IUnitState, so a function taking an IHealthProperty reference
// accepts a building and a unit alike.
struct IBuildingState : IUidProperty,
                        IObjectTypeProperty,
                        ISettlementProperty,
                        ILevelProperty,
                        IHealthProperty,
                        IProgressProperty,
                        IPositionProperty,
                        ISpriteIndexProperty {
    friend bool operator==(const IBuildingState&, const IBuildingState&) = default;
};

/// The plant's PlacedOnTile field has no interface: nothing maps it.
struct IPlantState : IUidProperty,
                     IObjectTypeProperty,
                     IPositionProperty,
                     ISpriteIndexProperty,
                     ILevelProperty {
    friend bool operator==(const IPlantState&, const IPlantState&) = default;
};

// Owner may be absent while Uid may not; a fresh item has no owner, type None and amount 0.
struct IItemState : IUidProperty, IOwnerProperty, IItemTypeProperty, IAmountProperty {
    friend bool operator==(const IItemState&, const IItemState&) = default;
};

struct IEffectState : IUidProperty, IOwnerProperty, IEffectTypeProperty, INextTickProperty {
    friend bool operator==(const IEffectState&, const IEffectState&) = default;
};

// Has no Uid, so code working through IUidProperty cannot take this record, while code working
// through IAgeProperty can.
struct IWorldState : IDeathsProperty, IAgeProperty {
    friend bool operator==(const IWorldState&, const IWorldState&) = default;
};

}  // namespace terrarch::persistence
