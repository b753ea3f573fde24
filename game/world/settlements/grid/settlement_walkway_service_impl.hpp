// SettlementWalkwayService: plans a settlement's walkways by a bounded depth-first search over the tiles and
// keeps which of their cells are road.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/vector2_short.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service.hpp"

namespace terrarch::world::settlements {

class Walkway;

namespace Impls {

class SettlementWalkwayService final : public ISettlementWalkwayService {
  public:
    static constexpr std::int32_t MAX_WALKWAY_LENGTH = 32;
    static constexpr std::int32_t WALKWAY_SEARCH_BRUSH_SIZE = 3;
    /// The start cell, which the search never tests, and MAX_WALKWAY_LENGTH more.
    static constexpr std::size_t kMaxWalkwayCells = MAX_WALKWAY_LENGTH + 1;
    /// Once more cells than this are rejected, every further step fails unless it lands on a road.
    static constexpr std::int32_t kMaxRejectedCells = 2048;

    using Inject = engine::di::Inject<ecs::core::IGameUtils&, const map::IMapMath&,
                                      const map::IMapEntityHolder&, const map::ITileLayersService&>;
    using Contracts = engine::di::Contracts<ISettlementWalkwayService>;
    SettlementWalkwayService(ecs::core::IGameUtils& gameUtils, const map::IMapMath& mapMath,
                             const map::IMapEntityHolder& mapEntityHolder,
                             const map::ITileLayersService& tileLayers)
        : _gameUtils(gameUtils),
          _mapMath(mapMath),
          _mapEntityHolder(mapEntityHolder),
          _tileLayers(tileLayers) {}

    void AddWalkwayFrom(ecs::generated::SettlementEntity& settlement,
                        ecs::generated::GameEntity& building) override;
    void ReleaseWalkwayCell(ecs::generated::SettlementEntity& settlement,
                            core::Vector2Short position) override;
    void CompleteWalkwayCell(ecs::generated::SettlementEntity& settlement,
                             core::Vector2Short position) override;
    bool HasPlannedPosition(ecs::generated::SettlementEntity& settlement,
                            core::Vector2Short position) override;
    /// Saved walkways with a cell off the map or more than kMaxWalkwayCells cells are dropped with an error.
    void ConfigureWalkwayComponent(const ecs::generated::WalkwaysComponent& component) override;
    WalkwayCell TryGetWalkwayPositionInBuildingNeed(ecs::generated::SettlementEntity& settlement) override;
    void RemoveWalkwaysByBuilding(ecs::generated::SettlementEntity& settlement,
                                  ecs::generated::GameEntity& entity) override;

    /// A new list of the walkways that start or end at `uid`; empty without a Walkways component.
    std::vector<std::shared_ptr<Walkway>> GetWalkwaysByBuilding(
        const ecs::generated::SettlementEntity& settlement, ecs::core::Uid uid) const;
    /// The path from `start` (its first cell) towards `end`, stopping at the end or next to a road; false
    /// when there is none. `path` is overwritten; `rejectedCells`, when given, receives how many cells the
    /// search rejected, the budget it used.
    bool CreateWalkwayRecursive(core::Vector2Short start, core::Vector2Short end,
                                const ecs::generated::SettlementEntity& settlement,
                                std::vector<core::Vector2Short>& path,
                                std::int32_t* rejectedCells = nullptr) const;
    /// On the map, a tile that allows walkways, and not on one of the settlement's garden beds.
    bool IsSuitableTile(const map::MapEntity& tile, const ecs::generated::SettlementEntity& settlement) const;

  private:
    struct Search;
    bool CreateWalkwayRecursive(core::Vector2Short cell, core::Vector2Short direction, Search& search) const;
    bool IsOnMap(core::Vector2Short position) const;

    ecs::core::IGameUtils& _gameUtils;
    const map::IMapMath& _mapMath;
    const map::IMapEntityHolder& _mapEntityHolder;
    const map::ITileLayersService& _tileLayers;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
