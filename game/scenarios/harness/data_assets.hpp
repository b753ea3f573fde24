// The editor-set data assets that scenarios load by path, each read from its table file in a data folder
// with the tables' own reader.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "game/data/table_file.hpp"

namespace terrarch::scenarios::harness {

/// The table that stands for the asset path ("Settings/Game/EraTasks/EraTaskDatabase" is "era_tasks"),
/// or none for a path no table stands for.
std::optional<std::string_view> DataAssetTable(std::string_view assetPath);

/// The table file of the asset path in `folder` (the shipped data by default), or none when the path is
/// unknown or the file is missing.
std::optional<std::filesystem::path> FindDataAssetFile(std::string_view assetPath,
                                                       const std::filesystem::path& folder);
std::optional<std::filesystem::path> FindDataAssetFile(std::string_view assetPath);

/// The table of type TDatabase read from the asset's file, or nullptr when there is none. A file that
/// does not read as the table throws the reader's DataError.
template <typename TDatabase>
std::unique_ptr<TDatabase> LoadDataAsset(std::string_view assetPath, const std::filesystem::path& folder) {
    const auto file = FindDataAssetFile(assetPath, folder);
    if (!file) return nullptr;
    return std::make_unique<TDatabase>(
        data::ReadTableFile<typename TDatabase::Data>(*file, TDatabase::kTable));
}
/// The same from the shipped data.
std::filesystem::path ShippedDataFolder();
template <typename TDatabase>
std::unique_ptr<TDatabase> LoadDataAsset(std::string_view assetPath) {
    return LoadDataAsset<TDatabase>(assetPath, ShippedDataFolder());
}

}  // namespace terrarch::scenarios::harness
