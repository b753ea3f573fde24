// The app's private data folder: saves, previews, profiles and preferences live here.
#pragma once

#include <filesystem>
#include <optional>

namespace terrarch::engine::app {

/// `override` when given, else $XDG_DATA_HOME/terrarch, else ~/.local/share/terrarch. Does not create it.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override);

/// Creates the folder (and parents) if needed; false with an error logged when that fails.
bool EnsureFolder(const std::filesystem::path& folder);

}  // namespace terrarch::engine::app
