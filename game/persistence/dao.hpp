// IDao: the store of one record, and the folder the profile stores keep their files in.
#pragma once

#include <filesystem>
#include <utility>

namespace terrarch::persistence {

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

/// The app's private data folder, where each profile store keeps its file.
struct LocalStorageFolder {
    std::filesystem::path path;
};

}  // namespace terrarch::persistence
