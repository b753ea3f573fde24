// The program's scene flow: the three scenes registered by name, the frame drawing over every loaded
// scene, and the watch that presses a mode's button for --mode and notes a failed scene change.
#pragma once

#include <optional>

#include "engine/app/connection.hpp"
#include "engine/rx/disposable.hpp"
#include "game/app/options.hpp"

namespace terrarch::engine::app {
class FrameLoop;
}
namespace terrarch::engine::di {
class Container;
}
namespace terrarch::engine::input {
class Input;
}
namespace terrarch::engine::render {
class SoftwareRenderer;
}
namespace terrarch::engine::scene {
class SceneManager;
}

namespace terrarch::app {

/// Registers the "Splash", "Menu" and "Game" builders with `scenes`, their contexts under `project`.
void RegisterScenes(engine::scene::SceneManager& scenes, engine::di::Container& project);

/// One frame: black, then the scene cameras (on root objects) of the loaded scenes in load order, a Debug
/// build's overlays, then every canvas by sort order (the project's last).
void DrawFrame(engine::render::SoftwareRenderer& renderer, const engine::scene::SceneManager& scenes);

/// Watches the start-up every frame: once the main menu is open and the loading window gone, presses
/// the given mode's play button with a tap through `input`, the path of a player's click. Notes a scene
/// change that failed (the error window's signal).
class StartUpWatch {
  public:
    StartUpWatch(engine::app::FrameLoop& loop, engine::scene::SceneManager& scenes, engine::di::Container& project,
                 engine::input::Input& input, std::optional<PlayMode> mode);
    StartUpWatch(const StartUpWatch&) = delete;
    StartUpWatch& operator=(const StartUpWatch&) = delete;

    bool HasFailed() const { return failed_; }
    bool HasPressed() const { return pressed_; }

  private:
    void Check();

    engine::scene::SceneManager& scenes_;
    engine::di::Container& project_;
    engine::input::Input& input_;
    std::optional<PlayMode> mode_;
    bool pressed_ = false;
    bool failed_ = false;
    engine::app::Connection frame_;
    engine::rx::Disposable error_;
};

}  // namespace terrarch::app
