// How buildings look: the building view with the weighted sprites of every level, and the tiles of
// bridge and wall pieces for each shape of connection.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/direction_type.hpp"
#include "game/data/object_type.hpp"
#include "game/data/plants.hpp"

namespace terrarch::data {

struct BuildingSpriteLevelVo {
    std::vector<WeightBuildingSprite> sprites;  // the level's weighted variants
    const std::vector<WeightBuildingSprite>& Sprites() const { return sprites; }
    /// A copy whose weights are running sums (the last one the total); this row is not changed.
    BuildingSpriteLevelVo CacheWeight() const;
    TERRARCH_FIELDS(BuildingSpriteLevelVo, sprites)
};

struct BuildingSpritesVo {
    EObjectType type = EObjectType::None;
    std::vector<BuildingSpriteLevelVo> levels;  // by level index
    /// A copy with every level's weights cached.
    BuildingSpritesVo Cache() const;
    TERRARCH_FIELDS(BuildingSpritesVo, type, levels)
};

class IBuildingPrefabsDatabase {
  public:
    virtual ~IBuildingPrefabsDatabase() = default;
    virtual const PrefabId& GetView() const = 0;
    /// Every sprite row, in table order.
    virtual const std::vector<BuildingSpritesVo>& Get() const = 0;
};

/// The tiles of one floor (bridge) or wall type, one per shape of connection.
struct BuildingTilesVo {
    EObjectType objectType = EObjectType::None;
    TileId upConnect, downConnect, rightConnect, leftConnect, upDownConnect, rightLeftConnect, upRightConnect,
        upLeftConnect, downRightConnect, downLeftConnect, upRightDownConnect, upLeftDownConnect,
        rightUpLeftConnect, rightDownLeftConnect, crossConnect;
    /// Built by Configure: element m - 1 is the tile of neighbour mask m (Up 1, Down 2, Left 4, Right 8).
    std::vector<TileId> Tiles;

    /// Fills Tiles with the fifteen tiles in neighbour-mask order.
    void Configure();
    /// The element of Tiles for a set of same-kind neighbours; a piece without one uses element 0.
    static std::size_t TileIndex(EDirectionType neighbours);

    TERRARCH_FIELDS(BuildingTilesVo, objectType, upConnect, downConnect, rightConnect, leftConnect,
                    upDownConnect, rightLeftConnect, upRightConnect, upLeftConnect, downRightConnect,
                    downLeftConnect, upRightDownConnect, upLeftDownConnect, rightUpLeftConnect,
                    rightDownLeftConnect, crossConnect)
};

class IBuildingTilesDatabase : public engine::di::IInitializable {
  public:
    /// The row of a floor (800-999) or wall (1000-1198) type, or nullptr when no row has the type. Any
    /// other type throws.
    virtual const BuildingTilesVo* Get(EObjectType type) const = 0;
};

namespace Impls {

class BuildingPrefabsDatabase final : public IBuildingPrefabsDatabase {
  public:
    struct Data {
        PrefabId buildingView;
        std::vector<BuildingSpritesVo> buildingSprites;  // any order
        TERRARCH_FIELDS(Data, buildingView, buildingSprites)
    };
    static constexpr std::string_view kTable = "building_prefabs";

    explicit BuildingPrefabsDatabase(Data data) : data_(std::move(data)) {}
    const PrefabId& GetView() const override { return data_.buildingView; }
    const std::vector<BuildingSpritesVo>& Get() const override { return data_.buildingSprites; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class BuildingTilesDatabase final : public IBuildingTilesDatabase {
  public:
    struct Data {
        std::vector<BuildingTilesVo> buildingBridgeTiles, buildingWallTiles;
        TERRARCH_FIELDS(Data, buildingBridgeTiles, buildingWallTiles)
    };
    static constexpr std::string_view kTable = "building_tiles";
    static constexpr std::size_t kFloorSlots = 200;  // 800 to 999
    static constexpr std::size_t kWallSlots = 199;   // 1000 to 1198

    explicit BuildingTilesDatabase(Data data) : data_(std::move(data)) {}
    /// Configures every row and files it by type; a later row of a type replaces an earlier one. A row
    /// outside its range throws std::out_of_range.
    void Initialize() override;
    const BuildingTilesVo* Get(EObjectType type) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
    std::vector<std::int32_t> floorOrdered_;  // slot t - 800: row index, -1 for none
    std::vector<std::int32_t> wallOrdered_;   // slot t - 1000: row index, -1 for none
};

}  // namespace Impls
}  // namespace terrarch::data
