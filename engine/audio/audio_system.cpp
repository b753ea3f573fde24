// The mixer and its device.
#include "engine/audio/audio_system.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/audio/audio_clip.hpp"

namespace terrarch::engine::audio {

namespace {
// The newest system; each one remembers its predecessor in previous_, so destroying B, made after
// A, makes A current again.
AudioSystem* current = nullptr;
constexpr double kMaxQueuedSeconds = 0.25;  // beyond this the device lags: drop rather than pile up
}  // namespace

struct AudioSystem::Device {
    SDL_AudioDeviceID id = 0;

    static std::unique_ptr<Device> Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            app::Log::Info("[AudioSystem] No audio ({}); sounds are silent", SDL_GetError());
            return nullptr;
        }
        // The callback stays null, which SDL requires of a device fed through SDL_QueueAudio.
        SDL_AudioSpec want{};
        want.freq = kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = kChannels;
        want.samples = 1024;
        auto d = std::make_unique<Device>();
        d->id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (d->id == 0) {
            app::Log::Info("[AudioSystem] No audio device ({}); sounds are silent", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        // SDL opens devices paused; without this call the queued samples would never play.
        SDL_PauseAudioDevice(d->id, 0);
        return d;
    }
    ~Device() {
        SDL_CloseAudioDevice(id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

AudioSystem::AudioSystem(app::FrameLoop* loop, Backend backend) : loop_(loop), previous_(current) {
    if (backend == Backend::Auto) device_ = Device::Open();
    if (loop_) {
        hook_ = loop_->On(app::Phase::EndOfFrame, [this] { Advance(loop_->GetClock().UnscaledDeltaTime()); });
    }
    current = this;
}

AudioSystem::~AudioSystem() {
    if (current == this) current = previous_;
}

AudioSystem* AudioSystem::Current() { return current; }

bool AudioSystem::HasDevice() const { return device_ != nullptr; }

void AudioSystem::SetMasterVolume(float v) { master_ = std::clamp(v, 0.0f, 1.0f); }

std::shared_ptr<Voice> AudioSystem::CreateVoice() {
    auto v = std::make_shared<Voice>();
    // The list holds a weak pointer, so a voice leaves the mix once its last handle is gone.
    voices_.push_back(v);
    return v;
}

void AudioSystem::Advance(double seconds) {
    std::erase_if(voices_, [](const std::weak_ptr<Voice>& v) { return v.expired(); });
    if (seconds <= 0) return;
    // Whole frames are played and the rest carried over, so short steps do not lose time. Steps of
    // 0.0001 s are 4.41 frames each: they play 4, 4, then 5, as the carry grows from 0.41 to 0.82
    // and then passes a whole frame.
    const double exact = seconds * kSampleRate + carry_;
    const auto frames = static_cast<std::size_t>(std::floor(exact));
    carry_ = exact - static_cast<double>(frames);
    if (frames == 0) return;
    // The limit is 0.25 * 44100 * 2 * 4 = 88200 bytes. At or above it this slice is not heard, but
    // the voices still advance, so sounds end on time.
    const bool audible = device_ && SDL_GetQueuedAudioSize(device_->id) <
                                        static_cast<Uint32>(kMaxQueuedSeconds * kSampleRate * kChannels * sizeof(float));
    // Voices are added into the buffer, so it must start from zero.
    if (audible) mix_.assign(frames * kChannels, 0.0f);
    for (const auto& weak : voices_) {
        auto v = weak.lock();
        if (!v || !v->playing || !v->clip || v->clip->Frames() == 0) {
            // Without frames a voice could never reach an end, so it is stopped here, looping or
            // not.
            if (v && v->playing && (!v->clip || v->clip->Frames() == 0)) v->playing = false;
            continue;
        }
        const auto& samples = v->clip->Samples();
        const std::size_t length = v->clip->Frames();
        for (std::size_t f = 0; f < frames; ++f) {
            // Checked before each read, so a loop wraps inside a slice: a 100-frame clip at frame
            // 90 given 30 frames plays 90 to 99, then 0 to 19, and stands at 20.
            if (v->frame >= length) {
                if (!v->loop) {
                    v->playing = false;
                    v->frame = 0;
                    break;
                }
                v->frame = 0;
            }
            if (audible) {
                const float gain = v->volume * master_;
                mix_[f * 2] += samples[v->frame * 2] * gain;
                mix_[f * 2 + 1] += samples[v->frame * 2 + 1] * gain;
            }
            ++v->frame;
        }
        // Catches a clip whose last frame was also the last of the slice; otherwise it would count
        // as playing until the next Advance.
        if (v->playing && !v->loop && v->frame >= length) {
            v->playing = false;
            v->frame = 0;
        }
    }
    if (audible) {
        // Clamped after all voices are summed: two at 0.8 make 1.6, which is cut to 1.
        for (float& s : mix_) s = std::clamp(s, -1.0f, 1.0f);
        SDL_QueueAudio(device_->id, mix_.data(), static_cast<Uint32>(mix_.size() * sizeof(float)));
    }
}

}  // namespace terrarch::engine::audio
