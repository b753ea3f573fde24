// LocalStorageDao: a profile record kept as one JSON file in the private data folder. Include only in
// the files that build stores: it brings the JSON parser in.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/persistence/states/dao.hpp"
#include "game/persistence/states/json.hpp"

namespace terrarch::persistence {

/// The file half of a store: the whole text of one file, replaced atomically.
class LocalStorageFile {
  public:
    /// `storeName` opens the store's log lines ("[BalanceStateDao] ...").
    LocalStorageFile(const PrivateDataFolder& folder, std::string filename, std::string storeName);

    /// The private data folder joined with the file name.
    std::string GetPath() const;
    bool Exists() const;
    /// Writes "<name>.tmp", flushes it and renames it over the file, so a kill leaves the old text or the
    /// new one. Throws std::runtime_error when the folder or the file cannot be written.
    void WriteText(std::string_view text) const;
    /// The whole text; none when there is no file. Throws std::runtime_error when it cannot be read.
    std::optional<std::string> ReadText() const;
    /// Logs the error of a text that does not read and keeps the file aside as "<name>.corrupt".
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
    /// Members the file lacks keep the default's values. A file that does not read (not JSON, or a value
    /// outside its enumeration) is logged, set aside, and the default returned.
    T Load(T defaultValue) override {
        std::optional<std::string> text = file_.ReadText();
        if (!text) return defaultValue;
        try {
            return Json::Deserialize<T>(*text, defaultValue);  // a copy: a failed read leaves it half filled
        } catch (const data::DataError& error) {
            file_.SetAside(error);
        }
        return defaultValue;
    }
    void Remove() override { file_.Remove(); }

  private:
    LocalStorageFile file_;
};

}  // namespace terrarch::persistence
