// The touch input driven through the synthetic input source, frame by frame: taps, pans, draw mode and
// two-finger gestures, with the real tool and brush services over an Input context and a recording camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/data/brush_database.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/map/touch/touch_strategies.hpp"
#include "game/world/tools/flow/brush_service_impl.hpp"
#include "game/world/tools/flow/tool_service_impl.hpp"
#include "tests/game/world/tools/tools_fixture.hpp"

namespace terrarch::world::map {
namespace {

using data::EToolType;
using data::ETouchState;
using engine::input::EventKind;
using engine::scene::Vector2;

std::string At(const char* what, Vector2 p) {
    return std::string(what) + " (" + std::to_string(static_cast<int>(p.x)) + ", " +
           std::to_string(static_cast<int>(p.y)) + ")";
}

/// Notes every call; a pan runs from Start to Stop.
class RecordingCamera final : public ICameraService {
  public:
    std::vector<std::string> calls;
    std::vector<float> zooms;
    bool IsProcessMove() const override { return moving_; }
    void StartMoveCamera(Vector2 p) override {
        moving_ = true;
        calls.push_back(At("Start", p));
    }
    void MoveCamera(Vector2 p) override { calls.push_back(At("Move", p)); }
    void StopMoveCamera() override {
        moving_ = false;
        calls.push_back("Stop");
    }
    void CameraZoom(float velocity) override {
        calls.push_back("Zoom");
        zooms.push_back(velocity);
    }

  private:
    bool moving_ = false;
};

/// Asked first; counts the passes that asked the strategies and takes nothing.
class CountingStrategy final : public ITouchStrategy {
  public:
    int passes = 0;
    bool Process(TouchEvents&) override {
        ++passes;
        return false;
    }
};

/// Sand (Begin | Drag, stopped at End) and Human (a tap tool) come from the tools' table; Rain here also
/// acts on a resting finger.
data::Impls::ToolDatabase::Data TouchToolTable() {
    data::Impls::ToolDatabase::Data table = tools::test::ToolTable();
    table.toolCategories.emplace_back(
        "NaturePhenomena", std::vector<data::ToolVo>{tools::test::Tool(
                       EToolType::Rain, true, ETouchState::Begin | ETouchState::Drag | ETouchState::Update,
                       ETouchState::End)});
    return table;
}

struct TouchInput : ::testing::Test {
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"Touch", &loop};
    ecs::core::Contexts contexts;
    data::Impls::ToolDatabase toolTable{TouchToolTable()};
    tools::Impls::ToolService toolService{contexts.Input(), toolTable};
    data::Impls::BrushDatabase brushDatabase{{}, [](const data::SpriteId&) { return engine::render::Image(); }};
    tools::test::CountingBrushButton button;
    tools::Impls::BrushService brushes{toolService, brushDatabase, button};
    ecs::core::Impls::InputUtils inputUtils{contexts.Input()};
    RecordingCamera camera;
    CountingStrategy counting;
    engine::scene::GameObject& surface = Hidden(scene.CreateObject("DrawView"));
    DrawView& view = surface.AddComponent<DrawView>();
    OneTouchProcessor processor{view, inputUtils, camera, toolService, brushes};
    OneTouchStrategy oneTouch{processor};
    TwoTouchStrategy twoTouch{camera};
    DrawController controller{view, {&counting, &oneTouch, &twoTouch}};
    engine::input::SyntheticInput synthetic;

    static engine::scene::GameObject& Hidden(engine::scene::GameObject& object) {
        object.SetActive(false);
        return object;
    }
    void SetUp() override {
        processor.Initialize();
        controller.Initialize();
        view.Show();  // as its window shows it, once the controller is running
        loop.RunFrame();  // the late-update streams start with the frame after their subscription
    }
    void TearDown() override { controller.Dispose(); }

    void Select(EToolType tool) {
        ASSERT_TRUE(toolService.SelectToolCategory(toolTable.GetToolCategory(tool)));
        ASSERT_TRUE(toolService.SetTool(tool));
    }
    void Send(EventKind kind, int pointer, Vector2 at, Vector2 delta = {}) {
        engine::input::PointerEventData data = engine::input::SyntheticInput::MakeEvent(at, pointer);
        data.delta = delta;
        ASSERT_TRUE(synthetic.Deliver(surface, kind, data));
    }
    void Down(int pointer, Vector2 at) { Send(EventKind::PointerDown, pointer, at); }
    void Drag(int pointer, Vector2 at, Vector2 delta) { Send(EventKind::Drag, pointer, at, delta); }
    void Up(int pointer, Vector2 at) { Send(EventKind::PointerUp, pointer, at); }

    /// One frame; returns the tool requests it made ("Use <tool> (x, y)", "Stop <tool>"), consumed.
    std::vector<std::string> Frame() {
        loop.RunFrame();
        std::vector<ecs::generated::InputEntity*> entities;
        contexts.Input().GetEntities(entities);
        std::vector<std::string> requests;
        for (ecs::generated::InputEntity* e : entities) {
            if (e->HasUseTool())
                requests.push_back(At(("Use " + data::EnumToString(e->UseTool().ToolType)).c_str(),
                                      e->UseTool().ScreenPosition));
            if (e->HasStopUseTool()) requests.push_back("Stop " + data::EnumToString(e->StopUseTool().ToolType));
            if (e->HasUseTool() || e->HasStopUseTool()) e->Destroy();
        }
        return requests;
    }
};

using Requests = std::vector<std::string>;

TEST_F(TouchInput, AFrameWithoutNewEventsAsksNoStrategy) {
    Select(EToolType::Human);
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(counting.passes, 0);  // nothing stored

    Down(1, {100, 100});
    Frame();
    Up(1, {100, 100});
    EXPECT_EQ(Frame(), (Requests{"Use Human (100, 100)", "Stop Human"}));
    const int passes = counting.passes;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(counting.passes, passes);
    EXPECT_EQ(controller.Touches().Count(), 0u);
}

TEST_F(TouchInput, ATapOfSmallDragsUsesTheToolOnceWhereTheFingerLifts) {
    Select(EToolType::Human);
    Down(1, {100, 100});
    EXPECT_TRUE(Frame().empty());
    // six drags of exactly 10 px drift 60 px in all: still a tap, however long it rests between them
    Vector2 at{100, 100};
    for (int i = 0; i < 6; ++i) {
        at = {at.x + 6, at.y + 8};
        Drag(1, at, {6, 8});
        EXPECT_TRUE(Frame().empty());
        EXPECT_TRUE(Frame().empty());  // resting
    }
    Up(1, {136, 148});
    EXPECT_EQ(Frame(), (Requests{"Use Human (136, 148)", "Stop Human"}));
    EXPECT_TRUE(camera.calls.empty());
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TouchInput, ADragBeyondTenPixelsPansFromThatEventAndTheLiftStopsWithoutAUse) {
    Select(EToolType::Human);
    Down(1, {100, 100});
    Frame();
    Drag(1, {105, 100}, {5, 0});
    Frame();
    EXPECT_TRUE(camera.calls.empty());
    Drag(1, {116, 100}, {11, 0});  // squared length 121 > 100
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(camera.calls, (Requests{"Start (116, 100)", "Move (116, 100)"}));
    Frame();  // a resting finger moves nothing
    Drag(1, {118, 102}, {2, 2});
    Frame();
    Up(1, {118, 102});
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(camera.calls, (Requests{"Start (116, 100)", "Move (116, 100)", "Move (118, 102)", "Stop"}));
    EXPECT_FALSE(camera.IsProcessMove());
    EXPECT_EQ(controller.Touches().Count(), 0u);
}

TEST_F(TouchInput, DrawModeUsesTheToolInEveryStateTheToolActsIn) {
    struct Case {
        EToolType tool;
        Requests resting;  // the request of each of two frames with the finger resting
    };
    for (const Case& c : {Case{EToolType::Rain, {"Use Rain (50, 60)"}}, Case{EToolType::Sand, {}}}) {
        SCOPED_TRACE(data::EnumToString(c.tool));
        Select(c.tool);
        brushes.IsDrawModeActive(true);  // a change of tool leaves draw mode
        ASSERT_TRUE(brushes.IsDrawModeActive());
        const std::string tool = data::EnumToString(c.tool);
        Down(1, {50, 60});
        EXPECT_EQ(Frame(), Requests{"Use " + tool + " (50, 60)"});
        EXPECT_EQ(Frame(), c.resting);
        EXPECT_EQ(Frame(), c.resting);
        Drag(1, {80, 60}, {30, 0});  // far, yet no pan in draw mode
        EXPECT_EQ(Frame(), Requests{"Use " + tool + " (80, 60)"});
        Up(1, {80, 60});
        EXPECT_EQ(Frame(), Requests{"Stop " + tool});
        EXPECT_TRUE(camera.calls.empty());
    }
}

TEST_F(TouchInput, APressCountsAlsoWhenTheSurfaceWasShownBeforeItsControllerStarted) {
    // as when the HUD opens while the container starts: the view's late update then runs first each frame,
    // and its update of the held pointer comes before the press is processed
    controller.Dispose();
    DrawController late{view, {&counting, &oneTouch, &twoTouch}};
    late.Initialize();
    loop.RunFrame();
    Select(EToolType::Sand);  // acts on a press and a drag, not on a resting finger
    brushes.IsDrawModeActive(true);
    Down(1, {50, 60});
    EXPECT_EQ(Frame(), Requests{"Use Sand (50, 60)"});
    EXPECT_TRUE(Frame().empty());
    Up(1, {50, 60});
    EXPECT_EQ(Frame(), Requests{"Stop Sand"});
    late.Dispose();
}

TEST_F(TouchInput, TwoFingersWithOneUnmovedNeitherPanNorZoom) {
    Down(1, {100, 100});
    Down(2, {200, 100});
    Frame();
    EXPECT_EQ(camera.calls, Requests{"Start (150, 100)"});
    for (int i = 1; i <= 3; ++i) {
        Drag(2, {200.0f + 10 * i, 100}, {10, 0});
        Frame();
    }
    // finger 1 stays in Begin: the move restarts at the centre every frame
    EXPECT_EQ(camera.calls,
              (Requests{"Start (150, 100)", "Start (155, 100)", "Start (160, 100)", "Start (165, 100)"}));
    EXPECT_TRUE(camera.zooms.empty());
}

TEST_F(TouchInput, FingersMovingTogetherZoomOutAndApartZoomIn) {
    Down(1, {100, 100});
    Down(2, {200, 100});
    Frame();
    Drag(1, {110, 100}, {10, 0});
    Drag(2, {190, 100}, {-10, 0});
    Frame();
    Drag(1, {100, 100}, {-10, 0});
    Drag(2, {200, 100}, {10, 0});
    Frame();
    EXPECT_EQ(camera.calls,
              (Requests{"Start (150, 100)", "Move (150, 100)", "Zoom", "Move (150, 100)", "Zoom"}));
    ASSERT_EQ(camera.zooms.size(), 2u);
    EXPECT_FLOAT_EQ(camera.zooms[0], 60.0f);  // sqrt(100^2 - 80^2)
    EXPECT_FLOAT_EQ(camera.zooms[1], -60.0f);
}

TEST_F(TouchInput, LiftingOneOfTwoFingersEndsTheGestureAndForgetsTheOther) {
    Select(EToolType::Human);
    Down(1, {100, 100});
    Down(2, {200, 100});
    Frame();
    Up(1, {100, 100});
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(camera.calls, (Requests{"Start (150, 100)", "Stop"}));
    EXPECT_EQ(controller.Touches().Count(), 0u);
    Drag(2, {260, 100}, {60, 0});
    Frame();
    Up(2, {260, 100});
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(camera.calls, (Requests{"Start (150, 100)", "Stop"}));
}

TEST_F(TouchInput, AThirdFingerIsTakenByNoStrategyAndEndedTouchesGo) {
    Select(EToolType::Human);
    Down(1, {100, 100});
    Down(2, {200, 100});
    Down(3, {300, 100});
    EXPECT_TRUE(Frame().empty());
    Up(3, {300, 100});
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(camera.calls.empty());
    ASSERT_EQ(controller.Touches().Count(), 2u);
    for (const TouchEvents::Entry& entry : controller.Touches())
        EXPECT_TRUE(entry.second.IsProcessed);
}

TEST_F(TouchInput, EventsOfAPointerWhoseDownWasNotHeardAreDropped) {
    Select(EToolType::Human);
    Drag(4, {10, 10}, {1, 1});
    Up(4, {10, 10});
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(controller.Touches().Count(), 0u);
    EXPECT_EQ(counting.passes, 0);
}

}  // namespace
}  // namespace terrarch::world::map
