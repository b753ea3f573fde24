// The main audio engine.
#include "game/core/main_audio_engine.hpp"

#include <stdexcept>

#include "engine/app/log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/game_object.hpp"

namespace terrarch::core::Impls {

// Requests reach one audio source through Event, which turns a pack name into a randomly picked
// clip and plays it as a one-shot or installs it as the loop. loopName_ records the pack behind
// the loop, and CurrentLoop reports it only while the source is playing. Awake publishes the
// component as the main engine, and OnDestroy withdraws it.
MirelMainAudioEngine::MirelMainAudioEngine(const IAudioPacksDatabase& packs, engine::audio::AudioSource& source)
    : packs_(packs), source_(&source) {}

void MirelMainAudioEngine::Awake() {
    AudioEngine::SetMain(this);
}

void MirelMainAudioEngine::OnDestroy() {
    // Another engine may have registered since Awake; the identity check leaves that registration
    // in place.
    if (&AudioEngine::Main() == this) AudioEngine::SetMain(nullptr);
}

std::shared_ptr<const engine::audio::AudioClip> MirelMainAudioEngine::RandomClip(const std::string& name) {
    const AudioPackVo* pack = packs_.Get(name);
    if (!pack || pack->clips.empty()) {
        engine::app::Log::Error("[MirelMainAudioEngine] No audio clip: " + name);
        return nullptr;
    }
    // Both bounds are inclusive, hence size − 1; the empty check above keeps that subtraction from
    // wrapping around.
    std::uniform_int_distribution<std::size_t> pick(0, pack->clips.size() - 1);
    return pack->clips[pick(random_)];
}

const std::string& MirelMainAudioEngine::CurrentLoop() const {
    static const std::string none;
    return source_->IsPlaying() ? loopName_ : none;
}

void MirelMainAudioEngine::Event(const IAudioEvent& e) {
    switch (e.EventType()) {
        case EEventType::OneShot:
            if (e.AudioAction() != EAudioAction::Play) return;
            if (auto clip = RandomClip(e.EventName())) source_->PlayOneShot(std::move(clip));
            return;
        case EEventType::Loop:
            if (e.AudioAction() == EAudioAction::Play) {
                // CurrentLoop answers an empty name when nothing plays, so without the second test
                // an empty event name would count as already playing and skip the error log.
                if (CurrentLoop() == e.EventName() && !e.EventName().empty()) return;
                auto clip = RandomClip(e.EventName());
                // Leaving before the source is touched keeps the previous loop and its name
                // intact.
                if (!clip) return;
                source_->SetClip(std::move(clip));
                source_->SetLoop(true);
                source_->Play();
                loopName_ = e.EventName();
            } else if (CurrentLoop() == e.EventName() && !e.EventName().empty()) {
                source_->Stop();
                loopName_.clear();
            }
            return;
    }
    throw std::out_of_range("[MirelMainAudioEngine] Unknown event type");
}

void MirelMainAudioEngine::StopAll() {
    source_->Stop();
    loopName_.clear();
}

}  // namespace terrarch::core::Impls
