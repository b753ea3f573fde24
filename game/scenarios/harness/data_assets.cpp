// The data assets of the scenarios.
#include "game/scenarios/harness/data_assets.hpp"

#include <array>
#include <utility>

#include "game/data/static_databases.hpp"

namespace terrarch::scenarios::harness {

namespace {

// Turns an asset path into a table name through this fixed list, then into a file in a data
// folder. An unknown path and a missing file both come back as an empty optional, which
// LoadDataAsset turns into nullptr. A new asset needs a row here before it can be found.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kAssetTables{{
    {"Settings/Game/EraTasks/EraTaskDatabase", "era_tasks"},
    {"Settings/Game/Technologies/TechnologyTreeDatabase", "technology_trees"},
    {"Settings/Game/Objects/Building/BuildingsAvailableByEraDatabase", "buildings_available_by_era"},
}};

}  // namespace

std::optional<std::string_view> DataAssetTable(std::string_view assetPath) {
    // Paths match whole and case-sensitively. The returned view points at a string literal, so it
    // stays valid after the call.
    for (const auto& [path, table] : kAssetTables)
        if (path == assetPath) return table;
    return std::nullopt;
}

std::optional<std::filesystem::path> FindDataAssetFile(std::string_view assetPath,
                                                       const std::filesystem::path& folder) {
    const auto table = DataAssetTable(assetPath);
    if (!table) return std::nullopt;
    std::filesystem::path file = data::TableFile(folder, *table);
    std::error_code ec;
    // With the error code passed, a failed file query yields false instead of throwing, so it ends
    // as "none", as a directory of that name does.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

std::optional<std::filesystem::path> FindDataAssetFile(std::string_view assetPath) {
    return FindDataAssetFile(assetPath, ShippedDataFolder());
}

std::filesystem::path ShippedDataFolder() {
    return data::DefaultDataFolder();
}

}  // namespace terrarch::scenarios::harness
