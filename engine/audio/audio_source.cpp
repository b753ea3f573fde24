// Sound sources.
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"

namespace terrarch::engine::audio {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    AudioSystem* system = AudioSystem::Current();
    if (!system || !clip) return;
    // Finished one-shots are cleared out here, when the next one starts, so the list does not grow
    // with every sound.
    std::erase_if(shots_, [](const Shot& s) { return !s.voice->playing; });
    auto voice = system->CreateVoice();
    voice->clip = std::move(clip);
    voice->volume = volume_ * volumeScale;
    voice->playing = true;
    // The scale is kept so that SetVolume can work out the product again: at volume 0.5 a scale of
    // 0.4 gives 0.2, and raising the volume to 1 gives 0.4.
    shots_.push_back({std::move(voice), volumeScale});
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again neither stops nor rewinds it.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    // the voice stays for the next clip (a pooled source changes clips often): it stops where it was
    if (main_) {
        main_->playing = false;
        main_->frame = 0;
        main_->clip = clip_;
    }
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (main_) main_->loop = loop;
}

void AudioSource::Play() {
    AudioSystem* system = AudioSystem::Current();
    if (!system || !clip_) return;
    // The voice is made at the first Play and reused, so playing again restarts the clip instead
    // of layering it.
    if (!main_) main_ = system->CreateVoice();
    main_->clip = clip_;
    main_->frame = 0;
    main_->loop = loop_;
    main_->volume = volume_;
    main_->playing = true;
}

void AudioSource::Stop() {
    if (main_) {
        main_->playing = false;
        main_->frame = 0;
    }
    // Dropping the handles is enough to silence the one-shots, as the mixer holds its voices
    // weakly.
    shots_.clear();
}

bool AudioSource::IsPlaying() const { return main_ && main_->playing; }

float AudioSource::Time() const {
    return main_ ? static_cast<float>(main_->frame) / static_cast<float>(kSampleRate) : 0.0f;
}

float AudioSource::NormalizedTime() const {
    if (!main_ || !main_->clip || main_->clip->Frames() == 0) return 0;
    // The mixer rewinds a clip that has run out, so after its end this reads 0, not 1.
    return static_cast<float>(main_->frame) / static_cast<float>(main_->clip->Frames());
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (main_) main_->volume = volume_;
    for (auto& s : shots_) s.voice->volume = volume_ * s.scale;
}

}  // namespace terrarch::engine::audio
