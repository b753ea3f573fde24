// The game driver on the real game: RunGame twice, a save seen rising and falling, the saved map back
// after LoadWorld, the scene container and the points of the map; SkipFrames on a small stage.
#include "game/scenarios/harness/driver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/input/event_handlers.hpp"
#include "engine/ui/selectable.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/persistence/world/progress_interfaces.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/ui/screens/tool_panel_views.hpp"
#include "game/ui/shell/loading_window.hpp"
#include "game/world/map/storage/map_state.hpp"
#include "tests/game/scenarios/harness/scenario_run.hpp"
#include "tests/game/scenarios/harness/stage_fixture.hpp"

namespace terrarch::scenarios::harness {
namespace {

using engine::scenario::Routine;

TEST(Driver, SkipFramesCountsFramesAndZeroCostsNone) {
    testing::StageFixture f;
    EXPECT_EQ(f.Run(TestUtils::SkipFrames(0)), 0);
    // A negative count behaves like zero and does not wait or fail.
    EXPECT_EQ(f.Run(TestUtils::SkipFrames(-3)), 0);
    EXPECT_EQ(f.Run(TestUtils::SkipFrames(4)), 4);
}

TEST(Driver, CentresRoundHalvesToEven) {
    EXPECT_EQ(TestUtils::HalfSize(64, 64), core::Vector2Short(32, 32));
    // Halving a size drops the fraction: 63 gives 31 and 17 gives 8. The tile centre below rounds
    // 31.5 up to 32 instead, so the two helpers can differ by one on the same odd size and are not
    // interchangeable.
    EXPECT_EQ(TestUtils::HalfSize(63, 17), core::Vector2Short(31, 8));
    EXPECT_EQ(TestUtils::CenterTile({0, 0, 64, 64}), core::Vector2Short(32, 32));
    EXPECT_EQ(TestUtils::CenterTile({0, 0, 63, 63}), core::Vector2Short(32, 32));  // 31.5 to the even 32
    EXPECT_EQ(TestUtils::CenterTile({0, 0, 61, 61}), core::Vector2Short(30, 30));  // 30.5 to the even 30
    EXPECT_EQ(TestUtils::CenterScreen(), engine::scene::Vector2(480, 320));
}

/// Writes down each pointer event it hears and the frame it came in, counted from its making.
class PointerProbe final : public engine::scene::Component,
                           public engine::input::IPointerDownHandler,
                           public engine::input::IPointerUpHandler,
                           public engine::input::IPointerClickHandler {
  public:
    // The frame count at construction becomes the zero point, so the expected strings do not
    // depend on how long the loop has already run. The loop is kept by pointer and has to outlive
    // the probe.
    explicit PointerProbe(const engine::app::FrameLoop& loop)
        : loop_(&loop), origin_(loop.GetClock().FrameCount()) {}
    void OnPointerDown(engine::input::PointerEventData&) override { Heard("down"); }
    void OnPointerUp(engine::input::PointerEventData&) override { Heard("up"); }
    void OnPointerClick(engine::input::PointerEventData&) override { Heard("click"); }
    std::string heard;

  private:
    // Appends kind and relative frame, separated by spaces, as in "down@0 up@0 click@0". One
    // string comparison then checks which events came, in what order and in which frame.
    void Heard(const char* kind) {
        heard +=
            fmt::format("{}{}@{}", heard.empty() ? "" : " ", kind, loop_->GetClock().FrameCount() - origin_);
    }
    const engine::app::FrameLoop* loop_;
    std::int64_t origin_;
};

TEST(Driver, PressFamilyDeliversItsEventsInOneFrameThenLetsOnePass) {
    struct Case {
        const char* what;
        // Stored as a function and not as a ready routine, because the table is built before any
        // stage exists. Each case gets its button object only when it runs.
        std::function<Routine(engine::scene::GameObject&)> press;
        const char* heard;    // frame 0: the frame the routine starts in
        const char* logged;   // empty: no line
        const char* failure;  // empty: passes after one frame
    };
    // The variants differ in more than how they find the button. By name or with a name, a press
    // sends down, up and click and logs a line; given only the object, it sends the click alone
    // and logs nothing.
    const Case cases[] = {
        {"named", [](auto&) { return TestUtils::Press("Spin"); }, "down@0 up@0 click@0",
         "Button pressed: Spin (GameObject)", ""},
        {"down", [](auto&) { return TestUtils::PointerDown("Spin"); }, "down@0",
         "Button pointer down: Spin (GameObject)", ""},
        {"up", [](auto&) { return TestUtils::PointerUp("Spin"); }, "up@0",
         "Button pointer up: Spin (GameObject)", ""},
        {"found", [](auto& o) { return TestUtils::Press(o, "Spin"); }, "down@0 up@0 click@0",
         "Button pressed: Spin (GameObject)", ""},
        {"object", [](auto& o) { return TestUtils::Press(o); }, "click@0", "", ""},
        {"absent", [](auto&) { return TestUtils::Press("Gone"); }, "", "",
         "Operation timed out: ObjectAppeared(Gone)"},
        {"no button", [](auto&) { return TestUtils::Press("Plain"); }, "", "",
         "Operation timed out: GameObject (Plain) does not have a Button component attached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new stage, so the events, errors and clicks of one case cannot leak
        // into the next.
        testing::StageFixture f;
        std::vector<std::string> infos;
        auto sink = engine::app::Log::AddSink([&infos](engine::app::LogLevel level, std::string_view line) {
            if (level == engine::app::LogLevel::Info) infos.emplace_back(line);
        });
        auto& spin = f.Object("Spin");
        spin.AddComponent<engine::ui::Button>();
        // Added with no frame run between here and the start of the routine, so the probe's frame
        // 0 is the routine's first frame.
        auto& probe = spin.AddComponent<PointerProbe>(f.loop);
        f.Object("Plain");
        int clicks = 0;
        // Counts clicks as the button itself reports them, beside the raw pointer events that the
        // probe hears.
        auto sub = spin.GetComponent<engine::ui::Button>()->OnClickAsObservable().Subscribe(
            [&clicks](rx::Unit) { ++clicks; });
        const int frames = f.Run(c.press(spin));
        EXPECT_EQ(probe.heard, c.heard);
        EXPECT_EQ(f.error, c.failure);
        // Cases expected to time out skip these two checks; their failure text and the empty event
        // list say enough.
        if (*c.failure == '\0') {
            EXPECT_EQ(frames, 1);
            // The expected count follows from the event string: one where it contains a click,
            // zero for a lone down or up. Pressing down does not trigger the button by itself.
            EXPECT_EQ(clicks, std::string(c.heard).find("click") != std::string::npos ? 1 : 0);
        }
        const bool logged = std::find(infos.begin(), infos.end(), std::string(c.logged)) != infos.end();
        EXPECT_EQ(logged, *c.logged != '\0') << c.logged;
    }
}

struct DriverSeen {
    bool noContainerThrows = false;
    int panels = 0;
    bool coverHidden = false;
    bool saveRose = false, saveFell = false;
    bool mapBack = false;
    core::Vector2Short mapCenter, worldCenter;
    // Starts at -1 because 0 is the expected result; a body that stopped before the measurement
    // would otherwise look like a pass.
    std::int64_t skipped = -1;
};
DriverSeen gDriver;

class DriverGame final : public AGameTest {
  public:
    Routine Body() {
        // Has to come before the first game start, the only time in this body when asking for the
        // container is an error. The exception is caught so that the routine can go on.
        try {
            TestUtils::Container();
        } catch (const std::logic_error&) {
            gDriver.noContainerThrows = true;
        }
        co_yield TestUtils::RunGame();
        co_yield TestUtils::RunGame();  // from inside a running game
        // Counted after the second start. A first game that was not fully taken down would leave
        // its panel behind and make this 2.
        gDriver.panels = static_cast<int>(ViewsUnderCanvases<ui::screens::ToolPanelView>(false).size());
        gDriver.coverHidden = UiViewInactive<ui::framework::FullScreenView>().Satisfied();
        gDriver.mapCenter = TestUtils::MapCenter();
        gDriver.worldCenter = TestUtils::WorldCenter();
        // Both readings surround the yield directly, so the difference is the cost of skipping
        // zero frames: the routine has to resume in the very frame it yielded in.
        const auto before = Loop()->GetClock().FrameCount();
        co_yield TestUtils::SkipFrames(0);
        gDriver.skipped = Loop()->GetClock().FrameCount() - before;

        auto& progress = TestUtils::Get<persistence::IProgressService>();
        // The routine is suspended while the world is saved, so a frame-end handler does the
        // watching. The fall counts only once a rise was seen, because the flag is also down
        // before the save begins.
        auto watch = Loop()->On(engine::app::Phase::EndOfFrame, [&] {
            if (progress.IsSaveInProgress()) gDriver.saveRose = true;
            if (gDriver.saveRose && !progress.IsSaveInProgress()) gDriver.saveFell = true;
        });
        co_yield TestUtils::SaveWorld();
        // Stopped before the load, since the handler holds a reference to the progress service of
        // the current world.
        watch.Dispose();
        // A copy by value, taken before the load. Keeping a pointer could end in comparing the
        // loaded map with itself, or with one already gone.
        auto saved = std::make_unique<world::map::MapState>(*TestUtils::GetGameState().MapState);
        co_yield TestUtils::LoadWorld();
        // The game state is fetched again after the load instead of reusing an earlier reference,
        // and the maps are compared by content.
        gDriver.mapBack = *TestUtils::GetGameState().MapState == *saved;
    }
};

TEST(Driver, RunGameSaveAndLoadOnTheRealGame) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    auto r = testing::RunOne(&DriverGame::Body, 120000);
    ASSERT_TRUE(r.passed) << r.message << " at frame " << r.frames;
    EXPECT_TRUE(gDriver.noContainerThrows);
    EXPECT_EQ(gDriver.panels, 1);
    EXPECT_TRUE(gDriver.coverHidden);
    EXPECT_TRUE(gDriver.saveRose);
    EXPECT_TRUE(gDriver.saveFell);
    EXPECT_TRUE(gDriver.mapBack);
    EXPECT_EQ(gDriver.skipped, 0);
    // Rules out the zero default, so the equality on the next line cannot hold merely because
    // neither centre was written.
    EXPECT_GT(gDriver.mapCenter.x, 0);
    EXPECT_EQ(gDriver.worldCenter, gDriver.mapCenter);  // a map at the origin
}

bool gSaveWasInFlight = false;

/// A world restarted while its autosave is in flight: the fresh world must not be the saved one.
class DriverRestartAmidSave final : public AGameTest {
  public:
    Routine Body() {
        co_yield TestUtils::RunGame();
        TestUtils::SpawnUnit(data::EObjectType::Human, {8, 8}, 0);
        // The human is the mark that tells the worlds apart, so it has to be present before the
        // save begins. A restart that picked up the saved world would bring it back.
        co_yield TestUtils::HasGameEntityType(data::EObjectType::Human, 1, 2);
        auto& progress = TestUtils::Get<persistence::IProgressService>();
        progress.SaveProgress();
        // Read right after the call with no yield in between, so no frame has passed in which the
        // save could finish.
        gSaveWasInFlight = progress.IsSaveInProgress();
        // Persistence is cleared first, while the save is still pending, then the contexts.
        // Neither step yields, so the old world gets no further frame before both are done.
        TestUtils::ClearPersistence();
        TestUtils::ClearContexts();
        co_yield TestUtils::RunGame();
        co_yield TestUtils::HasGameEntityType(data::EObjectType::Human, 0, 0);
    }
};

TEST(Driver, ClearPersistenceStopsAnAutosaveInFlightSoTheNextStartIsAFreshWorld) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    auto r = testing::RunOne(&DriverRestartAmidSave::Body, 120000);
    // Guards the test's own premise: had the save already ended when persistence was cleared, the
    // fresh world below would prove nothing about stopping one.
    EXPECT_TRUE(gSaveWasInFlight);
    EXPECT_TRUE(r.passed) << r.message << " at frame " << r.frames;
}

}  // namespace
}  // namespace terrarch::scenarios::harness
