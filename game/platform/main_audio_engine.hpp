// The main audio engine: plays the named sound packs through one audio source, one-shots over one loop, at
// the master volume.
#pragma once

#include <memory>
#include <random>
#include <string>

#include "engine/rx/disposable.hpp"
#include "engine/scene/component.hpp"
#include "game/core/audio_engine.hpp"

namespace terrarch::engine::audio {
class AudioClip;
class AudioSource;
}  // namespace terrarch::engine::audio
namespace terrarch::data {
class IAudioPacksDatabase;
}

namespace terrarch::platform {

class IAudioService;

namespace Impls {

/// A scene component; it registers as AudioEngine's main engine when it wakes and unregisters when it is
/// destroyed. Clips are picked with a generator of its own, so sounds never shift the world's draws.
class MirelMainAudioEngine final : public engine::scene::Component, public core::IMainAudioEngine {
  public:
    /// `packs` and `audioService` must outlive the component's wake; `source` is the audio source it plays
    /// on (on its object).
    MirelMainAudioEngine(const data::IAudioPacksDatabase& packs, engine::audio::AudioSource& source,
                         IAudioService& audioService);

    /// OneShot Play plays one clip of the pack once over what plays, OneShot Stop does nothing; Loop Play
    /// starts the pack as the loop unless that loop already plays; Loop Stop stops it only when it is the
    /// loop playing. A name without a pack plays nothing; a pack without a clip is logged.
    void Event(const core::IAudioEvent& audioEvent) override;
    void StopAll() override;

    /// The name of the loop playing, empty when none.
    const std::string& CurrentLoop() const;
    engine::audio::AudioSource& Source() const { return *source_; }

  protected:
    /// Registers, takes the current master volume and follows every later one.
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<const engine::audio::AudioClip> RandomClip(const std::string& name);

    const data::IAudioPacksDatabase& packs_;
    engine::audio::AudioSource* source_;
    IAudioService& audioService_;
    engine::rx::Disposable volume_;
    std::string loopName_;
    std::mt19937 random_{0x5eed5u};
};

}  // namespace Impls
}  // namespace terrarch::platform
