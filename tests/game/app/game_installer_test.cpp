// The game installer's rules in a started game scene: the grid of objects on the map is writable only by
// ObjectsOnMapService and read by everyone as one grid; the families whose consumers take one member by
// class hold only the others; transient handlers are new per request, single ones shared; the balance is
// the game mode's; the technology unlocks and the achievement strategies come once per type in their order;
// a scenario's map generator is bound in place of the shipped one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/di/container.hpp"
#include "engine/di/exception.hpp"
#include "engine/di/inject.hpp"
#include "game/app/game_scene.hpp"
#include "game/data/generation_settings.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/progression/services/achievement_strategy.hpp"
#include "game/progression/services/era_reward_service.hpp"
#include "game/progression/services/technology_service.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/shell/settings_panels.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/world/map/generation/map_generator_provider.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/settlements/buildings/building_find_place_strategies.hpp"
#include "game/world/units/life/animation_service_impl.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::app {
namespace {

namespace map = world::map;

// Resolves contracts from the container of a started game scene and judges what comes back by
// address, dynamic type and order. The tests on this fixture share one scene that the suite starts
// once, so frames run by one test are still felt by the next. The two plain tests start scenes of
// their own because what they check depends on a binding or a substitute put in place before the
// scene starts. In those, the loop and the folder are declared ahead of the scene built on them,
// so the scene is destroyed first.
class GameInstallerTest : public testing::GameSceneSuite {};

TEST_F(GameInstallerTest, TheWritableGridIsRefusedToEveryoneButObjectsOnMapService) {
    // The next test resolves IMapGridReadOnly from the same container, so what is refused here is
    // the writable contract and not the grid as such.
    EXPECT_THROW(Container().Resolve<map::IMapGrid>(), engine::di::ContainerException);
}

TEST_F(GameInstallerTest, WhatObjectsOnMapServicePlacedIsSeenThroughTheReadOnlyGrid) {
    RunFrames(2);  // the generated world's objects take their places
    const map::IMapGridReadOnly& grid = Container().Resolve<map::IMapGridReadOnly>();
    std::vector<ecs::generated::GameEntity*> all;
    grid.CopyTo(all);
    // With an empty grid the loop below would pass without checking anything, so the test stops
    // here.
    ASSERT_FALSE(all.empty()) << "the generated world placed nothing";
    for (ecs::generated::GameEntity* entity : all) {
        std::vector<ecs::generated::GameEntity*> here;
        // Each entity is looked up again by its own MapPosition and must be in that cell's list.
        // The vector is new for each entity, so a match cannot be left over from an earlier cell.
        grid.Get(entity->MapPosition().Value, here);
        EXPECT_NE(std::find(here.begin(), here.end(), entity), here.end());
    }
}

TEST_F(GameInstallerTest, FamiliesWhoseConsumerTakesOneMemberByClassListOnlyTheOthers) {
    std::vector<std::type_index> places;
    // typeid of the dereferenced pointer gives the class of the object behind the interface;
    // typeid of the pointer itself would be the same for each member.
    for (auto* s : Container().ResolveAll<world::settlements::IBuildingFindPlaceStrategy>()) places.emplace_back(typeid(*s));
    // Whole lists are compared, so a strategy that joins the family although its consumer takes it
    // by class fails the test just as a missing one does.
    EXPECT_EQ(places, std::vector<std::type_index>{typeid(world::settlements::ShipyardFindPlaceStrategy)});
    std::vector<std::type_index> animations;
    for (auto* s : Container().ResolveAll<world::units::IChangeAnimationByTaskStrategy>())
        animations.emplace_back(typeid(*s));
    EXPECT_EQ(animations, std::vector<std::type_index>{typeid(world::units::HumanChangeAnimationByTaskStrategy)});
}

TEST_F(GameInstallerTest, TheUnlocksAndTheAchievementStrategiesAreBoundOncePerTypeInTheirOrder) {
    using data::EAchievementStrategyType;
    using data::ETechnologyStrategyType;
    std::vector<ETechnologyStrategyType> unlocks;
    for (auto* s : Container().ResolveAll<progression::ITechnologyStrategy>())
        unlocks.push_back(s->StrategyType());
    // Nothing is sorted before the comparison: a swapped pair fails, and so does an unlock bound
    // twice, which would give five entries against these four.
    EXPECT_EQ(unlocks, (std::vector{ETechnologyStrategyType::Empty, ETechnologyStrategyType::UnlockBuilding,
                                    ETechnologyStrategyType::UnlockUnit, ETechnologyStrategyType::UnlockTool}));
    std::vector<EAchievementStrategyType> counters;
    for (auto* s : Container().ResolveAll<progression::IAchievementStrategy>())
        counters.push_back(s->Type());
    using T = EAchievementStrategyType;
    EXPECT_EQ(counters, (std::vector{T::NewEraDevelopment, T::SlotWin, T::EnergySpend, T::CoinEarn,
                                     T::SettlementArmy, T::KillerChicken, T::AutoSpin, T::BugUpgrade,
                                     T::LearnTechnologies, T::UseTool, T::ForceTileByInstrument,
                                     T::DestructionBuildingsByInstrument, T::SlimeDivide, T::TransferToSocial,
                                     T::Backup, T::Creator, T::Zombies, T::Artist}));
}

TEST_F(GameInstallerTest, TransientHandlersAreNewPerRequestAndSingleOnesShared) {
    // Addresses are compared, since two handlers of one class would look alike in any other check.
    EXPECT_NE(&Container().Resolve<ui::framework::IHintPanelHandler>(),
              &Container().Resolve<ui::framework::IHintPanelHandler>());
    EXPECT_EQ(&Container().Resolve<ui::framework::IBackButtonHandler>(),
              &Container().Resolve<ui::framework::IBackButtonHandler>());
}

TEST_F(GameInstallerTest, AClassicGameKeepsItsBalanceInTheBalanceState) {
    // The pointer form of dynamic_cast gives null for another class, where the reference form
    // would throw, so a wrong binding shows as a failed expectation.
    EXPECT_NE(dynamic_cast<persistence::BalanceState*>(&Container().Resolve<persistence::IBalanceState>()), nullptr);
}

/// What the main menu does before the game scene loads: chooses Sandbox.
class ChooseSandbox {
  public:
    using Inject = engine::di::Inject<persistence::IGameModeService&>;
    // The constructor does all the work: creating the object is what sets the mode, and no later
    // call is needed.
    explicit ChooseSandbox(persistence::IGameModeService& mode) { mode.SetGameMode(persistence::EGameMode::Sandbox); }
};

TEST(GameInstallerSandbox, ASandboxGameGetsTheSandboxBalanceForTheWholeScene) {
    engine::app::Random::InitState(42);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::TempDataFolder folder;
    // These bindings are made ahead of the scene's own. NonLazy has the object created though
    // nothing asks for it; without it the constructor would not run and the game would stay
    // Classic.
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), folder,
                    [](engine::di::Container& c) { c.Bind<ChooseSandbox>().AsSingle().NonLazy(); });
    auto& balance = scene.Container().Resolve<persistence::IBalanceState>();
    EXPECT_NE(dynamic_cast<persistence::SandboxBalanceState*>(&balance), nullptr);
    // A second request must give the same object, or coins added through one consumer would be
    // missing for another.
    EXPECT_EQ(&scene.Container().Resolve<persistence::IBalanceState>(), &balance);
    // no era task in Sandbox, though the era-reward bookkeeping is bound as in Classic
    EXPECT_EQ(scene.Container().Resolve<persistence::IEraTaskState>().EraTasks().Count(), 0u);
    EXPECT_NE(scene.Container().TryResolve<progression::IEraRewardService>(), nullptr);
}

/// A generator a scenario registers: here the shipped one, counting its generations.
class CountingGenerator final : public map::IMapGeneratorProvider {
  public:
    using Inject = engine::di::Inject<const data::IGenerationSettingsDatabase&>;
    using Contracts = engine::di::Contracts<map::IMapGeneratorProvider>;
    // The settings go straight to the wrapped generator, and every override but GenerateMap only
    // forwards, so the scene gets a real map and the map's state lives in one place.
    explicit CountingGenerator(const data::IGenerationSettingsDatabase& settings) : shipped_(settings) {}
    std::int32_t Width() const override { return shipped_.Width(); }
    std::int32_t Height() const override { return shipped_.Height(); }
    std::vector<data::ETileType>& Map() override { return shipped_.Map(); }
    map::SeededRandom& Random() override { return shipped_.Random(); }
    void ConfigureMap(const ecs::core::ISeedProvider& seeds, std::int32_t width, std::int32_t height) override {
        shipped_.ConfigureMap(seeds, width, height);
    }
    std::vector<data::ETileType>& GenerateMap() override {
        // Counted ahead of the call, so a generation that throws is counted too.
        ++generations;
        return shipped_.GenerateMap();
    }
    void Clear() override { shipped_.Clear(); }
    int generations = 0;

  private:
    map::Impls::MapGeneratorProvider shipped_;
};

TEST(GameInstallerSubstitutes, ARegisteredMapGeneratorMakesTheWorld) {
    // The registry is static and is read while the scene is being set up, so the substitute has to
    // be in it before the fixture is constructed.
    core::ResourceSubstitute::AddSubstitute<map::IMapGeneratorProvider, CountingGenerator>();
    engine::app::Random::InitState(42);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::TempDataFolder folder;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), folder);
    // An entry left in the static registry would reach scenes started by later tests. The
    // generator already bound stays in this scene's container, as the next lines show.
    core::ResourceSubstitute::Clear();
    auto* generator = dynamic_cast<CountingGenerator*>(&scene.Container().Resolve<map::IMapGeneratorProvider>());
    ASSERT_NE(generator, nullptr);
    // Zero would mean that the world came from somewhere else, two that the start generated it
    // twice.
    EXPECT_EQ(generator->generations, 1);
}

}  // namespace
}  // namespace terrarch::app
