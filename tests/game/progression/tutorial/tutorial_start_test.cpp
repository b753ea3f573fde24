// The tutorial in a started game scene (seed 42, the shipped tables), with two steps of its own in place
// of the tutorial's: a first start in Classic runs them, counts their events, saves the completion and
// opens the bonus window; a player past the tutorial gets none of it; a first start in Sandbox runs no
// step but still fills the energy and clears the centre of the tutorial world. The debug switches count
// the tutorial as done or start it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/random.hpp"
#include "engine/bt/behaviour_tree.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/debug_settings.hpp"
#include "game/data/energy_tables.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/object_type.hpp"
#include "game/data/table_file.hpp"
#include "game/debug/debug_world_systems.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/tutorial_context.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/platform/analytics.hpp"
#include "game/progression/contracts/tutorial_step_factory.hpp"
#include "game/progression/tutorial/tutorial_dao.hpp"
#include "game/progression/tutorial/tutorial_service.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_components.hpp"
#include "game/core/enum_traits.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/platform/recording_wrapper.hpp"
#include "tests/game/progression/tutorial_service_fake.hpp"

namespace terrarch::progression {
namespace {

using app::testing::TempDataFolder;
using platform::AnalyticsMap;
using platform::AnalyticsParameters;

/// A step whose tree completes its entity at its first tick.
class CompleteAtOnceStep final : public ITutorialStepFactory {
  public:
    using Contracts = engine::di::Contracts<ITutorialStepFactory>;
    explicit CompleteAtOnceStep(std::string name) : name_(std::move(name)) {}
    std::int32_t Index() const override { return index_; }
    void SetIndex(std::int32_t index) override { index_ = index; }
    const std::string& Name() const override { return name_; }
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override {
        return engine::bt::BehaviourTreeBuilder()
            .Sequence("sequence")
            .Do("complete", [&entity] {
                entity.IsCompleted(true);
                return engine::bt::TaskStatus::Success;
            })
            .End()
            .Build();
    }

  private:
    std::string name_;
    std::int32_t index_ = -1;
};

/// The test's two steps, bound ahead of the scene's own.
struct TwoSteps {
    CompleteAtOnceStep first{"first"};
    CompleteAtOnceStep last{"last"};
};

/// The tutorial service over the test's two steps only, in place of the game's fourteen.
class TwoStepTutorialService final : public ITutorialService {
  public:
    using Inject = engine::di::Inject<persistence::IAppVersionService&, ITutorialDao&, TwoSteps&>;
    using Contracts = engine::di::Contracts<ITutorialService>;
    TwoStepTutorialService(persistence::IAppVersionService& version, ITutorialDao& dao, TwoSteps& steps)
        : inner_(version, dao, {&steps.first, &steps.last}) {}
    bool IsFirstStart() const override { return inner_.IsFirstStart(); }
    ITutorialStepFactory* GetFirstTutorialStep() override { return inner_.GetFirstTutorialStep(); }
    ITutorialStepFactory& GetNextTutorialStepFactory(std::int32_t previous) override {
        return inner_.GetNextTutorialStepFactory(previous);
    }
    bool IsLastStep(std::int32_t stepIndex) const override { return inner_.IsLastStep(stepIndex); }
    void SaveCompleteTutorial() override { inner_.SaveCompleteTutorial(); }
    engine::rx::IObservable<engine::rx::Unit>& CompleteTutorialObservable() override {
        return inner_.CompleteTutorialObservable();
    }

  private:
    Impls::TutorialService inner_;
};

class SandboxMode {
  public:
    using Inject = engine::di::Inject<persistence::IGameModeService&>;
    explicit SandboxMode(persistence::IGameModeService& mode) { mode.SetGameMode(persistence::EGameMode::Sandbox); }
};

enum class EMode { Classic, Sandbox };

/// A seed-42 game scene over `folder` whose tutorial is the two steps "first" and "last".
struct TutorialScene {
    TwoSteps steps;
    platform::test::RecordingWrapper analytics;
    platform::Analytics facade{{&analytics}};
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    std::unique_ptr<app::testing::GameSceneFixture> scene;

    TutorialScene(const std::filesystem::path& folder, EMode mode) {
        engine::app::Random::InitState(42);
        core::ResourceSubstitute::ReplaceSubstitute<ITutorialService, TwoStepTutorialService>();
        scene = std::make_unique<app::testing::GameSceneFixture>(
            loop, data::DefaultDataFolder(), folder, [this, mode](engine::di::Container& c) {
                if (mode == EMode::Sandbox) c.Bind<SandboxMode>().AsSingle().NonLazy();
                c.Bind<TwoSteps>().FromInstance(steps);
            });
        core::ResourceSubstitute::RemoveSubstitute<ITutorialService>();
    }
    template <typename T>
    T& Get() {
        return scene->Container().Resolve<T>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    std::vector<AnalyticsParameters> Tutorial() const { return analytics.Of("tutorial"); }
    std::int32_t PrehistoricLimit() { return Get<const data::IDailyEnergyDatabase>().Get(data::EEraType::Prehistoric).limit; }
    /// Bushes and trees within 16 tiles of the map's centre, and every other plant there.
    std::pair<int, int> PlantsNearTheCentre() {
        auto plants = Get<ecs::core::IGameUtils>().PlantGroup();
        int woods = 0;
        int others = 0;
        for (ecs::generated::GameEntity* plant : plants.List()) {
            if (plant->IsDestroyed() || !plant->HasPosition()) continue;
            const float dx = plant->Position().Value.x - 64.0f;
            const float dy = plant->Position().Value.y - 64.0f;
            if (dx * dx + dy * dy > 256.0f) continue;
            const data::EObjectType type = plant->ObjectType().Value;
            (type == data::EObjectType::Bush || type == data::EObjectType::Tree ? woods : others) += 1;
        }
        return {woods, others};
    }
};

AnalyticsParameters Step(int index, const std::string& name, const std::string& phase) {
    return {{"step_" + std::to_string(index), AnalyticsMap{{name, phase}}}};
}
AnalyticsParameters Whole(const std::string& phase) { return {{phase, std::string()}}; }

/// The near-centre plants of the tutorial world as generated, before any clearing: the tutorial seed
/// given as the seed of a player past the tutorial.
std::pair<int, int> UnclearedTutorialWorld() {
    TempDataFolder folder;
    using Settings = data::Impls::GameSettings;
    const std::int32_t seed =
        data::ReadTableFile<Settings::Data>(data::TableFile(data::DefaultDataFolder(), Settings::kTable), Settings::kTable)
            .tutorialSeed.Seed();
    core::ResourceSubstitute::AddSubstitute<ecs::core::ISeedProvider>(
        std::make_shared<ecs::core::Impls::FixedSeedProvider>(seed));
    TutorialScene past(folder, EMode::Classic);
    core::ResourceSubstitute::Clear();
    past.Frames(3);
    // land under the start camera, which looks at the centre: neither water nor lava
    const data::ETileType centre =
        past.Get<world::map::IMap>().TileTypes().ValueArray()[64 + 128 * 64];
    const bool land = centre >= data::ETileType::Sand && centre != data::ETileType::RedLava &&
                      centre != data::ETileType::OrangeLava && centre != data::ETileType::YellowLava;
    EXPECT_TRUE(land) << "the tutorial world's centre is " << core::EnumName(centre);
    return past.PlantsNearTheCentre();
}

TEST(TutorialStart, AClassicFirstStartRunsTheStepsSavesAndOpensTheBonusWindow) {
    TempDataFolder folder(TempDataFolder::EStart::FirstStart);
    TutorialScene s(folder, EMode::Classic);
    EXPECT_EQ(s.Tutorial(), std::vector<AnalyticsParameters>{Whole("start")});
    EXPECT_EQ(s.Get<persistence::IBalanceState>().Energy().Value(), s.PrehistoricLimit());
    EXPECT_EQ(s.Get<persistence::IBalanceState>().Mana().Value(), 500);
    ecs::generated::TutorialEntity* step = s.Get<ecs::core::ITutorialUtils>().StepEntity();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->StepName().Name, "first");
    EXPECT_FALSE(step->IsLastStep());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "tutorial"));

    s.Frames(1);  // the first step starts and completes
    s.Frames(1);  // it finishes; the last starts, completes, and the completion is saved
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "tutorial"));
    EXPECT_EQ(s.Get<ui::framework::IWindowState>().CurrentWindowName(), "Bonus");
    s.Frames(1);  // the last step finishes
    EXPECT_EQ(s.Get<ecs::core::ITutorialUtils>().StepEntity(), nullptr);
    s.Frames(3);
    EXPECT_EQ(s.Tutorial(), (std::vector<AnalyticsParameters>{
                                Whole("start"), Step(0, "first", "start"), Step(0, "first", "finish"),
                                Step(1, "last", "start"), Whole("finish"), Step(1, "last", "finish")}));
    EXPECT_FALSE(s.Get<ITutorialService>().IsFirstStart());
}

TEST(TutorialStart, TheTutorialWorldHasLandAtTheCentreAndLosesNineInTenWoodsThere) {
    const auto [woodsBefore, othersBefore] = UnclearedTutorialWorld();
    ASSERT_GE(woodsBefore, 20) << "the tutorial seed puts too few woods near the centre";
    TempDataFolder folder(TempDataFolder::EStart::FirstStart);
    TutorialScene s(folder, EMode::Classic);
    s.Frames(3);
    const auto [woods, others] = s.PlantsNearTheCentre();
    EXPECT_LE(woods, woodsBefore / 4);  // about one in ten is left
    EXPECT_LT(woods, woodsBefore);
    EXPECT_EQ(others, othersBefore);
}

TEST(TutorialStart, PastTheTutorialNothingOfItHappens) {
    TempDataFolder folder;
    TutorialScene s(folder, EMode::Classic);
    s.Frames(5);
    EXPECT_TRUE(s.Tutorial().empty());
    EXPECT_EQ(s.Get<ecs::core::ITutorialUtils>().StepEntity(), nullptr);
    EXPECT_FALSE(s.Get<ecs::core::ITutorialUtils>().IsFirstStart());
    EXPECT_NE(s.Get<persistence::IBalanceState>().Mana().Value(), 500);
}

TEST(TutorialStart, ASandboxFirstStartFillsTheEnergyAndClearsTheCentreButRunsNoStep) {
    const auto [woodsBefore, othersBefore] = UnclearedTutorialWorld();
    TempDataFolder folder(TempDataFolder::EStart::FirstStart);
    TutorialScene s(folder, EMode::Sandbox);
    s.Frames(5);
    EXPECT_TRUE(s.Tutorial().empty());
    EXPECT_EQ(s.Get<ecs::core::ITutorialUtils>().StepEntity(), nullptr);
    EXPECT_TRUE(s.Get<ecs::core::ITutorialUtils>().IsFirstStart());
    EXPECT_EQ(s.Get<persistence::IBalanceState>().Energy().Value(), s.PrehistoricLimit());
    EXPECT_LT(s.PlantsNearTheCentre().first, woodsBefore);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "tutorial"));
}

/// The debug switches, each row against a store that exists or not.
TEST(DebugInitializeSettingsSystem, TheTutorialSwitches) {
    struct Row {
        bool enableTutorial;
        bool alwaysStartTutorial;
        bool fileBefore;
        bool firstStartAfter;
        bool fileAfter;
        int saves;
    };
    const std::vector<Row> rows{
        {false, false, false, false, false, 1},  // disabled: saved (by the service) and no first start
        {false, true, true, false, true, 1},     // disabled wins over always
        {true, true, true, true, false, 0},      // always: the file goes, a first start
        {true, false, true, false, true, 0},     // as shipped: nothing changes
        {true, false, false, true, false, 0},
    };
    for (const Row& row : rows) {
        TempDataFolder folder(row.fileBefore ? TempDataFolder::EStart::PastTutorial : TempDataFolder::EStart::FirstStart);
        persistence::PrivateDataFolder privateFolder{folder.Path()};
        Impls::TutorialDao dao(privateFolder);
        test::FakeTutorialService service(!row.fileBefore);
        data::Impls::DebugSettingsDatabase::Data data;
        data.enableTutorial = row.enableTutorial;
        data.alwaysStartTutorial = row.alwaysStartTutorial;
        data::Impls::DebugSettingsDatabase settings(data);
        ecs::generated::TutorialContext context;
        ecs::core::Impls::TutorialUtils utils(context);
        utils.IsFirstStart(!row.fileBefore);
        debug::DebugInitializeSettingsSystem(settings, service, dao, utils).Initialize();
        EXPECT_EQ(utils.IsFirstStart(), row.firstStartAfter) << row.enableTutorial << row.alwaysStartTutorial;
        EXPECT_EQ(dao.Exists(), row.fileAfter) << row.enableTutorial << row.alwaysStartTutorial;
        EXPECT_EQ(service.saves, row.saves);
    }
}

}  // namespace
}  // namespace terrarch::progression
