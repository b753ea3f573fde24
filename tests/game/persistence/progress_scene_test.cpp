// The autosave in the running game scene: the first one falls at the end of frame 150 (5 s of the
// virtual clock's 30 frames a second), the scene's end finishes it, and the next scene, on another seed,
// starts from the file and draws what the first one showed in its last frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/render/image.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/persistence/world/progress_interfaces.hpp"
#include "game/world/map/views/world_effect_views.hpp"
#include "game/world/settlements/objects/cloud_system.hpp"
#include "game/ui/screens/era_progress_views.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::persistence {
namespace {

namespace fs = std::filesystem;

/// A game scene as the program runs it headless: the virtual clock, one picture drawn per frame.
class SceneRun {
  public:
    SceneRun(const fs::path& privateFolder, std::uint64_t seed) {
        engine::app::Random::InitState(seed);
        scene_ = std::make_unique<app::testing::GameSceneFixture>(loop_, data::DefaultDataFolder(), privateFolder);
        render_ = loop_.On(engine::app::Phase::Render, [this] { Draw(); });
    }
    ~SceneRun() {
        render_.Dispose();
        scene_.reset();  // the scene's end: an autosave in flight is finished here
    }

    /// Frame by frame: a whole run would end with the quit notification.
    void Frames(std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) loop_.RunFrame();
    }
    IProgressService& Progress() { return scene_->Container().Resolve<IProgressService>(); }
    bool IsLoaded() { return scene_->Container().Resolve<ecs::core::IWorldUtils>().IsLoaded(); }
    const engine::render::Image& Picture() const { return renderer_.Frame(); }

  private:
    /// The clouds are the sky's, drawn anew from each run's seed and no part of a saved world: they stay
    /// out of the picture.
    void Draw() {
        auto& clouds = scene_->Container().Resolve<world::settlements::CloudSystem>();
        std::vector<engine::scene::GameObject*> hidden;
        for (world::map::Impls::CloudView* cloud : clouds.Clouds()) {
            engine::scene::GameObject& object = cloud->GetGameObject();
            if (!object.ActiveSelf()) continue;
            object.SetActive(false);
            hidden.push_back(&object);
        }
        // the HUD's era bar fades its markers in at each start: no part of a saved world either
        engine::scene::GameObject& bar = scene_->Container().Resolve<ui::screens::EraProgressView>().GetGameObject();
        if (bar.ActiveSelf()) {
            bar.SetActive(false);
            hidden.push_back(&bar);
        }
        scene_->Render(renderer_);
        for (engine::scene::GameObject* object : hidden) object->SetActive(true);
    }

    engine::app::FrameLoop loop_{engine::app::ClockMode::Virtual};
    engine::render::SoftwareRenderer renderer_{960, 640};
    std::unique_ptr<app::testing::GameSceneFixture> scene_;
    engine::app::Connection render_;
};

TEST(ProgressScene, TheFirstAutosaveFallsAtFrame150AndTheNextSceneStartsFromItOnAnotherSeed) {
    app::testing::TempDataFolder folder;
    const fs::path autosave = folder.Path() / "auto_wdf";
    engine::render::Image saved;
    {
        SceneRun run(folder, 42);
        EXPECT_FALSE(run.IsLoaded());
        run.Frames(149);
        EXPECT_FALSE(run.Progress().IsSaveInProgress());
        EXPECT_FALSE(fs::exists(autosave));
        run.Frames(1);
        EXPECT_TRUE(run.Progress().IsSaveInProgress()) << "the save starts at the end of frame 150";
        saved = run.Picture();
    }
    ASSERT_TRUE(fs::exists(autosave)) << "the scene's end finishes the save in flight";

    SceneRun loaded(folder, 7);
    EXPECT_TRUE(loaded.IsLoaded());
    loaded.Frames(1);
    EXPECT_TRUE(loaded.Picture() == saved) << "the loaded world is drawn otherwise than the saved one";
}

}  // namespace
}  // namespace terrarch::persistence
