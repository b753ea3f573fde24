// What a tile becomes when a unit eats from it, per way of eating.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/consume_food_strategy.hpp"
#include "game/data/record_fields.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::data {

struct TileEatingStrategyTransformationVo {
    EConsumeFoodStrategy consumeFoodStrategy = EConsumeFoodStrategy::None;
    ETileType tileAfterEating = ETileType::GroundDeepOcean;
    std::int32_t compositionCount = 0;  // food a unit eating this way plans to take from the tile
    TERRARCH_FIELDS(TileEatingStrategyTransformationVo, consumeFoodStrategy, tileAfterEating,
                    compositionCount)
};

struct TileEatingTransformationVo {
    ETileType tileType = ETileType::GroundDeepOcean;
    std::vector<TileEatingStrategyTransformationVo> strategies;
    TERRARCH_FIELDS(TileEatingTransformationVo, tileType, strategies)
};

class ITileEatingTransformationDatabase {
  public:
    virtual ~ITileEatingTransformationDatabase() = default;
    /// Every tile type with a row for the strategy, once each, in table order.
    virtual std::vector<ETileType> GetByConsumeStrategy(EConsumeFoodStrategy consumeFoodStrategy) const = 0;
    /// The row at index `tileType` (one row per tile type, in order).
    virtual const TileEatingTransformationVo& Get(ETileType tileType) const = 0;
    /// The tile after eating of the first strategy row of the tile; throws when it has none.
    virtual ETileType GetTileAfterEating(ETileType tileType,
                                         EConsumeFoodStrategy consumeFoodStrategy) const = 0;
};

namespace Impls {

class TileEatingTransformationDatabase final : public ITileEatingTransformationDatabase {
  public:
    struct Data {
        std::vector<TileEatingTransformationVo> tileTransformations;
        TERRARCH_FIELDS(Data, tileTransformations)
    };
    static constexpr std::string_view kTable = "tile_eating_transformation";

    explicit TileEatingTransformationDatabase(Data data) : data_(std::move(data)) {}
    std::vector<ETileType> GetByConsumeStrategy(EConsumeFoodStrategy consumeFoodStrategy) const override;
    const TileEatingTransformationVo& Get(ETileType tileType) const override;
    ETileType GetTileAfterEating(ETileType tileType, EConsumeFoodStrategy consumeFoodStrategy) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
