/*
 * Keeps a store's text in one file of the private data folder. A write makes the folder, then has
 * the file replaced, and a failure of either step reaches the caller as a std::runtime_error
 * naming the store and the path. A read hands back the whole text; when reading or parsing fails,
 * LocalStorageDao::Load passes the error to SetAside and returns its default.
 */
#include "game/persistence/states/local_storage_dao.hpp"

#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/app/file_io.hpp"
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
    // The error code is dropped: a path that cannot be examined counts as having no file.
    return fs::is_regular_file(GetPath(), error);
}

void LocalStorageFile::WriteText(std::string_view text) const {
    const std::string path = GetPath();
    if (!file_utils::CreateDirectoryForFile(path))
        throw std::runtime_error(fmt::format("[{}] Could not make the folder of {}", storeName_, path));
    try {
        engine::app::ReplaceFile(path, text, false);
    } catch (const engine::app::FileError& error) {
        throw std::runtime_error(fmt::format("[{}] Could not write {}: {}", storeName_, path, error.what()));
    }
}

std::optional<std::string> LocalStorageFile::ReadText() const {
    // A FileError passes through untouched, for LocalStorageDao::Load to catch together with parse
    // errors.
    return engine::app::ReadWholeText(GetPath(), kMaxProfileFileBytes);
}

void LocalStorageFile::SetAside(const std::exception& error) const {
    const std::string path = GetPath();
    // Ends as one of three texts for the log line: where the file was kept, that it was deleted
    // and why the move failed, or just the move's error when deleting failed too.
    std::string aside;
    try {
        aside = "kept as " + engine::app::MoveAside(path).string();
    } catch (const engine::app::FileError& e) {
        // never read the same bad text twice
        aside = file_utils::DeleteFile(path) ? fmt::format("deleted ({})", e.what()) : e.what();
    }
    // the stack-trace part of the line is empty: C++ exceptions carry none
    engine::app::Log::Error("[{}] {} ; {}", storeName_, error.what(), aside);
}

void LocalStorageFile::Remove() const {
    // The answer is ignored, so removing a record that has no file is no error.
    file_utils::DeleteFile(GetPath());
}

}  // namespace terrarch::persistence
