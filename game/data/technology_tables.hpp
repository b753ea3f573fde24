// The technology tables: every technology's identity, era, price and unlocks; the icons; and the trees
// per race and era, built once from their graphs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/object_type.hpp"
#include "game/data/technology_graph.hpp"

namespace terrarch::data {

/// One text parameter of a technology strategy.
struct ValueParam {
    std::string param;
    const std::string& Text() const { return param; }
    /// The text as a decimal 32-bit integer; anything else throws std::invalid_argument.
    std::int32_t IntValue() const;
    /// The text as a float number; anything else throws std::invalid_argument.
    float FloatValue() const;
    TERRARCH_FIELDS(ValueParam, param)
};

/// What learning a technology unlocks. Parameters: UnlockBuilding (building name, level index),
/// UnlockTool (tool name), UnlockUnit (unit name, level index), Empty (none).
struct TechnologyStrategy {
    ETechnologyStrategyType strategyType = ETechnologyStrategyType::Empty;
    std::vector<ValueParam> parameters;
    TERRARCH_FIELDS(TechnologyStrategy, strategyType, parameters)
};

struct TechnologySettings {
    std::string name;  // an ETechnologyType member name
    TechnologyId id;
    EEraType era = EEraType::Prehistoric;
    std::int32_t points = 0;                     // price in coins
    std::vector<TechnologyStrategy> strategies;  // applied in this order

    /// The parsed type, kept from the first read; an empty or unknown name throws std::invalid_argument.
    ETechnologyType Name() const;
    /// Keeps the value and writes its member name into `name`.
    void SetName(ETechnologyType value);
    TERRARCH_FIELDS(TechnologySettings, name, id, era, points, strategies)

  private:
    mutable std::optional<ETechnologyType> _name;
};

class ITechnologyDatabase {
  public:
    virtual ~ITechnologyDatabase() = default;
    virtual const std::vector<TechnologySettings>& Settings() const = 0;
    /// A copy of the first row with that id; throws without one.
    virtual TechnologySettings Get(TechnologyId technologyType) const = 0;
    /// A copy of the first row of that type; throws without one.
    virtual TechnologySettings Get(ETechnologyType type) const = 0;
    /// Appends the id of every row of the era, in table order, to `technologyTypes`.
    virtual void GetEraTechnologies(EEraType era, std::vector<TechnologyId>& technologyTypes) const = 0;
    virtual TechnologyId GetTechnologyIdByType(ETechnologyType type) const = 0;
    /// The level index of the building as unlocked by the technologies up to that era (rows in table
    /// order, stopping before the first row of a later era; a later match wins), or 0.
    virtual std::int32_t GetBuildingLevelByEra(EObjectType buildingType, EEraType era) const = 0;
};

struct TechnologyIconsVo {
    ETechnologyType type = ETechnologyType::None;
    TechnologyId id;
    SpriteId icon;
    TERRARCH_FIELDS(TechnologyIconsVo, type, id, icon)
};

class ITechnologyIconDatabase {
  public:
    virtual ~ITechnologyIconDatabase() = default;
    /// The icon of the first row with that id, or nullptr.
    virtual const SpriteId* GetIcon(TechnologyId type) const = 0;
};

/// The technology nodes of one race and era, in tree order.
class TechnologyTree {
  public:
    explicit TechnologyTree(TechnologyNodeList nodes) : nodes_(std::move(nodes)) {}
    std::size_t Count() const { return nodes_.nodes.size(); }
    /// The first node of that technology, or nullptr.
    const TechnologyNode* GetNode(TechnologyId tech) const;
    const std::vector<TechnologyNode*>& Nodes() const { return nodes_.nodes; }
    auto begin() const { return nodes_.nodes.cbegin(); }
    auto end() const { return nodes_.nodes.cend(); }

  private:
    TechnologyNodeList nodes_;
};

/// The cells of every era's page of the tree screen: node positions and targets lie inside.
struct TechnologyGridVo {
    std::int32_t columns = 6;
    std::int32_t rows = 3;
    TERRARCH_FIELDS(TechnologyGridVo, columns, rows)
};

class ITechnologyTreeDatabase : public engine::di::IInitializable {
  public:
    virtual const TechnologyGridVo& Grid() const = 0;
    virtual const std::vector<EEraType>& EraToLearn() const = 0;
    /// The last era of learning; throws when there is none.
    virtual EEraType LastEraToLearn() const = 0;
    /// The tree of that race and era, or nullptr when no graph made one. Values outside their
    /// enumerations throw std::out_of_range.
    virtual const TechnologyTree* Get(ERaceType raceType, EEraType era) const = 0;
    /// The race's trees, one slot per era.
    virtual const std::vector<std::optional<TechnologyTree>>& Get(ERaceType raceType) const = 0;
    /// The layout of that race and era, or nullptr when no graph made one.
    virtual const std::vector<TechnologyPreviewData>* GetTreeDataArray(ERaceType raceType,
                                                                       EEraType era) const = 0;
};

namespace Impls {

class TechnologyDatabase final : public ITechnologyDatabase {
  public:
    struct Data {
        std::vector<TechnologySettings> technologiesSetting;  // ordered by era
        TERRARCH_FIELDS(Data, technologiesSetting)
    };
    static constexpr std::string_view kTable = "technologies";

    explicit TechnologyDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<TechnologySettings>& Settings() const override { return data_.technologiesSetting; }
    TechnologySettings Get(TechnologyId technologyType) const override;
    TechnologySettings Get(ETechnologyType type) const override;
    void GetEraTechnologies(EEraType era, std::vector<TechnologyId>& technologyTypes) const override;
    TechnologyId GetTechnologyIdByType(ETechnologyType type) const override;
    std::int32_t GetBuildingLevelByEra(EObjectType buildingType, EEraType era) const override;
    /// Every strategy that breaks its parameter form, as "[TechnologyDatabase] No valid <name> strategy
    /// <type>".
    std::vector<std::string> FindProblems() const;
    /// The editor check: logs each problem as an error.
    void Validate() const;
    const Data& GetData() const { return data_; }

  private:
    const TechnologySettings* Find(ETechnologyType type) const;
    Data data_;
};

class TechnologyIconDatabase final : public ITechnologyIconDatabase {
  public:
    struct Data {
        std::vector<TechnologyIconsVo> models;
        TERRARCH_FIELDS(Data, models)
    };
    static constexpr std::string_view kTable = "technology_icons";

    explicit TechnologyIconDatabase(Data data) : data_(std::move(data)) {}
    const SpriteId* GetIcon(TechnologyId type) const override;
    const std::vector<TechnologyIconsVo>& TechnologyIcons() const { return data_.models; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class TechnologyTreeDatabase final : public ITechnologyTreeDatabase {
  public:
    struct Data {
        std::vector<EEraType> eraToLearn;
        std::vector<TechnologyGraph> technologyGraphs;  // one per race and era
        TechnologyGridVo grid{};  // an initializer, so that brace-made tables may leave it out
        TERRARCH_FIELDS(Data, eraToLearn, technologyGraphs, grid)
    };
    static constexpr std::string_view kTable = "technology_trees";

    explicit TechnologyTreeDatabase(Data data) : data_(std::move(data)) {}
    /// Builds every graph's tree and layout; a later graph of a race and era replaces an earlier one. A
    /// broken graph throws and leaves the trees as they were.
    void Initialize() override;
    const TechnologyGridVo& Grid() const override { return data_.grid; }
    const std::vector<EEraType>& EraToLearn() const override { return data_.eraToLearn; }
    EEraType LastEraToLearn() const override;
    const TechnologyTree* Get(ERaceType raceType, EEraType era) const override;
    const std::vector<std::optional<TechnologyTree>>& Get(ERaceType raceType) const override;
    const std::vector<TechnologyPreviewData>* GetTreeDataArray(ERaceType raceType,
                                                               EEraType era) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
    std::vector<std::vector<std::optional<TechnologyTree>>> settings_;                         // [race][era]
    std::vector<std::vector<std::optional<std::vector<TechnologyPreviewData>>>> previewData_;  // [race][era]
};

}  // namespace Impls
}  // namespace terrarch::data
