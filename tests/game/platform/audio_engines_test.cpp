// The audio engines: the main engine's one-shots, loops and master volume; the world engine's repeats,
// gate and pooled views, whose volume follows the zoom and the master volume.
#include "game/platform/world_audio_engine.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/app/frame_loop.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/di/container.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/camera_components.hpp"
#include "game/data/audio_tables.hpp"
#include "game/platform/audio_service.hpp"
#include "game/platform/audio_views.hpp"
#include "game/platform/main_audio_engine.hpp"
#include "tests/game/platform/localization_fixture.hpp"

namespace terrarch::platform {
namespace {

using core::AudioEngine;
using core::AudioEvent;

// The cast drops a fraction of a frame before the doubling, so the sample count stays even, two
// samples for each frame.
std::shared_ptr<const engine::audio::AudioClip> Clip(float seconds) {
    return engine::audio::AudioClip::FromSamples(
        "clip", std::vector<float>(static_cast<std::size_t>(seconds * engine::audio::kSampleRate) * 2, 0.1f));
}

struct Packs final : data::IAudioPacksDatabase {
    std::map<std::string, data::SoundPackVo> packs;
    // Adding a name again replaces its pack. The map keeps its nodes in place, so pointers handed
    // out by Get stay valid while other packs are added.
    void Add(const std::string& name, float seconds, float density = 0.3f) { packs[name] = {name, density, {Clip(seconds)}}; }
    // A miss gives null and logs nothing, unlike the real table tested further down.
    const data::SoundPackVo* Get(const std::string& name) const override {
        auto it = packs.find(name);
        return it == packs.end() ? nullptr : &it->second;
    }
};

/// The master volume, changed by hand.
struct Volume final : IAudioService {
    AudioSettingDto setting{1.0f};
    engine::rx::Subject<AudioSettingDto> changes;
    AudioSettingDto Setting() const override { return setting; }
    // The setting is stored before the broadcast, so a subscriber that reads Setting() in its
    // handler already sees the new value.
    void SetMasterVolume(float value) override {
        setting.masterVolume = value;
        changes.OnNext(setting);
    }
    engine::rx::Observable<AudioSettingDto> OnVolumeChange() const override { return changes.AsObservable(); }
    void Save() override {}
};

// Puts a source and the main engine on one scene object and drives them through the static
// AudioEngine entry. Members are destroyed in reverse order of declaration, so the scene with its
// engine goes before the volume and the packs that the engine was given by reference.
class MainEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        packs.Add("Click", 0.2f);
        packs.Add("Rain", 1.0f);
        packs.Add("Lava", 1.0f);
        // A pack that exists but holds no clips, which is a different case from a name without a
        // pack.
        packs.packs["Silent"] = {"Silent", 0.3f, {}};
        // Written straight into the field, without a broadcast, so the engine can only learn 0.6
        // by reading the setting when it is created.
        volume.setting.masterVolume = 0.6f;
        auto& object = scene.CreateObject("Audio");
        source = &object.AddComponent<engine::audio::AudioSource>();
        main = &object.AddComponent<Impls::MirelMainAudioEngine>(packs, *source, volume);
    }
    // The main engine is a static entry shared by the tests, so it is cleared while the fixture's
    // objects still exist.
    void TearDown() override { AudioEngine::SetMain(nullptr); }

    // With the silent backend, the tests move sound time themselves through Advance.
    engine::audio::AudioSystem system{nullptr, engine::audio::Backend::Silent};
    Packs packs;
    Volume volume;
    engine::scene::Scene scene;
    engine::audio::AudioSource* source = nullptr;
    Impls::MirelMainAudioEngine* main = nullptr;
    test::LogLines log;
};

TEST_F(MainEngine, ItRegistersTakesTheCurrentVolumeFollowsTheBroadcastAndUnregisters) {
    EXPECT_EQ(&AudioEngine::Main(), main);
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    volume.SetMasterVolume(0.2f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.2f);
    // This destroys the object with both components, so the source and main pointers must not be
    // used after this line.
    scene.DestroyImmediate(main->GetGameObject());
    EXPECT_NE(dynamic_cast<AudioEngine::EmptyMainEngine*>(&AudioEngine::Main()), nullptr);
    // The subject outlives the engine here, so this broadcast fails if the engine's subscription
    // was not ended with it.
    EXPECT_NO_THROW(volume.SetMasterVolume(0.5f));
}

TEST_F(MainEngine, AStopOneShotPlaysNothingAndASecondLoopPlayDoesNotRestartTheLoop) {
    AudioEngine::Main().Event(AudioEvent(core::EAudioAction::Stop, "Click", core::EEventType::OneShot));
    EXPECT_FALSE(source->IsPlaying());
    AudioEngine::Main().Event(AudioEvent::LoopPlay("Rain"));
    system.Advance(0.5);
    // The clip lasts one second, so half a second of sound time is a normalized time of 0.5. A
    // restart by the second play would bring it back to 0.
    EXPECT_NEAR(source->NormalizedTime(), 0.5f, 1e-3f);
    AudioEngine::Main().Event(AudioEvent::LoopPlay("Rain"));
    EXPECT_NEAR(source->NormalizedTime(), 0.5f, 1e-3f);  // not restarted
    EXPECT_EQ(main->CurrentLoop(), "Rain");
}

TEST_F(MainEngine, LoopStopStopsOnlyTheLoopThatPlaysAndALoopIsReplaced) {
    AudioEngine::Main().Event(AudioEvent::LoopPlay("Rain"));
    AudioEngine::Main().Event(AudioEvent::LoopStop("Lava"));
    EXPECT_TRUE(source->IsPlaying());
    // No stop is sent in between: playing a loop of another name replaces the current one.
    AudioEngine::Main().Event(AudioEvent::LoopPlay("Lava"));
    EXPECT_EQ(main->CurrentLoop(), "Lava");
    AudioEngine::Main().Event(AudioEvent::LoopStop("Lava"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(main->CurrentLoop(), "");
}

TEST_F(MainEngine, AOneShotPlaysOverTheLoopAndAPackWithoutClipsIsLoggedAtEachPlay) {
    AudioEngine::Main().Event(AudioEvent::LoopPlay("Rain"));
    AudioEngine::Main().Event(AudioEvent::OneShot("Click"));
    EXPECT_TRUE(source->IsPlaying());
    AudioEngine::Main().Event(AudioEvent::OneShot("Silent"));
    // A loop play that finds no clip must leave the running loop alone, which is why Rain is still
    // the current loop below. The two equal log lines come from the one-shot and from this play.
    AudioEngine::Main().Event(AudioEvent::LoopPlay("Silent"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"E [MirelMainAudioEngine] No audio clip: Silent",
                                                   "E [MirelMainAudioEngine] No audio clip: Silent"}));
    EXPECT_EQ(main->CurrentLoop(), "Rain");
    AudioEngine::Main().StopAll();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(SoundTable, ANameWithoutAPackIsSilentAndToldOncePerName) {
    test::LogLines log;
    data::Impls::AudioPacksDatabase::Data rows;
    rows.soundPacks.push_back({"Click", 0.3f, {"click.wav"}});
    data::Impls::AudioPacksDatabase table(std::move(rows));
    engine::audio::AudioSystem system{nullptr, engine::audio::Backend::Silent};
    engine::scene::Scene scene;
    Volume volume;
    auto& object = scene.CreateObject("Audio");
    // The source is added while the arguments are evaluated, so it exists before the engine that
    // receives it.
    auto& main = object.AddComponent<Impls::MirelMainAudioEngine>(table, object.AddComponent<engine::audio::AudioSource>(),
                                                                  volume);
    // Two missing names take turns for three rounds, six plays in all, yet two lines are logged.
    // Remembering only the last missing name would log on every play.
    for (int i = 0; i < 3; ++i) {
        main.Event(AudioEvent::OneShot("Splash"));
        main.Event(AudioEvent::OneShot("Boom"));
    }
    main.Event(AudioEvent::OneShot("Click"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"E [AudioPacksDatabase] No sound pack with name Splash",
                                                   "E [AudioPacksDatabase] No sound pack with name Boom"}));
    AudioEngine::SetMain(nullptr);
}

TEST(SoundTable, PacksNamingTheSameFileShareOneClipReadOnce) {
    data::Impls::AudioPacksDatabase::Data rows;
    rows.soundPacks.push_back({"Click", 0.3f, {"click.wav"}});
    rows.soundPacks.push_back({"Tap", 0.3f, {"click.wav", "click.wav"}});
    data::Impls::AudioPacksDatabase table(std::move(rows));
    const data::SoundPackVo* click = table.Get("Click");
    const data::SoundPackVo* tap = table.Get("Tap");
    ASSERT_TRUE(click && tap);
    ASSERT_EQ(click->clips.size(), 1u);
    ASSERT_EQ(tap->clips.size(), 2u);
    // Without this check the comparisons below would also pass if the file failed to load, since
    // null pointers are equal to each other.
    ASSERT_NE(click->clips[0], nullptr);  // the shipped file
    // Shared pointers compare by address, so this proves one shared clip and not merely equal
    // samples.
    EXPECT_EQ(tap->clips[0], click->clips[0]);
    EXPECT_EQ(tap->clips[1], click->clips[0]);
}

/// Whether new world sounds are refused, set by hand.
struct Gate final : IAudioEngineService {
    bool disabled = false;
    bool IsWorldAudioDisable() const override { return disabled; }
};

/// Zoom factors of our own: 1 at size 5 down to 0.5 at size 25.
struct ZoomTable final : data::IAudioSettingDatabase {
    AudioSettingDto byDefault;
    const AudioSettingDto& DefaultAudioSettings() const override { return byDefault; }
    // The slope meets both flat ends: size 5 gives 1, size 15 gives 1 - 10/40 = 0.75, and size 25
    // gives 0.5.
    float GetVolumeByZoom(float zoom) const override { return zoom <= 5 ? 1.0f : zoom >= 25 ? 0.5f : 1.0f - (zoom - 5) / 40; }
};

// Builds a camera, a view pool and the world engine on a virtual clock. The scene keeps a pointer
// to the frame loop, so the loop is declared before it.
class WorldEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& cameraObject = scene.CreateObject("Camera");
        auto& eye = cameraObject.AddComponent<engine::render::OrthographicCamera>();
        camera = &cameraObject.AddComponent<core::Impls::SceneCamera>(&eye, nullptr);
        // Size 5 has a zoom factor of 1, so views start at the full master volume.
        camera->SetSize(5);
        pool = std::make_unique<Impls::AudioViewPool>(container, scene, Impls::AudioViewTemplate());
        // The pool gets its camera, zoom table and volume here, before Initialize and before the
        // engine is made on top of it.
        pool->Construct(*camera, zoom, volume);
        pool->Initialize();
        // Rain and Wolf last one second with density 0.5, so a repeat has to wait until half the
        // clip has played. Click has density 0 and does not wait.
        packs.Add("Rain", 1.0f, 0.5f);
        packs.Add("Wolf", 1.0f, 0.5f);
        packs.Add("Click", 0.1f, 0.0f);
        engine = std::make_unique<Impls::MirelWorldAudioEngine>(*pool, packs, gate);
    }
    void TearDown() override {
        // The engine holds a reference to the pool, so it goes first.
        engine.reset();
        pool->Dispose();
    }
    /// The view playing now (the first one when several do).
    Impls::AudioView* PlayingView() const {
        for (Impls::AudioView* view : pool->Created())
            if (view->IsPlaying()) return view;
        return nullptr;
    }
    /// Sound time and then one frame, in which finished views go back.
    void Play(double seconds) {
        // The order matters: sound time must pass the end of a clip before the frame runs, or the
        // finished view would not be noticed until a later frame.
        system.Advance(seconds);
        loop.RunFrame();
    }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::audio::AudioSystem system{nullptr, engine::audio::Backend::Silent};
    engine::scene::Scene scene{"Game", &loop};
    engine::di::Container container;
    core::Impls::SceneCamera* camera = nullptr;
    ZoomTable zoom;
    Volume volume;
    Gate gate;
    Packs packs;
    std::unique_ptr<Impls::AudioViewPool> pool;
    std::unique_ptr<Impls::MirelWorldAudioEngine> engine;
};

TEST_F(WorldEngine, ItIsTheWorldEngineWhileItLivesAndItsPoolMadeSixteenViews) {
    EXPECT_EQ(&AudioEngine::World(), engine.get());
    EXPECT_EQ(pool->CreatedCount(), 16);
    EXPECT_EQ(pool->FreeCount(), 16);
    engine.reset();
    EXPECT_NE(dynamic_cast<AudioEngine::EmptyWorldEngine*>(&AudioEngine::World()), nullptr);
}

TEST_F(WorldEngine, ARepeatWaitsForTheDensityOfTheLatestAndOtherNamesNeverWait) {
    AudioEngine::World().Play("Rain", {1, 2, 0});
    // Refused, because the latest Rain has not reached 0.5. Wolf has its own wait, so the count
    // becomes 2.
    AudioEngine::World().Play("Rain", {1, 2, 0});  // the same frame: the first is at 0 of 0.5
    AudioEngine::World().Play("Wolf", {1, 2, 0});
    EXPECT_EQ(engine->Playing(), 2u);
    // Rain is now at 0.6, past its density of 0.5, so the next Rain starts and makes three. The
    // one after it is measured against that new sound and not against the older one at 0.6, so it
    // is refused.
    system.Advance(0.6);
    AudioEngine::World().Play("Rain", {3, 4, 0});
    AudioEngine::World().Play("Rain", {3, 4, 0});  // the latest Rain is the new one, at 0
    EXPECT_EQ(engine->Playing(), 3u);
    for (int i = 0; i < 5; ++i) AudioEngine::World().Play("Click", {0, 0, 0});  // density 0: every play
    // The three sounds from before plus five clicks.
    EXPECT_EQ(engine->Playing(), 8u);
    AudioEngine::World().Play("Nothing", {0, 0, 0});  // no pack: silent
    EXPECT_EQ(engine->Playing(), 8u);
}

TEST_F(WorldEngine, AFinishedViewGoesBackToItsPoolAndAPlayBeyondTheStockMakesANewView) {
    AudioEngine::World().Play("Rain", {4, 5, 0});
    Impls::AudioView* view = PlayingView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Name(), "Rain");
    EXPECT_FLOAT_EQ(view->GetTransform().Position().x, 4.0f);
    std::vector<IAudioView*> ended;
    auto sub = view->OnDespawn().Subscribe([&](IAudioView* v) { ended.push_back(v); });
    EXPECT_EQ(pool->FreeCount(), 15);
    // Half of the one-second clip has played, so nothing has ended. The next step brings the total
    // to 1.1 seconds, and the view is reported exactly once.
    Play(0.5);
    EXPECT_TRUE(ended.empty());
    Play(0.6);
    EXPECT_EQ(ended, (std::vector<IAudioView*>{view}));
    EXPECT_EQ(engine->Playing(), 0u);
    EXPECT_EQ(pool->FreeCount(), 16);
    // A returned view hangs under the pool's group object again.
    EXPECT_EQ(view->GetTransform().Parent()->GetGameObject().Name(), Impls::AudioViewPool::kGroupName);
    // One play more than the sixteen views in stock. The extra view is not thrown away afterwards:
    // the free count ends at 17.
    for (int i = 0; i < 17; ++i) AudioEngine::World().Play("Click", {0, 0, 0});
    EXPECT_EQ(engine->Playing(), 17u);
    EXPECT_EQ(pool->CreatedCount(), 17);
    Play(0.2);
    EXPECT_EQ(engine->Playing(), 0u);
    EXPECT_EQ(pool->FreeCount(), 17);
}

TEST_F(WorldEngine, TheGateRefusesNewSoundsAndLeavesPlayingOnesAlone) {
    AudioEngine::World().Play("Rain", {0, 0, 0});
    // The gate is asked at each play, so the change takes effect without telling the engine.
    gate.disabled = true;
    AudioEngine::World().Play("Wolf", {0, 0, 0});
    EXPECT_EQ(engine->Playing(), 1u);
    gate.disabled = false;
    AudioEngine::World().Play("Wolf", {0, 0, 0});
    EXPECT_EQ(engine->Playing(), 2u);
}

TEST_F(WorldEngine, TheViewsVolumeIsTheZoomFactorTimesTheMasterVolumeAndFollowsBoth) {
    AudioEngine::World().Play("Rain", {0, 0, 0});
    ASSERT_NE(PlayingView(), nullptr);
    // The reference is kept across the changes below, so the new volumes are shown to reach a
    // sound that is already playing.
    const auto& source = *PlayingView()->audioSource;
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    camera->SetSize(25);
    EXPECT_FLOAT_EQ(pool->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    volume.SetMasterVolume(0.5f);
    // Zoom factor 0.5 times master volume 0.5.
    EXPECT_FLOAT_EQ(source.Volume(), 0.25f);
    camera->SetSize(15);
    // Size 15 has a zoom factor of 0.75, and the master volume is still 0.5: 0.75 * 0.5 = 0.375.
    EXPECT_FLOAT_EQ(source.Volume(), 0.375f);
}

}  // namespace
}  // namespace terrarch::platform
