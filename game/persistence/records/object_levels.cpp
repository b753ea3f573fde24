// The level count of every object type, read once from the tables.
#include "game/persistence/records/object_levels.hpp"

#include <algorithm>
#include <exception>

#include "game/core/enum_traits.hpp"
#include "game/core/general_utils.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_views.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/plants.hpp"
#include "game/data/unit_settings.hpp"

namespace terrarch::persistence {

namespace {

std::int32_t SizeOf(std::size_t size) {
    return static_cast<std::int32_t>(std::min<std::size_t>(size, INT32_MAX));
}

}  // namespace

ObjectLevelTable::ObjectLevelTable(const data::IObjectParametersDatabase& objects,
                                   const data::IUnitSettingsDatabase& units,
                                   const data::IPlantPrefabsDatabase& plants,
                                   const data::IBuildingParametersDatabase& buildings,
                                   const data::IBuildingPrefabsDatabase& buildingSprites)
    : objects_(objects),
      units_(units),
      plants_(plants),
      buildings_(buildings),
      buildingSprites_(buildingSprites) {}

std::int32_t ObjectLevelTable::LevelCount(data::EObjectType type) const {
    if (counts_.empty()) {
        // the tables are read only once they are loaded and initialized, at the first load of a world
        counts_.assign(core::EnumSlotCount<data::EObjectType>(), 0);
        for (const auto& member : core::kEnumInfo<data::EObjectType>.members)
            counts_[static_cast<std::size_t>(member.value)] = Count(member.value);
    }
    const auto index = static_cast<std::size_t>(type);
    return index < counts_.size() ? counts_[index] : 0;
}

std::int32_t ObjectLevelTable::Count(data::EObjectType type) const {
    if (type == data::EObjectType::None) return 0;
    std::int32_t count = 0;
    try {  // a type without a row in a table it needs cannot be made: it has no level
        count = SizeOf(objects_.Get(type).levelParameters.size());
        if (core::ObjectUtils::IsUnit(type)) {
            const data::UnitSettingVo* settings = units_.Get(type);
            count = std::min(count, settings ? SizeOf(settings->levels.size()) : 0);
        } else if (data::IsPlantType(type)) {
            std::int32_t sprites = 0;
            for (const data::PlantVo& plant : plants_.Plants())
                if (plant.type == type) sprites = SizeOf(plant.sprites.size());
            count = std::min(count, sprites);
        } else if (core::ObjectUtils::IsBuilding(type) || core::ObjectUtils::IsEnvironment(type)) {
            count = std::min(count, SizeOf(buildings_.Get(type).levels.size()));
            // the tile buildings are drawn from the tile pieces, the others from their level sprites
            for (const data::BuildingSpritesVo& row : buildingSprites_.Get())
                if (row.type == type) count = std::min(count, SizeOf(row.levels.size()));
        }
    } catch (const std::exception&) {
        return 0;
    }
    return count;
}

}  // namespace terrarch::persistence
