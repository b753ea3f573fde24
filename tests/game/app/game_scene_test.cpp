// The game scene: a seeded start shows the generated world centred at size 25, the same picture for the
// same seed, in the terrain's colours; the runner's extra phases run and a reset drops pending tasks.
#include <gtest/gtest.h>

#include "tests/game/app/temp_data_folder.hpp"

#include <cstdlib>
#include <map>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/app/log.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "engine/app/player_prefs.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/persistence/states/crash_checker.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/core/ui_reflection.hpp"
#include "game/data/audio_tables.hpp"
#include "game/data/database_set.hpp"
#include "engine/render/material.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/data/static_databases.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/settlements/economy/consume_food_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"

namespace terrarch::app {
namespace {

namespace render = engine::render;

// Starts whole game scenes without a window and checks what comes out of them: rendered pixels,
// the state of units and tiles after a number of frames, stored preferences and resolved services.
// Most tests take the one loop from Loop() and build a private folder and then a scene on it, so
// the scene is destroyed before the folder. Time passes only through RunFrame on a virtual clock,
// so waits are counted in frames. The substitute registry and the probe's records are static and
// outlive a scene, so the tests that use them clear them first.
struct Shot {
    std::vector<render::Color> pixels;
    core::Vector2 cameraPosition;
    float cameraSize;
};

/// One loop for every start, as the program has.
engine::app::FrameLoop& Loop() {
    // Made at the first call and kept to the end of the program, so the frame count carries on
    // from test to test. A test that checks frame numbers has to measure from a count it took
    // itself.
    static engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    return loop;
}

// Runs one complete start and hands back copies: the scene, the renderer and the folder are gone
// on return, so a Shot must not refer to any of them.
Shot Start(std::uint32_t seed) {
    // Seeded on every call, because the generator is global and an earlier start has already drawn
    // from it; otherwise two starts with 42 could differ.
    engine::app::Random::InitState(seed);
    engine::app::FrameLoop& loop = Loop();
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    loop.RunFrame();  // frames without ending the run: its end is the quit, which frees the tables
    loop.RunFrame();
    render::SoftwareRenderer renderer(240, 160);
    scene.Render(renderer);
    const render::Image& frame = renderer.Frame();
    Shot shot{{}, scene.Camera().Position(), scene.Camera().Size()};
    // Pixels are stored row by row, (x, y) at index y * 240 + x, so comparing two shots compares
    // them pixel by pixel.
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            shot.pixels.push_back(frame.At(x, y));
    return shot;
}

/// The share of pixels nearest to each of the given colours.
std::map<int, double> Shares(const std::vector<render::Color>& pixels,
                             const std::vector<render::Color>& palette) {
    // A colour that is nearest to no pixel gets no entry, so a caller that uses at() on it gets an
    // exception and not a zero.
    std::map<int, double> shares;
    for (const render::Color p : pixels) {
        int best = 0;
        // Larger than any possible distance, which is 3 * 255 = 765 for channels of 0 to 255, so
        // the first colour is always accepted.
        int bestDistance = 1 << 30;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const render::Color c = palette[i];
            // The sum of the channel differences. For a pixel (48, 96, 160), water 0x1f5fa8 = (31,
            // 95, 168) gives 17 + 1 + 8 = 26 and sand 0xe8d68a = (232, 214, 138) gives 184 + 118 +
            // 22 = 324, so the pixel counts as water.
            const int d = std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b);
            // The strict comparison leaves a tie with the earlier colour of the palette.
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        // The shares add up to about 1, because a pixel of some quite different colour, such as a
        // unit's, is still counted for its nearest entry.
        shares[best] += 1.0 / static_cast<double>(pixels.size());
    }
    return shares;
}

TEST(GameScene, ShowsTheSameGeneratedWorldForTheSameSeed) {
    const Shot a = Start(42);
    const Shot b = Start(42);
    const Shot c = Start(7);
    // The second start shows that the picture repeats; the third, with another seed, that it does
    // depend on the seed.
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_NE(a.pixels, c.pixels);
    EXPECT_EQ(a.cameraPosition, (core::Vector2{64, 64}));  // the shipped map is 128 x 128
    EXPECT_EQ(a.cameraSize, 25.0f);

    // water, sand and green land all show, each as a fair share of the screen
    const std::vector<render::Color> palette{render::Color::Hex(0x1f5fa8), render::Color::Hex(0xe8d68a),
                                             render::Color::Hex(0x2f7a3a), render::Color::Hex(0x7cc25a)};
    const auto shares = Shares(a.pixels, palette);
    // The frame has 240 * 160 = 38400 pixels, so 0.05 asks for more than 1920 of them and 0.01 for
    // more than 384. The two greens are added up because either may dominate.
    EXPECT_GT(shares.at(0), 0.05);
    EXPECT_GT(shares.at(1), 0.01);
    EXPECT_GT(shares.at(2) + shares.at(3), 0.05);
}

TEST(GameScene, RunsTheEffectPipelineOnItsUnits) {
    engine::app::Random::InitState(42);
    engine::app::FrameLoop& loop = Loop();
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    loop.RunFrame();
    auto& unit = scene.Container().Resolve<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::Human, {3, 3}, 0);
    // Health and its maximum are set by hand, so the loss checked at the end is measured from a
    // known 100.
    unit.ReplaceHealth(100);
    unit.ReplaceMaxHealth(100);
    auto& effects = scene.Container().Resolve<world::units::IEffectService>();
    ASSERT_TRUE(effects.AddEffect(unit.Uid().Value, data::EEffectType::Burning));
    for (int frame = 0; frame < 40; ++frame)  // filter, apply, then more than a second of burning
        loop.RunFrame();
    // The effect must still be on the unit, so that the material and the loss of health below are
    // seen while it burns.
    EXPECT_TRUE(effects.HasEffect(unit.Uid().Value, data::EEffectType::Burning));
    ASSERT_TRUE(unit.HasMaterial());
    EXPECT_EQ(unit.Material().Value->Name(), "material_settlement_burning");  // of no settlement: the default
    EXPECT_LT(unit.Health().Value, 100);
}

TEST(GameScene, RunsTheEnvironmentAutomataOnTileChanges) {
    engine::app::Random::InitState(42);
    engine::app::FrameLoop& loop = Loop();
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    loop.RunFrame();
    auto& holder = scene.Container().Resolve<world::map::IMapEntityHolder>();
    // A patch of 5 x 5 hill tiles replaces the generated terrain, so all neighbours of (10, 10)
    // and (10, 11) are known whatever the seed made there.
    for (std::int32_t x = 8; x <= 12; ++x)
        for (std::int32_t y = 8; y <= 12; ++y)
            holder.GetEntity(x, y).ReplaceTileType(data::ETileType::Hill);
    // The one sea bed tile of the patch, directly beside the tile that gets the acid: the place it
    // can spill to.
    holder.GetEntity(10, 11).ReplaceTileType(data::ETileType::GroundOcean);
    // Kept across the frames below: the tile's state is set and later read again through this same
    // object.
    const world::map::MapEntity acid = holder.GetEntity(10, 10);
    // The acid is placed through the map service, with a reason and a tool, while the ground above
    // was written straight to the tiles.
    scene.Container().Resolve<world::map::IMapService>().UpdateTileType(
        acid, data::ETileType::Acid, world::map::EReasonType::Player, data::EToolType::AcidRain);
    acid.SetSleep(false);  // as the tool that pours it does
    loop.RunFrame();
    // in the frame it was made, the acid ate one layer of the land beside it
    EXPECT_EQ(holder.GetEntity(9, 10).TileType(), data::ETileType::GroundForest);
    EXPECT_EQ(holder.GetEntity(10, 9).TileType(), data::ETileType::GroundForest);
    for (int frame = 0; frame < 20; ++frame)  // past the spill automaton's half second
        loop.RunFrame();
    // The spill turned the sea bed into a second acid tile; the hills only lose layers.
    EXPECT_EQ(holder.GetEntity(10, 11).TileType(), data::ETileType::Acid);
    for (int frame = 0; frame < 60; ++frame)
        loop.RunFrame();
    // with no sea bed left beside them both acid tiles fall asleep
    EXPECT_TRUE(acid.IsSleep());
    EXPECT_TRUE(holder.GetEntity(10, 11).IsSleep());
}

/// A view of the game canvas with one tagged button.
struct HudView final : core::UiView, core::IReflectedView {
    // Null until the test creates the button, which it must do before it hands the view to
    // Reflect.
    engine::ui::Button* button = nullptr;
    std::vector<core::MemberInfo> ReflectedFields() const override {
        return {core::Member("button", button, {core::ClickTag()})};
    }
};

/// The shipped sound table, noting every name asked of it.
struct RecordingPacks final : data::IAudioPacksDatabase, core::IWrapper<data::IAudioPacksDatabase> {
    // Set through SetWrapped, which has to happen before the first Get, as Get forwards to it
    // without a check.
    const data::IAudioPacksDatabase* wrapped = nullptr;
    // Mutable because Get is const and still has to note the name.
    mutable std::vector<std::string> asked;
    void SetWrapped(data::IAudioPacksDatabase& table) override { wrapped = &table; }
    const data::SoundPackVo* Get(const std::string& name) const override {
        asked.push_back(name);
        return wrapped->Get(name);
    }
};

TEST(GameScene, DrawsItsCanvasOverTheWorldAndClicksReachTheMainAudioEngine) {
    engine::app::FrameLoop& loop = Loop();
    testing::TempDataFolder prefs;
    auto packs = std::make_shared<RecordingPacks>();
    // Starts from an empty registry, so that nothing an earlier test registered gets into this
    // scene.
    core::ResourceSubstitute::Clear();
    // An instance is registered here, not a class: the test keeps its own shared pointer and can
    // read the names the scene asked for.
    core::ResourceSubstitute::AddSubstitute<data::IAudioPacksDatabase>(packs);
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    core::ResourceSubstitute::Clear();
    // the scene's world engine plays the world's sounds from now on
    EXPECT_EQ(&core::AudioEngine::World(), &scene.Container().Resolve<core::IWorldAudioEngine>());
    auto& c = scene.Container();
    auto& holder = c.Resolve<core::IGameCanvasHolder>();
    EXPECT_EQ(holder.CanvasTransform().WorldRect(), (engine::ui::Rect{0, 0, 960, 640}));
    // (480, 320) is the middle of the 960 x 640 canvas and has to come out unchanged.
    const auto centre = c.Resolve<core::IUiCamera>().ScreenToWorldPoint({480, 320, 0});
    EXPECT_NEAR(centre.x, 480, 1e-3f);  // the UI camera sees the canvas in pixels
    EXPECT_NEAR(centre.y, 320, 1e-3f);

    auto& viewObject = engine::ui::CreateUiObject(holder.Canvas().GetGameObject().GetScene(), "Hud",
                                                  &holder.Canvas().GetTransform());
    engine::ui::RectTransform::Of(viewObject).Stretch();
    auto& view = viewObject.AddComponent<HudView>();
    auto& buttonObject = engine::ui::CreateUiObject(viewObject.GetScene(), "Play", &viewObject.GetTransform());
    engine::ui::RectTransform::Of(buttonObject).Place({0, 0}, {40, 40}, {20, 20});
    buttonObject.AddComponent<engine::ui::Image>().SetColor(render::Color::Rgb(255, 0, 255));
    view.button = &buttonObject.AddComponent<engine::ui::Button>();
    // Comes after the button is assigned, since the view's reflected fields are built from that
    // pointer. This is what ties the tagged button to the click sound.
    c.Resolve<core::IUiReflectionManager>().Reflect(view);

    std::vector<std::string> errors;
    // The sink writes to errors by reference, so errors is declared first and outlives the handle
    // kept here.
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view m) {
        if (level == engine::app::LogLevel::Error) errors.emplace_back(m);
    });
    // Drops the names asked for while the scene started, so the exact comparison below sees the
    // click's lookup alone.
    packs->asked.clear();
    engine::input::SyntheticInput().Click(buttonObject);
    // the main audio engine got the click and played the shipped click
    EXPECT_EQ(packs->asked, (std::vector<std::string>{"Click"}));
    EXPECT_TRUE(errors.empty());

    render::SoftwareRenderer renderer(960, 640);
    scene.Render(renderer);
    // The canvas counts y from the bottom and the frame from the top, so the canvas point (40, 40)
    // inside the button is in row 640 - 1 - 40 = 599.
    EXPECT_EQ(renderer.Frame().At(40, 640 - 1 - 40), render::Color::Rgb(255, 0, 255));
}

TEST(GameScene, StampsTheRunningVersionInThePreferencesOfItsPrivateFolder) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::TempDataFolder prefs;
    {
        // The scene lives in an inner scope and is gone before the folder is opened again, so the
        // checks after it read what reached the disk. The folder is declared outside and stays.
        testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
        auto& c = scene.Container();
        const auto version = c.Resolve<persistence::IAppVersionService>().GetVersion();
        // A lower bound, so a later version passes without a change here.
        EXPECT_GE(version, persistence::Version(1, 7, 0));
        EXPECT_EQ(c.Resolve<persistence::IGameModeService>().GameMode(), persistence::EGameMode::Classic);
        EXPECT_FALSE(c.Resolve<persistence::ICrashChecker>().HasExceptions());
        auto& manager = c.Resolve<persistence::IPlayerPrefsManager>();
        manager.SetInt("probe", 5);
        EXPECT_EQ(c.Resolve<engine::app::PlayerPrefsStore>().GetInt("probe"), 5);  // one store under both
    }
    // saved at initialization: a new store over the folder reads it
    const engine::app::PlayerPrefsStore store(prefs.Path());
    EXPECT_GE(persistence::Version::FromString(store.GetString("AppVersion")), persistence::Version(1, 7, 0));
    // The probe was set after that save, and neither setting it nor the end of the scene wrote it
    // to disk.
    EXPECT_FALSE(store.HasKey("probe"));
}

/// Notes the frame of each of its end-of-frame and late-fixed calls.
class PhaseProbe final : public ecs::core::IEndOfFrameSystem, public ecs::core::ILateFixedSystem {
  public:
    // The container creates the probe and the test holds no pointer to it, so the records are
    // static. They survive the scene and must be emptied before each use.
    static std::vector<std::int64_t>& EndOfFrames() {
        static std::vector<std::int64_t> frames;
        return frames;
    }
    static int& LateFixeds() {
        static int calls = 0;
        return calls;
    }
    // Reads the shared loop's clock, so the probe is meaningful only in a scene started on Loop().
    void EndOfFrame() override { EndOfFrames().push_back(Loop().GetClock().FrameCount()); }
    void LateFixed() override { ++LateFixeds(); }
};

TEST(GameScene, TheRunnersEndOfFrameAndLateFixedPhasesRun) {
    engine::app::FrameLoop& loop = Loop();
    PhaseProbe::EndOfFrames().clear();
    PhaseProbe::LateFixeds() = 0;
    const std::int64_t before = loop.GetClock().FrameCount();
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs,
                    [](engine::di::Container& c) { ecs::core::BindSystem<PhaseProbe>(c); });
    for (int i = 0; i < 4; ++i)
        loop.RunFrame();
    // The four frames are before + 1 to before + 4, and the first brings no end-of-frame call.
    // With before = 10 the list is 12, 13, 14.
    EXPECT_EQ(PhaseProbe::EndOfFrames(), (std::vector<std::int64_t>{before + 2, before + 3, before + 4}));
    // Only asks that the phase ran, as the number of fixed steps need not match the number of
    // frames.
    EXPECT_GT(PhaseProbe::LateFixeds(), 0);
}

TEST(GameScene, AResetDropsTheTasksScheduledBeforeIt) {
    using Tasks = ecs::core::SchedulerTask<ecs::core::ScheduledAction>;
    engine::app::FrameLoop& loop = Loop();
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    loop.RunFrame();
    int before = 0;
    int after = 0;
    Tasks::New().Set(0.0f, [&before] { ++before; });  // due at once
    // No frame runs between the first task and the reset, so that task is still pending, though
    // already due.
    scene.Container().Resolve<ecs::core::IBootstrap>().Reset();
    Tasks::New().Set(0.0f, [&after] { ++after; });
    for (int i = 0; i < 4; ++i)
        loop.RunFrame();
    EXPECT_EQ(before, 0);
    // Exactly one: the task set after the reset survives it and is not repeated in the remaining
    // frames.
    EXPECT_EQ(after, 1);  // the scheduler itself runs again once the world is initialized anew
}

TEST(GameScene, BindsTheFoodServiceWithItsStrategies) {
    engine::app::FrameLoop& loop = Loop();
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    loop.RunFrame();
    auto& food = scene.Container().Resolve<world::settlements::IConsumeFoodService>();
    auto& unit = scene.Container().Resolve<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::Sheep, {3, 3}, 0);
    EXPECT_FALSE(food.FindFood(unit));  // grass, then berries: nothing in a sight never refreshed
    unit.ReplaceHunger(6);
    unit.ReplaceMaxHunger(10);
    const ecs::core::Uid store(987001);
    // The store is a bare Uid with no entity made for it here; the items are added and consumed
    // under that key.
    scene.Container().Resolve<world::settlements::IItemService>().AddItems(store, {data::EItemType::Wheat, 9});
    // The unit has room for 10 - 6 = 4, less than the 9 wheat in the store and the 10 asked for,
    // so its hunger sets the limit and ends at its maximum.
    EXPECT_EQ(food.ConsumeFood(unit.Uid().Value, store, 10), 4);
    EXPECT_EQ(unit.Hunger().Value, 10);
}

}  // namespace
}  // namespace terrarch::app
