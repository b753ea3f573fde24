// The store of one settings record, as the platform services see it: persistence builds the files.
#pragma once

namespace terrarch::platform {

/// The four operations of a profile store.
template <typename T>
class ISettingsStore {
  public:
    virtual ~ISettingsStore() = default;
    virtual bool Exists() const = 0;
    virtual void Save(const T& record) = 0;
    /// The stored record, or `defaultValue` when there is none or it does not read.
    virtual T Load(T defaultValue) = 0;
    virtual void Remove() = 0;
};

}  // namespace terrarch::platform
