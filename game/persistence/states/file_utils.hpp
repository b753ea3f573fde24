// Small file helpers of the save and profile stores: make a file's folder on demand, replace a file's
// contents, delete a file. Each answers whether it did what it says.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace terrarch::persistence::file_utils {

/// False when the path has no folder part or the folder cannot be made; true when it exists afterwards.
bool CreateDirectoryForFile(const std::string& path);
/// Replaces the file's bytes, making its folder first; false when the folder or the write failed.
bool CreateDirectoryAndWriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
/// Replaces the file's text, making its folder first; false when the folder or the write failed.
bool CreateDirectoryAndWriteAllText(const std::string& path, std::string_view text);
/// False when there is no such file; otherwise deletes it.
bool DeleteFile(const std::string& path);

}  // namespace terrarch::persistence::file_utils
