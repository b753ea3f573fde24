// The seed-42 game scene as a player drives it: a screen's input (so the keys reach the windows), taps by
// object name under the game canvas, touches of the map and Escape; in Classic, or in Sandbox when asked.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/synthetic_input.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "tests/engine/scene/find_active.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::app::testing {

class ChooseSandboxForTheHud {
  public:
    using Inject = engine::di::Inject<persistence::IGameModeService&>;
    explicit ChooseSandboxForTheHud(persistence::IGameModeService& mode) {
        mode.SetGameMode(persistence::EGameMode::Sandbox);
    }
};

/// The seed-42 game scene with a screen's input (so the keys reach the HUD) and a player's touches.
class HudScene {
  public:
    explicit HudScene(bool sandbox)
        : seeded_(),
          scene(loop, data::DefaultDataFolder(), folder_, [sandbox](engine::di::Container& c) {
              if (sandbox) c.Bind<ChooseSandboxForTheHud>().AsSingle().NonLazy();
          }) {
        Frames(2);
    }
    engine::di::Container& Container() { return scene.Container(); }
    /// The scene's private data folder: its saves and previews.
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            loop.RunFrame();
    }
    /// The active object called `name` under the game canvas.
    engine::scene::GameObject* Find(const std::string& name) {
        return engine::scene::testing::FindActiveIn(
            Container().Resolve<core::IGameCanvasHolder>().CanvasTransform().GetGameObject(), name);
    }
    /// A tap on the object called `name`, given straight to it as a finger's press and release.
    void Press(const std::string& name) {
        engine::scene::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        synthetic.Click(*object);
        Frames(1);
    }
    /// A tap of the touch surface at a tile, a frame for the press and one for the release.
    void Tap(core::Vector2Short at) {
        const engine::scene::Vector3 p = scene.Camera().WorldToScreenPoint({float(at.x), float(at.y), 0.0f});
        for (auto kind : {engine::input::EventKind::PointerDown, engine::input::EventKind::PointerUp}) {
            auto data = engine::input::SyntheticInput::MakeEvent({p.x, p.y}, 1);
            synthetic.Deliver(Container().Resolve<world::map::DrawView>().GetGameObject(), kind, data);
            Frames(1);
        }
    }
    /// Escape goes down at the start of the next frame, as the window's pump reports it, and up after it.
    void PressEscape() {
        pressEscape_ = true;
        Frames(1);
        input.KeyUp(engine::input::KeyCode::Escape);
    }
    std::vector<std::string> Windows() {
        std::vector<std::string> names;
        for (ui::framework::IWindow* w : Container().Resolve<ui::framework::IWindowsController>().Windows())
            names.push_back(w->Name());
        return names;
    }
    int Humans() {
        int count = 0;
        auto units = Container().Resolve<ecs::core::IGameUtils>().UnitsOnMapGroup();
        for (const ecs::generated::GameEntity* unit : units.List())
            count += unit->ObjectType().Value == data::EObjectType::Human ? 1 : 0;
        return count;
    }

  private:
    struct Seeded {
        Seeded() { engine::app::Random::InitState(42); }
    };
    Seeded seeded_;
    TempDataFolder folder_;

  public:
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::input::Input input{960, 640, &loop};
    engine::input::SyntheticInput synthetic;
    GameSceneFixture scene;

  private:
    bool pressEscape_ = false;
    engine::app::Connection keys_ = loop.On(engine::app::Phase::BeginFrame, [this] {
        if (pressEscape_) input.KeyDown(engine::input::KeyCode::Escape);
        pressEscape_ = false;
    });
};

}  // namespace terrarch::app::testing
