// The game scene's touch surface: bound under the game canvas and shown by the HUD, a one-finger drag
// through the synthetic input source pans the scene camera through the scene's own services; a desktop's
// wheel and keys, as the window hands SDL's events to the input, zoom and pan it too.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/app/temp_data_folder.hpp"

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/app/game_scene.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/data/database_set.hpp"
#include "game/data/render_settings.hpp"
#include "game/ui/shell/settings_panels.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "tests/game/app/game_scene_fixture.hpp"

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

/// The window's pump: SDL's events go to the input at the start of the next frame, through the handler the
/// program gives the window renderer.
class WindowPump {
  public:
    WindowPump(engine::app::FrameLoop& loop, engine::input::Input& input)
        : hook_(loop.On(engine::app::Phase::BeginFrame, [this, &input] {
              for (const SDL_Event& e : queue_)
                  input.HandleSdlEvent(e);
              queue_.clear();
          })) {}
    void MouseTo(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        queue_.push_back(e);
    }
    void Wheel(int notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        queue_.push_back(e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        queue_.push_back(e);
    }

  private:
    std::vector<SDL_Event> queue_;
    engine::app::Connection hook_;
};

TEST(TouchSurface, TheWheelOverTheWorldZoomsAboutThePointerAndTheKeysPanAsADragWould) {
    engine::app::Random::InitState(42);
    static engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    engine::input::Input input(960, 640, &loop);
    engine::ui::EventSystem events(&input);
    WindowPump pump(loop, input);
    core::ISceneCamera& camera = scene.Camera();
    const auto& settings = scene.Container().Resolve<data::ICameraSettingDatabase>();
    loop.RunFrame();
    loop.RunFrame();
    const auto world = [&camera](float x, float y) { return camera.ScreenToWorldPoint({x, y, 0}); };

    // one notch away from the player: one zoom step in, the world point under the pointer stays there
    const float size = camera.Size();
    const auto grabbed = world(600, 639 - 200);  // SDL counts rows from the top
    pump.MouseTo(600, 200);
    pump.Wheel(1);
    loop.RunFrame();
    EXPECT_FLOAT_EQ(camera.Size(),
                    size - settings.CameraScalingSpeed() * settings.GetScrollSensitivity(size));
    EXPECT_NEAR(world(600, 439).x, grabbed.x, 1e-3f);
    EXPECT_NEAR(world(600, 439).y, grabbed.y, 1e-3f);

    // the right arrow, then W, held for ten frames: a third of a second at three quarters of the screen's
    // height a second, 160 pixels of the view whatever its size
    const float unitsPerPixel = world(1, 0).x - world(0, 0).x;
    for (const SDL_Keycode key : {SDLK_RIGHT, SDLK_w}) {
        const core::Vector2 start = camera.Position();
        pump.Key(SDL_KEYDOWN, key);
        for (int frame = 0; frame < 10; ++frame)
            loop.RunFrame();
        pump.Key(SDL_KEYUP, key);
        loop.RunFrame();
        const core::Vector2 end = camera.Position();
        const core::Vector2 expected =
            key == SDLK_RIGHT ? core::Vector2{160 * unitsPerPixel, 0} : core::Vector2{0, 160 * unitsPerPixel};
        EXPECT_NEAR(end.x - start.x, expected.x, 1e-3f) << key;
        EXPECT_NEAR(end.y - start.y, expected.y, 1e-3f) << key;
    }

    // over a UI element (the settings button) the wheel is not the world's
    const engine::ui::Button& gear =
        *scene.Container().Resolve<ui::framework::SettingButtonView>().settingButton;
    const engine::ui::Rect button = engine::ui::RectTransform::Of(gear.GetGameObject()).WorldRect();
    const float zoomed = camera.Size();
    pump.MouseTo(static_cast<int>(button.x + button.width / 2),
                 static_cast<int>(639 - (button.y + button.height / 2)));
    pump.Wheel(1);
    loop.RunFrame();
    EXPECT_FLOAT_EQ(camera.Size(), zoomed);

    // as far out as the settings let a pinch go, however far the wheel turns
    pump.MouseTo(480, 320);
    pump.Wheel(-100);
    loop.RunFrame();
    EXPECT_FLOAT_EQ(camera.Size(), settings.MaxCameraSize());
}

}  // namespace
}  // namespace terrarch::app
