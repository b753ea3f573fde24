// The colour of each tile type in world previews.
#include "game/data/tile_preview_colors.hpp"

#include <algorithm>

#include "game/core/persistant_native_allocator.hpp"
#include "game/data/string_extensions.hpp"
#include "game/data/table_file.hpp"

namespace terrarch::data::Impls {

namespace {
// Turns colour rows that name their tile type as text into an array of byte colours indexed by
// tile type. Initialize sorts and checks the rows, then fills the array, which GetTileColor reads
// instead of the rows. Until Initialize has run the array is empty and GetTileColor throws for
// every tile type.
constexpr std::string_view kTilePreviewClass = "TilePreviewColorDatabase";
}

void TilePreviewColorDatabase::Initialize() {
    // The pointers refer to elements of data_.tileColors, so that vector must stay untouched until
    // the last row has been copied.
    std::vector<std::pair<ETileType, const TileColor*>> rows;
    rows.reserve(data_.tileColors.size());
    for (const auto& row : data_.tileColors)
        rows.emplace_back(ToEnum<ETileType>(row.type), &row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    // Element t must be the colour of tile type t, or previews paint tiles in their neighbours' colours.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Sorting has put equal types side by side, so comparing neighbours finds every duplicate.
        if (i > 0 && rows[i].first == rows[i - 1].first)
            throw std::runtime_error(fmt::format("[{}] Tile type {} has more than one colour",
                                                 kTilePreviewClass, EnumName(rows[i].first)));
    }
    // Tile types run from 0 to 24 without gaps, so once each has exactly one row, sorted position
    // and enum value agree: Sand (9) sits at index 9.
    for (const auto& m : kEnumInfo<ETileType>.members) {
        const bool found =
            std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.first == m.value; });
        if (!found)
            throw std::runtime_error(
                fmt::format("[{}] Tile type {} has no colour", kTilePreviewClass, m.name));
    }

    // the preview job reads the array directly; it lives until the application quits
    _colors = core::PersistantNativeAllocator::ArrayAlloc<engine::render::Color>(
        static_cast<std::int32_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        _colors[i] = ToColor32(rows[i].second->color);
    // Sorted copies are gathered in a separate vector because reordering in place would overwrite
    // rows still to be read.
    std::vector<TileColor> sorted;
    sorted.reserve(rows.size());
    for (const auto& r : rows)
        sorted.push_back(*r.second);
    data_.tileColors = std::move(sorted);
}

ColorF TilePreviewColorDatabase::GetTileColor(ETileType tileType) const {
    const long long index = ToUnderlying(tileType);
    if (index < 0 || static_cast<std::size_t>(index) >= _colors.size())
        throw std::out_of_range(
            fmt::format("[{}] Index {} is outside the {} colours", kTilePreviewClass, index, _colors.size()));
    return ToColorF(_colors[static_cast<std::size_t>(index)]);
}

}  // namespace terrarch::data::Impls
