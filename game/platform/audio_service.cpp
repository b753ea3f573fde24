// The master volume.
#include "game/platform/audio_service.hpp"

#include <algorithm>
#include <cmath>

namespace terrarch::platform::Impls {

namespace {
float Clamped(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

void AudioService::Initialize() {
    const AudioSettingDto& byDefault = _audioSettingDatabase.DefaultAudioSettings();
    // a file that does not read, or a volume that is no number, gives the default
    AudioSettingDto setting = _audioSettingDao.Exists() ? _audioSettingDao.Load(byDefault) : byDefault;
    setting.masterVolume = Clamped(setting.masterVolume);
    _currentAudioSetting = setting;
    _audioSettingReactive.OnNext(_currentAudioSetting);
    SaveOrLog<AudioSettingDto>(_audioSettingDao, _currentAudioSetting, "AudioService");
}

void AudioService::SetMasterVolume(float value) {
    _currentAudioSetting.masterVolume = Clamped(value);
    _audioSettingReactive.OnNext(_currentAudioSetting);
}

void AudioService::Save() {
    SaveOrLog<AudioSettingDto>(_audioSettingDao, _currentAudioSetting, "AudioService");
}

}  // namespace terrarch::platform::Impls
