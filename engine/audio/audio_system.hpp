// The mixer: plays the voices of every audio source through an SDL2 audio device, or silently.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/connection.hpp"

namespace terrarch::engine::app {
class FrameLoop;
}

namespace terrarch::engine::audio {

class AudioClip;

/// One playing clip.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::size_t frame = 0;  // the next sample frame to play
    float volume = 1;
    bool loop = false;
    bool playing = false;
};

enum class Backend {
    Auto,    // an SDL2 audio device when one opens, else silence
    Silent,  // no device: voices advance in time and nothing is heard
};

/// Voices advance on the main thread by the frame's unscaled time, device or not, so a sound ends at the
/// same frame in a window and headless. With a device the mixed samples are queued to it. The audio
/// subsystem is initialised apart from the window's video.
class AudioSystem {
  public:
    /// With a loop it mixes every frame at the end of the frame; without one the owner calls Advance.
    explicit AudioSystem(app::FrameLoop* loop = nullptr, Backend backend = Backend::Auto);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system most recently made and still alive; nullptr when there is none.
    static AudioSystem* Current();

    /// False when sounds are silent (no device, or Silent asked for).
    bool HasDevice() const;
    /// The volume of everything, 0 ... 1.
    float MasterVolume() const { return master_; }
    void SetMasterVolume(float v);

    /// Plays `seconds` of every voice (mixed to the device when there is one).
    void Advance(double seconds);

    /// A new voice, owned by the caller through the handle; it is mixed while the handle lives.
    std::shared_ptr<Voice> CreateVoice();

  private:
    struct Device;
    app::FrameLoop* loop_;
    std::unique_ptr<Device> device_;
    std::vector<std::weak_ptr<Voice>> voices_;
    std::vector<float> mix_;
    double carry_ = 0;  // fraction of a sample frame not played yet
    float master_ = 1;
    app::Connection hook_;
    AudioSystem* previous_;
};

}  // namespace terrarch::engine::audio
