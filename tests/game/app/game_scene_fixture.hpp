// The one way tests start a game scene: under a project container, as the program does, with the
// "GameContext" run at once in place of the menu-to-game chain.
#pragma once

#include <filesystem>

#include "engine/app/frame_loop.hpp"
#include "engine/di/scene_context.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/app/game_scene.hpp"
#include "game/app/project_context.hpp"

namespace terrarch::app::testing {

class GameSceneFixture {
  public:
    /// The tables of `dataFolder`, the player preferences and saves in `privateFolder`; `first` are
    /// bindings made in the game container ahead of the scene's own.
    GameSceneFixture(engine::app::FrameLoop& loop, const std::filesystem::path& dataFolder,
                     const std::filesystem::path& privateFolder, GameScene::Bindings first = {})
        : scenes_(loop),
          project_(loop, scenes_, dataFolder, privateFolder),
          scene_("Game", &loop),
          game_(scene_, project_.Container(), std::move(first)) {
        game_.Context().Run();
    }

    void Render(engine::render::SoftwareRenderer& renderer) { game_.Render(renderer); }
    engine::di::Container& Container() { return game_.Container(); }
    engine::di::Container& Project() { return project_.Container(); }
    core::ISceneCamera& Camera() { return game_.Camera(); }

  private:
    engine::scene::SceneManager scenes_;
    ProjectContext project_;
    engine::scene::Scene scene_;
    GameScene game_;  // last: gone first, while the scene and the project still live
};

}  // namespace terrarch::app::testing
