// The game scene's composition root: the databases, providers, entity world and map services bound in one
// container, with the camera and the tile-map view, so that the program shows a generated world.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/render/software_renderer.hpp"
#include "game/core/camera_interfaces.hpp"

namespace terrarch::app {

class GameScene {
  public:
    /// Bindings made ahead of the scene's own: systems bound here run before the game's in their phase.
    using Bindings = std::function<void(engine::di::Container&)>;

    /// Loads the tables of `dataFolder`, binds everything and starts the container on `loop`, which
    /// generates the world at once. A table that cannot be loaded throws its DataError.
    GameScene(engine::app::FrameLoop& loop, const std::filesystem::path& dataFolder, Bindings first = {});
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    /// Draws what the camera sees, then the canvases over it.
    void Render(engine::render::SoftwareRenderer& renderer);

    /// The scene's container: every service of the scene resolves through it.
    engine::di::Container& Container();
    core::ISceneCamera& Camera();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace terrarch::app
