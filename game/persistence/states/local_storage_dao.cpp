#include "game/persistence/states/local_storage_dao.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "game/persistence/states/file_utils.hpp"

namespace terrarch::persistence {

namespace fs = std::filesystem;

LocalStorageFile::LocalStorageFile(const PrivateDataFolder& folder, std::string filename,
                                   std::string storeName)
    : folder_(folder.Path), filename_(std::move(filename)), storeName_(std::move(storeName)) {}

std::string LocalStorageFile::GetPath() const {
    return (folder_ / filename_).string();
}

bool LocalStorageFile::Exists() const {
    std::error_code error;
    return fs::is_regular_file(GetPath(), error);
}

void LocalStorageFile::WriteText(std::string_view text) const {
    const std::string path = GetPath();
    const std::string temporary = path + ".tmp";
    if (!file_utils::CreateDirectoryAndWriteAllText(temporary, text))
        throw std::runtime_error(fmt::format("[{}] Could not write {}", storeName_, temporary));
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        file_utils::DeleteFile(temporary);
        throw std::runtime_error(
            fmt::format("[{}] Could not replace {}: {}", storeName_, path, error.message()));
    }
}

std::optional<std::string> LocalStorageFile::ReadText() const {
    const std::string path = GetPath();
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("[{}] Could not open {}", storeName_, path));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error(fmt::format("[{}] Could not read {}", storeName_, path));
    return text;
}

void LocalStorageFile::SetAside(const std::exception& error) const {
    // the stack-trace part of the line is empty: C++ exceptions carry none
    engine::app::Log::Error("[{}] {} ", storeName_, error.what());
    const std::string path = GetPath();
    std::error_code ignored;
    fs::rename(path, path + ".corrupt", ignored);
    if (ignored) file_utils::DeleteFile(path);  // never read the same bad text twice
}

void LocalStorageFile::Remove() const {
    file_utils::DeleteFile(GetPath());
}

}  // namespace terrarch::persistence
