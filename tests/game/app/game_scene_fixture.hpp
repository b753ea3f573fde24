// The one way tests start a game scene: under a project container, as the program does, with the
// "GameContext" run at once in place of the menu-to-game chain; and one such scene for a whole test program.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/di/container.hpp"
#include "engine/di/scene_context.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/app/game_scene.hpp"
#include "game/app/project_context.hpp"
#include "game/data/static_databases.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/platform/shell_services.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::app::testing {

/// The daily bonus turned off, as the debug settings can: the bonus window does not open by itself over
/// the HUD of a scene whose test is about something else.
class TurnOffDailyBonus {
  public:
    using Inject = engine::di::Inject<persistence::IDailyBonusState&>;
    explicit TurnOffDailyBonus(persistence::IDailyBonusState& state) { state.IsBonusTurnOff(true); }
};

class GameSceneFixture {
  public:
    enum class EDailyBonus { TurnedOff, AsShipped };

    /// The tables of `dataFolder`, the player preferences and saves in `privateFolder`; `first` are
    /// bindings made in the game container ahead of the scene's own. The daily bonus is turned off unless
    /// `dailyBonus` keeps it as the game ships it.
    GameSceneFixture(engine::app::FrameLoop& loop, const std::filesystem::path& dataFolder,
                     const std::filesystem::path& privateFolder, GameScene::Bindings first = {},
                     EDailyBonus dailyBonus = EDailyBonus::TurnedOff)
        : scenes_(loop),
          project_(loop, scenes_, dataFolder, privateFolder, BindHeadlessUrlOpener),
          scene_("Game", &loop),
          game_(scene_, project_.Container(), [first = std::move(first), dailyBonus](engine::di::Container& c) {
              if (dailyBonus == EDailyBonus::TurnedOff) c.Bind<TurnOffDailyBonus>().AsSingle().NonLazy();
              if (first) first(c);
          }) {
        game_.Context().Run();
    }

    void Render(engine::render::SoftwareRenderer& renderer) { game_.Render(renderer); }
    engine::di::Container& Container() { return game_.Container(); }
    engine::di::Container& Project() { return project_.Container(); }
    core::ISceneCamera& Camera() { return game_.Camera(); }

  private:
    /// The program binds its way out to the browser ahead of the project; the information tab's links need
    /// one, and a headless one only logs.
    static void BindHeadlessUrlOpener(engine::di::Container& c) {
        c.Bind<platform::IUrlOpener>()
            .FromMethod([](engine::di::Container&) { return std::make_unique<platform::SystemUrlOpener>(true); })
            .AsSingle();
    }

    engine::scene::SceneManager scenes_;
    ProjectContext project_;
    engine::scene::Scene scene_;
    GameScene game_;  // last: gone first, while the scene and the project still live
};

/// One game scene for a whole test program: started once over the shipped tables and a private data
/// folder of its own, and left to the tests to look into.
class GameSceneSuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::app::Random::InitState(42);
        loop_ = std::make_unique<engine::app::FrameLoop>(engine::app::ClockMode::Virtual);
        folder_ = std::make_unique<TempDataFolder>();
        scene_ = std::make_unique<GameSceneFixture>(*loop_, data::DefaultDataFolder(), *folder_);
    }
    static void TearDownTestSuite() {
        scene_.reset();
        folder_.reset();
        loop_.reset();
    }
    static engine::di::Container& Container() { return scene_->Container(); }
    /// Runs frames of the scene's loop without ending the run.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) loop_->RunFrame();
    }

  private:
    static inline std::unique_ptr<engine::app::FrameLoop> loop_;
    static inline std::unique_ptr<TempDataFolder> folder_;
    static inline std::unique_ptr<GameSceneFixture> scene_;
};

}  // namespace terrarch::app::testing
