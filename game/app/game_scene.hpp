// The "Game" scene's builder: the camera, the tile-map view, the overlays and the canvas, and the
// "GameContext" object whose context binds the game under the project container when the chain runs it.
#pragma once

#include <functional>
#include <memory>

#include "engine/di/container.hpp"
#include "engine/render/software_renderer.hpp"
#include "game/core/camera_interfaces.hpp"

namespace terrarch::engine::di {
class SceneContext;
}
namespace terrarch::engine::scene {
class Scene;
}

namespace terrarch::app {

class GameScene {
  public:
    /// Bindings made ahead of the scene's own: systems bound here run before the game's in their phase.
    using Bindings = std::function<void(engine::di::Container&)>;

    /// Fills `scene` with the game's objects and its "GameContext", whose container is a child of
    /// `project` (the tables, providers, preferences and game mode come from there). Nothing is bound
    /// until the context runs.
    GameScene(engine::scene::Scene& scene, engine::di::Container& project, Bindings first = {});
    /// Disposes the game's container, then destroys the scene's objects, before what they refer to goes.
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    /// Draws what the camera sees, then the canvases over it.
    void Render(engine::render::SoftwareRenderer& renderer);

    /// The "GameContext" the menu-to-game chain runs.
    engine::di::SceneContext& Context();
    /// The running context's container; throws std::logic_error before the context has run.
    engine::di::Container& Container();
    core::ISceneCamera& Camera();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// Builds the game scene into a newly loaded "Game" scene, which keeps it until it is unloaded.
void BuildGameScene(engine::scene::Scene& scene, engine::di::Container& project);

}  // namespace terrarch::app
