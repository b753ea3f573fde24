// The file operations of the world files, one call per step, so a test can make any step fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace terrarch::persistence {

/// Every failing step throws std::runtime_error naming the path and the system's reason.
class IFileSteps {
  public:
    virtual ~IFileSteps() = default;
    virtual bool Exists(const std::string& path) = 0;
    /// The whole file; nothing when there is no such file. A path that names no regular file (a FIFO is
    /// never waited on) or a file of more than `maxBytes` (found before reading) throws.
    virtual std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path,
                                                             std::size_t maxBytes) = 0;
    /// Replaces the file's bytes and forces them to the disk before answering; a FIFO or device at the
    /// path is refused, never waited on.
    virtual void WriteSynced(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
    /// A second name for the file (a hard link, else a synced copy); `to` must not exist.
    virtual void LinkOrCopy(const std::string& from, const std::string& to) = 0;
    /// Renames `from` over `to` at once.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Forces the folder's entries (renames, new names) to the disk.
    virtual void SyncFolder(const std::string& folder) = 0;
    /// False when there was no such file.
    virtual bool Remove(const std::string& path) = 0;
};

/// The real files, through POSIX calls.
class PosixFileSteps final : public IFileSteps {
  public:
    bool Exists(const std::string& path) override;
    std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path, std::size_t maxBytes) override;
    void WriteSynced(const std::string& path, std::span<const std::uint8_t> bytes) override;
    void LinkOrCopy(const std::string& from, const std::string& to) override;
    void Rename(const std::string& from, const std::string& to) override;
    void SyncFolder(const std::string& folder) override;
    bool Remove(const std::string& path) override;

    /// The process-wide instance (the steps keep no state).
    static PosixFileSteps& Instance();
};

}  // namespace terrarch::persistence
