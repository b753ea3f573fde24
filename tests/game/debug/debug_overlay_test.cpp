// The overlay pass and the overlay systems: unit paths, building zones and brain labels, drawn only
// inside a pass of a Debug build and never while hidden.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/camera_components.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/update_phases.hpp"
#include "game/debug/debug_draw.hpp"
#include "game/debug/debug_overlay.hpp"
#include "game/debug/debug_overlay_systems.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/fields/building_zone.hpp"
#include "game/world/units/contracts/brain.hpp"

namespace terrarch::debug {
namespace {

using engine::render::Color;
using engine::scene::Vector2;
using engine::scene::Vector3;

/// Writes every call down as one line of text.
class Recorder final : public IDebugDrawTarget {
  public:
    // Calls are kept in the order they arrive, so a whole-vector comparison checks the order, the
    // number and the arguments of the draws at once.
    std::vector<std::string> calls;
    void Line(Vector3 a, Vector3 b, Color c) override {
        // Only x and y are written down. The depth of a point can change without failing a test
        // that compares these lines.
        calls.push_back(fmt::format("line {},{} {},{} {}", a.x, a.y, b.x, b.y, Name(c)));
    }
    void Sphere(Vector3 centre, float radius, Color c) override {
        calls.push_back(fmt::format("sphere {},{} {} {}", centre.x, centre.y, radius, Name(c)));
    }
    void WireRect(Vector3 centre, Vector2 size, Color c) override {
        calls.push_back(fmt::format("rect {},{} {}x{} {}", centre.x, centre.y, size.x, size.y, Name(c)));
    }
    void Label(float x, float y, float w, float h, std::string_view text, int fontSize) override {
        calls.push_back(fmt::format("label {},{} {}x{} {} {}", x, y, w, h, text, fontSize));
    }
    // The same 640 pixels as the height of the camera in the brain test, so label positions worked
    // out from either agree.
    float ScreenHeight() const override { return 640.0f; }

  private:
    static std::string Name(Color c) {
        // Colours are matched against the systems' own constants, so a changed shade keeps the
        // tests green. A swapped or unknown colour gives another name and fails the comparison.
        if (c == DebugPathSystem::kPathColor) return "cyan";
        if (c == DebugPathSystem::kEndPointColor) return "red";
        if (c == DebugDrawBuildingZoneSystem::kSettlementAreaColor) return "green";
        if (c == DebugDrawBuildingZoneSystem::kOccupiedAreaColor) return "yellow";
        return "other";
    }
};

// The declaration order matters: both utils are built from contexts, so contexts has to come
// before them.
struct OverlayFixture : ::testing::Test {
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils gameUtils{contexts.Game()};
    ecs::core::Impls::SettlementUtils settlementUtils{contexts.Settlement()};
    Recorder recorder;
    // IsHidden is static and outlives the fixture. The brain test leaves it true, and without this
    // reset later tests in the same process would draw nothing.
    ~OverlayFixture() override { DebugDraw::IsHidden = false; }
};

TEST_F(OverlayFixture, APathRunsFromTheUnitToItsLastPointAndBackToTheFirstWithItsEndPoint) {
    // The unit stands at a fractional position, 1.5,2, while the path is given in whole tiles. The
    // first recorded line starts at 1.5,2, which shows that it comes from the unit's position and
    // not from the tile 1,2 passed to AddPath.
    auto& unit = gameUtils.CreateUnit(data::EObjectType::None, {1.5f, 2.0f}, 0);
    unit.AddPath({1, 2}, {5, 5},
                 std::make_shared<std::vector<core::Vector2Int>>(
                     std::vector<core::Vector2Int>{{5, 5}, {4, 4}, {3, 3}}));  // the next waypoint last
    unit.AddMoveEndPoint({5.0f, 5.0f});
    DebugPathSystem system(gameUtils);

    // No Scope is alive here, so the system has to cope with there being no target at all.
    system.Gizmo();  // outside a pass: nothing to draw on
    EXPECT_TRUE(recorder.calls.empty());
    {
        // The target is set only for the lifetime of this object. The inner braces end the pass
        // before the calls are compared.
        DebugDraw::Scope pass(recorder);
        system.Gizmo();
    }
    // The waypoints are walked from the back of the vector: the unit to 3,3, then 4,4, then 5,5.
    // The sphere for the end point comes last, after all the lines.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"line 1.5,2 3,3 cyan", "line 3,3 4,4 cyan",
                                                        "line 4,4 5,5 cyan", "sphere 5,5 0.25 red"}));
}

TEST_F(OverlayFixture, BuildingZonesShowTheirTwoAreasHalfATileDownAndLeft) {
    auto& settlement = settlementUtils.Create();
    settlement.AddAge({});
    // The first rectangle of a zone comes out as the yellow occupied area and the second as the
    // green settlement area. RectPoints takes a corner followed by a width and a height, as the
    // expected sizes 2x1 and 4x2 show.
    settlement.AddGrid(std::make_shared<std::vector<world::settlements::BuildingZone>>(
        std::vector<world::settlements::BuildingZone>{
            {core::RectPoints(1, 0, 2, 1), core::RectPoints(0, 0, 4, 2)}}));
    settlementUtils.Create().AddAge({});  // a settlement without a grid draws nothing
    DebugDrawBuildingZoneSystem system(settlementUtils);
    DebugDraw::Scope pass(recorder);
    system.Gizmo();
    // Each centre is corner plus half the size, less 0.5 on both axes. The rectangle at 0,0 of 4x2
    // has its centre at 2,1 and is drawn at 1.5,0.5; the one at 1,0 of 2x1 goes from 2,0.5 to
    // 1.5,0. The larger area is drawn first.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"rect 1.5,0.5 4x2 green", "rect 1.5,0 2x1 yellow"}));
}

// A brain with a constant work name, where only the stopped flag can change. The drawing system
// needs no real work or action to be tested.
class FixedBrain final : public world::units::IBrain {
  public:
    bool stopped = false;
    std::vector<const world::units::IWork*> Works() const override { return {}; }
    const world::units::ActionTypeSet& FailedActions() const override { return failed_; }
    std::string WorkName() const override { return "Harvest"; }
    bool IsStopped() const override { return stopped; }
    void SetStop(bool isStopped) override { stopped = isStopped; }
    bool IsCurrentAction(world::units::EActionType) const override { return false; }
    // Drawing must not change a brain, so an attempt to add work ends the test with an exception.
    world::units::IWork& AddWork(world::units::IAction&) override { throw std::logic_error("not used"); }
    void Execute() override {}
    void RemoveWork(world::units::EActionType) override {}
    void RemoveAllWorks() override {}

  private:
    world::units::ActionTypeSet failed_;
};

TEST_F(OverlayFixture, EachRunningBrainShowsItsWorkAndItsAnimationBelow) {
    engine::scene::Scene scene;
    auto& cameraObject = scene.CreateObject("SceneCamera");
    auto& eye = cameraObject.AddComponent<engine::render::OrthographicCamera>(960, 640);
    auto& camera = cameraObject.AddComponent<core::Impls::SceneCamera>(&eye, nullptr);
    // The size is half the visible height in world units: 640 / (2 * 5) = 64 pixels a unit.
    camera.SetSize(5.0f);  // 64 pixels a unit, the origin at the screen's centre

    // World 1,1 lies 64 pixels right of and 64 above the centre 480,320. Label coordinates grow
    // downwards, which gives 544,256.
    auto& walker = gameUtils.CreateUnit(data::EObjectType::None, {1.0f, 1.0f}, 0);
    walker.AddBrain(std::make_shared<FixedBrain>());
    walker.AddCurrentAnimation("Walk");
    // This unit has a brain but no current animation, so its second label has to fall back to
    // "None".
    auto& idle = gameUtils.CreateUnit(data::EObjectType::None, {0.0f, 0.0f}, 0);
    idle.AddBrain(std::make_shared<FixedBrain>());
    // The third unit differs from the others by its stopped brain. It must add no label, not even
    // an empty one.
    auto stoppedBrain = std::make_shared<FixedBrain>();
    stoppedBrain->stopped = true;
    gameUtils.CreateUnit(data::EObjectType::None, {2.0f, 2.0f}, 0).AddBrain(stoppedBrain);

    DebugBrainSystem system(gameUtils, camera);
    DebugDraw::Scope pass(recorder);
    system.Gui();
    // Each unit gives two labels, the work and then the animation 35 pixels lower: 256 + 35 = 291
    // and 320 + 35 = 355. The box is 30 high, so 5 pixels stay free between them.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"label 544,256 300x30 Harvest 20", "label 544,291 300x30 Walk 20",
                                        "label 480,320 300x30 Harvest 20", "label 480,355 300x30 None 20"}));
    recorder.calls.clear();
    // The pass is still open and the units are unchanged, so the flag alone must stop the labels.
    DebugDraw::IsHidden = true;  // the first hide click
    system.Gui();
    EXPECT_TRUE(recorder.calls.empty());
}

/// A gizmo that draws one line across the world's origin.
class OriginLine final : public core::IGizmoRenderable {
  public:
    // The gizmo is handed no target and draws through the static DebugDraw. It can reach the
    // renderer only if the overlay pass has opened a scope around this call.
    void GizmoRender() override {
        DebugDraw::Line({-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0, 255, 255, 255});
    }
};

TEST(DebugOverlayPass, DrawsTheGizmosThroughTheSceneCameraInDebugBuildsOnly) {
    engine::scene::Scene scene;
    auto& cameraObject = scene.CreateObject("SceneCamera");
    auto& eye = cameraObject.AddComponent<engine::render::OrthographicCamera>(960, 640);
    auto& camera = cameraObject.AddComponent<core::Impls::SceneCamera>(&eye, nullptr);
    camera.SetSize(5.0f);
    OriginLine gizmo;
    const Color background{0, 0, 0, 255};
    struct Case {
        core::EBuildType build;
        bool hidden;
        bool drawn;
    };
    // One case draws, and each of the other two changes a single condition: the build type or the
    // hidden flag. Either one must be enough to suppress the line.
    for (const Case c :
         {Case{core::EBuildType::Debug, false, true}, Case{core::EBuildType::Release, false, false},
          Case{core::EBuildType::Debug, true, false}}) {
        // Declared before the container that is given a reference to it, so it is destroyed after
        // the container.
        core::Impls::BuildSetting setting(c.build, core::EStoreType::Editor);
        engine::di::Container container;
        container.Bind<core::IBuildSetting>().FromInstance(static_cast<core::IBuildSetting&>(setting));
        container.Bind<core::ISceneCamera>().FromInstance(static_cast<core::ISceneCamera&>(camera));
        container.Bind<core::IGizmoRenderable>().FromInstance(static_cast<core::IGizmoRenderable&>(gizmo));
        // The pass is bound in the Release case as well. The missing line there must come from a
        // check of the build setting, not from a missing binding.
        container.Bind<DebugOverlayPass>().AsSingle();
        engine::render::SoftwareRenderer renderer(960, 640);
        renderer.Clear(background);
        // This test has no fixture to restore the static flag, so it is set just before the draw
        // and cleared right after it, before any expectation runs.
        DebugDraw::IsHidden = c.hidden;
        DrawDebugOverlays(container, renderer);
        DebugDraw::IsHidden = false;
        // one unit is 64 pixels: the line covers x 416 ... 544 of the middle row
        const Color expected = c.drawn ? Color{0, 255, 255, 255} : background;
        // The middle and the left end of the line are sampled first. The two background samples, 6
        // pixels beyond that end and 10 rows above, then show that nothing spills past its length
        // or thickness.
        EXPECT_EQ(renderer.Frame().At(480, 320), expected);
        EXPECT_EQ(renderer.Frame().At(416, 320), expected);
        EXPECT_EQ(renderer.Frame().At(410, 320), background);
        EXPECT_EQ(renderer.Frame().At(480, 310), background);
    }
}

// The container is completely empty, so the call has to treat an unbound pass as nothing to do
// instead of failing to resolve it. The pixel keeps its clear colour, which shows the frame was
// not touched either.
TEST(DebugOverlayPass, AContainerWithoutAPassDrawsNothing) {
    engine::di::Container container;
    engine::render::SoftwareRenderer renderer(8, 8);
    renderer.Clear({1, 2, 3, 255});
    DrawDebugOverlays(container, renderer);
    EXPECT_EQ(renderer.Frame().At(4, 4), (Color{1, 2, 3, 255}));
}

}  // namespace
}  // namespace terrarch::debug
