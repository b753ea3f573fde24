// Audio: clips from WAV files, sources on the silent backend advancing in time, loops and one-shots.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/scene/scene.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace {

using namespace terrarch::engine;

// Checks clip loading from disk and the playback of sources, without needing a sound device. The
// playback tests move time themselves through Advance, so each expected position is plain
// arithmetic on clip lengths. They construct the AudioSystem before the source that plays through
// it, except where running without a system is the point. Tone makes a constant stereo clip in
// memory with two floats per frame, while WriteWav makes a real file for the loader.
std::shared_ptr<const audio::AudioClip> Tone(float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * audio::kSampleRate);
    return audio::AudioClip::FromSamples("tone", std::vector<float>(frames * 2, 0.25f));
}

/// A mono 16-bit WAV of `frames` samples at 22050 Hz.
void WriteWav(const std::filesystem::path& path, std::uint32_t frames) {
    std::ofstream f(path, std::ios::binary);
    // The helpers write the integer's bytes as they lie in memory, which matches WAV's
    // little-endian fields on a little-endian host.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size counts all bytes after this field: 36 of headers plus two per mono sample, so
    // 2205 frames give 4446.
    u32(36 + frames * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    // Bytes per second: 22050 frames of one two-byte channel make 44100. It has to agree with the
    // rate, channels and sample width around it.
    u32(44100);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(frames * 2);
    // The cast wraps -8000 to 57536, which has the same 16 bits as the signed sample.
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(i % 2 ? 8000 : -8000));
}

TEST(AudioClip, AWavIsConvertedToStereoAtTheMixerRate) {
    const auto path = std::filesystem::temp_directory_path() / "terrarch_audio_test.wav";
    WriteWav(path, 2205);  // 0.1 s
    auto clip = audio::AudioClip::LoadWav(path);
    ASSERT_NE(clip, nullptr);
    // The tolerance leaves room for rate conversion to yield slightly more or fewer frames than
    // exactly 0.1 s.
    EXPECT_NEAR(clip->Length(), 0.1f, 0.002f);
    EXPECT_EQ(clip->Name(), "terrarch_audio_test");
    // Besides cleaning up, this sets up the next check, which loads the same path again.
    std::filesystem::remove(path);
    EXPECT_EQ(audio::AudioClip::LoadWav(path), nullptr);  // gone: logged, no clip
}

TEST(AudioSource, WithoutASystemEverythingIsAcceptedAndNothingPlays) {
    scene::Scene s;
    auto& source = s.CreateObject("a").AddComponent<audio::AudioSource>();
    source.SetClip(Tone(1));
    source.Play();
    source.PlayOneShot(Tone(1));
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, TheSilentBackendAdvancesTimeAndEndsAClip) {
    audio::AudioSystem system(nullptr, audio::Backend::Silent);
    EXPECT_FALSE(system.HasDevice());
    scene::Scene s;
    auto& source = s.CreateObject("a").AddComponent<audio::AudioSource>();
    source.SetClip(Tone(1));
    source.Play();
    system.Advance(0.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.NormalizedTime(), 0.25f, 1e-3f);
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3f);
    // 0.25 + 0.8 = 1.05 s, just past the end of the one-second clip.
    system.Advance(0.8);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, ALoopRunsOnAndStopEndsItAndTheOneShots) {
    audio::AudioSystem system(nullptr, audio::Backend::Silent);
    scene::Scene s;
    auto& source = s.CreateObject("a").AddComponent<audio::AudioSource>();
    source.SetClip(Tone(0.5f));
    source.SetLoop(true);
    source.Play();
    // At two seconds this one-shot is still unfinished when Stop comes at 1.2 s, so IsPlaying can
    // only turn false if Stop ends it too.
    source.PlayOneShot(Tone(2));
    system.Advance(1.2);
    EXPECT_TRUE(source.IsPlaying());
    // 1.2 s is two full passes of the 0.5 s clip plus 0.2 s, and 0.2 / 0.5 = 0.4.
    EXPECT_NEAR(source.NormalizedTime(), 0.4f, 1e-2f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.NormalizedTime(), 0.0f);
}

TEST(AudioSource, ANewClipStopsTheOldOneAndPlaysOnTheSameVoiceWithoutAllocating) {
    audio::AudioSystem system(nullptr, audio::Backend::Silent);
    scene::Scene s;
    auto& source = s.CreateObject("a").AddComponent<audio::AudioSource>();
    // Both clips are built up front, so their sample buffers stay out of the allocation count
    // below.
    const auto longer = Tone(1), shorter = Tone(0.5f);
    source.SetClip(longer);
    source.Play();
    system.Advance(0.25);
    source.SetClip(shorter);
    EXPECT_FALSE(source.IsPlaying());  // the old clip does not play on under the new one
    EXPECT_EQ(source.NormalizedTime(), 0.0f);
    const terrarch::testing::ThreadAllocationScope allocations;
    source.Play();
    EXPECT_EQ(allocations.Count(), 0);
    system.Advance(0.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.NormalizedTime(), 0.5f, 1e-3f);  // a quarter second of the half-second clip
    system.Advance(0.3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSystem, AutoFallsBackToSilenceWithoutADevice) {
    // the dummy driver stands for a machine without sound: no device may be needed for anything to run
    SDL_setenv("SDL_AUDIODRIVER", "disk-does-not-exist", 1);
    // The driver name must be set before this construction, or the system could still find a
    // usable device.
    audio::AudioSystem system(nullptr, audio::Backend::Auto);
    EXPECT_FALSE(system.HasDevice());
    scene::Scene s;
    auto& source = s.CreateObject("a").AddComponent<audio::AudioSource>();
    source.SetClip(Tone(0.1f));
    source.Play();
    system.Advance(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
