// IMapMath and MapMath: brush shapes as lists of tiles, rectangles clipped to the map, nearest tiles.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/spatial_types.hpp"
#include "game/data/brush.hpp"
#include "game/data/brush_database.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/tools/contracts/brush_service.hpp"

namespace terrarch::world::map {

/// A test of one tile.
using TileFilter = std::function<bool(const MapEntity&)>;

/// Lists hold only tiles on the map and come in row order (y up, x right within a row).
class IMapMath {
  public:
    virtual ~IMapMath() = default;
    /// The brush around the world point rounded to a tile (halves to even).
    virtual void GetTilePositions(core::Vector2 position, const data::Brush& brush,
                                  std::vector<core::Vector2Short>& tilePositions) const = 0;
    virtual void GetTilePositions(core::Vector2Short worldPoint, const data::Brush& brush,
                                  std::vector<core::Vector2Short>& tilePositions) const = 0;
    /// The same with the brush of that name and size.
    virtual void GetTilePositions(core::Vector2 position, std::string_view name, std::int32_t size,
                                  std::vector<core::Vector2Short>& tilePositions) const = 0;
    /// The brush's rectangle around the tile.
    virtual core::RectPoints LocalToWorldRect(core::Vector2Short worldPoint,
                                              const data::Brush& brush) const = 0;
    /// True when the rectangle lies wholly on the map.
    virtual bool InsideMapRect(core::RectPoints worldRect) const = 0;
    /// The part of the rectangle on the map; width or height 0 when they do not meet.
    virtual core::RectPoints GetExecutionRect(core::RectPoints worldRect) const = 0;
    /// The nearest tile on the map that passes the filter (the first of equally near ones), or Empty.
    virtual MapEntity FindClosest(core::Vector2Short position, std::span<const core::Vector2Short> positions,
                                  const TileFilter& filter) const = 0;
    /// FindClosest over the tiles of the brush of that name and size around the position.
    virtual MapEntity FindClosest(core::Vector2Short position, std::string_view brushName,
                                  std::int32_t brushSize, const TileFilter& filter) const = 0;
    virtual MapEntity FindClosest(core::Vector2Short position, std::span<const MapEntity> tiles,
                                  const TileFilter& filter) const = 0;
    virtual MapEntity FindClosest(core::Vector2Short position, std::span<const MapEntity> tiles) const = 0;
    /// The brush turned by quarter turns (rotationSteps mod 4, sign dropped) about the clipped rectangle.
    virtual void GetTilePositionsWithRotate(core::Vector2Short worldPoint, const data::Brush& brush,
                                            std::vector<core::Vector2Short>& tilePositions,
                                            std::int32_t rotationSteps) const = 0;
    virtual void GetTilePositionsWithRotate(core::RectPoints brushWorldRect, core::RectPoints executionRect,
                                            const data::Brush& brush,
                                            std::vector<core::Vector2Short>& tilePositions,
                                            std::int32_t rotationSteps) const = 0;
};

namespace Impls {

class MapMath final : public IMapMath {
  public:
    using Inject = engine::di::Inject<IMapEntityHolder&, tools::IBrushService&, data::IBrushDatabase&>;
    using Contracts = engine::di::Contracts<IMapMath>;

    MapMath(IMapEntityHolder& mapEntityHolder, tools::IBrushService& brushService,
            data::IBrushDatabase& brushes)
        : mapEntityHolder_(mapEntityHolder), brushService_(brushService), brushDatabase_(brushes) {}

    void GetTilePositions(core::Vector2 position, const data::Brush& brush,
                          std::vector<core::Vector2Short>& tilePositions) const override;
    void GetTilePositions(core::Vector2Short worldPoint, const data::Brush& brush,
                          std::vector<core::Vector2Short>& tilePositions) const override;
    void GetTilePositions(core::Vector2 position, std::string_view name, std::int32_t size,
                          std::vector<core::Vector2Short>& tilePositions) const override;
    /// The brush's filled cells over the tiles of `executionRect` (a part of `brushWorldRect`).
    void GetTilePositions(core::RectPoints brushWorldRect, core::RectPoints executionRect,
                          const data::Brush& brush, std::vector<core::Vector2Short>& tilePositions) const;
    core::RectPoints LocalToWorldRect(core::Vector2Short worldPoint,
                                      const data::Brush& brush) const override {
        return brushService_.GetBrushWorldRect(worldPoint, brush);
    }
    bool InsideMapRect(core::RectPoints worldRect) const override;
    core::RectPoints GetExecutionRect(core::RectPoints worldRect) const override;
    MapEntity FindClosest(core::Vector2Short position, std::span<const core::Vector2Short> positions,
                          const TileFilter& filter) const override;
    MapEntity FindClosest(core::Vector2Short position, std::string_view brushName, std::int32_t brushSize,
                          const TileFilter& filter) const override;
    MapEntity FindClosest(core::Vector2Short position, std::span<const MapEntity> tiles,
                          const TileFilter& filter) const override;
    MapEntity FindClosest(core::Vector2Short position, std::span<const MapEntity> tiles) const override;
    void GetTilePositionsWithRotate(core::Vector2Short worldPoint, const data::Brush& brush,
                                    std::vector<core::Vector2Short>& tilePositions,
                                    std::int32_t rotationSteps) const override;
    void GetTilePositionsWithRotate(core::RectPoints brushWorldRect, core::RectPoints executionRect,
                                    const data::Brush& brush, std::vector<core::Vector2Short>& tilePositions,
                                    std::int32_t rotationSteps) const override;

    /// `position` turned within [min, max] (max inclusive): 1 mirrors left to right, 2 turns half round,
    /// 3 mirrors top to bottom; any other step count leaves it.
    static core::Vector2Short RotateAroundArrayCenter(core::Vector2Short min, core::Vector2Short max,
                                                      core::Vector2Short position, std::int32_t steps);

  private:
    IMapEntityHolder& mapEntityHolder_;
    tools::IBrushService& brushService_;
    data::IBrushDatabase& brushDatabase_;
};

}  // namespace Impls
}  // namespace terrarch::world::map
