// Whole-file reads and writes of the private data folder. A read never waits on a FIFO or a device and
// refuses a file larger than its caller's cap before reading a byte of it; a replacing write goes through a
// temporary name of its own writer that is renamed over the file, so a kill leaves the old bytes or the new.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace terrarch::engine::app {

/// A file that could not be read or written as asked; the text names the path and the reason.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The whole file; nothing when there is no such file. Throws FileError when the path names anything but
/// a regular file (a folder, a FIFO, a device), when the file holds more than `maxBytes` bytes (found
/// before reading) or when reading fails.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       std::size_t maxBytes);
/// ReadWholeFile as text.
std::optional<std::string> ReadWholeText(const std::filesystem::path& path, std::size_t maxBytes);

/// The name this process writes a new `path` under before renaming it into place: "<name>.<pid>.tmp"
/// beside it, so two writers never share one.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
/// Whether `name` is such a temporary name.
bool IsTemporaryName(std::string_view name);

/// Writes the file anew (created, or emptied first); with `sync` the bytes are on the disk when it
/// returns. Never waits on a FIFO or a device at the path: anything but a regular file is refused. Throws
/// FileError; the file may then hold part of the bytes.
void WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool sync);

/// Replaces the file whole: the bytes go to TemporaryPathFor(path), which is renamed over it; with `sync`
/// the bytes and the rename are on the disk when it returns. A failure removes the temporary, leaves the
/// file as it was and throws FileError.
void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool sync);
void ReplaceFile(const std::filesystem::path& path, std::string_view text, bool sync);

/// How many refused copies of one file are kept aside.
inline constexpr int kKeptAsideCopies = 3;

/// Moves a refused file out of the way under "<name>.corrupt", keeping kKeptAsideCopies of them: the
/// older ones move up to "<name>.corrupt.1", "<name>.corrupt.2", and the oldest beyond goes. Answers the
/// new path; throws FileError when the file cannot be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path);

/// Forces the folder's entries (new names, renames) to the disk; a file system that cannot is let be.
void SyncFolder(const std::filesystem::path& folder);

/// Removes the temporaries that killed writers left in `folder` (IsTemporaryName). Only while no other
/// writer uses the folder: the data-folder lock is held.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace terrarch::engine::app
