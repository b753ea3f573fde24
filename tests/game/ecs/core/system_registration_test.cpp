// Registration: systems bound in one binding each, debug rows only in debug builds, binding order as the
// order of every phase (systems, then features, then cleaners), contexts only for their declared users.
#include <gtest/gtest.h>

#include "tests/game/app/temp_data_folder.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/di/exception.hpp"
#include "engine/ecs/feature.hpp"
#include "game/app/game_scene.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/world/map/map_generation_systems.hpp"
#include "game/world/settlements/add_settlement_grid_system.hpp"
#include "game/world/settlements/building_placement.hpp"
#include "game/world/settlements/building_systems.hpp"
#include "game/world/settlements/settlement_material_setter_system.hpp"
#include "game/world/tools/use_tool_systems.hpp"
#include "game/world/units/brain_system.hpp"
#include "game/world/units/effect_systems.hpp"
#include "game/world/units/move_end_point_systems.hpp"
#include "game/world/units/move_path_systems.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::ecs::core {
namespace {

using Lines = std::vector<std::string>;
namespace di = engine::di;

Lines& Calls() {
    static Lines lines;
    return lines;
}

// Systems of the tests; each notes its calls in Calls().
template <int N>
class Numbered : public engine::ecs::IUpdateSystem, public engine::ecs::ICleanupSystem {
  public:
    void Update() override { Calls().push_back("S" + std::to_string(N) + ".Update"); }
    void Cleanup() override { Calls().push_back("S" + std::to_string(N) + ".Cleanup"); }
};
using First = Numbered<1>;
using DebugOnly = Numbered<2>;
using Last = Numbered<3>;

class WithContracts final : public engine::ecs::IUpdateSystem, public IResetable, public di::IInitializable {
  public:
    using Contracts = di::Contracts<IResetable>;
    void Update() override {}
    void Reset() override {}
    void Initialize() override { Calls().push_back("WithContracts.Initialize"); }
};

class WithoutContracts final : public engine::ecs::IUpdateSystem, public di::IDisposable {
  public:
    void Update() override {}
    void Dispose() override { Calls().push_back("WithoutContracts.Dispose"); }
};

// A row the container only initializes.
class InitializedOnly final : public di::IInitializable {
  public:
    void Initialize() override { Calls().push_back("InitializedOnly.Initialize"); }
};

// The runner's hooks, with no Contracts alias, and with one that lists only one of them.
class HooksWithoutContracts final : public engine::ecs::IUpdateSystem, public IResetable, public IStartable {
  public:
    void Update() override {}
    void Reset() override {}
    void Start() override {}
};

class HooksPartlyListed final : public IResetable, public IStartable {
  public:
    using Contracts = di::Contracts<IResetable>;
    void Reset() override {}
    void Start() override {}
};

class Cleaner final : public engine::ecs::ICleanupSystem {
  public:
    void Cleanup() override { Calls().push_back("Cleaner.Cleanup"); }
};

class Events final : public engine::ecs::Feature {
  public:
    Events() { Add(std::make_unique<Numbered<9>>()); }
};

class TestInstaller final : public AEcsInstaller {
  public:
    using AEcsInstaller::AEcsInstaller;

  protected:
    void InstallSystems(di::Container& c, bool isDebug) override {
        SystemBinder binder(c, isDebug);
        binder.Bind<First>();
        binder.BindDebug<DebugOnly>();
        binder.Bind<Last>();
        BindFeature(c, std::make_unique<Events>());
        BindSystem<Cleaner>(c);
    }
};

TEST(SystemRegistration, OneBindingServesEveryInterfaceOfASystem) {
    Calls().clear();
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    {
        di::Container c;
        BindSystem<WithContracts>(c);
        BindSystem<InitializedOnly>(c);
        BindSystem<WithoutContracts>(c);
        const auto systems = c.ResolveAll<engine::ecs::ISystem>();
        ASSERT_EQ(systems.size(), 2u);
        EXPECT_EQ(dynamic_cast<WithContracts*>(systems[0]), &c.Resolve<WithContracts>());
        EXPECT_EQ(dynamic_cast<WithoutContracts*>(systems[1]), &c.Resolve<WithoutContracts>());
        EXPECT_EQ(&c.Resolve<IResetable>(), static_cast<IResetable*>(&c.Resolve<WithContracts>()));
        c.Start();
    }
    EXPECT_EQ(Calls(),
              (Lines{"WithContracts.Initialize", "InitializedOnly.Initialize", "WithoutContracts.Dispose"}));
}

TEST(SystemRegistration, TheRunnersHooksAreBoundFromTheClassNotFromItsContracts) {
    di::Container c;
    BindSystem<HooksWithoutContracts>(c);
    BindSystem<HooksPartlyListed>(c);
    auto& unlisted = c.Resolve<HooksWithoutContracts>();
    auto& partly = c.Resolve<HooksPartlyListed>();
    EXPECT_EQ(c.ResolveAll<IResetable>(), (std::vector<IResetable*>{static_cast<IResetable*>(&unlisted),
                                                                    static_cast<IResetable*>(&partly)}));
    EXPECT_EQ(c.ResolveAll<IStartable>(), (std::vector<IStartable*>{static_cast<IStartable*>(&unlisted),
                                                                    static_cast<IStartable*>(&partly)}));
    ASSERT_EQ(c.ResolveAll<engine::ecs::ISystem>().size(), 1u);
}

TEST(SystemRegistration, BindingOrderIsPhaseOrderAndDebugRowsNeedADebugBuild) {
    struct Case {
        ::terrarch::core::EBuildType build;
        Lines frame;
    };
    const std::vector<Case> cases = {
        {::terrarch::core::EBuildType::Release,
         {"S1.Update", "S3.Update", "S9.Update", "S1.Cleanup", "S3.Cleanup", "S9.Cleanup",
          "Cleaner.Cleanup"}},
        {::terrarch::core::EBuildType::Debug,
         {"S1.Update", "S2.Update", "S3.Update", "S9.Update", "S1.Cleanup", "S2.Cleanup", "S3.Cleanup",
          "S9.Cleanup", "Cleaner.Cleanup"}},
    };
    for (const Case& c : cases) {
        engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
        ::terrarch::core::Impls::BuildSetting setting(c.build, ::terrarch::core::EStoreType::Editor);
        di::Container container;
        container.Bind<::terrarch::core::IBuildSetting>().FromInstance(setting);
        container.Install<TestInstaller>();
        container.Start();  // makes the runner, which makes every system, and initializes it
        EXPECT_TRUE(dynamic_cast<Bootstrap&>(container.Resolve<IBootstrap>()).IsInitialized());
        Calls().clear();
        loop.RunFrame();
        EXPECT_EQ(Calls(), c.frame);
    }
}

class Accessor final : public IContextAccess<test::PlainContext> {
  public:
    using Inject = di::Inject<test::PlainContext&>;
    explicit Accessor(test::PlainContext& context) : context(&context) {}
    test::PlainContext* context;
};

class Stranger final {
  public:
    using Inject = di::Inject<test::PlainContext&>;
    explicit Stranger(test::PlainContext&) {}
};

TEST(SystemRegistration, AContextReachesItsDeclaredUsersAndTheRunnerOnly) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    test::PlainContext context;
    di::Container c;
    BindContextFromInstance(c, context);
    c.Bind<Accessor>().AsSingle();
    c.Bind<Stranger>().AsSingle();
    c.BindInterfacesAndSelfTo<Bootstrap>().AsSingle();
    EXPECT_EQ(c.Resolve<Accessor>().context, &context);
    EXPECT_THROW((void)c.Resolve<Stranger>(), di::ContainerException);
    EXPECT_EQ(c.TryResolve<test::PlainContext>(), nullptr);
    EXPECT_EQ(c.TryResolve<engine::ecs::ContextBase>(), nullptr);

    context.CreateEntity();
    c.Resolve<Bootstrap>().Dispose();  // the runner received the context: disposing empties it
    EXPECT_EQ(context.Count(), 0u);
}

TEST(SystemRegistration, TheGameTableBindsTheWrittenSystemsIntoTheRunner) {
    // the game scene's own container: the table's systems need the databases and the map's services
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    app::testing::TempDataFolder prefs;
    app::GameScene scene(loop, data::DefaultDataFolder(), prefs);
    di::Container& c = scene.Container();
    const auto& runner = dynamic_cast<Bootstrap&>(c.Resolve<IBootstrap>());
    const auto& initialize = runner.InitializeSystems();
    // the map's six with the buildings' load between them, then the eight event features
    ASSERT_EQ(initialize.size(), 7u + 8u);
    EXPECT_NE(dynamic_cast<world::map::MapInitializeSystem*>(initialize[0]), nullptr);
    EXPECT_NE(dynamic_cast<world::map::GenerateGroundInitializeSystem*>(initialize[1]), nullptr);
    EXPECT_NE(dynamic_cast<world::map::TileInitializeSystem*>(initialize[2]), nullptr);
    EXPECT_NE(dynamic_cast<world::map::GenerateSandInitializeSystem*>(initialize[3]), nullptr);
    EXPECT_NE(dynamic_cast<world::map::GenerateForestAndPlainInitializeSystem*>(initialize[4]), nullptr);
    EXPECT_NE(dynamic_cast<world::settlements::BuildingLoadSystem*>(initialize[5]), nullptr);
    EXPECT_NE(dynamic_cast<world::map::CleanMapGeneratorSystem*>(initialize[6]), nullptr);
    // The table's systems, then the eight event features (their order is the event tests' business).
    const auto& update = runner.UpdateSystems();
    ASSERT_EQ(update.size(), 19u + 8u);
    EXPECT_NE(dynamic_cast<world::tools::UseToolSystem*>(update[0]), nullptr);
    EXPECT_NE(dynamic_cast<world::tools::StopUseToolSystem*>(update[1]), nullptr);
    EXPECT_NE(dynamic_cast<world::settlements::CreateBuildingCommandsSystem*>(update[2]), nullptr);
    EXPECT_NE(dynamic_cast<SchedulerActionSystem*>(update[3]), nullptr);
    EXPECT_NE(dynamic_cast<world::units::CalculateEndPointToEndPointSystem*>(update[4]), nullptr);
    EXPECT_NE(dynamic_cast<world::units::CalculateEndPointToGameEntitySystem*>(update[5]), nullptr);
    EXPECT_NE(dynamic_cast<world::units::CalculateEndPointToTileSystem*>(update[6]), nullptr);
    EXPECT_NE(dynamic_cast<world::units::CalculatePathSystem*>(update[7]), nullptr);
    EXPECT_NE(dynamic_cast<world::units::MoveUnitSystem*>(update[8]), nullptr);
    EXPECT_NE(dynamic_cast<world::settlements::AddSettlementGridSystem*>(update[9]), nullptr);
    EXPECT_NE(dynamic_cast<world::units::BrainSystem*>(update[10]), nullptr);
    EXPECT_NE(dynamic_cast<world::settlements::SettlementMaterialSetterSystem*>(update[11]), nullptr);
    EXPECT_NE(dynamic_cast<world::units::ApplyEffectSystem*>(update[12]), nullptr);
    EXPECT_NE(dynamic_cast<world::units::UniqueEffectFilterSystem*>(update[13]), nullptr);
    EXPECT_NE(dynamic_cast<world::units::ExecuteEffectSystem*>(update[14]), nullptr);
    EXPECT_NE(dynamic_cast<RemoveLinkSystem*>(update[15]), nullptr);
    EXPECT_NE(dynamic_cast<world::settlements::BuildingCompletedSystem*>(update[16]), nullptr);  // the Low group's
    EXPECT_NE(dynamic_cast<world::units::RemoveEffectSystem*>(update[17]), nullptr);
    EXPECT_NE(dynamic_cast<GameDestroyAfterSystem*>(update[18]), nullptr);
    // The Game cleanup, the features (whose cleanup does nothing), then one cleaner for each context with
    // a Destroyed flag but Game.
    const auto& cleanup = runner.CleanupSystems();
    ASSERT_EQ(cleanup.size(), 1u + 8u + 6u);
    EXPECT_NE(dynamic_cast<GameEntityCleanupSystem*>(cleanup[0]), nullptr);
    EXPECT_NE(
        (dynamic_cast<DestroyedCleaner<generated::EffectContext, generated::EffectEntity>*>(cleanup[9])),
        nullptr);
    EXPECT_NE(
        (dynamic_cast<DestroyedCleaner<generated::SkillContext, generated::SkillEntity>*>(cleanup[14])),
        nullptr);

    auto& item = Contexts::SharedInstance().Item().CreateEntity();
    item.IsDestroyed(true);
    cleanup[10]->Cleanup();
    EXPECT_EQ(Contexts::SharedInstance().Item().Count(), 0u);
}

}  // namespace
}  // namespace terrarch::ecs::core
