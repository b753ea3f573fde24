// Name styles and item icons.
#include "game/data/name_and_icons.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "game/data/data_check_rules.hpp"
#include "game/data/table_file.hpp"

namespace terrarch::data::Impls {

void NameGeneratorSettingsDatabase::Initialize() {
    // a style missing a syllable list its counts need would make the name generator pick from nothing
    std::vector<DataFault> faults;
    check::FaultSink sink(faults, kTable);
    check::CheckNames(*this, sink);
    if (!faults.empty())
        throw std::invalid_argument("[NameGeneratorSettingsDatabase] " + faults.front().where + ": " +
                                    faults.front().problem);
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
