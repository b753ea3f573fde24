// BuildingTileService: the tile buildings' per-cell tables and their connection tiles on the tile map (its
// contract: game/world/settlements/contracts/building_tile_service.hpp).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::ecs::core {
class ILinkable;
namespace Impls {
class BuildingTileView;
}
}  // namespace terrarch::ecs::core
namespace terrarch::data {
class IBuildingParametersDatabase;
class IBuildingTilesDatabase;
}  // namespace terrarch::data
namespace terrarch::world::map {
class ITileMapView;
}  // namespace terrarch::world::map

namespace terrarch::world::settlements {

class IBuildingSpriteSource;

namespace Impls {

class BuildingTileService final : public IBuildingTileService, public ecs::core::IResetable {
  public:
    using Inject = engine::di::Inject<map::ITileMapView&, const data::IBuildingTilesDatabase&,
                                      const data::IBuildingParametersDatabase&, IBuildingSpriteSource&>;
    using Contracts = engine::di::Contracts<IBuildingTileService, ecs::core::IResetable>;
    BuildingTileService(map::ITileMapView& tileMapView,
                        const data::IBuildingTilesDatabase& buildingTilesDatabase,
                        const data::IBuildingParametersDatabase& buildingParametersDatabase,
                        IBuildingSpriteSource& sprites);
    ~BuildingTileService() override;

    const std::vector<data::EObjectType>& BuildingTiles() const override { return _buildingTiles; }
    const std::vector<std::int64_t>& BuildingLayerMasks() const override { return _buildingLayerMasks; }
    void Initialize(std::int32_t width, std::int32_t height) override;
    ecs::core::ILinkable& Create(ecs::generated::GameEntity& entity) override;
    std::int64_t GetBuildingLayerMask(core::Vector2Short tilePosition) const override;
    void UpdateTileSprite(ecs::generated::GameEntity& entity) override;
    void UpdateTileSprite(core::Vector2Short position) override;
    /// Redraws the cell as a piece of `objectType`.
    void UpdateTileSprite(core::Vector2Short position, data::EObjectType objectType);
    /// Draws the connection tile of `mask` (Up 1, Down 2, Left 4, Right 8) for the type.
    void UpdateTile(core::Vector2Short position, data::EObjectType type, std::int32_t mask);
    /// Forgets every cell (world reset); the next map's Initialize sizes the tables again.
    void Reset() override;

  private:
    bool Inside(core::Vector2Short position) const;
    std::size_t Index(core::Vector2Short position) const;
    /// The sides whose neighbour holds a piece of the same kind.
    std::int32_t NeighbourMask(core::Vector2Short position, bool (*sameKind)(data::EObjectType)) const;
    /// The removal handler of the building linked at `position`: the cell empties, the on-map neighbours
    /// are redrawn.
    void OnDestroy(ecs::generated::GameEntity& entity, core::Vector2Short position);

    map::ITileMapView& _tileMapView;
    const data::IBuildingTilesDatabase& _buildingTilesDatabase;
    const data::IBuildingParametersDatabase& _buildingParametersDatabase;
    IBuildingSpriteSource& _sprites;
    std::int32_t _width = 0;  // the map's sides, given by Initialize
    std::int32_t _height = 0;
    std::vector<data::EObjectType> _buildingTiles;
    std::vector<std::int64_t> _buildingLayerMasks;
    struct Link {
        ecs::generated::GameEntity* entity = nullptr;
        std::unique_ptr<ecs::core::Impls::BuildingTileView> view;
    };
    /// Frees the links unlinked so far; never called from an unlink, which runs inside its link.
    void FreeFinished();

    // by cell, the link of the building standing there: few cells hold one, so not an array of the map
    std::unordered_map<std::size_t, Link> _views;
    std::vector<Link> _retired;   // links no cell holds (replaced, off the map, of a reset world), still linked
    std::vector<Link> _finished;  // unlinked links, freed at the next Create, Initialize or Reset
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
