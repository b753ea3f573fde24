// IPlayerPrefsManager: the system's interface to the player-preference store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/di/inject.hpp"

namespace terrarch::engine::app {
class PlayerPrefsStore;
}

namespace terrarch::persistence {

/// Keys map to an integer, a float or a text; a 64-bit integer is kept as its decimal text. Setting a
/// value does not write it: a writer that needs it to survive an abrupt end calls `Save`.
class IPlayerPrefsManager {
  public:
    virtual ~IPlayerPrefsManager() = default;
    virtual std::int32_t GetInt(std::string_view key) = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    /// The stored text as a decimal number; an absent key or a text that is no number throws
    /// std::invalid_argument.
    virtual std::int64_t GetLong(std::string_view key) = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;
    virtual float GetFloat(std::string_view key) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Writes the store; false when it could not be written (logged), the file as it was.
    virtual bool Save() = 0;
};

/// Goes straight to the store on every call; keeps nothing itself.
class PersistancePlayerPrefsManager final : public IPlayerPrefsManager {
  public:
    using Inject = engine::di::Inject<engine::app::PlayerPrefsStore&>;
    using Contracts = engine::di::Contracts<IPlayerPrefsManager>;
    explicit PersistancePlayerPrefsManager(engine::app::PlayerPrefsStore& store) : store_(store) {}

    std::int32_t GetInt(std::string_view key) override { return GetInt(key, 0); }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::int64_t GetLong(std::string_view key) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) override;
    void SetLong(std::string_view key, std::int64_t value) override;
    float GetFloat(std::string_view key) override { return GetFloat(key, 0.0F); }
    float GetFloat(std::string_view key, float defaultValue) override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key) override { return GetString(key, {}); }
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

  private:
    engine::app::PlayerPrefsStore& store_;
};

}  // namespace terrarch::persistence
