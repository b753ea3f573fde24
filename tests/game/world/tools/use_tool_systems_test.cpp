// The use and stop systems: a frame's uses run before its stops, the world point comes from the camera,
// and the click event is sent only outside draw mode.
#include "game/world/tools/flow/use_tool_systems.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/data/brush_database.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/world/tools/flow/brush_service_impl.hpp"
#include "tests/game/world/tools/tools_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

/// Screen pixels to world units: one tile per 10 pixels.
class TenPixelCamera final : public core::ISceneCamera {
  public:
    bool HasCamera() const override { return false; }
    engine::scene::Transform& Transform() const override { throw std::logic_error("not in this test"); }
    engine::render::OrthographicCamera* Camera() const override { return nullptr; }
    // Divides by ten and answers on another plane: (35, 72, 0) becomes (3.5, 7.2, -10). The system
    // has to drop that z before it hands the point to a strategy.
    engine::scene::Vector3 ScreenToWorldPoint(engine::scene::Vector3 p) const override {
        if (p.z != 0.0f) throw std::logic_error("screen points have z = 0");
        return {p.x / 10.0f, p.y / 10.0f, -10.0f};
    }
    engine::scene::Vector3 WorldToScreenPoint(engine::scene::Vector3 p) const override { return p; }
    float Size() const override { return 1; }
    void SetSize(float) override {}
    engine::scene::Vector2 Position() const override { return {}; }
    void SetPosition(engine::scene::Vector2) override {}
    engine::scene::Transform& ShakeTransform() const override { throw std::logic_error("not in this test"); }
    void Translate(engine::scene::Vector3) override {}
    engine::rx::Observable<float> OnSize() const override { throw std::logic_error("not in this test"); }
};

// Wires real use and stop systems to recording strategies. Both systems are null until Make is
// called, so each test calls it before its first Update.
struct UseToolSystems : ToolsFixture {
    TenPixelCamera camera;
    // An empty brush list and a loader that returns a blank image: the brush service is here for
    // its draw mode, not for any brush.
    data::Impls::BrushDatabase brushDatabase{{}, [](const data::SpriteId&) { return engine::render::Image(); }};
    CountingBrushButton button;
    Impls::BrushService brushes{toolService, brushDatabase, button};
    // Listens to the same Input context that the input helper below writes to; that is how a
    // request reaches the systems.
    ecs::core::Impls::CollectorFactory<ecs::generated::InputEntity> collectors{contexts.Input()};
    ecs::core::Impls::InputUtils input{contexts.Input()};
    // Both strategies write to one journal, so the order of calls between them can be read as
    // well.
    RecordingStrategy sand{EToolType::Sand, journal};
    RecordingStrategy human{EToolType::Human, journal};
    std::unique_ptr<UseToolSystem> use;
    std::unique_ptr<StopUseToolSystem> stop;

    // Both systems get the same list, and its order counts when two strategies share a type.
    void Make(const std::vector<IUseToolStrategy*>& strategies) {
        use = std::make_unique<UseToolSystem>(collectors, strategies, camera, brushes);
        stop = std::make_unique<StopUseToolSystem>(collectors, strategies);
    }
    /// One update of both systems, in their binding order, then the Input cleanup.
    void Update() {
        // The order here is what puts a frame's uses before its stops, whichever was requested
        // first.
        use->Update();
        stop->Update();
        // Handled requests are only flagged by the systems. Destroying them here lets the tests
        // see that none is left for the next frame.
        for (auto* e : InputEntities())
            if (e->IsDestroyed()) e->Destroy();
    }
};

// The screen point (35, 72) is (3.5, 7.2) in the world, which the journal shows as (3, 7).
TEST_F(UseToolSystems, ATapOutsideDrawModeUsesOnceAndSendsOneClick) {
    Make({&sand, &human});
    input.UseTool(EToolType::Human, {35, 72});
    input.StopUseTool(EToolType::Human);
    EXPECT_TRUE(journal.empty());  // nothing before the next update
    Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"Use Human (3, 7)", "Stop Human"}));
    EXPECT_EQ(analytics.Of("game.tool.mode"),
              (std::vector<AnalyticsParameters>{{{"click", std::string("Human")}}}));
    EXPECT_TRUE(InputEntities().empty());
    // A second update with no new request must add nothing, so the first one consumed both.
    Update();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(UseToolSystems, DrawModeUsesEveryRequestAndSendsNoClick) {
    Make({&sand});
    brushes.IsDrawModeActive(true);
    // Drops whatever switching the mode on has reported, so the check at the end is about the
    // three uses alone.
    analytics.events.clear();
    for (float x : {10.0f, 20.0f, 30.0f})
        input.UseTool(EToolType::Sand, {x, 0});
    Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"Use Sand (1, 0)", "Use Sand (2, 0)", "Use Sand (3, 0)"}));
    EXPECT_TRUE(analytics.events.empty());
}

// The two requests are made in the wrong order on purpose of the test: the stop must still close a
// touch that includes the use.
TEST_F(UseToolSystems, AStopMadeBeforeAUseInOneFrameStillReachesTheStrategyAfterIt) {
    Make({&sand});
    input.StopUseTool(EToolType::Sand);
    input.UseTool(EToolType::Sand, {50, 50});
    Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"Use Sand (5, 5)", "Stop Sand"}));
}

TEST_F(UseToolSystems, TheLastStrategyBoundForATypeWins) {
    RecordingStrategy later{EToolType::Sand, journal, "later "};
    Make({&sand, &later});
    input.UseTool(EToolType::Sand, {0, 0});
    input.StopUseTool(EToolType::Sand);
    Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"later Use Sand (0, 0)", "later Stop Sand"}));
}

// Turtle has no strategy here. Its requests must still be consumed, or they would stay in the
// context for good, and no click is reported for them.
TEST_F(UseToolSystems, ARequestForAnEmptySlotIsConsumedAndDoesNothing) {
    Make({&sand});
    input.UseTool(EToolType::Turtle, {10, 10});
    input.StopUseTool(EToolType::Turtle);
    Update();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(InputEntities().empty());
}

TEST_F(UseToolSystems, AThrowingStrategyIsLoggedAndTheFrameGoesOn) {
    struct Throwing final : IUseToolStrategy {
        int uses = 0;
        int stops = 0;
        EToolType Type() const override { return EToolType::Rain; }
        void Use(engine::scene::Vector2) override {
            ++uses;
            throw std::runtime_error("broken tool");
        }
        void Stop() override {
            ++stops;
            throw std::logic_error("broken stop");
        }
    } broken;
    // The broken tool's requests are made first, so the human's can only succeed if the loop goes
    // on after the exception.
    Make({&broken, &human});
    std::vector<std::string> errors;
    // Keeps error lines only, so other log output cannot disturb the exact comparison below.
    auto sink = engine::app::Log::AddSink([&errors](engine::app::LogLevel level, std::string_view line) {
        if (level == engine::app::LogLevel::Error) errors.emplace_back(line);
    });
    input.UseTool(EToolType::Rain, {0, 0});
    input.UseTool(EToolType::Human, {10, 10});
    input.StopUseTool(EToolType::Rain);
    input.StopUseTool(EToolType::Human);
    EXPECT_NO_THROW(Update());
    EXPECT_EQ(journal, (std::vector<std::string>{"Use Human (1, 1)", "Stop Human"})) << "the frame's other requests";
    // One line from each system, in the order they run, with the text of the exception at the end;
    // the stop runs although the use has failed.
    EXPECT_EQ(errors, (std::vector<std::string>{"[UseToolSystem] Use of tool Rain failed: broken tool",
                                                "[StopUseToolSystem] Stop of tool Rain failed: broken stop"}));
    // The request has to be consumed even when its strategy throws; otherwise this update would
    // raise both counts to 2.
    Update();
    EXPECT_EQ(broken.uses, 1) << "a failed request is not seen again";
    EXPECT_EQ(broken.stops, 1);
}

}  // namespace
}  // namespace terrarch::world::tools::test
