// File helpers: std::filesystem with error codes, so a bad path answers false instead of throwing.
#include "game/persistence/states/file_utils.hpp"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace terrarch::persistence::file_utils {

namespace {

namespace fs = std::filesystem;

// Shared by the byte and text writers below, which differ only in how they hand over pointer and
// length.
bool WriteAll(const std::string& path, const char* data, std::size_t size) {
    if (!CreateDirectoryForFile(path)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data, static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so an error that shows up only at the flush, such as a full
    // disk, is in the stream state before the result is taken from it.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

bool CreateDirectoryForFile(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    // A bare name such as "save.dat" has an empty parent path and is refused, so WriteAll does not
    // fall back to the working directory.
    if (folder.empty()) return false;
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    fs::create_directories(folder, error);
    // The return value of create_directories is ignored because it is false when nothing new was
    // made, for instance when another process made the folder meanwhile; asking again settles it.
    return !error && fs::is_directory(folder, error);
}

bool CreateDirectoryAndWriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool CreateDirectoryAndWriteAllText(const std::string& path, std::string_view text) {
    return WriteAll(path, text.data(), text.size());
}

bool DeleteFile(const std::string& path) {
    std::error_code error;
    // A folder answers false here, which matters because fs::remove would also delete an empty
    // directory.
    if (!fs::is_regular_file(path, error)) return false;
    return fs::remove(path, error) && !error;
}

}  // namespace terrarch::persistence::file_utils
