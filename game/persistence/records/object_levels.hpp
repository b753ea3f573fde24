// How many levels each object type has in the data tables: a saved level indexes every per-level table of
// its object's kind, so a loaded world is checked against this count before anything of it is applied.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/object_type.hpp"

namespace terrarch::data {
class IObjectParametersDatabase;
class IUnitSettingsDatabase;
class IPlantPrefabsDatabase;
class IBuildingParametersDatabase;
class IBuildingPrefabsDatabase;
}  // namespace terrarch::data

namespace terrarch::persistence {

class IObjectLevels {
  public:
    virtual ~IObjectLevels() = default;
    /// The levels an object of `type` may be at (0 to count - 1); 0 when the tables cannot make one.
    virtual std::int32_t LevelCount(data::EObjectType type) const = 0;
};

/// The fewest levels any table of the type's kind holds: the object parameters for every kind, the unit
/// settings for units, the level sprites for plants, the building parameters and sprites for buildings
/// and the world features. Read from the tables at the first question, then kept.
class ObjectLevelTable final : public IObjectLevels {
  public:
    using Inject =
        engine::di::Inject<const data::IObjectParametersDatabase&, const data::IUnitSettingsDatabase&,
                           const data::IPlantPrefabsDatabase&, const data::IBuildingParametersDatabase&,
                           const data::IBuildingPrefabsDatabase&>;
    using Contracts = engine::di::Contracts<IObjectLevels>;

    ObjectLevelTable(const data::IObjectParametersDatabase& objects, const data::IUnitSettingsDatabase& units,
                     const data::IPlantPrefabsDatabase& plants,
                     const data::IBuildingParametersDatabase& buildings,
                     const data::IBuildingPrefabsDatabase& buildingSprites);

    std::int32_t LevelCount(data::EObjectType type) const override;

  private:
    std::int32_t Count(data::EObjectType type) const;

    const data::IObjectParametersDatabase& objects_;
    const data::IUnitSettingsDatabase& units_;
    const data::IPlantPrefabsDatabase& plants_;
    const data::IBuildingParametersDatabase& buildings_;
    const data::IBuildingPrefabsDatabase& buildingSprites_;
    mutable std::vector<std::int32_t> counts_;  // by type value, filled at the first question
};

}  // namespace terrarch::persistence
