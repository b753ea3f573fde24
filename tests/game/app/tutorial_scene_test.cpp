// A new Classic player's first session, driven as the player does (seed 42, an empty data folder, the
// shipped tables): every one of the tutorial's fourteen steps is answered by a tap on the object its
// finger points at, the map step by one tap on land at the screen centre. The tutorial ends saved, with
// the bonus window open on its daily tab, a Human on the map and the first technology learned.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/data/technology_tables.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/tutorial_entity.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/platform/analytics.hpp"
#include "game/ui/framework/ui_filter.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "game/ui/screens/bonus_window.hpp"
#include "game/ui/screens/tool_panel_views.hpp"
#include "game/ui/screens/tutorial_windows.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "tests/engine/scene/find_active.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/platform/recording_wrapper.hpp"

namespace terrarch::app::testing {
namespace {

// Objects are looked up by this exact name, spaces included. The message steps are answered by
// tapping it: "hello", "intro_mana", "intro_slot_machine", "intro_technology" and "end".
constexpr const char* kBackground = "[TutorialBackgroundView] Button - Background";

// The whole game and its simulated player for one test. Members are built in declaration order and
// destroyed in reverse, and the order matters: the facade points at the recorder, the input at the
// loop, the event system at the input. The scene comes last, so it goes away before the loop and
// the folder it was given.
struct FirstSession {
    TempDataFolder folder{TempDataFolder::EStart::FirstStart};
    platform::test::RecordingWrapper analytics;
    platform::Analytics facade{{&analytics}};
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::input::Input input{960, 640, &loop};
    engine::ui::EventSystem events{&input};
    engine::input::SyntheticInput synthetic{&input, &events};
    std::unique_ptr<GameSceneFixture> scene;

    FirstSession() {
        // Seeding has to come before the scene is built, so that random draws made during its
        // construction already follow seed 42. That is why the scene is a pointer filled in here
        // and not a plain member.
        engine::app::Random::InitState(42);
        scene = std::make_unique<GameSceneFixture>(loop, data::DefaultDataFolder(), folder);
    }
    template <typename T>
    T& Get() {
        return scene->Container().Resolve<T>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    std::string StepName() {
        // There is no step entity once the tutorial is over. The empty string returned then ends
        // the spin loop of the first test and is what its final check expects.
        ecs::generated::TutorialEntity* step = Get<ecs::core::ITutorialUtils>().StepEntity();
        return step == nullptr ? std::string() : step->StepName().Name;
    }
    /// Runs frames until the step called `name` is the current one and has ticked; false after 20 s.
    bool ReachStep(const std::string& name) {
        // At 30 frames per second, 600 frames make the 20 s. The name is checked before a frame is
        // run, so a step that is already current is found without waiting.
        for (int frame = 0; frame < 600; ++frame) {
            if (StepName() == name) {
                // These extra frames run after the name matches, so the new step has been through
                // the game's systems before the caller taps or checks anything.
                Frames(2);
                return true;
            }
            loop.RunFrame();
        }
        return false;
    }
    engine::scene::GameObject* Find(const std::string& name) {
        return engine::scene::testing::FindActiveIn(
            Get<core::IGameCanvasHolder>().CanvasTransform().GetGameObject(), name);
    }
    /// The object called `name` once it shows (the player waits for it, up to 10 s), or null.
    engine::scene::GameObject* Await(const std::string& name) {
        // 300 frames are 10 s at 30 frames per second. The object is looked for first, so one that
        // is already showing costs no frame.
        for (int frame = 0; frame < 300; ++frame) {
            if (engine::scene::GameObject* object = Find(name)) return object;
            loop.RunFrame();
        }
        return nullptr;
    }
    /// A tap straight on the object called `name`.
    void Press(const std::string& name) {
        engine::scene::GameObject* object = Await(name);
        // A failed assertion returns from this helper only. The calling test carries on unless it
        // asks HasFatalFailure itself.
        ASSERT_NE(object, nullptr) << name << " at step " << StepName();
        synthetic.Click(*object);
        Frames(1);
    }
    /// A player's tap at the centre of the object called `name`, through the input and the event system.
    void TapOn(const std::string& name) {
        engine::scene::GameObject* object = Await(name);
        ASSERT_NE(object, nullptr) << name << " at step " << StepName();
        // The position is worked out after the wait, from where the object stands now. The tap
        // carries only a screen point, so which object receives it is left to the event system,
        // and that is what makes this helper fit for testing the tutorial's blocking.
        synthetic.Tap(engine::ui::RectTransform::Of(*object).WorldRect().Center());
        Frames(2);
    }
    /// A press and a release of the touch surface at the screen's centre.
    void TapTheCentre() {
        const auto screen = engine::ui::Canvas::ScreenSize();
        TapTheMapAt({screen.x / 2.0f, screen.y / 2.0f});
    }
    void TapTheMapAt(engine::scene::Vector2 at) {
        // Press and release are separate events with a frame after each, so the touch surface sees
        // the finger down in one frame and up in a later one.
        for (auto kind : {engine::input::EventKind::PointerDown, engine::input::EventKind::PointerUp}) {
            auto data = engine::input::SyntheticInput::MakeEvent(at, 1);
            // The event is handed to the touch surface's own object, so UI lying over that screen
            // point does not decide who gets it.
            synthetic.Deliver(Get<world::map::DrawView>().GetGameObject(), kind, data);
            Frames(1);
        }
    }
    std::vector<std::string> Windows() {
        std::vector<std::string> names;
        // The controller's order is kept: the welcome test relies on it when it expects "Tutorial"
        // at the front.
        for (ui::framework::IWindow* w : Get<ui::framework::IWindowsController>().Windows()) names.push_back(w->Name());
        return names;
    }
    /// A tap through the event system on `name`, off the step's target: nothing changes.
    void ExpectNothingFrom(const std::string& name) {
        // Step, windows and humans are recorded before the tap and compared about five frames
        // later, two from TapOn and three here, so that an effect arriving a few frames late is
        // still noticed.
        const std::string step = StepName();
        const std::vector<std::string> windows = Windows();
        const int humans = Humans();
        TapOn(name);
        Frames(3);
        EXPECT_EQ(StepName(), step) << "a tap on " << name;
        EXPECT_EQ(Windows(), windows) << "a tap on " << name << " at " << step;
        EXPECT_EQ(Humans(), humans) << "a tap on " << name << " at " << step;
    }
    std::string HumanToolName() {
        // The name is read from the live panel, so the panel must already hold its items. With no
        // Human item the fallback text is searched for as an object name, and it then shows up in
        // the failure message of the tap.
        for (ui::screens::ToolItemView* item : *Get<ui::screens::ToolPanelView>().toolPooledCollection)
            if (item->ToolType == data::EToolType::Human) return item->toggle->GetGameObject().Name();
        return "no Human tool item";
    }
    int Humans() {
        int count = 0;
        // The group holds units of other kinds too, so each one's object type is compared.
        auto units = Get<ecs::core::IGameUtils>().UnitsOnMapGroup();
        for (const ecs::generated::GameEntity* unit : units.List())
            count += unit->ObjectType().Value == data::EObjectType::Human ? 1 : 0;
        return count;
    }
    int Count(const std::string& phase) {
        int count = 0;
        // A "tutorial" event counts through its keys that begin with "step_": each holds a nested
        // map, and every value there equal to the phase adds one. For example, a step key holding
        // one entry with the value "start" adds 1 to Count("start") and 0 to Count("finish").
        for (const auto& event : analytics.Of("tutorial"))
            for (const auto& [key, value] : event)
                if (key.rfind("step_", 0) == 0)
                    for (const auto& [name, what] : std::get<platform::AnalyticsMap>(value))
                        count += what == phase ? 1 : 0;
        return count;
    }

  private:
};

// Answers are matched to steps by name and in table order, so a step that is skipped, renamed or
// moved fails at the wait before it. UI taps here go straight to their object; the last test
// repeats the session through the event system.
TEST(TutorialScene, ANewClassicPlayerIsGuidedThroughTheFourteenStepsToTheDailyBonus) {
    FirstSession s;
    const data::TechnologyId architecture =
        s.Get<const data::ITechnologyDatabase>().GetTechnologyIdByType(data::ETechnologyType::Architecture1);
    const std::string architectureButton = "[TechnologyItemView] Button - Technology" + architecture.ToString();

    struct Step {
        std::string name;
        std::function<void()> answer;
    };
    // The answers are lambdas, so names such as the Human tool's are looked up when the step is
    // reached, not while this table is being built.
    const std::vector<Step> steps = {
        {"hello", [&] { s.Press(kBackground); }},
        {"choose_human_tool", [&] { s.Press(s.HumanToolName()); }},
        {"draw_human_click", [&] { s.TapTheCentre(); }},
        {"intro_mana", [&] { s.Press(kBackground); }},
        {"intro_slot_machine", [&] { s.Press(kBackground); }},
        {"open_slot_machine", [&] { s.Press("[MenuView] Button - SlotMachine"); }},
        {"press_spin", [&] {
             // one tap for each prepared spin, each after the reels of the last one stopped
             while (s.StepName() == "press_spin") {
                 s.Press("[SlotsView] Button - Spin");
                 // 90 frames are 3 s, longer than the 2.5 s for which input stays blocked after a
                 // spin, so the next press comes when the machine is free again.
                 s.Frames(90);
             }
         }},
        {"intro_technology", [&] { s.Press(kBackground); }},
        {"close_slot_machine", [&] { s.Press("[SlotsView] Button - Close"); }},
        {"open_technology", [&] { s.Press("[MenuView] Button -Technologies"); }},
        {"press_architecture_technology", [&] { s.Press(architectureButton); }},
        {"press_buy_architecture", [&] { s.Press("[BuyTechnologyView] Button - Buy"); }},
        {"close_technology", [&] { s.Press("[TechnologiesView] Button - Close"); }},
        {"end", [&] { s.Press(kBackground); }},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(s.ReachStep(step.name)) << "stuck at " << s.StepName() << " before " << step.name;
        step.answer();
        // Assertions inside the helpers leave just the helper, so the test has to stop here
        // itself; otherwise it would go on to wait for steps that cannot come.
        if (HasFatalFailure()) return;
    }
    s.Frames(5);

    EXPECT_TRUE(std::filesystem::exists(s.folder.Path() / "tutorial"));
    EXPECT_EQ(s.StepName(), "");
    EXPECT_EQ(s.Get<ui::framework::IWindowState>().CurrentWindowName(), "Bonus");
    EXPECT_TRUE(s.Get<ui::screens::BonusView>().tabsToggleView->dailyBonusToggle->Toggle().IsOn());
    // This must equal the number of entries in the table above. "press_spin" counts once, however
    // many spins it takes.
    EXPECT_EQ(s.Count("start"), 14);
    EXPECT_EQ(s.Count("finish"), 14);
    EXPECT_EQ(s.Humans(), 1);
    EXPECT_TRUE(s.Get<persistence::ITechnologiesState>().IsLearned(architecture));
}

TEST(TutorialScene, AFirstStartOpensOnTheWelcomeOverTheTutorialBackground) {
    FirstSession s;
    ASSERT_TRUE(s.ReachStep("hello"));
    const std::vector<std::string> windows = s.Windows();
    EXPECT_NE(std::find(windows.begin(), windows.end(), "TutorialBackground"), windows.end());
    // Calling front() on an empty vector is undefined, so this has to be a fatal check placed
    // before it.
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.front(), "Tutorial");
    auto& message = s.Get<ui::screens::TutorialView>();
    EXPECT_TRUE(message.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(message.messageText->GetText(), "Welcome, creator! This world is yours to shape.");
    EXPECT_NE(message.iconImage->GetSprite(), nullptr);
    EXPECT_TRUE(s.Get<ui::screens::TutorialBackgroundView>().GetGameObject().ActiveInHierarchy());
}

// At many steps a wrong tap is tried first and must change nothing, then the right tap must move
// the tutorial on. The taps on UI objects go through the event system, so both halves exercise the
// input filter.
TEST(TutorialScene, TapsOffTheTargetDoNothingAndTheTargetTakesTapsThroughTheBackground) {
    FirstSession s;
    const data::TechnologyId architecture =
        s.Get<const data::ITechnologyDatabase>().GetTechnologyIdByType(data::ETechnologyType::Architecture1);
    auto& filter = s.Get<ui::framework::IUiFilter>();

    ASSERT_TRUE(s.ReachStep("hello"));
    s.TapOn(kBackground);  // the message steps take the background's tap
    ASSERT_TRUE(s.ReachStep("choose_human_tool"));
    s.ExpectNothingFrom("[MenuView] Button - SlotMachine");
    s.TapOn(s.HumanToolName());

    ASSERT_TRUE(s.ReachStep("draw_human_click"));
    // a tap on water makes no human: the step waits
    auto& map = s.Get<world::map::IMap>();
    const auto& tiles = map.TileTypes().ValueArray();
    int water = -1;
    // Tile types ordered below Sand are taken as water, so this depends on the order of the enum.
    // The loop stops at the first match, and -1 left in the variable means none was found.
    for (int i = 0; i < static_cast<int>(tiles.size()) && water < 0; ++i)
        if (tiles[i] < data::ETileType::Sand) water = i;
    ASSERT_GE(water, 0) << "no water on the tutorial world";
    // The flat index is split into a column and a row, 128 tiles to a row: index 300 gives x = 44
    // and y = 2. The camera then turns that tile into the screen point to tap.
    const auto point = s.scene->Camera().WorldToScreenPoint({float(water % 128), float(water / 128), 0.0f});
    s.TapTheMapAt({point.x, point.y});
    // Without this wait the checks below could pass simply because a human had not had time to
    // appear.
    s.Frames(10);
    EXPECT_EQ(s.StepName(), "draw_human_click");
    EXPECT_EQ(s.Humans(), 0);
    s.TapTheCentre();
    ASSERT_TRUE(s.ReachStep("intro_mana"));
    EXPECT_EQ(s.Humans(), 1);
    s.TapOn(kBackground);
    ASSERT_TRUE(s.ReachStep("intro_slot_machine"));
    s.TapOn(kBackground);

    ASSERT_TRUE(s.ReachStep("open_slot_machine"));
    s.ExpectNothingFrom("[MenuView] Button -Technologies");
    s.TapOn("[MenuView] Button - SlotMachine");

    // three prepared spins, all input blocked for 2.5 s after each
    ASSERT_TRUE(s.ReachStep("press_spin"));
    s.ExpectNothingFrom("[SlotsView] Button - Close");
    // The later check compares against this starting count, so it measures the spins made in this
    // step alone.
    const std::size_t spinsBefore = s.analytics.Of("spin").size();
    for (int spin = 0; spin < 3; ++spin) {
        ASSERT_EQ(s.StepName(), "press_spin") << "after " << spin << " spins";
        s.TapOn("[SlotsView] Button - Spin");
        EXPECT_TRUE(filter.BlockAll()) << "after spin " << spin;
        // Together with the two frames inside TapOn this is 62 frames, a little over 2 s and still
        // short of 2.5 s.
        s.Frames(2 * 30);  // 2 s later the input is still blocked
        EXPECT_TRUE(filter.BlockAll()) << "2 s after spin " << spin;
        // After the first two spins 92 frames have passed, just over 3 s, and input must be free
        // for the next one. The last spin leads on to the next step instead, and the unblocked
        // state is checked there after its tap.
        if (spin < 2) {
            s.Frames(30);
            EXPECT_FALSE(filter.BlockAll()) << "3 s after spin " << spin;
        }
    }
    ASSERT_TRUE(s.ReachStep("intro_technology"));
    EXPECT_EQ(s.analytics.Of("spin").size(), spinsBefore + 3);
    s.TapOn(kBackground);
    EXPECT_FALSE(filter.BlockAll());

    ASSERT_TRUE(s.ReachStep("close_slot_machine"));
    s.ExpectNothingFrom("[SlotsView] Button - Spin");
    s.TapOn("[SlotsView] Button - Close");
    ASSERT_TRUE(s.ReachStep("open_technology"));
    // the coins are kept at the first technology's price at least
    auto& coins = s.Get<persistence::IBalanceState>().Coins();
    const std::int32_t price = s.Get<const data::ITechnologyDatabase>().Get(architecture).points;
    // Both sides of the floor are tried. With a price of 200, setting 150 must come back as 200,
    // while 240 must stay 240: the balance is raised when too low but not pinned to the price.
    coins.Set(price - 50);
    s.Frames(2);
    EXPECT_EQ(coins.Value(), price);
    coins.Set(price + 40);
    s.Frames(2);
    EXPECT_EQ(coins.Value(), price + 40);
    s.ExpectNothingFrom("[MenuView] Button - SlotMachine");
    s.TapOn("[MenuView] Button -Technologies");
    ASSERT_TRUE(s.ReachStep("press_architecture_technology"));
    s.ExpectNothingFrom("[TechnologiesView] Button - Close");
    s.TapOn("[TechnologyItemView] Button - Technology" + architecture.ToString());
    ASSERT_TRUE(s.ReachStep("press_buy_architecture"));
    s.ExpectNothingFrom("[BuyTechnologyView] Button - Close");
    s.TapOn("[BuyTechnologyView] Button - Buy");
    ASSERT_TRUE(s.ReachStep("close_technology"));
    // The purchase takes effect before the window is closed, so the technology must already be
    // learned at this step.
    EXPECT_TRUE(s.Get<persistence::ITechnologiesState>().IsLearned(architecture));
    s.ExpectNothingFrom("[MenuView] Button - SlotMachine");
    s.TapOn("[TechnologiesView] Button - Close");
    ASSERT_TRUE(s.ReachStep("end"));
    s.TapOn(kBackground);
    s.Frames(5);
    EXPECT_TRUE(std::filesystem::exists(s.folder.Path() / "tutorial"));
}

}  // namespace
}  // namespace terrarch::app::testing
