// Loading clips.
#include "engine/audio/audio_clip.hpp"

#include <SDL.h>

#include <cstring>

#include "engine/app/log.hpp"

namespace terrarch::engine::audio {

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> stereo) {
    // With two channels at most one sample is left over, so one pop_back is enough: 7 samples
    // become 6, three whole frames. The mixer reads samples in pairs and relies on this.
    if (stereo.size() % kChannels != 0) stereo.pop_back();
    return std::make_shared<const AudioClip>(std::move(name), std::move(stereo));
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    return LoadWav(path.native(), path.stem().string());
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::string& file, std::string name) {
    // a clip is first read while the world runs (its sound's first play): its file's name is not copied
    const std::string& path = file;
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
        app::Log::Error("[AudioClip] Cannot read {}: {}", path, SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Only a negative answer is a failure; 0 means that the file is already in the mixer's format.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kChannels, kSampleRate) < 0) {
        app::Log::Error("[AudioClip] Cannot convert {}: {}", path, SDL_GetError());
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL converts in place, so the buffer must hold the largest stage of the conversion, not just
    // the input. 1000 bytes of 16-bit mono at 44100 Hz end as 4000 bytes of float stereo.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        app::Log::Error("[AudioClip] Cannot convert {}: {}", path, SDL_GetError());
        return nullptr;
    }
    // len_cvt is filled in by the conversion, so without one the length is the file's own. The
    // division below drops bytes that do not make a whole float.
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return FromSamples(std::move(name), std::move(samples));
}

}  // namespace terrarch::engine::audio
