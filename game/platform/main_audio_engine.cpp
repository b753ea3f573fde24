// The main audio engine.
#include "game/platform/main_audio_engine.hpp"

#include <stdexcept>

#include "engine/app/log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/game_object.hpp"
#include "game/data/audio_tables.hpp"
#include "game/platform/shell_services.hpp"

namespace terrarch::platform::Impls {

// Plays audio events on one source: one-shots as they come, and a single named loop at a time.
// Awake makes this the main engine and ties the source's volume to the audio settings; OnDestroy
// undoes both. Event picks a random clip from the pack of the event's name, and loopName_
// remembers which loop was started last.
MirelMainAudioEngine::MirelMainAudioEngine(const data::IAudioPacksDatabase& packs, engine::audio::AudioSource& source,
                                           IAudioService& audioService)
    : packs_(packs), source_(&source), audioService_(audioService) {}

void MirelMainAudioEngine::Awake() {
    core::AudioEngine::SetMain(this);
    source_->SetVolume(audioService_.Setting().masterVolume);
    volume_ = audioService_.OnVolumeChange().Subscribe(
        [this](const AudioSettingDto& setting) { source_->SetVolume(setting.masterVolume); });
}

void MirelMainAudioEngine::OnDestroy() {
    volume_.Dispose();
    // Another engine may have become the main one meanwhile, and it must not be removed.
    if (&core::AudioEngine::Main() == this) core::AudioEngine::SetMain(nullptr);
}

std::shared_ptr<const engine::audio::AudioClip> MirelMainAudioEngine::RandomClip(const std::string& name) {
    const data::SoundPackVo* pack = packs_.Get(name);
    if (!pack) return nullptr;  // the table has told of the missing pack, once
    auto clip = pack->GetRandomClip(random_);
    if (!clip) engine::app::Log::Error("[MirelMainAudioEngine] No audio clip: " + name);
    return clip;
}

// The stored name can outlast the playback, so it counts only while the source plays. The static
// empty string gives the returned reference something lasting to refer to.
const std::string& MirelMainAudioEngine::CurrentLoop() const {
    static const std::string none;
    return source_->IsPlaying() ? loopName_ : none;
}

void MirelMainAudioEngine::Event(const core::IAudioEvent& e) {
    switch (e.EventType()) {
        case core::EEventType::OneShot:
            if (e.AudioAction() != core::EAudioAction::Play) return;
            if (auto clip = RandomClip(e.EventName())) source_->PlayOneShot(std::move(clip));
            return;
        case core::EEventType::Loop:
            if (e.AudioAction() == core::EAudioAction::Play) {
                // A loop already playing is not restarted. The empty test is needed because
                // CurrentLoop is also empty when nothing plays, so an empty name would seem to
                // match.
                if (CurrentLoop() == e.EventName() && !e.EventName().empty()) return;
                auto clip = RandomClip(e.EventName());
                // Without a clip the previous loop and its name are left as they were.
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
    // Reached only by a value outside the two cases, as both of them return.
    throw std::out_of_range("[MirelMainAudioEngine] Unknown event type");
}

void MirelMainAudioEngine::StopAll() {
    source_->Stop();
    loopName_.clear();
}

}  // namespace terrarch::platform::Impls
