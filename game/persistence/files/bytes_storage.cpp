// The world files' byte storage and the small synchronous store.
#include "game/persistence/files/bytes_storage.hpp"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/file_io.hpp"
#include "engine/app/log.hpp"
#include "engine/app/work_threads.hpp"
#include "game/persistence/states/file_utils.hpp"

namespace terrarch::persistence {

namespace {

std::string Join(const std::filesystem::path& folder, std::string_view name) {
    return (folder / std::string(name)).string();
}

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

}  // namespace

// The companion names are built from path_, which must therefore stay declared before them:
// "world" gives "world.bak".
BytesStorageAsyncDao::BytesStorageAsyncDao(const std::filesystem::path& folder, std::string_view fileName,
                                           engine::app::FileWorkQueue& queue, IFileSteps& steps)
    : path_(Join(folder, fileName)),
      pathBackup_(path_ + std::string(BACKUP_PREFIX)),
      pathTemp_(path_ + std::string(TEMP_PREFIX)),
      queue_(queue),
      steps_(steps) {}

bool BytesStorageAsyncDao::Exists() {
    return steps_.Exists(path_);
}

bool BytesStorageAsyncDao::BackupExists() {
    return steps_.Exists(pathBackup_);
}

engine::app::Connection BytesStorageAsyncDao::Save(const Bytes& bytes, std::function<void(bool)> onComplete) {
    return SaveBytes(bytes, std::move(onComplete));
}

engine::app::Connection BytesStorageAsyncDao::SaveBytes(Bytes bytes, std::function<void(bool)> onComplete) {
    // The work item captures its own path and bytes and not this object, so a queued write does
    // not need the dao to stay alive. The steps are captured by reference and must outlive the
    // queued work.
    return queue_.Enqueue(
        [&steps = steps_, path = path_, bytes = std::move(bytes)] { return Write(steps, path, bytes); },
        std::move(onComplete));
}

bool BytesStorageAsyncDao::Write(IFileSteps& steps, const std::string& path, const Bytes& bytes) {
    const std::string backup = path + std::string(BACKUP_PREFIX);
    // names of this writer's own: a second program's write never shares them
    const std::string temp = engine::app::TemporaryPathFor(path).string();
    // the second name of the current file, renamed over ".bak" in one step
    const std::string backupTemp = engine::app::TemporaryPathFor(backup).string();
    // Updated before each stage so that the error log can tell which one failed.
    const char* step = "making its folder";
    try {
        if (!file_utils::CreateDirectoryForFile(path)) throw std::runtime_error("the folder cannot be made");
        step = "writing the temporary file";
        steps.WriteSynced(temp, bytes);
        // On a first save there is nothing to back up, and an existing ".bak" is left alone.
        if (steps.Exists(path)) {
            step = "naming the backup";
            // A leftover under this name would make the hard link fail, and the copy fallback
            // refuses an existing file too.
            steps.Remove(backupTemp);
            steps.LinkOrCopy(path, backupTemp);
            step = "replacing the backup";
            // The old backup keeps its name until this rename replaces it, so there is no moment
            // without one.
            steps.Rename(backupTemp, backup);
        }
        step = "replacing the file";
        // Must come after the backup rename. With B in the file and A in ".bak", saving C first
        // makes ".bak" B while the file is still B; only this rename makes the file C.
        steps.Rename(temp, path);
        step = "syncing the folder";
        // The renames change folder entries, which syncing the file's contents does not cover.
        steps.SyncFolder(FolderOf(path));
        return true;
    } catch (const std::exception& e) {
        engine::app::Log::Error("[BytesStorageAsyncDao] Writing {} failed while {}: {}", path, step, e.what());
    }
    // what a failed write left aside goes; the file and its backup stay as they are
    for (const std::string* leftover : {&temp, &backupTemp}) {
        // Each removal has its own try, so failing on the first temporary still lets the second be
        // removed, and no std::exception escapes to the worker.
        try {
            steps.Remove(*leftover);
        } catch (const std::exception& e) {
            engine::app::Log::Error("[BytesStorageAsyncDao] {}", e.what());
        }
    }
    return false;
}

Bytes BytesStorageAsyncDao::Load() {
    // Only a missing current file leads to the backup. One that exists but cannot be read, or is
    // too large, throws out of Load; a caller wanting the backup then asks Read for it.
    if (auto bytes = Read(EFileCopy::Current)) return std::move(*bytes);
    if (auto bytes = Read(EFileCopy::Backup)) return std::move(*bytes);
    throw std::runtime_error(fmt::format("[BytesStorageAsyncDao] Neither {} nor its backup exists", path_));
}

void BytesStorageAsyncDao::Remove() {
    steps_.Remove(path_);
}

std::optional<Bytes> BytesStorageAsyncDao::Read(EFileCopy copy) {
    return steps_.ReadAll(PathOf(copy), kMaxWorldFileBytes);
}

std::optional<std::string> BytesStorageAsyncDao::SetAside(EFileCopy copy) {
    const std::string& from = PathOf(copy);
    try {
        std::string to = engine::app::MoveAside(from).string();
        // Makes the new name durable before it is reported to the caller.
        steps_.SyncFolder(FolderOf(from));
        return to;
    } catch (const std::exception& e) {
        engine::app::Log::Error("[BytesStorageAsyncDao] {}", e.what());
        return std::nullopt;
    }
}

BytesStorageDao::BytesStorageDao(const std::filesystem::path& folder, std::string_view fileName,
                                 std::size_t maxBytes, IFileSteps& steps)
    : path_(Join(folder, fileName)), maxBytes_(maxBytes), steps_(steps) {}

bool BytesStorageDao::Exists() const {
    return steps_.Exists(path_);
}

void BytesStorageDao::Save(const Bytes& bytes) {
    try {
        if (!file_utils::CreateDirectoryForFile(path_)) throw std::runtime_error("the folder cannot be made");
        engine::app::ReplaceFile(path_, bytes, false);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(fmt::format("[BytesStorageDao] Cannot write {}: {}", path_, e.what()));
    }
}

Bytes BytesStorageDao::Load(Bytes defaultValue) {
    // The test is on the optional, not on its contents: an empty vector inside it is returned as
    // the stored bytes, not replaced by the default.
    if (auto bytes = steps_.ReadAll(path_, maxBytes_)) return std::move(*bytes);
    return defaultValue;
}

void BytesStorageDao::Remove() {
    steps_.Remove(path_);
}

}  // namespace terrarch::persistence
