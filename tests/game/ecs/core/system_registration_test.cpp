// Registration: systems bound in one binding each, debug rows only in debug builds, binding order as the
// order of every phase (systems, then features, then cleaners), contexts only for their declared users.
#include <gtest/gtest.h>

#include "game/progression/tutorial/tutorial_systems.hpp"
#include "tests/game/app/temp_data_folder.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/di/exception.hpp"
#include "engine/ecs/feature.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/data/static_databases.hpp"
#include "game/debug/debug_systems.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/app/system_registration_table.hpp"
#include "game/persistence/world/progress_systems.hpp"
#include "game/world/map/automata/fire_systems.hpp"
#include "game/world/map/storage/remove_from_map_service.hpp"
#include "game/world/map/generation/map_generation_systems.hpp"
#include "game/world/map/automata/spill_systems.hpp"
#include "game/world/map/automata/tile_change_systems.hpp"
#include "game/world/settlements/grid/garden_bed_systems.hpp"
#include "game/world/settlements/grid/add_settlement_grid_system.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/buildings/building_systems.hpp"
#include "game/world/settlements/buildings/building_production_systems.hpp"
#include "game/world/settlements/objects/cloud_system.hpp"
#include "game/world/settlements/buildings/fish_places.hpp"
#include "game/world/settlements/buildings/shipyard_service.hpp"
#include "game/world/settlements/objects/volcano_systems.hpp"
#include "game/world/settlements/rules/lifetime_system.hpp"
#include "game/world/settlements/economy/item_systems.hpp"
#include "game/world/settlements/objects/object_cleanup_systems.hpp"
#include "game/world/settlements/objects/object_systems.hpp"
#include "game/world/settlements/objects/plant_growth_systems.hpp"
#include "game/world/settlements/objects/plant_systems.hpp"
#include "game/world/settlements/life/settlement_life_cycle_systems.hpp"
#include "game/world/settlements/grid/settlement_material_setter_system.hpp"
#include "game/world/settlements/core/settlement_unit_profession_cache.hpp"
#include "game/world/settlements/grid/walkway_systems.hpp"
#include "game/world/settlements/life/world_statistics_systems.hpp"
#include "game/world/tools/particles/drop_particle_strategies.hpp"
#include "game/world/tools/flow/use_tool_systems.hpp"
#include "game/world/map/views/pixel_block_processors.hpp"
#include "game/world/units/ai/brain_system.hpp"
#include "game/world/units/effects/effect_systems.hpp"
#include "game/world/units/movement/move_end_point_systems.hpp"
#include "game/world/units/movement/move_path_systems.hpp"
#include "game/world/units/skills/skill_systems.hpp"
#include "game/world/units/ai/unit_ai_systems.hpp"
#include "game/world/units/life/unit_life_systems.hpp"
#include "game/world/units/life/unit_spawn_systems.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::ecs::core {
namespace {

using Lines = std::vector<std::string>;
namespace di = engine::di;

// The log is a function-local static, so system objects that hold no reference to a test can write
// to it, and it outlives a container declared inside a test. A Dispose that runs while such a
// container is destroyed can therefore still append. It is shared by the tests of this file and
// nothing empties it on its own, so a test that compares it clears it first.
Lines& Calls() {
    static Lines lines;
    return lines;
}

// Systems of the tests; each notes its calls in Calls().
template <int N>
class Numbered : public engine::ecs::IUpdateSystem, public engine::ecs::ICleanupSystem {
  public:
    // N makes each instantiation a separate type, so First, DebugOnly and Last can be bound side
    // by side in one container. The number in the text tells which one ran: Numbered<3> writes
    // "S3.Update".
    void Update() override { Calls().push_back("S" + std::to_string(N) + ".Update"); }
    // The second interface is served by the same object, so one binding should yield a line in the
    // update phase and another in the cleanup phase.
    void Cleanup() override { Calls().push_back("S" + std::to_string(N) + ".Cleanup"); }
};
using First = Numbered<1>;
using DebugOnly = Numbered<2>;
using Last = Numbered<3>;

// Contracts lists IResetable but not IInitializable. The first test resolves it through the listed
// contract and still expects Initialize to run at the container's start.
class WithContracts final : public engine::ecs::IUpdateSystem, public IResetable, public di::IInitializable {
  public:
    using Contracts = di::Contracts<IResetable>;
    void Update() override {}
    void Reset() override {}
    void Initialize() override { Calls().push_back("WithContracts.Initialize"); }
};

// The opposite case to WithContracts: there is no Contracts alias at all, yet Dispose has to be
// called when the container goes away.
class WithoutContracts final : public engine::ecs::IUpdateSystem, public di::IDisposable {
  public:
    void Update() override {}
    void Dispose() override { Calls().push_back("WithoutContracts.Dispose"); }
};

// A row the container only initializes.
class InitializedOnly final : public di::IInitializable {
  public:
    // The class is no ISystem, so it must not show up among the resolved systems. This log line is
    // the only sign that the container handled it.
    void Initialize() override { Calls().push_back("InitializedOnly.Initialize"); }
};

// The runner's hooks, with no Contracts alias, and with one that lists only one of them.
class HooksWithoutContracts final : public engine::ecs::IUpdateSystem, public IResetable, public IStartable {
  public:
    // The bodies stay empty because the test compares only the addresses under which the object is
    // bound. It does not start that container or run a frame.
    void Update() override {}
    void Reset() override {}
    void Start() override {}
};

// IStartable is a base but is not in the alias, so a binder that read only the alias would miss
// Start. With no update or cleanup interface, the class also must not be counted as an ISystem.
class HooksPartlyListed final : public IResetable, public IStartable {
  public:
    using Contracts = di::Contracts<IResetable>;
    void Reset() override {}
    void Start() override {}
};

// It has a cleanup and no update, so it adds one line to a frame. Being bound after the feature,
// that line has to be the last.
class Cleaner final : public engine::ecs::ICleanupSystem {
  public:
    void Cleanup() override { Calls().push_back("Cleaner.Cleanup"); }
};

// The feature owns its child through the unique_ptr, and the child is made here rather than by the
// container. Its calls must appear at the feature's own place in the order, which is why S9 stands
// after S3 in the expected frames.
class Events final : public engine::ecs::Feature {
  public:
    Events() { Add(std::make_unique<Numbered<9>>()); }
};

// The test passes no debug flag to this installer. It binds an IBuildSetting in the container and
// expects the set of bound rows to follow from it.
class TestInstaller final : public AEcsInstaller {
  public:
    using AEcsInstaller::AEcsInstaller;

  protected:
    // The order of these statements is what the frame test checks. Moving one of them changes the
    // expected lines of both build types.
    void InstallSystems(di::Container& c, bool isDebug) override {
        SystemBinder binder(c, isDebug);
        binder.Bind<First>();
        // This row counts only when isDebug is true. It sits between two plain rows to show that
        // leaving it out closes the gap: S1 is then followed directly by S3.
        binder.BindDebug<DebugOnly>();
        binder.Bind<Last>();
        BindFeature(c, std::make_unique<Events>());
        BindSystem<Cleaner>(c);
    }
};

TEST(SystemRegistration, OneBindingServesEveryInterfaceOfASystem) {
    // Lines left by an earlier test in the same process would otherwise be part of the comparison
    // at the end.
    Calls().clear();
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    {
        // The container lives in an inner block so that it is destroyed before Calls() is
        // compared. The expected Dispose line is written only then.
        di::Container c;
        BindSystem<WithContracts>(c);
        BindSystem<InitializedOnly>(c);
        BindSystem<WithoutContracts>(c);
        // Three classes are bound but two systems are expected, because InitializedOnly has no
        // system interface. The indexes below rely on the result keeping binding order.
        const auto systems = c.ResolveAll<engine::ecs::ISystem>();
        // An ASSERT rather than an EXPECT, since a shorter list would make the indexing below read
        // past its end.
        ASSERT_EQ(systems.size(), 2u);
        // Comparing addresses shows that the system list and the lookup by concrete class give the
        // same object. A second instance made for the interface would fail here.
        EXPECT_EQ(dynamic_cast<WithContracts*>(systems[0]), &c.Resolve<WithContracts>());
        EXPECT_EQ(dynamic_cast<WithoutContracts*>(systems[1]), &c.Resolve<WithoutContracts>());
        // The cast turns the concrete pointer into the address of its IResetable part. With
        // several bases that address can differ from the start of the object, so both sides must
        // have the interface type.
        EXPECT_EQ(&c.Resolve<IResetable>(), static_cast<IResetable*>(&c.Resolve<WithContracts>()));
        c.Start();
    }
    // Comparing the whole list also checks the counts: a class bound twice under one hook would
    // leave a second line. The two Initialize lines stand in binding order, and the Dispose line
    // comes from the end of the block.
    EXPECT_EQ(Calls(),
              (Lines{"WithContracts.Initialize", "InitializedOnly.Initialize", "WithoutContracts.Dispose"}));
}

TEST(SystemRegistration, TheRunnersHooksAreBoundFromTheClassNotFromItsContracts) {
    di::Container c;
    BindSystem<HooksWithoutContracts>(c);
    BindSystem<HooksPartlyListed>(c);
    // Both objects are resolved by their own class first, so the lists below can be compared with
    // known addresses.
    auto& unlisted = c.Resolve<HooksWithoutContracts>();
    auto& partly = c.Resolve<HooksPartlyListed>();
    // Comparing the full vector catches a missing hook, a hook bound twice and a changed order in
    // one check. Reset is listed by only one of the two classes, and both must be found.
    EXPECT_EQ(c.ResolveAll<IResetable>(), (std::vector<IResetable*>{static_cast<IResetable*>(&unlisted),
                                                                    static_cast<IResetable*>(&partly)}));
    // Neither class lists IStartable, so both entries can come only from looking at the base
    // classes.
    EXPECT_EQ(c.ResolveAll<IStartable>(), (std::vector<IStartable*>{static_cast<IStartable*>(&unlisted),
                                                                    static_cast<IStartable*>(&partly)}));
    // Only HooksWithoutContracts has an update interface. HooksPartlyListed is bound by the same
    // call but must stay out of the system list.
    ASSERT_EQ(c.ResolveAll<engine::ecs::ISystem>().size(), 1u);
}

TEST(SystemRegistration, BindingOrderIsPhaseOrderAndDebugRowsNeedADebugBuild) {
    struct Case {
        ::terrarch::core::EBuildType build;
        // The exact content of Calls() after one frame, in call order.
        Lines frame;
    };
    // In both cases the updates all come before the first cleanup, and each phase repeats the
    // binding order. The Debug frame is the Release frame plus S2 in each phase, so it has nine
    // lines instead of seven.
    const std::vector<Case> cases = {
        {::terrarch::core::EBuildType::Release,
         {"S1.Update", "S3.Update", "S9.Update", "S1.Cleanup", "S3.Cleanup", "S9.Cleanup",
          "Cleaner.Cleanup"}},
        {::terrarch::core::EBuildType::Debug,
         {"S1.Update", "S2.Update", "S3.Update", "S9.Update", "S1.Cleanup", "S2.Cleanup", "S3.Cleanup",
          "S9.Cleanup", "Cleaner.Cleanup"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own loop, setting and container. They are declared in this order so
        // that the container is destroyed first, while the loop and the setting it was given still
        // exist.
        engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
        ::terrarch::core::Impls::BuildSetting setting(c.build, ::terrarch::core::EStoreType::Editor);
        di::Container container;
        container.Bind<::terrarch::core::IBuildSetting>().FromInstance(setting);
        container.Install<TestInstaller>();
        container.Start();  // makes the runner, which makes every system, and initializes it
        EXPECT_TRUE(dynamic_cast<Bootstrap&>(container.Resolve<IBootstrap>()).IsInitialized());
        // Without this the second case would still hold the lines of the first, and anything
        // logged during the start would count as part of the frame.
        Calls().clear();
        loop.RunFrame();
        EXPECT_EQ(Calls(), c.frame);
    }
}

// Answers for a list of types in one call. The pack expands in the order written, so element i of
// the result belongs to the i-th type, which helps to find the row when a comparison fails.
template <typename... TSystems>
std::vector<bool> Bound(di::Container& c) {
    return {c.HasBinding<TSystems>()...};
}

TEST(SystemRegistration, TheDebugRowsNeedADebugBuildButThePathOverlay) {
    for (const bool isDebug : {false, true}) {
        di::Container c;
        // The flag is passed directly here, without a build setting. The container is not started
        // and nothing is resolved from it; the test asks only whether bindings exist.
        EcsGameSystems::Install(c, isDebug);  // binding needs none of their services yet
        // The path overlay is the exception: it has to be bound for both values of the flag, so it
        // is checked apart from the list.
        EXPECT_TRUE(c.HasBinding<debug::DebugPathSystem>());
        const std::vector<bool> bound =
            Bound<debug::DebugSlotMachineEnabledWindowSystem, debug::DebugStartCoinsSystem,
                  debug::DebugStartEnergySystem, debug::DebugStartManaSystem, debug::LogConsoleDebugButton,
                  debug::DebugProjectileSystem, debug::DebugDailyBonusSystem, debug::DebugUiHider,
                  debug::DebugTimeScaleSystem, debug::DebugSettlementSystem, debug::DebugCameraZoomSystem,
                  debug::DebugAllEnemiesSpawnHungerSystem, debug::DebugBrainSystem, debug::DebugMemorySystem,
                  debug::DebugFpsSystem, debug::DebugDrawBuildingZoneSystem, debug::DebugTechnologiesSystem,
                  debug::DebugButtonSystem, debug::DebugRestoreEnergySystem,
                  debug::DebugSlotCombinationSystem>(c);
        // The parentheses matter: this builds 20 elements that all equal isDebug, where braces
        // would build a list of two. The 20 is the number of types named above, so adding or
        // removing a debug row there means changing it too.
        EXPECT_EQ(bound, std::vector<bool>(20, isDebug)) << isDebug;
    }
}

// The IContextAccess base is the declaration that entitles this class to the context. Stranger
// asks for the same argument without that base.
class Accessor final : public IContextAccess<test::PlainContext> {
  public:
    using Inject = di::Inject<test::PlainContext&>;
    explicit Accessor(test::PlainContext& context) : context(&context) {}
    // Kept as a pointer so the test can check that it got the very instance that was bound, not a
    // copy.
    test::PlainContext* context;
};

// It differs from Accessor in what decides the case: the same Inject list, but no IContextAccess
// base. Resolving it must therefore fail.
class Stranger final {
  public:
    using Inject = di::Inject<test::PlainContext&>;
    explicit Stranger(test::PlainContext&) {}
};

TEST(SystemRegistration, AContextReachesItsDeclaredUsersAndTheRunnerOnly) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    // The context belongs to the test and is declared before the container, so it outlives the
    // container and can still be inspected after the runner is disposed.
    test::PlainContext context;
    di::Container c;
    BindContextFromInstance(c, context);
    c.Bind<Accessor>().AsSingle();
    // Binding the undeclared user is accepted; the refusal is expected later, when it is resolved
    // and its argument has to be supplied.
    c.Bind<Stranger>().AsSingle();
    // Bound under its own class as well as its interfaces, because the test resolves Bootstrap
    // directly to call Dispose on it.
    c.BindInterfacesAndSelfTo<Bootstrap>().AsSingle();
    EXPECT_EQ(c.Resolve<Accessor>().context, &context);
    // The cast to void discards the result, since only the exception matters here.
    EXPECT_THROW((void)c.Resolve<Stranger>(), di::ContainerException);
    // A direct request to the container must find nothing, whether by the exact type or, on the
    // next line, by the base class. Otherwise code could get around the declaration by asking the
    // container itself.
    EXPECT_EQ(c.TryResolve<test::PlainContext>(), nullptr);
    EXPECT_EQ(c.TryResolve<engine::ecs::ContextBase>(), nullptr);

    // One entity is needed for the final check to mean anything: the count has to fall from 1 to
    // 0, while an empty context would pass without any disposal.
    context.CreateEntity();
    c.Resolve<Bootstrap>().Dispose();  // the runner received the context: disposing empties it
    EXPECT_EQ(context.Count(), 0u);
}

// Each instantiation is a plain function with the same signature, so the order tables below can
// hold their addresses in a vector. The cast also accepts classes derived from T, and a null
// pointer gives false.
template <typename T>
bool Is(engine::ecs::ISystem* system) {
    return dynamic_cast<T*>(system) != nullptr;
}

TEST(SystemRegistration, TheGameTableBindsTheWrittenSystemsIntoTheRunner) {
    // the game scene's own container: the table's systems need the databases and the map's services
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    // Declared before the scene that receives it, so the folder object is destroyed only after the
    // scene.
    app::testing::TempDataFolder prefs;
    app::testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    di::Container& c = scene.Container();
    // A cast to a reference throws if the bound IBootstrap is another class, which fails the test
    // at once instead of going on with a bad object.
    const auto& runner = dynamic_cast<Bootstrap&>(c.Resolve<IBootstrap>());
    const auto& initialize = runner.InitializeSystems();
    // the table's initialize systems in table order, then the eight event features
    const std::vector<bool (*)(engine::ecs::ISystem*)> initializeOrder{
        &Is<persistence::InitializeProgressSystem>,  // first: the autosave is applied before the map starts
        &Is<world::map::MapInitializeSystem>,
        &Is<progression::InitializeTutorialSystem>,  // first of High: the generator reads its flag
        &Is<progression::InitializeProfileSystem>,   // last of High
        &Is<world::settlements::InitializeWorldSystem>,
        &Is<progression::TutorialExecuteSystem>,
        &Is<world::map::GenerateGroundInitializeSystem>,
        &Is<world::map::TileInitializeSystem>,
        &Is<world::settlements::GardenBedInitializeSystem>,
        &Is<world::map::GenerateSandInitializeSystem>,
        &Is<world::settlements::GrowSystem>,
        &Is<world::units::FedRegenerationSystem>,
        &Is<world::map::GenerateForestAndPlainInitializeSystem>,
        &Is<world::map::AcidSpillsSystem>,
        &Is<world::map::WaterSpillsSystem>,
        &Is<world::map::LavaSpillsSystem>,
        &Is<world::map::WaterTileSleepSystem>,
        &Is<world::map::AcidSleepSystem>,
        &Is<world::map::GrassDistributionSystem>,
        &Is<world::map::GrassTileSleepSystem>,
        &Is<world::settlements::CloudSystem>,
        &Is<world::units::SkillCooldownSystem>,
        &Is<world::settlements::BuildingProduceResourcesSystem>,
        &Is<world::settlements::BuildingVisionSystem>,
        &Is<world::units::UnitVisionSystem>,
        &Is<world::map::FireDistributionSystem>,
        &Is<world::map::RestoreAfterBurntSystem>,
        &Is<world::map::UnitSwimmingChangeTileSystem>,
        &Is<world::settlements::FishPlaceGenerationSystem>,
        &Is<world::settlements::BuildingLoadSystem>,
        &Is<world::units::AcidSlimeSpawnSystem>,
        &Is<world::units::AnimalSpawnSystem>,
        &Is<world::units::AcidDamageSystem>,
        &Is<world::settlements::GardenBedCorruptionSystem>,
        &Is<world::tools::BlackHoleDropParticleStrategySystem>,
        &Is<world::tools::SnowDropParticleStrategySystem>,
        &Is<world::tools::RainDropParticleStrategySystem>,
        &Is<world::tools::PlantSeedDropParticleStrategySystem>,
        &Is<world::tools::NapalmDropParticleStrategySystem>,
        &Is<world::tools::GrenadeDropParticleStrategySystem>,
        &Is<world::tools::FlyLavaDropParticleStrategySystem>,
        &Is<world::tools::FlyFireDropParticleStrategySystem>,
        &Is<world::tools::FlyAcidParticleStrategySystem>,
        &Is<world::tools::BombDropParticleStrategySystem>,
        &Is<world::settlements::VolcanoEruptionSystem>,
        &Is<world::map::CleanMapGeneratorSystem>,
        &Is<world::settlements::AddWorldAgeSystem>,
        &Is<world::map::TileAwakeningSystem>,
        &Is<progression::RemoveTreeForTutorialSystem>,
        &Is<world::map::BlocksInitializeSystem>,
        &Is<world::settlements::EmptySettlementSystem>,
        &Is<world::map::SingleFirePixelBlocksProcessor>,
        &Is<world::map::SingleBurntPixelBlocksProcessor>,
        &Is<world::map::SingleBlinkPixelBlocksProcessor>,
        &Is<persistence::SaveProgressSystem>,
    };
    // The 8 stands for the event features behind the table's rows; they are counted but not
    // identified here. As an ASSERT it also keeps the loop below inside the list.
    ASSERT_EQ(initialize.size(), initializeOrder.size() + 8u);
    // Printing the index names the wrong row. Two swapped neighbours give two failures, while an
    // added or missing row already stops at the size check.
    for (std::size_t i = 0; i < initializeOrder.size(); ++i)
        EXPECT_TRUE(initializeOrder[i](initialize[i])) << i;
    // The table's systems, then the eight event features (their order is the event tests' business).
    const auto& update = runner.UpdateSystems();
    // A system with both an initialize and an update step stands in both tables at different
    // indexes: GrowSystem is 10 in the first and 2 here. Such systems keep the same order relative
    // to each other in both, so moving a row in the registration table can mean editing both
    // lists.
    const std::vector<bool (*)(engine::ecs::ISystem*)> updateOrder{
        &Is<progression::TutorialExecuteSystem>,
        &Is<world::settlements::PlantSpreadSystem>,
        &Is<world::settlements::GrowSystem>,
        &Is<world::units::FedRegenerationSystem>,
        &Is<world::map::AcidSpillsSystem>,
        &Is<world::map::WaterSpillsSystem>,
        &Is<world::map::LavaSpillsSystem>,
        &Is<world::map::WaterTileSleepSystem>,
        &Is<world::map::AcidSleepSystem>,
        &Is<world::map::GrassDistributionSystem>,
        &Is<world::map::GrassTileSleepSystem>,
        &Is<world::tools::UseToolSystem>,
        &Is<world::tools::StopUseToolSystem>,
        &Is<world::settlements::CreateBuildingCommandsSystem>,
        &Is<world::units::UnitSpawnSystem>,
        &Is<world::settlements::PlacePlantCommandsSystem>,
        &Is<world::settlements::ConfigureSystem>,
        &Is<world::map::ExplosionRequestsSystem>,
        &Is<world::settlements::CloudSystem>,
        &Is<world::units::SkillCreateSystem>,
        &Is<world::settlements::ConfigureSettlementSystem>,
        &Is<world::units::SkillExecuteSystem>,
        &Is<world::units::SkillCooldownSystem>,
        &Is<world::settlements::InstantiateSystem>,
        &Is<world::settlements::ItemsSpawnSystem>,
        &Is<world::units::OnUnitSpawnSystem>,
        &Is<world::settlements::VolcanoCreatedSystem>,
        &Is<world::settlements::PlantUpgradeSystem>,
        &Is<SchedulerActionSystem>,
        &Is<world::settlements::BuildingProduceResourcesSystem>,
        &Is<world::settlements::RecalculateMapPositionSystem>,
        &Is<world::units::MovingFlagsCleanSystem>,
        &Is<world::units::CalculateEndPointToEndPointSystem>,
        &Is<world::units::CalculateEndPointToGameEntitySystem>,
        &Is<world::units::CalculateEndPointToTileSystem>,
        &Is<world::units::CalculatePathSystem>,
        &Is<world::units::MoveUnitSystem>,
        &Is<world::settlements::BuildingVisionSystem>,
        &Is<world::units::UnitVisionSystem>,
        &Is<world::units::UpdateVisionSystem>,
        &Is<world::units::UnitUpdateMapPositionSystem>,
        &Is<world::settlements::AddSettlementGridSystem>,
        &Is<world::settlements::AddBuildingToSettlementSystem>,
        &Is<world::settlements::ConfigureGardenBedAfterLoadSystem>,
        &Is<world::units::SettlementBotSystem>,
        &Is<world::units::BrainSystem>,
        &Is<world::settlements::LifeTimeSystem>,
        &Is<world::map::FireDistributionSystem>,
        &Is<world::map::RestoreAfterBurntSystem>,
        &Is<world::units::AddHungerEffectUnitSystem>,
        &Is<world::settlements::PlantNoFoodSystem>,
        &Is<world::map::TileChangeSystem>,
        &Is<world::settlements::ShipyardInitializeSystem>,
        &Is<world::units::UnitBurningSystem>,
        &Is<world::settlements::PlantNoWoodSystem>,
        &Is<world::map::UnitSwimmingChangeTileSystem>,
        &Is<world::units::UnitChangeTaskSystem>,
        &Is<world::map::TimeoutClearSystem>,
        &Is<world::settlements::PierInitializeSystem>,
        &Is<world::settlements::FishPlaceGenerationSystem>,
        &Is<world::units::AcidSlimeSpawnSystem>,
        &Is<world::units::DeathChiefSystem>,
        &Is<world::units::AnimalSpawnSystem>,
        &Is<world::units::AcidDamageSystem>,
        &Is<world::settlements::SettlementMaterialSetterSystem>,
        &Is<world::settlements::UpdateGardenBedSystem>,
        &Is<world::settlements::WalkwayCreationSystem>,
        &Is<world::settlements::UpdateWalkwaySystem>,
        &Is<world::settlements::GardenBedCorruptionSystem>,
        &Is<world::settlements::InteractedAnimationSystem>,
        &Is<world::settlements::RemoveItemSystem>,
        &Is<world::settlements::LowBuildingOrPlantHealthSystem>,
        &Is<world::settlements::ZombieBuildingSpawnSystem>,
        &Is<world::units::ApplyEffectSystem>,
        &Is<world::units::UniqueEffectFilterSystem>,
        &Is<world::units::ExecuteEffectSystem>,
        &Is<world::settlements::DeathCountedInSettlementSystem>,
        &Is<world::units::RemoveHungerEffectFromDeadSystem>,
        &Is<world::units::DisableAiFromDeadSystem>,
        &Is<world::tools::SimpleMoveParticleSystem>,
        &Is<world::tools::BlackHoleDropParticleStrategySystem>,
        &Is<world::tools::SnowDropParticleStrategySystem>,
        &Is<world::tools::RainDropParticleStrategySystem>,
        &Is<world::tools::PlantSeedDropParticleStrategySystem>,
        &Is<world::tools::NapalmDropParticleStrategySystem>,
        &Is<world::tools::GrenadeDropParticleStrategySystem>,
        &Is<world::tools::FlyLavaDropParticleStrategySystem>,
        &Is<world::tools::FlyFireDropParticleStrategySystem>,
        &Is<world::tools::FlyAcidParticleStrategySystem>,
        &Is<world::tools::BombDropParticleStrategySystem>,
        &Is<world::units::UpdateMovingAnimationSystem>,
        &Is<world::settlements::SwitchSpritePackDeliveringRemovedSystem>,
        &Is<world::settlements::SwitchSpritePackDeliveringAddedSystem>,
        &Is<RemoveLinkSystem>,
        &Is<world::settlements::AddBuildingCounterSystem>,
        &Is<world::units::UnitDeadSystem>,  // the Low group's
        &Is<world::settlements::BuildingCompletedSystem>,
        &Is<world::map::LavaCoolingSystem>,
        &Is<world::settlements::VolcanoEruptionSystem>,
        &Is<world::settlements::TargetCleaner>,
        &Is<world::settlements::ReleaseTilesSystem>,
        &Is<world::settlements::ItemCleanSystem>,
        &Is<world::map::FireDistributeOnPlacedObjectSystem>,
        &Is<world::settlements::AddAnimalInWorldSystem>,
        &Is<world::settlements::RemoveItemViewSystem>,
        &Is<GameDestroyAfterSystem>,
        &Is<world::settlements::AddWorldAgeSystem>,
        &Is<world::settlements::AddBuildingInWorldSystem>,
        &Is<world::settlements::AddDeathsInWorldSystem>,
        &Is<world::settlements::AddInfectedInWorldSystem>,
        &Is<world::map::TileAwakeningSystem>,
        &Is<progression::RemoveTreeForTutorialSystem>,
        &Is<progression::SaveCompleteTutorialSystem>,
        &Is<world::settlements::AddPopulationInWorldSystem>,
        &Is<world::settlements::RemoveBuildingInWorldSystem>,
        &Is<world::settlements::RemovePopulationInWorldSystem>,
        &Is<world::settlements::RemoveAnimalInWorldSystem>,
        &Is<world::map::AcidReactionSystem>,
        &Is<world::map::AcidFireReactionSystem>,
        &Is<world::map::LavaTimeoutSetSystem>,
        &Is<world::units::LowUnitHealthSystem>,
        &Is<world::settlements::RemoveBuildingFromSettlementSystem>,
        &Is<world::map::BlocksInitializeSystem>,
        &Is<world::map::SetTileBurntColorSystem>,
        &Is<world::map::DrawFireParticleSystem>,
        &Is<world::settlements::RemoveEffectsSystem>,
        &Is<world::settlements::RemoveInfectedInWorldSystem>,
        &Is<world::units::RemoveEffectSystem>,
        &Is<world::settlements::RemoveUnitFromSettlementSystem>,  // after the effects' ends
        &Is<world::settlements::PopulationCounterSystem>,
        &Is<world::settlements::EmptySettlementSystem>,
        &Is<world::settlements::RemoveSettlementSystem>,
    };
    // The same scheme as for the initialize systems: the listed rows plus eight features, with the
    // size checked before any element is read.
    ASSERT_EQ(update.size(), updateOrder.size() + 8u);
    for (std::size_t i = 0; i < updateOrder.size(); ++i)
        EXPECT_TRUE(updateOrder[i](update[i])) << i;
    // The table's cleanups (the Game cleanup last of them), the features (whose cleanup does nothing),
    // then one cleaner for each context with a Destroyed flag but Game.
    const auto& cleanup = runner.CleanupSystems();
    // The sum fixes the index ranges used below: 0 to 4 are the table's cleanups, 5 to 12 the
    // features, 13 to 18 the context cleaners. A new row or feature shifts the ranges after it,
    // and the indexes below must move along.
    ASSERT_EQ(cleanup.size(), 5u + 8u + 6u);
    EXPECT_TRUE(Is<world::settlements::RemoveDamagedSystem>(cleanup[0]));
    EXPECT_TRUE(Is<world::map::DestroyObjectsOnTileSystem>(cleanup[1]));
    EXPECT_TRUE(Is<world::map::MapEntityTileChangeCollectorSystem>(cleanup[2]));
    EXPECT_TRUE(Is<world::settlements::DestroyedOwnerCleanupSystem>(cleanup[3]));
    EXPECT_TRUE(Is<GameEntityCleanupSystem>(cleanup[4]));
    // The first cleaner is at 5 + 8 = 13. The extra parentheses around the cast are needed because
    // the comma between the template arguments would otherwise split the macro's argument.
    EXPECT_NE(
        (dynamic_cast<DestroyedCleaner<generated::EffectContext, generated::EffectEntity>*>(cleanup[13])),
        nullptr);
    // The last of the six cleaners, at 13 + 5 = 18. Together with the first one it pins both ends
    // of the range; of those between, only the one at 14 is exercised, at the end of this test.
    EXPECT_NE(
        (dynamic_cast<DestroyedCleaner<generated::SkillContext, generated::SkillEntity>*>(cleanup[18])),
        nullptr);

    // a Release build: of the debug systems only the path overlay, which draws in no pass of its own
    ASSERT_EQ(runner.GizmoSystems().size(), 1u);
    EXPECT_TRUE(Is<debug::DebugPathSystem>(runner.GizmoSystems()[0]));
    EXPECT_TRUE(runner.GuiSystems().empty());
    // TryResolve gives null for a type with no binding, where Resolve would fail the test by
    // throwing.
    EXPECT_EQ(c.TryResolve<debug::DebugView>(), nullptr);

    // the autosave's cadence is the table's only end-of-frame system
    const auto& endOfFrame = runner.EndOfFrameSystems();
    ASSERT_EQ(endOfFrame.size(), 1u);
    // The same class also closes the list of initialize systems above, so this one system takes
    // part in two phases.
    EXPECT_TRUE(Is<persistence::SaveProgressSystem>(endOfFrame[0]));

    // not a row: the settlements' installer binds the unit-profession cache, a dispose system of the runner
    const auto& dispose = runner.DisposeSystems();
    // The search goes by type instead of index, so the place among the dispose systems is left
    // open. A count of exactly 1 rules out both a missing binding and a double one.
    EXPECT_EQ(std::count_if(dispose.begin(), dispose.end(),
                            [](IDisposeSystem* system) {
                                return dynamic_cast<world::settlements::Impls::SettlementUnitProfessionCache*>(
                                           system) != nullptr;
                            }),
              1);
    // The same check for the settlement dispose system: present once, at whatever position.
    EXPECT_EQ(std::count_if(dispose.begin(), dispose.end(),
                            [](IDisposeSystem* system) {
                                return dynamic_cast<world::settlements::DisposeSettlementSystem*>(system) != nullptr;
                            }),
              1);

    // The entity goes into the shared contexts, the ones the scene's cleaners are expected to work
    // on. A context made by the test itself would not be reached by them.
    auto& item = Contexts::SharedInstance().Item().CreateEntity();
    item.IsDestroyed(true);
    // Index 14 is the second context cleaner (5 + 8 + 1). Calling it alone, without a frame, shows
    // that this one belongs to the Item context: a cleaner of another context would leave the
    // flagged entity in place.
    cleanup[14]->Cleanup();
    // Zero also requires that the scene's start left no other item in the context, since an entity
    // without the flag would still be counted.
    EXPECT_EQ(Contexts::SharedInstance().Item().Count(), 0u);
}

}  // namespace
}  // namespace terrarch::ecs::core
