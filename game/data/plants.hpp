// The plant tables: sprites per level, growth and health, spreading; and the weighted building sprites.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "game/core/list_extensions.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/object_type.hpp"

namespace terrarch::data {

struct SpriteVariants {
    std::vector<SpriteId> variants;
    TERRARCH_FIELDS(SpriteVariants, variants)
};

struct PlantVo {
    EObjectType type = EObjectType::None;  // a plant type
    std::vector<SpriteVariants> sprites;   // one per plant level index
    TERRARCH_FIELDS(PlantVo, type, sprites)
};

struct PlantParametersVo {
    std::int32_t containWood = 0;  // read by nothing
    std::int32_t food = 0;         // read by nothing
    std::int32_t health = 0;       // a new plant's health
    ESpreadType spreadType = ESpreadType::None;
    EObjectType type = EObjectType::None;
    std::int32_t maxLevel = 0;  // growth stops once the level index reaches it
    float levelChangeTime = 0;  // seconds since the last level change before it grows again
    EPlantType plantType = EPlantType::Bush;
    std::int32_t Wood() const { return containWood; }
    std::int32_t Food() const { return food; }
    TERRARCH_FIELDS(PlantParametersVo, containWood, food, health, spreadType, type, maxLevel, levelChangeTime,
                    plantType)
};

struct PlantSpreadVo {
    ESpreadType spreadType = ESpreadType::None;
    float minSpreadTime = 0;  // bounds, in seconds, of the group's waiting time between spreads
    float maxSpreadTime = 0;
    float plantingsArea = 0;   // radius in tiles
    std::int32_t density = 0;  // spreading needs fewer than this many of the group within the radius
    TERRARCH_FIELDS(PlantSpreadVo, spreadType, minSpreadTime, maxSpreadTime, plantingsArea, density)
};

/// A construction and completed sprite pair with its relative chance; after caching, `weight` is the
/// running sum up to and including this pair.
struct WeightBuildingSprite : core::ICacheWeighted {
    std::int32_t weight = 0;
    SpriteId construction;
    SpriteId completed;

    /// weight = lastWeight + weight; returns the new weight.
    std::int32_t CacheWeight(std::int32_t lastWeight) {
        weight = lastWeight + weight;
        return weight;
    }
    std::int32_t MaxWeight() const override { return weight; }
    TERRARCH_FIELDS(WeightBuildingSprite, weight, construction, completed)
};

/// The view templates of an object kind by type and level.
template <typename TView>
class IObjectPrefabsDatabase {
  public:
    virtual ~IObjectPrefabsDatabase() = default;
    virtual TView Get(EObjectType type, int level) const = 0;
};

class IPlantPrefabsDatabase : public IObjectPrefabsDatabase<const std::vector<SpriteId>&>,
                              public engine::di::IInitializable {
  public:
    virtual const PrefabId& PlantView() const = 0;
    /// The rows, sorted by plant type once Initialize has run.
    virtual const std::vector<PlantVo>& Plants() const = 0;
};

class IPlantsParametersDatabase : public engine::di::IInitializable {
  public:
    /// Element type - 1 of the sorted rows.
    virtual const PlantParametersVo& Get(EObjectType type) const = 0;
    virtual const std::vector<PlantParametersVo>& Plants() const = 0;
};

class IPlantsSpreadDatabase {
  public:
    virtual ~IPlantsSpreadDatabase() = default;
    /// The first row of the spread group; throws when there is none.
    virtual const PlantSpreadVo& Get(ESpreadType type) const = 0;
};

namespace Impls {

class PlantPrefabsDatabase final : public IPlantPrefabsDatabase {
  public:
    struct Data {
        PrefabId plantView;
        std::vector<PlantVo> plants;
        TERRARCH_FIELDS(Data, plantView, plants)
    };
    static constexpr std::string_view kTable = "plant_prefabs";

    explicit PlantPrefabsDatabase(Data data) : data_(std::move(data)) {}
    const PrefabId& PlantView() const override { return data_.plantView; }
    const std::vector<PlantVo>& Plants() const override { return data_.plants; }
    /// The sprite variants of element `level` of plant `type`'s sprites.
    const std::vector<SpriteId>& Get(EObjectType type, int level) const override;
    /// Sorts the rows by plant type (stable).
    void Initialize() override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class PlantsParametersDatabase final : public IPlantsParametersDatabase {
  public:
    struct Data {
        std::vector<PlantParametersVo> plants;
        TERRARCH_FIELDS(Data, plants)
    };
    static constexpr std::string_view kTable = "plants_parameters";

    explicit PlantsParametersDatabase(Data data) : data_(std::move(data)) {}
    const PlantParametersVo& Get(EObjectType type) const override;
    const std::vector<PlantParametersVo>& Plants() const override { return data_.plants; }
    /// Sorts the rows by plant type (stable).
    void Initialize() override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class PlantsSpreadDatabase final : public IPlantsSpreadDatabase {
  public:
    struct Data {
        std::vector<PlantSpreadVo> plantSpreads;
        TERRARCH_FIELDS(Data, plantSpreads)
    };
    static constexpr std::string_view kTable = "plants_spread";

    explicit PlantsSpreadDatabase(Data data) : data_(std::move(data)) {}
    const PlantSpreadVo& Get(ESpreadType type) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
