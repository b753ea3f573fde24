// The main audio engine: plays the named sound packs through one audio source, one-shots over one loop.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/core/audio_engine.hpp"

namespace terrarch::engine::audio {
class AudioClip;
class AudioSource;
}  // namespace terrarch::engine::audio

namespace terrarch::core {

/// A sound pack: the clips one of which plays per request, and how densely world sounds may repeat.
struct AudioPackVo {
    std::vector<std::shared_ptr<const engine::audio::AudioClip>> clips;
    float density = 0;
};

/// The sound packs by name (the names of AudioPack).
class IAudioPacksDatabase {
  public:
    virtual ~IAudioPacksDatabase() = default;
    /// The pack of `name`; nullptr when there is none.
    virtual const AudioPackVo* Get(const std::string& name) const = 0;
};

namespace Impls {

/// A scene component; it registers as AudioEngine's main engine when it wakes and unregisters when it is
/// destroyed. Clips are picked with a generator of its own, so sounds never shift the world's draws.
class MirelMainAudioEngine final : public engine::scene::Component, public IMainAudioEngine {
  public:
    /// `packs` must outlive the component; `source` is the audio source it plays on (on its object).
    MirelMainAudioEngine(const IAudioPacksDatabase& packs, engine::audio::AudioSource& source);

    /// OneShot Play plays one clip of the pack once over what plays, OneShot Stop does nothing; Loop Play
    /// starts the pack as the loop unless that loop already plays; Loop Stop stops it only when it is the
    /// loop playing. A pack without clips is logged and nothing plays.
    void Event(const IAudioEvent& audioEvent) override;
    void StopAll() override;

    /// The name of the loop playing, empty when none.
    const std::string& CurrentLoop() const;
    engine::audio::AudioSource& Source() const { return *source_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<const engine::audio::AudioClip> RandomClip(const std::string& name);

    const IAudioPacksDatabase& packs_;
    engine::audio::AudioSource* source_;
    std::string loopName_;
    std::mt19937 random_{0x5eed5u};
};

}  // namespace Impls
}  // namespace terrarch::core
