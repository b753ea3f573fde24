// The app's private data folder: saves, previews, profiles and preferences live here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace terrarch::engine::app {

/// `override` when given, else $XDG_DATA_HOME/terrarch, else ~/.local/share/terrarch. Does not create it.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override);

/// Creates the folder (and parents) if needed. False when that fails, with the reason in `error`, or
/// logged when `error` is null.
bool EnsureFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace terrarch::engine::app
