// IPlacedOnTileService: the tiles that buildings and plants occupy, taken, given back and queried.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/building_parameters.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"

namespace terrarch::world::map {

/// Rectangles are walked column by column: x from x to xMax, within a column y from y to yMax.
class IPlacedOnTileService {
  public:
    virtual ~IPlacedOnTileService() = default;
    /// Frees what the entity occupies: a building its footprint, a plant its tile, anything else nothing.
    virtual void ReleaseTilesSafe(const ecs::generated::GameEntity& entity) = 0;
    /// Frees every tile of the part on the map, each of which must be occupied.
    virtual void ReleaseTiles(core::RectPoints rect) = 0;
    /// Frees the occupied tiles of the part on the map.
    virtual void ReleaseTilesSafe(core::RectPoints rect) = 0;
    /// Gives every tile of the rectangle to `uid` without testing the tiles (callers free them first);
    /// false, changing nothing, when the rectangle is not wholly on the map.
    virtual bool TryRetainTiles(core::RectPoints rect, ecs::core::Uid uid) = 0;
    /// Appends the occupant of every occupied tile of the part on the map (once per tile).
    virtual void GetPlacedObjects(core::RectPoints rect, std::vector<ecs::core::Uid>& outputList) const = 0;
    /// The occupant of the first occupied tile of the part on the map, or nothing.
    virtual std::optional<ecs::core::Uid> TryGetFirstStaticObject(core::RectPoints rect) const = 0;
    virtual bool IsMapPlaceFree(const MapEntity& mapEntity) const = 0;
    /// False when the rectangle is not wholly on the map or a tile fails the filter.
    virtual bool IsCorrectPlace(core::RectPoints rect, const TileFilter& filter) const = 0;
};

namespace Impls {

class PlacedOnTileService final : public IPlacedOnTileService {
  public:
    using Inject = engine::di::Inject<const data::IBuildingParametersDatabase&, IMapEntityHolder&, IMapMath&>;
    using Contracts = engine::di::Contracts<IPlacedOnTileService>;

    PlacedOnTileService(const data::IBuildingParametersDatabase& buildings, IMapEntityHolder& mapEntityHolder,
                        IMapMath& mapMath)
        : buildingParametersDatabase_(buildings), mapEntityHolder_(mapEntityHolder), mapMath_(mapMath) {}

    void ReleaseTilesSafe(const ecs::generated::GameEntity& entity) override;
    void ReleaseTiles(core::RectPoints rect) override;
    void ReleaseTilesSafe(core::RectPoints rect) override;
    bool TryRetainTiles(core::RectPoints rect, ecs::core::Uid uid) override;
    void GetPlacedObjects(core::RectPoints rect, std::vector<ecs::core::Uid>& outputList) const override;
    std::optional<ecs::core::Uid> TryGetFirstStaticObject(core::RectPoints rect) const override;
    bool IsMapPlaceFree(const MapEntity& mapEntity) const override { return !mapEntity.HasPlacedOnTile(); }
    bool IsCorrectPlace(core::RectPoints rect, const TileFilter& filter) const override;

  private:
    /// Calls `visit` on every tile of `rect` in column order until it returns false; false then.
    template <typename Visit>
    bool ForEachTile(core::RectPoints rect, Visit visit) const {
        for (std::int32_t x = rect.x; x <= rect.xMax(); ++x)
            for (std::int32_t y = rect.y; y <= rect.yMax(); ++y)
                if (!visit(mapEntityHolder_.GetEntity(x, y))) return false;
        return true;
    }

    const data::IBuildingParametersDatabase& buildingParametersDatabase_;
    IMapEntityHolder& mapEntityHolder_;
    IMapMath& mapMath_;
};

}  // namespace Impls
}  // namespace terrarch::world::map
