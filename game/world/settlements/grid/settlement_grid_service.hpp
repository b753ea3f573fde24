// ISettlementGridService: a settlement's land as the list of its building zones (the Grid component):
// adding and removing zones, whether a cell is inside, distances, area and free places for new buildings.
#pragma once

#include <optional>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/fields/building_zone.hpp"

namespace terrarch::data {
class IBuildingParametersDatabase;
class ISettlementGridSettingsDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IRandomProvider;
}

namespace terrarch::world::settlements {

/// The value of a settlement's Grid component: its zones in the order they were added.
using SettlementGridZones = std::vector<BuildingZone>;

/// A searched cell: `position` is (0, 0) when nothing was found.
struct GridPoint {
    bool ok = false;
    core::Vector2Short position;
};

class ISettlementGridService {
  public:
    virtual ~ISettlementGridService() = default;
    /// Appends the zone of a building of that type anchored at `position` (its footprint widened by the
    /// type's grid margins) and returns it.
    virtual BuildingZone AddBuildingToGrid(SettlementGridZones& grid, data::EObjectType buildingType,
                                           core::Vector2Short position) = 0;
    /// Appends `zone`, given relative to the anchor, moved to `position`; returns the added zone.
    virtual BuildingZone AddBuildingToGrid(SettlementGridZones& grid, const BuildingZone& zone,
                                           core::Vector2Short position) = 0;
    /// Removes every zone anchored at `position`; nothing when there is none.
    virtual void RemoveBuildingFromGrid(SettlementGridZones& grid, core::Vector2Short position) = 0;
    /// Whether some zone's settlement rectangle holds the cell (occupied rectangles play no part).
    virtual bool IsInside(const SettlementGridZones& grid, core::Vector2Short position) const = 0;
    /// The sum of the zones' settlement areas; overlaps count twice.
    virtual int GetArea(const SettlementGridZones& grid) const = 0;
    /// The squared distance to the nearest settlement cell: 0 inside, the largest float without zones.
    virtual float GetClosestSqrDistance(const SettlementGridZones& grid, core::Vector2Short position) const = 0;
    /// A random cell of the settlement where the type's footprint is clear of occupied land (3 tries); not ok with
    /// (0, 0) after three failed tries.
    virtual GridPoint TryGetRandomPointForBuilding(const SettlementGridZones& grid,
                                                                           data::EObjectType buildingType) = 0;
    /// The same for a footprint `area` relative to the point.
    virtual GridPoint TryGetRandomPointForBuilding(const SettlementGridZones& grid,
                                                                           core::RectPoints area) = 0;
    /// A cell of a zone drawn uniformly, then a cell of its settlement rectangle; none without zones.
    virtual std::optional<core::Vector2Short> GetRandomPoint(const SettlementGridZones& grid) = 0;
    /// Whether the type's footprint moved to `position` keeps clear of every occupied rectangle.
    virtual bool CanBuildInSettlement(const SettlementGridZones& grid, data::EObjectType buildingType,
                                      core::Vector2Short position) const = 0;
    /// Whether `zone` keeps clear of every occupied rectangle; a shared outermost line is allowed.
    virtual bool CanBuildInSettlement(const SettlementGridZones& grid, core::RectPoints zone) const = 0;
};

/// Whether `b` reaches past `a`'s outermost lines into it: rectangles that share only an edge column or row
/// do not overlap, unlike `RectPoints::Overlaps`, which counts any shared tile.
constexpr bool OverlapsInside(const core::RectPoints& a, const core::RectPoints& b) {
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

namespace Impls {

class SettlementGridService final : public ISettlementGridService {
  public:
    static constexpr int MAX_RANDOM_TRY_COUNT = 3;
    using Inject = engine::di::Inject<const data::ISettlementGridSettingsDatabase&, ecs::core::IRandomProvider&,
                                      const data::IBuildingParametersDatabase&>;
    using Contracts = engine::di::Contracts<ISettlementGridService>;
    SettlementGridService(const data::ISettlementGridSettingsDatabase& settlementGridSettingsDatabase,
                          ecs::core::IRandomProvider& random,
                          const data::IBuildingParametersDatabase& buildingParametersDatabase)
        : _settlementGridSettingsDatabase(settlementGridSettingsDatabase),
          _random(random),
          _buildingParametersDatabase(buildingParametersDatabase) {}

    BuildingZone AddBuildingToGrid(SettlementGridZones& grid, data::EObjectType buildingType,
                                   core::Vector2Short position) override;
    BuildingZone AddBuildingToGrid(SettlementGridZones& grid, const BuildingZone& zone,
                                   core::Vector2Short position) override;
    void RemoveBuildingFromGrid(SettlementGridZones& grid, core::Vector2Short position) override;
    bool IsInside(const SettlementGridZones& grid, core::Vector2Short position) const override;
    int GetArea(const SettlementGridZones& grid) const override;
    float GetClosestSqrDistance(const SettlementGridZones& grid, core::Vector2Short position) const override;
    GridPoint TryGetRandomPointForBuilding(const SettlementGridZones& grid,
                                                                   data::EObjectType buildingType) override;
    GridPoint TryGetRandomPointForBuilding(const SettlementGridZones& grid,
                                                                   core::RectPoints area) override;
    std::optional<core::Vector2Short> GetRandomPoint(const SettlementGridZones& grid) override;
    bool CanBuildInSettlement(const SettlementGridZones& grid, data::EObjectType buildingType,
                              core::Vector2Short position) const override;
    bool CanBuildInSettlement(const SettlementGridZones& grid, core::RectPoints zone) const override;

  private:
    const data::ISettlementGridSettingsDatabase& _settlementGridSettingsDatabase;
    ecs::core::IRandomProvider& _random;
    const data::IBuildingParametersDatabase& _buildingParametersDatabase;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
