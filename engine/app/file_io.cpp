// Whole-file reads and writes through POSIX calls.
#include "engine/app/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace terrarch::engine::app {

namespace {

// Reads and writes whole files through raw descriptors and reports failures as FileError. Both
// public reads go through ReadWhole, which checks the type and size before it allocates.
// ReplaceFile builds on WriteWholeFile: it fills a temporary beside the target, renames it over
// the target and, when asked, syncs the folder. TemporaryPathFor and IsTemporaryName have to agree
// on the name pattern, because RemoveStaleTemporaries picks the files it deletes by it.
constexpr std::string_view kTemporarySuffix = ".tmp";

[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& path, int error) {
    throw FileError(fmt::format("{} {}: {}", what, path.string(), std::strerror(error)));
}

/// Closes the descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    /// Closes now; false with errno set when the close reports a failed write.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

  private:
    // Is -1 once Close() has run, so the destructor does not close the same number a second time.
    int fd_;
};

/// Refuses anything but a regular file, which a read or write of a whole file would wait on or misuse.
void RequireRegular(const Descriptor& file, const std::filesystem::path& path, struct stat& info) {
    // Asks the open descriptor and not the path, so the answer is about the very file that will be
    // read or written, even if the name changes meanwhile.
    if (::fstat(file.Get(), &info) != 0) Fail("cannot look at", path, errno);
    if (!S_ISREG(info.st_mode)) throw FileError(fmt::format("{} is not a regular file", path.string()));
}

// The size from fstat is only a first guess. The loop reads until read() returns 0, so a file that
// shrinks or grows meanwhile still comes back with the length actually read, within maxBytes.
template <typename TBytes>
std::optional<TBytes> ReadWhole(const std::filesystem::path& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer that never comes
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) {
        // A missing file or parent folder gives nothing; other failures to open throw.
        if (errno == ENOENT) return std::nullopt;
        Fail("cannot open", path, errno);
    }
    struct stat info {};
    RequireRegular(file, path, info);
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes) {
        throw FileError(fmt::format("{} holds {} bytes, more than the {} a file of its kind can",
                                    path.string(), size, maxBytes));
    }
    TBytes bytes;
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    for (;;) {
        // Once the buffer is full, a one-byte read into probe tells the end of the file from
        // further data. An empty file starts out full, so its first read is the probe, which
        // returns 0 and ends the loop.
        const bool full = done == bytes.size();
        std::uint8_t probe = 0;  // past the size taken: the end, or a file that grew since
        const ssize_t n = full ? ::read(file.Get(), &probe, 1)
                               : ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read", path, errno);
        }
        if (n == 0) break;
        if (full) {
            if (done >= maxBytes) {
                throw FileError(fmt::format("{} holds more than the {} bytes a file of its kind can",
                                            path.string(), maxBytes));
            }
            // Grows by at most 65536 bytes and never past the cap. With maxBytes 100 and done 90
            // the buffer becomes 100 bytes and the probed byte lands at index 90; the check above
            // guarantees room for it.
            bytes.resize(done + std::min<std::size_t>(65536, maxBytes - done));
            bytes[done] = static_cast<typename TBytes::value_type>(probe);
        }
        done += static_cast<std::size_t>(n);
    }
    // Cuts the unused tail, left when the file shrank or the last growth was not filled.
    bytes.resize(done);
    return bytes;
}

void WriteAll(const Descriptor& file, std::span<const std::uint8_t> bytes,
              const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write() may take fewer bytes than it is offered, so the rest is offered again from done.
        const ssize_t n = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

// A view and not a copy: the text must outlive the span.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       std::size_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(path, maxBytes);
}

std::optional<std::string> ReadWholeText(const std::filesystem::path& path, std::size_t maxBytes) {
    return ReadWhole<std::string>(path, maxBytes);
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    // the name written once into room for it: a path copied and then extended takes its text and its
    // parts twice over
    std::string name;
    name.reserve(path.native().size() + 16 + kTemporarySuffix.size());
    name.append(path.native());
    fmt::format_to(std::back_inserter(name), ".{}{}", ::getpid(), kTemporarySuffix);
    return std::filesystem::path(std::move(name));
}

bool IsTemporaryName(std::string_view name) {
    if (!name.ends_with(kTemporarySuffix)) return false;
    name.remove_suffix(kTemporarySuffix.size());
    const std::size_t dot = name.rfind('.');
    // "a.sav.123.tmp" leaves "123" after its last dot and goes on to the digit check. "notes.tmp"
    // has no dot left, ".123.tmp" has no file name before the dot and "a..tmp" has no digits, so
    // all three are refused.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    for (const char c : name.substr(dot + 1))
        if (c < '0' || c > '9') return false;
    return true;
}

void WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool sync) {
    // O_NONBLOCK: opening a FIFO for writing would wait for a reader; O_NOFOLLOW: a link planted at the
    // name is not followed out of the folder
    Descriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY, 0644));
    if (file.Get() < 0) Fail("cannot create", path, errno);
    struct stat info {};
    RequireRegular(file, path, info);
    // Emptied only after the check for a regular file, which is why the open above does not ask
    // for truncation.
    if (::ftruncate(file.Get(), 0) != 0) Fail("cannot empty", path, errno);
    WriteAll(file, bytes, path);
    if (sync && ::fsync(file.Get()) != 0) Fail("cannot sync", path, errno);
    // Checked because a file system may report a failed write only at the close.
    if (!file.Close()) Fail("cannot close", path, errno);
}

void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool sync) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    try {
        // With sync the bytes reach the disk before the rename, so a crash cannot put the final
        // name on unfinished contents.
        WriteWholeFile(temporary, bytes, sync);
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            Fail(fmt::format("cannot rename {} to", temporary.string()), path, errno);
    } catch (const FileError&) {
        // Removal reports into an error code, so a failed clean-up does not replace the error
        // being rethrown.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    // A bare name such as "prefs" has no parent path; its rename took place in the working folder,
    // so "." is synced.
    if (sync) SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

void ReplaceFile(const std::filesystem::path& path, std::string_view text, bool sync) {
    ReplaceFile(path, BytesOf(text), sync);
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
    const auto aside = [&path](int age) {
        std::filesystem::path name = path;
        name += age == 0 ? std::string(".corrupt") : fmt::format(".corrupt.{}", age);
        return name;
    };
    std::error_code ignored;
    // the oldest is dropped, the others move up one; a copy that will not move is overwritten
    for (int age = kKeptAsideCopies - 1; age > 0; --age) {
        // Looks at the name itself without following a link, so a dangling link counts as present
        // and is moved too.
        if (std::filesystem::symlink_status(aside(age - 1), ignored).type() ==
            std::filesystem::file_type::not_found)
            continue;
        // With three copies kept, ".corrupt.1" moves to ".corrupt.2" first and ".corrupt" to
        // ".corrupt.1" after it. The other order would overwrite a copy that has yet to move.
        std::filesystem::rename(aside(age - 1), aside(age), ignored);
    }
    const std::filesystem::path target = aside(0);
    if (::rename(path.c_str(), target.c_str()) != 0)
        Fail(fmt::format("cannot move {} aside to", path.string()), target, errno);
    return target;
}

void SyncFolder(const std::filesystem::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) Fail("cannot open folder", folder, errno);
    // EINVAL is how fsync says that this kind of descriptor cannot be synced, and it is let pass.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL) Fail("cannot sync folder", folder, errno);
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that cannot be opened gives an iterator already at its end, so nothing is removed
    // and nothing is reported.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (IsTemporaryName(entry.path().filename().string()) && entry.is_regular_file(ignored))
            std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace terrarch::engine::app
