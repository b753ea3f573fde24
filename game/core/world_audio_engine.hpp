// The world audio engine: sounds at world positions, each on a pooled audio object.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/main_audio_engine.hpp"

namespace terrarch::engine::audio {
class AudioSource;
}

namespace terrarch::core::Impls {

/// A scene component; registers as AudioEngine's world engine when it wakes and is never unregistered
/// (a destroyed one stands down to the silent engine so that nothing calls a dead object).
class MirelWorldAudioEngine final : public engine::scene::Component, public IWorldAudioEngine {
  public:
    /// `packs` must outlive the component.
    explicit MirelWorldAudioEngine(const IAudioPacksDatabase& packs) : packs_(packs) {}

    /// Nothing while world audio is disabled, or while a sound of that name plays and is not yet past the
    /// pack's density (as a fraction of its clip); otherwise a pooled audio object plays a random clip of
    /// the pack at `position` and goes back to the pool when it ends.
    void Play(const std::string& name, engine::scene::Vector3 position) override;
    bool IsWorldAudioDisable() const { return disabled_; }
    void SetWorldAudioDisable(bool disabled) { disabled_ = disabled; }
    /// Audio objects playing now.
    std::size_t Playing() const { return playing_.size(); }

  protected:
    void Awake() override { AudioEngine::SetWorld(this); }
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    struct Voice {
        std::string name;
        engine::audio::AudioSource* source;
    };

    const IAudioPacksDatabase& packs_;
    bool disabled_ = false;
    std::vector<Voice> playing_;
    std::vector<engine::audio::AudioSource*> free_;
    std::mt19937 random_{0x3a0d10u};
};

}  // namespace terrarch::core::Impls
