// The master volume: restored from "audio_settings" at start, changed live by the settings window and saved
// when it closes; and the gate that keeps new world sounds back.
#pragma once

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/subject.hpp"
#include "game/platform/settings_store.hpp"
#include "game/platform/shell_services.hpp"

namespace terrarch::platform {

/// The store of "audio_settings".
class IAudioSettingDao : public ISettingsStore<AudioSettingDto> {};

/// Whether new world sounds are refused now.
class IAudioEngineService {
  public:
    virtual ~IAudioEngineService() = default;
    virtual bool IsWorldAudioDisable() const = 0;
};

namespace Impls {

class AudioService final : public IAudioService, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<const data::IAudioSettingDatabase&, IAudioSettingDao&>;
    using Contracts = engine::di::Contracts<IAudioService>;
    AudioService(const data::IAudioSettingDatabase& audioSettingDatabase, IAudioSettingDao& audioSettingDao)
        : _audioSettingDatabase(audioSettingDatabase),
          _audioSettingDao(audioSettingDao),
          _currentAudioSetting(audioSettingDatabase.DefaultAudioSettings()) {}

    /// The saved volume (else the table's default), kept within 0..1, is broadcast once and saved at once.
    void Initialize() override;
    AudioSettingDto Setting() const override { return _currentAudioSetting; }
    /// Kept within 0..1.
    void SetMasterVolume(float value) override;
    engine::rx::Observable<AudioSettingDto> OnVolumeChange() const override { return _audioSettingReactive.AsObservable(); }
    void Save() override;

  private:
    const data::IAudioSettingDatabase& _audioSettingDatabase;
    IAudioSettingDao& _audioSettingDao;
    engine::rx::Subject<AudioSettingDto> _audioSettingReactive;  // no replay for late subscribers
    AudioSettingDto _currentAudioSetting;
};

}  // namespace Impls
}  // namespace terrarch::platform
