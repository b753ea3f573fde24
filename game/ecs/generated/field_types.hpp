// The types the entity catalogues name, made visible in the entity model's namespace, and the text
// forms of their values that the components' ToString uses.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "game/core/enum_traits.hpp"
#include "game/core/spatial_types.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/effect_type.hpp"
#include "game/data/era_type.hpp"
#include "game/data/item_type.hpp"
#include "game/data/item_vo.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/object_type.hpp"
#include "game/data/parameter_readers.hpp"
#include "game/data/tool_type.hpp"
#include "game/data/unit_enums.hpp"
#include "game/data/unit_kinds.hpp"
#include "game/ecs/fields/age_date.hpp"
#include "game/ecs/fields/building_zone.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/ecs/fields/linkable.hpp"
#include "game/ecs/fields/task_types.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/ecs/fields/vision_context.hpp"

namespace terrarch::engine::bt {
class BehaviourTree;
}
// Held through a pointer: the brain's contract stands with the units (game/world/units/contracts/brain.hpp).
namespace terrarch::world::units {
class IBrain;
}
// Declared only: its header brings the save record, and the entity model needs no more than the name.
namespace terrarch::world::settlements {
class Walkway;
}

namespace terrarch::ecs::generated {

using core::AgeDate;
using core::ILinkable;
using core::Uid;
using data::EActionType;
using data::EEffectType;
using data::EEraType;
using data::EItemType;
using data::ELookDirection;
using data::EObjectType;
using data::ERaceType;
using data::ESkillType;
using data::ESpritePackType;
using data::EToolCategory;
using data::EToolType;
using data::EUnitType;
using data::Parameter;
using engine::bt::BehaviourTree;
using terrarch::core::Color;
using terrarch::core::Vector2;
using terrarch::core::Vector2Int;
using terrarch::core::Vector2Short;
using world::map::VisionContext;
using world::settlements::BuildingZone;
using world::settlements::GardenBedArea;
using data::ItemVo;
using world::settlements::Walkway;
using world::units::ETargetType;
using world::units::ETaskType;
using world::units::IBrain;

/// Engine objects the entity refers to and does not own.
using MaterialRef = std::shared_ptr<engine::render::Material>;
using SpriteRef = std::shared_ptr<const engine::render::Sprite>;

// Text forms of field values, as the components' ToString shows them.
template <typename T>
requires std::is_arithmetic_v<T> T TextOf(T value) {
    return value;
}
inline const std::string& TextOf(const std::string& value) {
    return value;
}
/// Enumerations by member name.
template <terrarch::core::DescribedEnum E>
std::string TextOf(E value) {
    return terrarch::core::EnumToString(value);
}
std::string TextOf(Uid value);
std::string TextOf(const AgeDate& value);
std::string TextOf(Vector2 value);
std::string TextOf(Vector2Short value);
/// "#RRGGBBAA".
std::string TextOf(Color value);
/// The object's name, or "null".
std::string TextOf(const MaterialRef& value);
std::string TextOf(const SpriteRef& value);
std::string TextOf(const ItemVo& value);

}  // namespace terrarch::ecs::generated
