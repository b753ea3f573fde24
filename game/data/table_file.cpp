// Loading one data table.
#include "game/data/table_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace terrarch::data {

namespace {

/// Closes a descriptor on every way out.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file) {
    const auto fail = [&](std::string_view why) -> DataError {
        return DataError(fmt::format("[TableFile] Cannot read {}: {}", file.string(), why));
    };
    // Opened without blocking, so a FIFO or a device does not hang the reader before it is refused.
    const FileDescriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) throw fail(std::strerror(errno));
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) throw fail(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) throw fail("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxTextFileBytes)
        throw fail(fmt::format("{} bytes, more than the {} a data file may hold",
                               static_cast<std::uintmax_t>(info.st_size), kMaxTextFileBytes));
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw fail(std::strerror(errno));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // a file that grows while it is read is held to the same limit
        if (text.size() > kMaxTextFileBytes)
            throw fail(fmt::format("more than the {} bytes a data file may hold", kMaxTextFileBytes));
    }
    return text;
}

}  // namespace terrarch::data
