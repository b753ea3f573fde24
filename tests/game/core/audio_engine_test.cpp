// The sound facade and the main audio engine: silent stand-ins, one-shots, loops and registration.
#include "game/core/audio_engine.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/constant_names.hpp"
#include "game/core/main_audio_engine.hpp"
#include "game/core/world_audio_engine.hpp"

namespace {

using namespace terrarch;
using core::AudioEngine;
using core::AudioEvent;

struct Packs final : core::IAudioPacksDatabase {
    std::map<std::string, core::AudioPackVo> packs;
    const core::AudioPackVo* Get(const std::string& name) const override {
        auto it = packs.find(name);
        return it == packs.end() ? nullptr : &it->second;
    }
};

std::shared_ptr<const engine::audio::AudioClip> Clip(float seconds) {
    return engine::audio::AudioClip::FromSamples(
        "clip", std::vector<float>(static_cast<std::size_t>(seconds * engine::audio::kSampleRate) * 2, 0.1f));
}

TEST(AudioEngine, BeforeAnyEngineIsRegisteredRequestsGoToSilence) {
    AudioEngine::SetMain(nullptr);
    EXPECT_NE(dynamic_cast<AudioEngine::EmptyMainEngine*>(&AudioEngine::Main()), nullptr);
    EXPECT_NO_THROW(AudioEngine::Main().Event(AudioEvent::OneShot(core::AudioPack::CLICK)));
    EXPECT_NO_THROW(AudioEngine::World().Play("Rain", {1, 2, 3}));
    EXPECT_NO_THROW(AudioEngine::Main().StopAll());
}

TEST(AudioEngine, TheFactoriesSetActionAndType) {
    const AudioEvent one = AudioEvent::OneShot("Click"), play = AudioEvent::LoopPlay("Rain"),
                     stop = AudioEvent::LoopStop("Rain");
    EXPECT_EQ(one.AudioAction(), core::EAudioAction::Play);
    EXPECT_EQ(one.EventType(), core::EEventType::OneShot);
    EXPECT_EQ(play.AudioAction(), core::EAudioAction::Play);
    EXPECT_EQ(play.EventType(), core::EEventType::Loop);
    EXPECT_EQ(stop.AudioAction(), core::EAudioAction::Stop);
    EXPECT_EQ(stop.EventName(), "Rain");
}

class MainEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        packs.packs["Click"] = {{Clip(0.2f)}, 0};
        packs.packs["Rain"] = {{Clip(1.0f)}, 0};
        packs.packs["Lava"] = {{Clip(1.0f)}, 0};
        auto& object = scene.CreateObject("Audio");
        source = &object.AddComponent<engine::audio::AudioSource>();
        main = &object.AddComponent<core::Impls::MirelMainAudioEngine>(packs, *source);
    }
    void TearDown() override { AudioEngine::SetMain(nullptr); }

    engine::audio::AudioSystem system{nullptr, engine::audio::Backend::Silent};
    Packs packs;
    engine::scene::Scene scene;
    engine::audio::AudioSource* source = nullptr;
    core::Impls::MirelMainAudioEngine* main = nullptr;
};

TEST_F(MainEngine, RegistersWhenCreatedAndUnregistersWhenDestroyed) {
    EXPECT_EQ(&AudioEngine::Main(), main);
    scene.DestroyImmediate(main->GetGameObject());
    EXPECT_NE(dynamic_cast<AudioEngine::EmptyMainEngine*>(&AudioEngine::Main()), nullptr);
}

TEST_F(MainEngine, AStopOneShotPlaysNothingAndASecondLoopPlayDoesNotRestartTheLoop) {
    AudioEngine::Main().Event(core::AudioEvent(core::EAudioAction::Stop, "Click", core::EEventType::OneShot));
    EXPECT_FALSE(source->IsPlaying());
    AudioEngine::Main().Event(AudioEvent::LoopPlay("Rain"));
    system.Advance(0.5);
    EXPECT_NEAR(source->NormalizedTime(), 0.5f, 1e-3f);
    AudioEngine::Main().Event(AudioEvent::LoopPlay("Rain"));
    EXPECT_NEAR(source->NormalizedTime(), 0.5f, 1e-3f);  // not restarted
    EXPECT_EQ(main->CurrentLoop(), "Rain");
}

TEST_F(MainEngine, LoopStopStopsOnlyTheLoopThatPlaysAndALoopIsReplaced) {
    AudioEngine::Main().Event(AudioEvent::LoopPlay("Rain"));
    AudioEngine::Main().Event(AudioEvent::LoopStop("Lava"));
    EXPECT_TRUE(source->IsPlaying());
    AudioEngine::Main().Event(AudioEvent::LoopPlay("Lava"));
    EXPECT_EQ(main->CurrentLoop(), "Lava");
    AudioEngine::Main().Event(AudioEvent::LoopStop("Lava"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(main->CurrentLoop(), "");
}

TEST_F(MainEngine, AOneShotPlaysOverTheLoopAndAPackWithoutClipsIsLogged) {
    AudioEngine::Main().Event(AudioEvent::LoopPlay("Rain"));
    AudioEngine::Main().Event(AudioEvent::OneShot("Click"));
    EXPECT_TRUE(source->IsPlaying());
    std::vector<std::string> errors;
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view m) {
        if (level == engine::app::LogLevel::Error) errors.emplace_back(m);
    });
    AudioEngine::Main().Event(AudioEvent::OneShot("Missing"));
    EXPECT_EQ(errors, (std::vector<std::string>{"[MirelMainAudioEngine] No audio clip: Missing"}));
    AudioEngine::Main().StopAll();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(WorldAudioEngine, ASoundRepeatsOnlyPastItsDensityAndItsObjectGoesBackToThePool) {
    engine::app::FrameLoop loop;
    engine::audio::AudioSystem system(nullptr, engine::audio::Backend::Silent);
    engine::scene::Scene scene("s", &loop);
    Packs packs;
    packs.packs["Rain"] = {{Clip(1.0f)}, 0.5f};
    auto& world = scene.CreateObject("WorldAudio").AddComponent<core::Impls::MirelWorldAudioEngine>(packs);
    EXPECT_EQ(&AudioEngine::World(), &world);
    AudioEngine::World().Play("Rain", {1, 2, 0});
    AudioEngine::World().Play("Rain", {1, 2, 0});  // the first is at 0 of 0.5
    EXPECT_EQ(world.Playing(), 1u);
    system.Advance(0.6);
    AudioEngine::World().Play("Rain", {3, 4, 0});
    EXPECT_EQ(world.Playing(), 2u);
    system.Advance(0.5);  // the first ends
    loop.RunFrame();
    EXPECT_EQ(world.Playing(), 1u);
    world.SetWorldAudioDisable(true);
    AudioEngine::World().Play("Rain", {3, 4, 0});
    EXPECT_EQ(world.Playing(), 1u);
    world.SetWorldAudioDisable(false);
    const std::size_t objects = scene.ObjectCount();
    system.Advance(1);
    loop.RunFrame();
    AudioEngine::World().Play("Rain", {0, 0, 0});
    EXPECT_EQ(scene.ObjectCount(), objects);  // a pooled object served
    scene.DestroyImmediate(world.GetGameObject());
    EXPECT_NE(dynamic_cast<AudioEngine::EmptyWorldEngine*>(&AudioEngine::World()), nullptr);
}

}  // namespace
