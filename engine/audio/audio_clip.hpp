// Sound clips: interleaved stereo float samples at the mixer's rate, loaded from WAV files.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace terrarch::engine::audio {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// Immutable once made; shared by every voice that plays it.
class AudioClip {
  public:
    /// Reads a WAV file and converts it to the mixer's format; nullptr (with a logged error) when the file
    /// is missing or not a WAV SDL can read. Needs no audio device.
    static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& path);
    /// The same for the file named by `file`, the clip called `name`.
    static std::shared_ptr<const AudioClip> LoadWav(const std::string& file, std::string name);
    /// A clip of interleaved stereo samples at kSampleRate (an odd trailing sample is dropped).
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> stereo);

    const std::string& Name() const { return name_; }
    /// Sample frames (one left and one right sample each).
    std::size_t Frames() const { return samples_.size() / kChannels; }
    /// Length in seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(kSampleRate); }
    const std::vector<float>& Samples() const { return samples_; }

    AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

  private:
    std::string name_;
    std::vector<float> samples_;
};

}  // namespace terrarch::engine::audio
