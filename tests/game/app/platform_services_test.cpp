// The platform services as the program binds them: the settings files and the analytics file of a start,
// the saved volume reaching the main engine, and a player changing the volume in the game's settings
// window, whose captions show in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/frame_loop.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/app/project_context.hpp"
#include "game/core/audio_engine.hpp"
#include "game/data/static_databases.hpp"
#include "engine/app/player_prefs.hpp"
#include "game/platform/ad_wrappers.hpp"
#include "game/platform/app_review.hpp"
#include "game/platform/audio_views.hpp"
#include "game/platform/local_notification_service.hpp"
#include "game/platform/remote_log.hpp"
#include "game/platform/social_sdk.hpp"
#include "game/platform/main_audio_engine.hpp"
#include "game/ui/shell/settings_panels.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::app {
namespace {

// Reads the bytes unchanged, which the comparison with zero bytes below needs. A file that cannot
// be opened gives an empty string, just as an empty file does.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The master volume the main engine plays at.
float MainVolume() {
    // The cast gives null when the current main engine is of another type; -1 then matches none of
    // the volumes expected below.
    auto* main = dynamic_cast<platform::Impls::MirelMainAudioEngine*>(&core::AudioEngine::Main());
    return main ? main->Source().Volume() : -1.0f;
}

TEST(PlatformServices, AStartWritesTheSettingsAndStartsTheEventsFileAnew) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    engine::scene::SceneManager scenes(loop);
    testing::TempDataFolder folder;
    std::filesystem::create_directories(folder.Path());
    // The temporary stream closes at the end of the statement, so the old line is on disk before
    // the project starts. The folder is made first because a stream does not create directories.
    std::ofstream(folder.Path() / "analytics.jsonl") << "{\"key\":\"from.an.older.run\"}\n";
    {
        // The inner scope ends this first project before audio_settings is rewritten, so nothing
        // it does while closing can replace the 0.4 that the second start has to read.
        ProjectContext project(loop, scenes, data::DefaultDataFolder(), folder);
        EXPECT_EQ(ReadFile(folder.Path() / "language_settings"), "{\"language\":10}");
        EXPECT_EQ(ReadFile(folder.Path() / "audio_settings"), "{\"masterVolume\":1.0}");
        EXPECT_EQ(ReadFile(folder.Path() / "analytics.jsonl"), "");
        EXPECT_FLOAT_EQ(MainVolume(), 1.0f);
    }
    // Opening the stream truncates the file written by the first start. 0.4 differs from the 1.0
    // seen there, so the second start can only pass by loading the saved value.
    std::ofstream(folder.Path() / "audio_settings") << "{\"masterVolume\":0.4}";
    ProjectContext project(loop, scenes, data::DefaultDataFolder(), folder);
    EXPECT_FLOAT_EQ(MainVolume(), 0.4f);
}

TEST(PlatformServices, TheRemoteLogIsBoundOnlyForAnHttpsCollectorInTheDataFolder) {
    struct Case {
        const char* file;  // null: no "remote_log.json"
        bool bound;
    };
    // Only the last row binds the logger: the second fails on its plain http scheme, and the third
    // is https but carries a user name and password in the address.
    const Case cases[] = {
        {nullptr, false},
        {R"({"host": "http://127.0.0.1:9/gelf", "source": "t"})", false},
        {R"({"host": "https://user:pw@127.0.0.1:9/gelf", "source": "t"})", false},
        {R"({"host": "https://127.0.0.1:9/gelf", "source": "t"})", true},
    };
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    engine::scene::SceneManager scenes(loop);
    for (const Case& c : cases) {
        // Each case gets its own folder, so neither a config file nor a session key from an
        // earlier row can affect the next one.
        testing::TempDataFolder folder;
        std::filesystem::create_directories(folder.Path());
        // The config has to be in place before ProjectContext is built, because the binding is
        // checked right after construction.
        if (c.file) std::ofstream(folder.Path() / "remote_log.json") << c.file;
        {
            ProjectContext project(loop, scenes, data::DefaultDataFolder(), folder);
            EXPECT_EQ(project.Container().HasBinding<platform::IGelfLogger>(), c.bound) << (c.file ? c.file : "none");
            // the other platform services of the run, whatever the remote log
            EXPECT_FALSE(project.Container().Resolve<platform::IAppReviewService>().NeedAppReview());
            // The results are not compared: these three calls only require that the services can
            // be resolved in every row, with or without the remote log.
            project.Container().Resolve<platform::ICorvelService>();
            project.Container().Resolve<platform::IAdWrapper>();
            project.Container().Resolve<platform::ILocalNotificationService>();
        }
        // Opened on the same folder once the project is gone, so it shows what the run left
        // behind. The session key is expected exactly in the row where the logger was bound.
        const engine::app::PlayerPrefsStore prefs(folder.Path());
        EXPECT_EQ(prefs.HasKey(platform::Impls::GelfLogger::kSessionSaveKey), c.bound);
        // the end saved the pending notifications, none
        EXPECT_EQ(ReadFile(folder.Path() / "notifications.bin"), std::string(5, '\0'));
    }
}

TEST(PlatformServices, APlayerSetsTheVolumeInTheSettingsWindowAndItIsKeptWhenTheWindowCloses) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::TempDataFolder folder;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), folder);
    engine::di::Container& c = scene.Container();
    loop.RunFrame();
    namespace fw = ui::framework;
    engine::input::SyntheticInput input;
    auto& hud = c.Resolve<fw::SettingButtonView>();
    // The window is reached as a player would reach it: the HUD's button first, then the settings
    // entry on the menu's main panel.
    input.Click(hud.settingButton->GetGameObject());
    fw::MainPanelView& entries = *hud.menuView->mainPanelView;
    EXPECT_EQ(entries.settingText->GetText(), "Settings");
    input.Click(entries.settingButton->GetGameObject());
    auto& settings = c.Resolve<fw::SettingView>();
    ASSERT_TRUE(settings.IsShow());
    EXPECT_EQ(settings.textSound->GetText(), "Sound");
    EXPECT_EQ(settings.textLanguageSetting->GetText(), "English");

    // Setting the slider reaches the main engine at once, while the file changes only when the
    // window closes; the checks on both sides of the close click depend on that order.
    settings.soundSlider->SetValue(0.5f);  // where the player's drag leaves the handle
    EXPECT_FLOAT_EQ(MainVolume(), 0.5f);
    // Volume() is read through the concrete pool; casting to a reference throws if the container
    // holds another type. The expected value is 0.8 * 0.5 = 0.4.
    auto& pool = dynamic_cast<platform::Impls::AudioViewPool&>(c.Resolve<platform::IAudioViewPool>());
    // the world sounds at the start's zoom (size 25: 0.8) times the master volume
    EXPECT_FLOAT_EQ(pool.Volume(), 0.4f);
    // Still the value written at the start: moving the slider alone must not save.
    EXPECT_EQ(ReadFile(folder.Path() / "audio_settings"), "{\"masterVolume\":1.0}");
    input.Click(settings.close->GetGameObject());
    EXPECT_FALSE(settings.IsShow());
    EXPECT_EQ(ReadFile(folder.Path() / "audio_settings"), "{\"masterVolume\":0.5}");
    // The language was not touched, so closing the window must leave its file as the start wrote
    // it.
    EXPECT_EQ(ReadFile(folder.Path() / "language_settings"), "{\"language\":10}");
}

}  // namespace
}  // namespace terrarch::app
