// The syllable sets of generated names, one per name style, and the icon of every item kind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/item_type.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_NAME_CONFIGS(X) X(Roman, 0) X(Fantasy, 1) X(Asian, 2) X(HumanSettlement, 3) X(Vantor, 4)
// clang-format on
TERRARCH_DEFINE_ENUM(ENameConfig, std::int32_t, TERRARCH_NAME_CONFIGS)
#undef TERRARCH_NAME_CONFIGS

/// The number of languages of the localization; a name style carries one, which no game code reads.
inline constexpr std::int32_t kLanguageCount = 43;

struct NameGeneratorSettingsVo {
    ENameConfig type = ENameConfig::Roman;
    std::vector<std::string> prefixes;  // first syllables
    std::vector<std::string> bodies;    // middle syllables
    std::vector<std::string> suffixes;  // last syllables
    std::int32_t language = 0;          // a language of the localization, by number
    std::int32_t minimumSyls = 0;       // bounds of the number of syllables of a name
    std::int32_t maximumSyls = 0;
    TERRARCH_FIELDS(NameGeneratorSettingsVo, type, prefixes, bodies, suffixes, language, minimumSyls,
                    maximumSyls)
};

struct ItemIconVo {
    SpriteId sprite;
    EItemType itemType = EItemType::None;
    TERRARCH_FIELDS(ItemIconVo, sprite, itemType)
};

class INameGeneratorSettingsDatabase : public engine::di::IInitializable {
  public:
    /// Element `type` of the sorted rows.
    virtual const NameGeneratorSettingsVo& GetSettings(ENameConfig type) const = 0;
    virtual const std::vector<NameGeneratorSettingsVo>& GetConfigs() const = 0;
};

class IItemIconsDatabase {
  public:
    virtual ~IItemIconsDatabase() = default;
    /// The icon of the first row of the item type, or nothing.
    virtual std::optional<SpriteId> GetIcon(EItemType itemType) const = 0;
    virtual const PrefabId& ItemView() const = 0;
};

namespace Impls {

class NameGeneratorSettingsDatabase final : public INameGeneratorSettingsDatabase {
  public:
    using NameGeneratorSettingsVo = data::NameGeneratorSettingsVo;
    struct Data {
        std::vector<NameGeneratorSettingsVo> configs;  // exactly one per style
        TERRARCH_FIELDS(Data, configs)
    };
    static constexpr std::string_view kTable = "name_generator_settings";
    explicit NameGeneratorSettingsDatabase(Data data) : data_(std::move(data)) {}
    const NameGeneratorSettingsVo& GetSettings(ENameConfig type) const override;
    const std::vector<NameGeneratorSettingsVo>& GetConfigs() const override { return data_.configs; }
    void Initialize() override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class ItemIconsDatabase final : public IItemIconsDatabase {
  public:
    using ItemIconVo = data::ItemIconVo;
    struct Data {
        PrefabId itemView;
        std::vector<ItemIconVo> icons;
        TERRARCH_FIELDS(Data, itemView, icons)
    };
    static constexpr std::string_view kTable = "item_icons";
    explicit ItemIconsDatabase(Data data) : data_(std::move(data)) {}
    std::optional<SpriteId> GetIcon(EItemType itemType) const override;
    const PrefabId& ItemView() const override { return data_.itemView; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
