// LocalStorageDao: a profile record kept as one JSON file in the private data folder. Include only in
// the files that build stores: it brings the JSON parser in.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "game/persistence/states/dao.hpp"
#include "game/persistence/states/json.hpp"

namespace terrarch::persistence {

/// The file half of a store: the whole text of one file, replaced atomically.
class LocalStorageFile {
  public:
    /// The largest profile the game writes, the achievements with every row of their table, is a few
    /// kilobytes: a file of more than this is refused unread.
    static constexpr std::size_t kMaxProfileFileBytes = 1 << 20;

    /// `storeName` opens the store's log lines ("[BalanceStateDao] ...").
    LocalStorageFile(const PrivateDataFolder& folder, std::string filename, std::string storeName);

    /// The private data folder joined with the file name.
    std::string GetPath() const;
    bool Exists() const;
    /// Writes a temporary of this writer's own ("<name>.<pid>.tmp") and renames it over the file, so a
    /// kill leaves the old text or the new one. Throws std::runtime_error when the folder or the file
    /// cannot be written; the temporary is gone and the file as it was.
    void WriteText(std::string_view text) const;
    /// The whole text; none when there is no file. Throws engine::app::FileError when it cannot be read,
    /// is no regular file (a FIFO is never waited on) or is larger than kMaxProfileFileBytes.
    std::optional<std::string> ReadText() const;
    /// Logs the error of a file that does not read and keeps it aside as "<name>.corrupt" (the last few
    /// kept, numbered).
    void SetAside(const std::exception& error) const;
    void Remove() const;
    const std::string& StoreName() const { return storeName_; }

  private:
    std::filesystem::path folder_;
    std::string filename_;
    std::string storeName_;
};

/// A store of T; `TInterface` is the store interface it serves (IDao<T> or one that adds nothing to it).
template <typename T, typename TInterface = IDao<T>>
class LocalStorageDao : public TInterface {
  public:
    LocalStorageDao(const PrivateDataFolder& folder, std::string filename, std::string storeName)
        : file_(folder, std::move(filename), std::move(storeName)) {}

    std::string GetPath() const { return file_.GetPath(); }
    bool Exists() const override { return file_.Exists(); }
    void Save(const T& record) override { file_.WriteText(Json::Serialize(record)); }
    /// Members the file lacks keep the default's values. A file that does not read (not JSON, a value
    /// outside its enumeration, no regular file, too large, unreadable) is logged, set aside, and the
    /// default returned.
    T Load(T defaultValue) override {
        try {
            std::optional<std::string> text = file_.ReadText();
            if (!text) return defaultValue;
            return Json::Deserialize<T>(*text, defaultValue);  // a copy: a failed read leaves it half filled
        } catch (const std::runtime_error& error) {  // a data::DataError, or an engine::app::FileError
            file_.SetAside(error);
        }
        return defaultValue;
    }
    void Remove() override { file_.Remove(); }

  private:
    LocalStorageFile file_;
};

}  // namespace terrarch::persistence
