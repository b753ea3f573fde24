// POSIX file steps: write with fsync, hard link with a copy as fallback, rename, folder fsync.
#include "game/persistence/files/file_steps.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/app/file_io.hpp"

namespace terrarch::persistence {

namespace {

// Takes the error number by value, so that formatting the message cannot overwrite errno before it
// is read.
[[noreturn]] void Fail(std::string_view what, const std::string& path, int error) {
    throw std::runtime_error(fmt::format("{} {}: {}", what, path, std::strerror(error)));
}

/// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        // A negative value means that opening failed or that Release gave the descriptor up.
        if (fd >= 0) ::close(fd);
    }
    int Release() { return std::exchange(fd, -1); }
};

void WriteAllTo(int fd, std::span<const std::uint8_t> bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One call may take fewer bytes than asked: if 4 of 10 are written, the next call starts
        // at offset 4 and asks for 6.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same range is
            // tried again.
            if (errno == EINTR) continue;
            Fail("cannot write", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

void SyncAndClose(Descriptor& file, const std::string& path) {
    if (::fsync(file.fd) != 0) Fail("cannot sync", path, errno);
    // Released before closing, so a failed close is not repeated by the destructor, which could
    // hit a reused descriptor number.
    if (::close(file.Release()) != 0) Fail("cannot close", path, errno);
}

}  // namespace

bool PosixFileSteps::Exists(const std::string& path) {
    struct stat info {};
    // Folders answer false, and so does any path stat cannot examine, not just a missing one.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::uint8_t>> PosixFileSteps::ReadAll(const std::string& path,
                                                                 std::size_t maxBytes) {
    return engine::app::ReadWholeFile(path, maxBytes);
}

void PosixFileSteps::WriteSynced(const std::string& path, std::span<const std::uint8_t> bytes) {
    engine::app::WriteWholeFile(path, bytes, true);
}

void PosixFileSteps::LinkOrCopy(const std::string& from, const std::string& to) {
    // Any link failure falls through to the copy, not only a lack of support.
    if (::link(from.c_str(), to.c_str()) == 0) return;
    // a file system without hard links: copy, so the current file is never without a name
    const auto bytes = engine::app::ReadWholeFile(from, SIZE_MAX);
    // No errno is at hand for an empty result, so the missing-file code is passed explicitly.
    if (!bytes) Fail("cannot copy", from, ENOENT);
    // O_EXCL refuses an existing target, which is why BytesStorageAsyncDao::Write removes the name
    // first.
    Descriptor copy{::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
    if (copy.fd < 0) Fail("cannot create", to, errno);
    WriteAllTo(copy.fd, *bytes, to);
    // The copy must be on disk before the caller renames it over the backup.
    SyncAndClose(copy, to);
}

void PosixFileSteps::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) Fail(fmt::format("cannot rename {} to", from), to, errno);
}

void PosixFileSteps::SyncFolder(const std::string& folder) {
    engine::app::SyncFolder(folder);
}

bool PosixFileSteps::Remove(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    // A missing file is an ordinary answer, so cleanup can call this without checking first.
    if (errno == ENOENT) return false;
    Fail("cannot delete", path, errno);
}

PosixFileSteps& PosixFileSteps::Instance() {
    // Built on the first call, once even when threads race, and shared by the daos that use the
    // default argument.
    static PosixFileSteps steps;
    return steps;
}

}  // namespace terrarch::persistence
