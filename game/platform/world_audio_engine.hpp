// The world audio engine: sounds at world positions, each on a pooled sound view, repeats thinned out.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/audio_engine.hpp"

namespace terrarch::data {
class IAudioPacksDatabase;
}

namespace terrarch::platform {

class IAudioEngineService;
class IAudioView;
class IAudioViewPool;

namespace Impls {

/// Registers as AudioEngine's world engine when it is made and stands down when it goes.
class MirelWorldAudioEngine final : public core::IWorldAudioEngine {
  public:
    using Inject = engine::di::Inject<IAudioViewPool&, const data::IAudioPacksDatabase&, IAudioEngineService&>;
    using Contracts = engine::di::Contracts<core::IWorldAudioEngine>;
    MirelWorldAudioEngine(IAudioViewPool& audioViewPool, const data::IAudioPacksDatabase& audioPacksDatabase,
                          IAudioEngineService& audioEngineService);
    ~MirelWorldAudioEngine() override;
    MirelWorldAudioEngine(const MirelWorldAudioEngine&) = delete;
    MirelWorldAudioEngine& operator=(const MirelWorldAudioEngine&) = delete;

    /// Nothing while world audio is disabled, for a name without a pack, or while the latest sound of that
    /// name has played less than the pack's density; otherwise a pooled view plays a random clip of the
    /// pack at `position`.
    void Play(const std::string& name, engine::scene::Vector3 position) override;
    /// Views playing now.
    std::size_t Playing() const { return _eventsExecuted.size(); }

  private:
    struct Executed {
        IAudioView* view;
    };

    IAudioViewPool& _audioViewPool;
    const data::IAudioPacksDatabase& _audioPacksDatabase;
    IAudioEngineService& _audioEngineService;
    std::vector<Executed> _eventsExecuted;  // in start order
    std::vector<const IAudioView*> _watchedViews;  // the views whose despawn `_despawns` hears
    engine::rx::CompositeDisposable _despawns;
    std::mt19937 random_{0x3a0d10u};
};

}  // namespace Impls
}  // namespace terrarch::platform
