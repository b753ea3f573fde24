// The app's private data folder: saves, previews, profiles and preferences live here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace terrarch::engine::app {

/// `override` when given, else $XDG_DATA_HOME/terrarch, else ~/.local/share/terrarch. Does not create it.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override);

/// Creates the folder (and parents) if needed. False when that fails, with the reason in `error`, or
/// logged when `error` is null.
bool EnsureFolder(const std::filesystem::path& folder, std::string* error = nullptr);

/// One program at a time in a data folder: an exclusive `flock` on its lock file, held for the whole run,
/// so no second program writes the same saves, profiles and temporaries. Let go when destroyed (or when
/// the process ends, however it ends).
class DataFolderLock {
  public:
    static constexpr std::string_view kFileName = "terrarch.lock";

    /// Takes the lock without waiting; nothing when another process holds it. Throws FileError
    /// (engine/app/file_io.hpp) when the lock file cannot be made or locked.
    static std::optional<DataFolderLock> TryTake(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace terrarch::engine::app
