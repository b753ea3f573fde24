// Lookups of the per-tile tables: fire settings and eating transformations.
#include "game/data/table_file.hpp"
#include "game/data/tile_eating.hpp"
#include "game/data/tile_fire.hpp"

namespace terrarch::data::Impls {

// Looks up fire settings and eating transformations by tile type. Both Get methods use the enum
// value as the row index and don't compare the row's own tileType, so table order matters: Sand
// (9) reads row 9. GetTileAfterEating builds on Get, while GetByConsumeStrategy scans every row
// and reports the tileType stored there.
const TileFireDistributionSettingVo& TileFireDistributionSettingsDatabase::Get(ETileType type) const {
    return CheckedAt(data_.settings, ToUnderlying(type), "TileFireDistributionSettingsDatabase");
}

std::vector<ETileType> TileEatingTransformationDatabase::GetByConsumeStrategy(
    EConsumeFoodStrategy consumeFoodStrategy) const {
    std::vector<ETileType> types;
    for (const auto& row : data_.tileTransformations)
        for (const auto& s : row.strategies)
            if (s.consumeFoodStrategy == consumeFoodStrategy) {
                types.push_back(row.tileType);
                // Stopping at the first match keeps a tile from being listed twice when its row
                // repeats the strategy.
                break;
            }
    return types;
}

const TileEatingTransformationVo& TileEatingTransformationDatabase::Get(ETileType tileType) const {
    return CheckedAt(data_.tileTransformations, ToUnderlying(tileType), "TileEatingTransformationDatabase");
}

ETileType TileEatingTransformationDatabase::GetTileAfterEating(
    ETileType tileType, EConsumeFoodStrategy consumeFoodStrategy) const {
    // The first matching strategy wins; a tile whose list is empty or lacks the strategy falls
    // through to the throw.
    for (const auto& s : Get(tileType).strategies)
        if (s.consumeFoodStrategy == consumeFoodStrategy) return s.tileAfterEating;
    throw std::runtime_error(
        fmt::format("{} No tileType after eating for tileType: {}, consumeFoodStrategy {}.",
                    "terrarch::data::Impls::TileEatingTransformationDatabase", EnumToString(tileType),
                    EnumToString(consumeFoodStrategy)));
}

}  // namespace terrarch::data::Impls
