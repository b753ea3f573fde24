// The tile-map tiles drawn for each tile type, with their relative weights.
#pragma once

#include <string>
#include <vector>

#include "game/data/asset_types.hpp"

namespace terrarch::data {

struct TileVariant {
    TileId Tile;     // the tile-map tile
    int Weight = 0;  // relative chance of this variant
    TERRARCH_FIELDS(TileVariant, Tile, Weight)
};

struct Tiles {
    std::string tileType;  // name of an ETileType member
    std::vector<TileVariant> tiles;
    TERRARCH_FIELDS(Tiles, tileType, tiles)
};

class ITileDatabase {
  public:
    virtual ~ITileDatabase() = default;
    virtual const TileId& ShadowTile() const = 0;
    /// The list itself, one entry per tile type in any order.
    virtual const std::vector<Tiles>& Get() const = 0;
};

namespace Impls {

class TilesDatabase final : public ITileDatabase {
  public:
    struct Data {
        TileId shadowTile;
        std::vector<Tiles> tileList;
        TERRARCH_FIELDS(Data, shadowTile, tileList)
    };
    static constexpr std::string_view kTable = "tiles";

    explicit TilesDatabase(Data data) : data_(std::move(data)) {}
    const TileId& ShadowTile() const override { return data_.shadowTile; }
    const std::vector<Tiles>& Get() const override { return data_.tileList; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
