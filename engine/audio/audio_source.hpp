// A sound source on a scene object: one clip (looping or not) and any number of one-shots over it.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"

namespace terrarch::engine::audio {

class AudioClip;
struct Voice;

/// Plays through the current AudioSystem; without one every call is accepted and nothing plays. Sounds
/// are not placed in space: the object's position only tells where a sound comes from.
class AudioSource final : public scene::Component {
  public:
    AudioSource();
    ~AudioSource() override;

    /// Plays `clip` once over whatever this source plays, at `volumeScale` of the source's volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    /// The source's own clip; changing it stops the clip that played.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    /// Starts the source's clip from its beginning.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// The source's clip is playing (one-shots do not count).
    bool IsPlaying() const;
    /// Seconds into the clip, and the same as a fraction of its length.
    float Time() const;
    float NormalizedTime() const;
    float Volume() const { return volume_; }
    /// 0 ... 1; applies at once to what plays.
    void SetVolume(float volume);

  protected:
    void OnDisable() override { Stop(); }

  private:
    struct Shot {
        std::shared_ptr<Voice> voice;
        float scale;
    };
    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<Voice> main_;
    std::vector<Shot> shots_;
    bool loop_ = false;
    float volume_ = 1;
};

}  // namespace terrarch::engine::audio
