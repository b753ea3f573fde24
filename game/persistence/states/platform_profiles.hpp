// The stores of the platform settings: the chosen language ("language_settings") and the master volume
// ("audio_settings"), one JSON file each in the private data folder. Include only where they are built:
// it brings the JSON parser in.
#pragma once

#include "engine/di/inject.hpp"
#include "game/persistence/states/local_storage_dao.hpp"
#include "game/platform/audio_service.hpp"
#include "game/platform/language_service.hpp"

namespace terrarch::persistence {

class LanguageSettingsDao final : public LocalStorageDao<platform::LanguageSettingsDto, platform::ILanguageSettingsDao> {
  public:
    static constexpr const char* kFileName = "language_settings";
    using Inject = engine::di::Inject<const PrivateDataFolder&>;
    using Contracts = engine::di::Contracts<platform::ILanguageSettingsDao>;
    explicit LanguageSettingsDao(const PrivateDataFolder& folder)
        : LocalStorageDao(folder, kFileName, "LanguageSettingsDao") {}
};

class AudioSettingDao final : public LocalStorageDao<platform::AudioSettingDto, platform::IAudioSettingDao> {
  public:
    static constexpr const char* kFileName = "audio_settings";
    using Inject = engine::di::Inject<const PrivateDataFolder&>;
    using Contracts = engine::di::Contracts<platform::IAudioSettingDao>;
    explicit AudioSettingDao(const PrivateDataFolder& folder) : LocalStorageDao(folder, kFileName, "AudioSettingDao") {}
};

}  // namespace terrarch::persistence
