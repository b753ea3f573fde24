// The store of one settings record, as the platform services see it: persistence builds the files.
#pragma once

#include <exception>
#include <string_view>

#include "engine/app/log.hpp"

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

/// Saves `record`; a store that cannot be written costs the setting, not the game: the failure is logged
/// with `owner` (the service's class) and the game goes on.
template <typename T>
void SaveOrLog(ISettingsStore<T>& store, const T& record, std::string_view owner) {
    try {
        store.Save(record);
    } catch (const std::exception& e) {
        engine::app::Log::Error("[{}] The setting could not be saved: {}", owner, e.what());
    }
}

}  // namespace terrarch::platform
