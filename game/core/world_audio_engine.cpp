// The world audio engine.
#include "game/core/world_audio_engine.hpp"

#include <algorithm>

#include "engine/app/log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/constant_values.hpp"

namespace terrarch::core::Impls {

void MirelWorldAudioEngine::Play(const std::string& name, engine::scene::Vector3 position) {
    if (disabled_) return;
    const AudioPackVo* pack = packs_.Get(name);
    // Voices are matched by pack name, not by clip. With a density of 0.25, a request is dropped
    // while a voice of that name is in the first quarter of its clip; past that point the two
    // sounds overlap. A missing pack skips the density test and ends in the error below.
    for (const Voice& v : playing_) {
        if (v.name == name && v.source->IsPlaying() && pack && v.source->NormalizedTime() < pack->density) return;
    }
    if (!pack || pack->clips.empty()) {
        engine::app::Log::Error("[MirelWorldAudioEngine] No audio clip: " + name);
        return;
    }
    // Both bounds are inclusive, so this relies on the empty check above: size() - 1 of an empty
    // list would wrap round.
    std::uniform_int_distribution<std::size_t> pick(0, pack->clips.size() - 1);
    engine::audio::AudioSource* source = nullptr;
    if (free_.empty()) {
        auto& object = GetGameObject().GetScene().CreateObject("AudioView", &GetTransform());
        source = &object.AddComponent<engine::audio::AudioSource>();
    } else {
        source = free_.back();
        free_.pop_back();
    }
    source->GetTransform().SetPosition(position);
    source->SetLoop(false);
    source->SetClip(pack->clips[pick(random_)]);
    source->Play();
    playing_.push_back({name, source});
}

void MirelWorldAudioEngine::LateUpdate() {
    // finished sounds go back to the pool, parked out of sight like every pooled object
    for (const Voice& v : playing_) {
        // Pooled sources stay as children of this transform and are reused before a new object is
        // created.
        if (v.source->IsPlaying()) continue;
        v.source->GetTransform().SetPosition(ConstantValues::HiddenPosition);
        free_.push_back(v.source);
    }
    // Has to use the same test as the loop above. A source left in both lists could be handed out
    // again while its old entry still counted as a voice.
    std::erase_if(playing_, [](const Voice& v) { return !v.source->IsPlaying(); });
}

void MirelWorldAudioEngine::OnDestroy() {
    // Clears the registration only if it is still this component, so an engine that registered
    // later stays in place.
    if (&AudioEngine::World() == this) AudioEngine::SetWorld(nullptr);
}

}  // namespace terrarch::core::Impls
