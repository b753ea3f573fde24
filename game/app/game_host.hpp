// The game's host on one frame loop: the input of a 960 x 640 screen, the UI event system, the audio, the
// scene manager, the project container and the scenes registered under it. The program and the built-in
// scenarios start the game through it alike.
#pragma once

#include <filesystem>
#include <memory>

#include "game/app/project_context.hpp"

namespace terrarch::engine::audio {
enum class Backend;
}
namespace terrarch::engine::input {
class Input;
}
namespace terrarch::engine::ui {
class EventSystem;
}

namespace terrarch::app {

class GameHost {
  public:
    static constexpr int kScreenWidth = 960;
    static constexpr int kScreenHeight = 640;

    struct Settings {
        std::filesystem::path tables;         // the data tables' folder
        std::filesystem::path privateFolder;  // saves, profiles, preferences
        ProjectContext::Bindings first;       // bound ahead of the project's rows
        engine::audio::Backend audio;
        bool headless = true;  // links are logged rather than opened in a browser
    };

    GameHost(engine::app::FrameLoop& loop, Settings settings);
    /// The scenes go first: their containers are children of the project's.
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    engine::app::FrameLoop& Loop() { return loop_; }
    engine::input::Input& Input();
    engine::ui::EventSystem& Events();
    const std::filesystem::path& PrivateFolder() const { return settings_.privateFolder; }

    /// The scene manager; made (with the project container and the registered scenes) when none exists.
    engine::scene::SceneManager& Scenes();
    /// The project container's owner; made when none exists. A table that cannot be loaded throws.
    ProjectContext& Project();
    bool HasProject() const { return project_ != nullptr; }
    /// Ends every scene, then the project container and every project service.
    void DestroyProject();
    /// Loads "Splash" as the only scene, making the project container first when none exists.
    void LoadSplash();

  private:
    engine::app::FrameLoop& loop_;
    Settings settings_;
    std::unique_ptr<engine::input::Input> input_;
    std::unique_ptr<engine::ui::EventSystem> events_;
    std::shared_ptr<void> audio_;  // engine::audio::AudioSystem, kept out of this header
    std::unique_ptr<engine::scene::SceneManager> scenes_;
    std::unique_ptr<ProjectContext> project_;
};

}  // namespace terrarch::app
