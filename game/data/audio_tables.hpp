// The sound tables: the packs of clips sounds are played from, by name, and the audio settings (the
// default master volume and how world sounds fade as the camera zooms out).
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/data/asset_types.hpp"
#include "game/data/record_fields.hpp"

namespace terrarch::engine::audio {
class AudioClip;
}

namespace terrarch::data {

/// The folder of the shipped clips: the packs name files in it.
std::filesystem::path DefaultSoundsFolder();

/// One sound as the engines play it: its clips, one picked at random per play.
struct SoundPackVo {
    std::string name;
    float density = 0.3f;  // the share of the latest instance that must have played before the world engine repeats it
    std::vector<std::shared_ptr<const engine::audio::AudioClip>> clips;  // a clip that could not be read is null

    /// The only clip when there is one, else one at a uniformly random index of `random`; null without clips.
    std::shared_ptr<const engine::audio::AudioClip> GetRandomClip(std::mt19937& random) const;
};

/// A pack as its table row states it: the clips are file names in the sounds folder.
struct SoundPackRow {
    std::string name;
    float density = 0.3f;
    std::vector<std::string> clips;
    TERRARCH_FIELDS(SoundPackRow, name, density, clips)
};

class IAudioPacksDatabase {
  public:
    virtual ~IAudioPacksDatabase() = default;
    /// The first pack of that exact name; nullptr when there is none (logged once per name).
    virtual const SoundPackVo* Get(const std::string& packName) const = 0;
};

/// The master volume: 0 is silent, 1 full.
struct AudioSettingDto {
    float masterVolume = 1.0f;
    TERRARCH_FIELDS(AudioSettingDto, masterVolume)
    friend bool operator==(const AudioSettingDto&, const AudioSettingDto&) = default;
};

class IAudioSettingDatabase {
  public:
    virtual ~IAudioSettingDatabase() = default;
    /// The setting used while nothing is saved.
    virtual const AudioSettingDto& DefaultAudioSettings() const = 0;
    /// The factor of world sounds at that orthographic camera size.
    virtual float GetVolumeByZoom(float zoom) const = 0;
};

namespace Impls {

/// Reads each pack's clips the first time the pack is asked for, so a start plays no file it does not use.
class AudioPacksDatabase final : public IAudioPacksDatabase {
  public:
    struct Data {
        std::vector<SoundPackRow> soundPacks;
        TERRARCH_FIELDS(Data, soundPacks)
    };
    static constexpr std::string_view kTable = "audio_packs";

    explicit AudioPacksDatabase(Data data, std::filesystem::path soundsFolder = DefaultSoundsFolder());
    ~AudioPacksDatabase() override;
    const SoundPackVo* Get(const std::string& packName) const override;
    const Data& GetData() const { return data_; }
    const std::filesystem::path& SoundsFolder() const { return soundsFolder_; }

  private:
    Data data_;
    std::filesystem::path soundsFolder_;
    // By row, with room for their clips, made with the tables (a few kB): a sound's first play, while the
    // world runs, then only reads its files. A pack's clips are read at its first Get.
    mutable std::vector<SoundPackVo> packs_;
    mutable std::vector<bool> read_;
    mutable std::string file_;  // the clip file being read, in room kept
    // each file read once, whichever packs name it; an entry for every file named, made with the tables
    mutable std::unordered_map<std::string, std::shared_ptr<const engine::audio::AudioClip>> clips_;
    mutable std::unordered_set<std::string> missing_;           // names already reported
};

class AudioSettingDatabase final : public IAudioSettingDatabase {
  public:
    struct Data {
        Curve zoomVolumeCurve;
        AudioSettingDto defaultAudioSettings;
        TERRARCH_FIELDS(Data, zoomVolumeCurve, defaultAudioSettings)
    };
    static constexpr std::string_view kTable = "audio_setting";

    explicit AudioSettingDatabase(Data data) : data_(std::move(data)) {}
    const AudioSettingDto& DefaultAudioSettings() const override { return data_.defaultAudioSettings; }
    float GetVolumeByZoom(float zoom) const override { return data_.zoomVolumeCurve.Evaluate(zoom); }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
