// Byte storage of the world files: the asynchronous store with its ".bak" and ".tmp" companions, and the
// small synchronous store of the previews with its record form on top.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/general_utils.hpp"
#include "game/data/game_settings.hpp"
#include "game/persistence/bytes/byte_convertable.hpp"
#include "game/persistence/files/file_steps.hpp"
#include "game/persistence/states/dao.hpp"

namespace terrarch::engine::app {
class FileWorkQueue;
}

namespace terrarch::persistence {

using Bytes = std::vector<std::uint8_t>;

/// The bytes a tile of the largest map may take in a world file: its map layers take at most 46
/// (identity, type, sprite, one occupant entry, a burn, fire and timeout entry, its awake bit), a plant
/// record 30, a building 40, a unit 100 and its name, an item 15, an effect 16; 256 leaves room for about
/// one of each on every tile.
inline constexpr std::size_t kWorldFileBytesPerTile = 256;
/// The largest world file the game can write, with that margin: 256 MiB. A larger file is refused unread.
inline constexpr std::size_t kMaxWorldFileBytes =
    std::size_t{data::MapSetting::kMaxSide} * data::MapSetting::kMaxSide * kWorldFileBytesPerTile;

/// Which copy of a world file.
enum class EFileCopy { Current, Backup };

/// One world file. A write goes to a temporary of its writer's own ("<name>.<pid>.tmp", synced), the
/// current file gets a second name that is renamed over ".bak", the temporary is renamed over the file and
/// the folder is synced: a kill at any instant leaves the previous file or the new one whole under the
/// file's name. A failing step ends the write with failure, the temporaries removed, the file as it was.
class BytesStorageAsyncDao final : public IAsyncDao<Bytes> {
  public:
    static constexpr std::string_view BACKUP_PREFIX = ".bak";
    static constexpr std::string_view TEMP_PREFIX = ".tmp";
    static constexpr std::string_view CORRUPT_SUFFIX = ".corrupt";

    BytesStorageAsyncDao(const std::filesystem::path& folder, std::string_view fileName,
                         engine::app::FileWorkQueue& queue, IFileSteps& steps = PosixFileSteps::Instance());

    /// The file alone (not ".bak").
    bool Exists() override;
    bool BackupExists();
    /// Queues the write of a copy of `bytes`.
    [[nodiscard]] engine::app::Connection Save(const Bytes& bytes, std::function<void(bool)> onComplete) override;
    [[nodiscard]] engine::app::Connection SaveBytes(Bytes bytes, std::function<void(bool)> onComplete);
    /// The file's bytes, else the ".bak"'s; throws std::runtime_error when neither exists. ".tmp" is
    /// never read.
    Bytes Load() override;
    /// Deletes the file alone: ".bak", a stray ".tmp" and the version key stay.
    void Remove() override;

    /// The bytes of one copy, nothing when it does not exist; throws when it cannot be read, is no
    /// regular file or holds more than kMaxWorldFileBytes.
    std::optional<Bytes> Read(EFileCopy copy);
    /// Moves a refused copy aside to its name followed by ".corrupt" (the last few kept, numbered), so no
    /// later save rotates it over the backup; answers the new path, or nothing when the move failed.
    std::optional<std::string> SetAside(EFileCopy copy);

    const std::string& Path() const { return path_; }
    const std::string& PathOf(EFileCopy copy) const { return copy == EFileCopy::Current ? path_ : pathBackup_; }

    /// The work item's steps, run on the worker; false (logged) when one failed.
    static bool Write(IFileSteps& steps, const std::string& path, const Bytes& bytes);

  private:
    std::string path_;
    std::string pathBackup_;
    std::string pathTemp_;
    engine::app::FileWorkQueue& queue_;
    IFileSteps& steps_;
};

/// One small file written and read whole at once, with no companions (the previews).
class BytesStorageDao final : public IDao<Bytes> {
  public:
    BytesStorageDao(const std::filesystem::path& folder, std::string_view fileName, std::size_t maxBytes,
                    IFileSteps& steps = PosixFileSteps::Instance());
    bool Exists() const override;
    /// Makes the folder when missing and replaces the file through a temporary of its own; throws
    /// std::runtime_error when that fails, the file as it was.
    void Save(const Bytes& bytes) override;
    /// The file's bytes, or `defaultValue` when the file is missing; throws when it cannot be read, is no
    /// regular file or holds more than `maxBytes`.
    Bytes Load(Bytes defaultValue) override;
    void Remove() override;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    std::size_t maxBytes_;
    IFileSteps& steps_;
};

/// A record kept in one small file through its byte form.
template <typename T>
class AByteConvertableDao : public IDao<T> {
  public:
    /// `maxBytes`: the largest file a record of T can need.
    AByteConvertableDao(const std::filesystem::path& folder, std::string_view fileName, std::size_t maxBytes)
        : _byteDao(folder, fileName, maxBytes) {}
    bool Exists() const override { return _byteDao.Exists(); }
    void Save(const T& obj) override {
        ByteWriter writer;
        StepSequence steps = obj.ToByte(writer);
        core::EnumerateExtensions::Enumerate(steps);
        _byteDao.Save(writer.ToArray());
    }
    /// `defaultValue` when the file is missing, else a new record read from it (a short file throws the
    /// reader's error).
    T Load(T defaultValue) override {
        if (!_byteDao.Exists()) return defaultValue;
        const Bytes bytes = _byteDao.Load({});
        ByteReader reader(bytes);
        T record{};
        record.FromByte(reader);
        return record;
    }
    void Remove() override { _byteDao.Remove(); }
    const std::string& Path() const { return _byteDao.Path(); }

  private:
    BytesStorageDao _byteDao;
};

}  // namespace terrarch::persistence
