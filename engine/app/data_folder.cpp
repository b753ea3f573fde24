// The app's private data folder.
#include "engine/app/data_folder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/app/file_io.hpp"
#include "engine/app/log.hpp"

namespace terrarch::engine::app {

// Chooses the data folder, creates it on request and guards it with a lock on a file inside it.
// ResolveDataFolder creates nothing, so the folder has to exist, through EnsureFolder or
// otherwise, before TryTake can make the lock file there. A DataFolderLock owns the open
// descriptor and holds the lock through it; moving hands the descriptor over and leaves -1 behind,
// which the destructor skips.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override) {
    if (override && !override->empty()) return *override;
    // A variable that is set but empty counts as unset, so the choice falls through to HOME.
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

std::optional<DataFolderLock> DataFolderLock::TryTake(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    // O_CLOEXEC: a program started from here (the browser of a link) must not keep the folder locked
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY, 0644);
    if (fd < 0) throw FileError(fmt::format("cannot open {}: {}", path.string(), std::strerror(errno)));
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return DataFolderLock(fd);
    // Saved at once, because close() may overwrite errno.
    const int error = errno;
    ::close(fd);
    // A lock held elsewhere is an expected outcome and gives nothing back; other failures throw.
    if (error == EWOULDBLOCK) return std::nullopt;
    throw FileError(fmt::format("cannot lock {}: {}", path.string(), std::strerror(error)));
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is let go before the other one is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor lets the lock go
}

}  // namespace terrarch::engine::app
