// The app's private data folder.
#include "engine/app/data_folder.hpp"

#include <cstdlib>
#include <system_error>

#include "engine/app/log.hpp"

namespace terrarch::engine::app {

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override) {
    if (override && !override->empty()) return *override;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "terrarch";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "terrarch";
    }
    return std::filesystem::current_path() / ".terrarch";
}

bool EnsureFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec) return true;
    if (error)
        *error = ec.message();
    else
        Log::Error("[DataFolder] Cannot create {}: {}", folder.string(), ec.message());
    return false;
}

}  // namespace terrarch::engine::app
