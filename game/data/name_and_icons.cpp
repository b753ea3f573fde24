// Name styles and item icons.
#include "game/data/name_and_icons.hpp"

#include <algorithm>

#include "game/data/table_file.hpp"

namespace terrarch::data::Impls {

void NameGeneratorSettingsDatabase::Initialize() {
    std::stable_sort(data_.configs.begin(), data_.configs.end(),
                     [](const auto& a, const auto& b) { return a.type < b.type; });
}

const NameGeneratorSettingsVo& NameGeneratorSettingsDatabase::GetSettings(ENameConfig type) const {
    return CheckedAt(data_.configs, ToUnderlying(type), "NameGeneratorSettingsDatabase");
}

std::optional<SpriteId> ItemIconsDatabase::GetIcon(EItemType itemType) const {
    for (const auto& row : data_.icons)
        if (row.itemType == itemType) return row.sprite;
    return std::nullopt;
}

}  // namespace terrarch::data::Impls
