// The game scene's touch surface: bound under the game canvas and shown by the HUD, a one-finger drag
// through the synthetic input source pans the scene camera through the scene's own services.
#include <gtest/gtest.h>

#include "tests/game/app/temp_data_folder.hpp"

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/scene/game_object.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/data/database_set.hpp"
#include "game/world/map/touch/draw_view.hpp"

namespace terrarch::app {
namespace {

using engine::input::EventKind;

TEST(TouchSurface, IsBoundUnderTheCanvasShownByTheHudAndPansTheCamera) {
    engine::app::Random::InitState(42);
    static engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    auto& view = scene.Container().Resolve<world::map::DrawView>();
    EXPECT_TRUE(view.IsActiveAndEnabled());  // the HUD, open from the start, shows it
    EXPECT_EQ(view.GetTransform().Parent(),
              &scene.Container().Resolve<core::IGameCanvasHolder>().CanvasTransform().GetTransform());

    loop.RunFrame();
    loop.RunFrame();
    const core::Vector2 start = scene.Camera().Position();
    engine::input::SyntheticInput synthetic;
    auto send = [&](EventKind kind, core::Vector2 at, core::Vector2 delta) {
        auto data = engine::input::SyntheticInput::MakeEvent(at, 1);
        data.delta = delta;
        EXPECT_TRUE(synthetic.Deliver(view.GetGameObject(), kind, data));
        loop.RunFrame();
    };
    send(EventKind::PointerDown, {480, 320}, {});
    send(EventKind::Drag, {500, 320}, {20, 0});  // beyond 10 px: the pan is anchored here
    send(EventKind::Drag, {560, 320}, {60, 0});
    send(EventKind::PointerUp, {560, 320}, {});
    const core::Vector2 end = scene.Camera().Position();
    // the grabbed point follows the finger: 60 pixels to the right moves the camera left
    const float unitsPerPixel = scene.Camera().ScreenToWorldPoint({1, 0, 0}).x - scene.Camera().ScreenToWorldPoint({0, 0, 0}).x;
    EXPECT_NEAR(end.x, start.x - 60 * unitsPerPixel, 1e-3f);
    EXPECT_FLOAT_EQ(end.y, start.y);
}

}  // namespace
}  // namespace terrarch::app
