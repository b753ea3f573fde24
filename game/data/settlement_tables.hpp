// The settlement tables: the pool of names, the colours with their two tinted materials, the grid
// margins of each building type, and the weights by which the bot ranks the items it still needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/rect_points.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/item_type.hpp"
#include "game/data/object_type.hpp"
#include "game/data/spatial_json.hpp"
#include "game/data/text_asset.hpp"

namespace terrarch::data {

/// The shape of the names text: {"names": [...]}.
struct NamesJson {
    std::vector<std::string> names;
    TERRARCH_FIELDS(NamesJson, names)
};

class ISettlementNamesDatabase {
  public:
    virtual ~ISettlementNamesDatabase() = default;
    /// The names of the text, read on the first call that succeeds and kept (none when it has none).
    virtual const std::vector<std::string>& GetNames() const = 0;
};

class ISettlementColorsDatabase {
  public:
    virtual ~ISettlementColorsDatabase() = default;
    virtual const std::vector<ColorF>& GetColors() const = 0;
    virtual const MaterialId& GetMaterial() const = 0;
    virtual const MaterialId& GetFireMaterial() const = 0;
};

/// A building type's margins on its settlement's grid.
struct GridSettingsVo {
    EObjectType type = EObjectType::None;
    core::Vector2Short occupiedArea;    // growth of the footprint, per side, to the cells it occupies
    core::Vector2Short settlementArea;  // growth of the footprint, per side, to the area it adds

    /// (x - mx, y - my, width + 2mx, height + 2my).
    static core::RectPoints Grow(const core::RectPoints& footprint, core::Vector2Short margin);
    core::RectPoints OccupiedRect(const core::RectPoints& footprint) const {
        return Grow(footprint, occupiedArea);
    }
    core::RectPoints SettlementRect(const core::RectPoints& footprint) const {
        return Grow(footprint, settlementArea);
    }
    TERRARCH_FIELDS(GridSettingsVo, type, occupiedArea, settlementArea)
};

class ISettlementGridSettingsDatabase {
  public:
    virtual ~ISettlementGridSettingsDatabase() = default;
    /// The first row of the type; throws "GridSettingsVo for <type> is not found" without one.
    virtual const GridSettingsVo& Get(EObjectType type) const = 0;
};

/// The bot scores an item still required as collectorWeight x collectors / (requirementWeight x amount).
struct ResourceCollectWeight {
    EItemType itemType = EItemType::None;
    float requirementWeight = 0;
    float collectorWeight = 0;
    /// Rows are equal when their item types are.
    friend bool operator==(const ResourceCollectWeight& a, const ResourceCollectWeight& b) {
        return a.itemType == b.itemType;
    }
    std::int32_t GetHashCode() const { return ToUnderlying(itemType); }
    TERRARCH_FIELDS(ResourceCollectWeight, itemType, requirementWeight, collectorWeight)
};

class IItemsCollectWeightDatabase {
  public:
    virtual ~IItemsCollectWeightDatabase() = default;
    /// The first row of the item type; throws without one.
    virtual const ResourceCollectWeight& GetWeight(EItemType itemType) const = 0;
};

namespace Impls {

class SettlementNamesDatabase final : public ISettlementNamesDatabase {
  public:
    struct Data {
        TextAsset namesJson;
        TERRARCH_FIELDS(Data, namesJson)
    };
    static constexpr std::string_view kTable = "settlement_names";

    explicit SettlementNamesDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<std::string>& GetNames() const override;
    /// The names of the text, read anew; a malformed text throws DataError.
    std::vector<std::string> GetNamesFromJson() const;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
    mutable std::vector<std::string> names_;
    mutable bool namesRead_ = false;  // set once a read succeeded, names or none
};

class SettlementColorsDatabase final : public ISettlementColorsDatabase {
  public:
    struct Data {
        MaterialId colorableMaterial;
        MaterialId colorableFireMaterial;
        std::vector<ColorF> colors;
        TERRARCH_FIELDS(Data, colorableMaterial, colorableFireMaterial, colors)
    };
    static constexpr std::string_view kTable = "settlement_colors";

    explicit SettlementColorsDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<ColorF>& GetColors() const override { return data_.colors; }
    const MaterialId& GetMaterial() const override { return data_.colorableMaterial; }
    const MaterialId& GetFireMaterial() const override { return data_.colorableFireMaterial; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class SettlementGridSettingsDatabase final : public ISettlementGridSettingsDatabase {
  public:
    struct Data {
        std::vector<GridSettingsVo> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "settlement_grid_settings";

    explicit SettlementGridSettingsDatabase(Data data) : data_(std::move(data)) {}
    const GridSettingsVo& Get(EObjectType type) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class ItemsCollectWeightDatabase final : public IItemsCollectWeightDatabase {
  public:
    struct Data {
        std::vector<ResourceCollectWeight> weights;
        TERRARCH_FIELDS(Data, weights)
    };
    static constexpr std::string_view kTable = "items_collect_weights";

    explicit ItemsCollectWeightDatabase(Data data) : data_(std::move(data)) {}
    const ResourceCollectWeight& GetWeight(EItemType itemType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
