// Stores of one record: the synchronous IDao, the asynchronous IAsyncDao and the in-memory DaoEmpty; and the
// folder the files live in.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/app/connection.hpp"

namespace terrarch::persistence {

/// The app's private data folder (`--data-dir`): world files, previews and profiles live in it.
struct PrivateDataFolder {
    std::filesystem::path Path;
};

/// The store of one record of type T.
template <typename T>
class IDao {
  public:
    virtual ~IDao() = default;
    virtual bool Exists() const = 0;
    /// Replaces the stored record with `record`.
    virtual void Save(const T& record) = 0;
    /// The stored record, or `defaultValue` when there is none (or none that reads).
    virtual T Load(T defaultValue) = 0;
    /// Deletes the stored record if there is one.
    virtual void Remove() = 0;
};

/// A store whose writes finish later. `onComplete` runs on the main thread with true once the value is
/// stored whole, or false when storing it failed; disposing the returned handle before then cancels the
/// save (a write not yet started never starts) and its completion never runs.
template <typename T, typename TLoaded = T>
class IAsyncDao {
  public:
    virtual ~IAsyncDao() = default;
    virtual bool Exists() = 0;
    [[nodiscard]] virtual engine::app::Connection Save(const T& obj, std::function<void(bool)> onComplete) = 0;
    virtual TLoaded Load() = 0;
    virtual void Remove() = 0;
};

/// Holds one value in memory; the file name is kept and never used.
template <typename T>
class DaoEmpty final : public IDao<T> {
  public:
    explicit DaoEmpty(std::string filename = {}) : filename_(std::move(filename)) {}
    bool Exists() const override { return data_.has_value(); }
    void Save(const T& obj) override { data_ = obj; }
    /// The held value whatever the default, when one is held.
    T Load(T defaultValue) override { return data_ ? *data_ : std::move(defaultValue); }
    void Remove() override { data_.reset(); }
    std::string GetPath() const { return {}; }

  private:
    std::string filename_;
    std::optional<T> data_;
};

}  // namespace terrarch::persistence
