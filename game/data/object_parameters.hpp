// Per-level parameters of every object kind, and the tiles an object may be placed on and stay on.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/consume_food_strategy.hpp"
#include "game/data/item_type.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tile_layers.hpp"

namespace terrarch::data {

struct ObjectLevelParametersVo {
    std::int32_t level = 0;
    EObjectSize objectSize = EObjectSize::Small;                        // compared between eater and prey
    EConsumeFoodStrategy compositionType = EConsumeFoodStrategy::None;  // the way of eating that eats it
    EItemType objectItem = EItemType::None;                             // the item it holds at this level
    std::int32_t compositionCount = 0;  // amount of objectItem a new plant receives (level 0)
    TERRARCH_FIELDS(ObjectLevelParametersVo, level, objectSize, compositionType, objectItem, compositionCount)
};

struct ObjectParametersVo {
    EObjectType type = EObjectType::None;
    EObjectGroup group = EObjectGroup::None;
    std::vector<ObjectLevelParametersVo> levelParameters;  // read by level index
    TERRARCH_FIELDS(ObjectParametersVo, type, group, levelParameters)
};

struct PlacementParametersVo {
    EObjectType type = EObjectType::None;
    TileLayers mayPlacedOnTiles;  // tiles it may be placed on
    TileLayers mayExistOnTiles;   // tiles it may stay on once placed
    TERRARCH_FIELDS(PlacementParametersVo, type, mayPlacedOnTiles, mayExistOnTiles)
};

class IObjectParametersDatabase {
  public:
    virtual ~IObjectParametersDatabase() = default;
    /// The first row of the type; throws when there is none.
    virtual const ObjectParametersVo& Get(EObjectType type) const = 0;
    /// compositionType of element `levelIndex` of the row's levels (the position, not the level field).
    virtual EConsumeFoodStrategy GetObjectComposition(EObjectType type, int levelIndex) const = 0;
    /// objectSize of element `levelIndex` of the row's levels.
    virtual EObjectSize GetObjectSize(EObjectType type, int levelIndex) const = 0;
};

class IPlacementParametersDatabase {
  public:
    virtual ~IPlacementParametersDatabase() = default;
    /// The first row of the type; throws when there is none.
    virtual const PlacementParametersVo& Get(EObjectType type) const = 0;
};

namespace Impls {

class ObjectParametersDatabase final : public IObjectParametersDatabase {
  public:
    struct Data {
        std::vector<ObjectParametersVo> parameters;
        TERRARCH_FIELDS(Data, parameters)
    };
    static constexpr std::string_view kTable = "object_parameters";

    explicit ObjectParametersDatabase(Data data) : data_(std::move(data)) {}
    const ObjectParametersVo& Get(EObjectType type) const override;
    EConsumeFoodStrategy GetObjectComposition(EObjectType type, int levelIndex) const override;
    EObjectSize GetObjectSize(EObjectType type, int levelIndex) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class PlacementParametersDatabase final : public IPlacementParametersDatabase {
  public:
    struct Data {
        std::vector<PlacementParametersVo> parameters;
        TERRARCH_FIELDS(Data, parameters)
    };
    static constexpr std::string_view kTable = "placement_parameters";

    explicit PlacementParametersDatabase(Data data) : data_(std::move(data)) {}
    const PlacementParametersVo& Get(EObjectType type) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
