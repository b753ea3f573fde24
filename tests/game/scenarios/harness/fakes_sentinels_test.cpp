// Every contract a scenario fake stands for reaches the game through the substitution registry: a
// sentinel registered for it before the game starts is what the running game resolves.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/database_set.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/files/world_slots_service.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/crash_checker.hpp"
#include "game/persistence/states/dao.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/persistence/states/profile_installers.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/fakes_states.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/private_folder.hpp"
#include "game/scenarios/harness/scripted_bot.hpp"
#include "game/world/map/generation/map_generator_provider.hpp"
#include "game/world/settlements/bot/planning_processor.hpp"
#include "game/world/tools/landscape/plant_tool_strategies.hpp"
#include "tests/game/scenarios/harness/scenario_run.hpp"

namespace terrarch::scenarios::harness {
namespace {

using engine::scenario::Routine;

/// A second load of the shipped tables: each is the sentinel of its contract, distinct from the game's own.
data::StaticDatabases* gSentinelTables = nullptr;

/// The production states of a container of their own, over a folder of their own: the sentinels of the
/// state contracts.
struct SentinelStates {
    // The order is the point: folder and game mode are made ready first, then everything the
    // installer's states may ask for is bound, and the container starts last. gSentinelTables must
    // already be set, since two of its tables are bound here.
    explicit SentinelStates(engine::app::FrameLoop& loop) {
        // A subfolder keeps whatever these states write from mixing with files placed directly in
        // the scenario's private folder.
        folder.Path = ScenarioPrivateFolder::Path() / "sentinel_states";
        std::filesystem::create_directories(folder.Path);
        gameMode.SetGameMode(persistence::EGameMode::Classic);
        c.SetFrameLoop(loop);
        c.InstallSignalBus();
        c.Bind<persistence::PrivateDataFolder>().FromInstance(folder);
        c.Bind<persistence::ICrashChecker>().FromInstance(static_cast<persistence::ICrashChecker&>(crashChecker));
        c.Bind<persistence::IGameModeService>().FromInstance(static_cast<persistence::IGameModeService&>(gameMode));
        c.Bind<ecs::core::IDateTimeProvider>().FromInstance(static_cast<ecs::core::IDateTimeProvider&>(clock));
        // These tables come from the sentinel load and stay owned by the test, so the container
        // must be gone before the test lets go of them.
        c.Bind<data::IEraTaskIconsDatabase>().FromInstance(
            static_cast<data::IEraTaskIconsDatabase&>(*gSentinelTables->eraTaskIcons));
        c.Bind<data::ITechnologyTreeDatabase>().FromInstance(
            static_cast<data::ITechnologyTreeDatabase&>(*gSentinelTables->technologyTrees));
        c.Install<persistence::DaoStatesInstaller>();
        c.Start();
    }
    // Members are destroyed in reverse order of declaration, so the objects handed to the
    // container as instances have to stand above it. Moving one below the container would destroy
    // it while the container still refers to it.
    persistence::PrivateDataFolder folder;
    persistence::CrashChecker crashChecker;
    persistence::GameModeService gameMode;
    ecs::core::Impls::DateTimeProvider clock;
    engine::di::Container c;  // last: disposed first
};
// Global because the put functions of the state rows capture nothing and look here when they run.
// It is filled in SubstituteResources and emptied in TearDown, so those functions may run only
// between the two.
std::unique_ptr<SentinelStates> gSentinelStates;

// One contract under test. The two functions run at different times, put before the game starts
// and check once it runs, and they share nothing but the substitution registry.
struct SentinelRow {
    std::string contract;
    std::function<void()> put;                          // registers the sentinel; nothing for the base's own
    std::function<bool(engine::di::Container&)> check;  // the running game resolves the sentinel
};

/// The running game resolves the object registered for I.
template <typename I>
bool ResolvesSentinel(engine::di::Container& c) {
    // The registered object is looked up at check time instead of being remembered by put. That is
    // why the same check also serves rows whose fake was registered by the base fixture.
    auto registered = core::ResourceSubstitute::GetSubstituteData<I>();
    // Identity is compared, not content: a second table with equal rows would fail. A pointer that
    // owns nothing still tests true here, because the test looks at the stored address and not at
    // ownership, while a contract without a registered instance gives false.
    return registered && &c.Resolve<I>() == registered.get();
}

// Pairs a way to register the contract with the identity check. Leaving put out means the base
// fixture has already registered a fake, and the row just checks that the game resolves it.
template <typename I>
SentinelRow SentinelOf(std::string name, std::function<void()> put = {}) {
    // A missing put becomes a function that does nothing, because calling an empty std::function
    // throws std::bad_function_call and the registering loop calls put on each row without asking.
    return {std::move(name), put ? std::move(put) : [] {}, &ResolvesSentinel<I>};
}

// The row stores which field of StaticDatabases to use, not the table itself, so it can be built
// while gSentinelTables is null. The table is fetched when put runs.
template <typename I, typename T>
SentinelRow SentinelTable(std::string name, std::unique_ptr<T> data::StaticDatabases::*member) {
    return SentinelOf<I>(std::move(name), [member] {
        I* sentinel = (gSentinelTables->*member).get();
        // the test owns the tables: the registry keeps a pointer that owns nothing
        core::ResourceSubstitute::ReplaceSubstitute<I>(std::shared_ptr<I>(std::shared_ptr<void>(), sentinel));
    });
}

// For fakes made on the spot. Unlike the tables, these are handed over with ownership, so the
// registry's pointer keeps them alive. Replacing, not adding, lets a row take over a contract for
// which the base fixture has already registered something.
template <typename I, typename T>
void ReplaceWith(std::shared_ptr<T> sentinel) {
    core::ResourceSubstitute::ReplaceSubstitute<I>(std::move(sentinel));
}

// Takes the sentinel from the separate container, which keeps owning it. The registered pointer is
// therefore good only until gSentinelStates is reset, and gSentinelStates must exist before put
// runs.
template <typename I>
SentinelRow SentinelState(std::string name) {
    return SentinelOf<I>(std::move(name), [] {
        I& sentinel = gSentinelStates->c.Resolve<I>();
        core::ResourceSubstitute::ReplaceSubstitute<I>(std::shared_ptr<I>(std::shared_ptr<void>(), &sentinel));
    });
}

// The argument is used both as the type and, turned into text, as the name reported on failure, so
// the two can't drift apart.
#define STATE(I) SentinelState<persistence::I>(#I)
// For example TABLE(ITileDatabase, tiles) becomes
// SentinelTable<data::ITileDatabase>("ITileDatabase", &data::StaticDatabases::tiles).
#define TABLE(I, member) SentinelTable<data::I>(#I, &data::StaticDatabases::member)

// Builds a fresh list on each call: once to register, once to check and once to count. Building it
// touches neither gSentinelTables nor gSentinelStates, so the test may still ask for its size
// after both are gone.
std::vector<SentinelRow> SentinelRows() {
    return {
    TABLE(IBrushSettings, gameSettings),
    TABLE(IMapSettings, gameSettings),
    TABLE(ITutorialSettings, gameSettings),
    TABLE(ILockedToolsDatabase, lockedTools),
    TABLE(ITileDatabase, tiles),
    TABLE(IBrushDatabase, brushes),
    TABLE(IToolsDatabase, tools),
    TABLE(IToolsManaPriceDatabase, toolsManaPrice),
    TABLE(IParticleDatabase, particles),
    TABLE(IUnitSettingsDatabase, unitSettings),
    TABLE(IUnitDatabase, units),
    TABLE(IPlantPrefabsDatabase, plantPrefabs),
    TABLE(IPlantsParametersDatabase, plantsParameters),
    TABLE(ITileLayersDatabase, tileLayers),
    TABLE(IPlantsSpreadDatabase, plantsSpread),
    TABLE(IEffectVariablesDatabase, effectVariables),
    TABLE(IBuildingParametersDatabase, buildingParameters),
    TABLE(IBuildingPrefabsDatabase, buildingPrefabs),
    TABLE(IPlacementParametersDatabase, placementParameters),
    TABLE(ISettlementNamesDatabase, settlementNames),
    TABLE(IBuildingUpgradeDatabase, buildingUpgrades),
    TABLE(ITileFireDistributionDatabase, tileFireDistribution),
    TABLE(ITileFireDistributionSettingsDatabase, tileFireDistributionSettings),
    TABLE(IExplosionToolSettingsDatabase, explosionToolSettings),
    TABLE(IMaterialDatabase, materials),
    TABLE(ITilePreviewColorDatabase, tilePreviewColors),
    TABLE(ISaveSlotsDatabase, saveSlots),
    TABLE(IAudioPacksDatabase, audioPacks),
    TABLE(IAudioSettingDatabase, audioSetting),
    TABLE(ICameraSettingDatabase, cameraSettings),
    TABLE(IToolIconsDatabase, toolIcons),
    TABLE(IBehaviourTreesDatabase, behaviourTrees),
    TABLE(IColorsDatabase, colors),
    TABLE(IParticleToolSettingsDatabase, particleToolSettings),
    TABLE(IItemIconsDatabase, itemIcons),
    TABLE(IGenerationSettingsDatabase, generationSettings),
    TABLE(IDropParticleSettingsDatabase, dropParticlesSettings),
    TABLE(IToolShakingDatabase, toolShaking),
    TABLE(ICloudDatabase, clouds),
    TABLE(ISettlementColorsDatabase, settlementColors),
    TABLE(IParticleSystemDatabase, particleSystem),
    TABLE(ISettlementGridSettingsDatabase, settlementGridSettings),
    TABLE(IBallisticParticleSettingsDatabase, ballisticParticleSettings),
    TABLE(IMeteoriteDatabase, meteorite),
    TABLE(ILaserRayDatabase, laserRay),
    TABLE(INameGeneratorSettingsDatabase, nameGeneratorSettings),
    TABLE(IMovingLayersDatabase, movingLayers),
    TABLE(IBuildingTilesDatabase, buildingTiles),
    TABLE(IBrainActionsDatabase, brainActions),
    TABLE(IUnitPricesDatabase, unitPrices),
    TABLE(IUnitBehaviourParametersDatabase, unitBehaviourParameters),
    TABLE(ITechnologyTreeDatabase, technologyTrees),
    TABLE(IBuildingBehaviourParametersDatabase, buildingBehaviourParameters),
    TABLE(IBuildingRaceDatabase, buildingRaces),
    TABLE(IItemsCollectWeightDatabase, itemsCollectWeights),
    TABLE(IItemsHarvestingActionDatabase, itemsHarvestingActions),
    TABLE(ITechnologyDatabase, technologies),
    TABLE(IBuildingGroupDatabase, buildingGroups),
    TABLE(IUnitRaceDatabase, unitRaces),
    TABLE(IUnitProducingBuildingDatabase, unitProducingBuildings),
    TABLE(ITechnologyIconDatabase, technologyIcons),
    TABLE(IUnitSpritePackDatabase, unitSpritePacks),
    TABLE(IDailyEnergyDatabase, dailyEnergy),
    TABLE(IProjectileDatabase, projectiles),
    TABLE(ISlotReelDatabase, slotReels),
    TABLE(ISlotWinningDatabase, slotWinnings),
    TABLE(ISlotBetsDatabase, slotBets),
    TABLE(ISlotReelChangeDatabase, slotReelChanges),
    TABLE(ISlotMachineSettingsDatabase, slotMachineSettings),
    TABLE(ICombatDatabase, combat),
    TABLE(IAnimalsSpawnDatabase, animalsSpawn),
    TABLE(IDailyBonusDatabase, dailyBonuses),
    TABLE(IAchievementDatabase, achievements),
    TABLE(IEraTaskDatabase, eraTasks),
    TABLE(IEraRewardsDatabase, eraRewards),
    TABLE(IEraTaskIconsDatabase, eraTaskIcons),
    TABLE(IResourceBuildingSettingsDatabase, resourceBuildingSettings),
    TABLE(IBuildingsAvailableByEraDatabase, buildingsAvailableByEra),
    TABLE(IUnitSkillDatabase, unitSkills),
    TABLE(ISkillDatabase, skills),
    TABLE(IUnitConsumableDatabase, unitConsumables),
    TABLE(IObjectParametersDatabase, objectParameters),
    TABLE(ITileEatingTransformationDatabase, tileEatingTransformation),
    TABLE(IRestoreEnergyDatabase, restoreEnergy),
    TABLE(ISlotRewardEffectDatabase, slotRewardEffects),
    TABLE(ISlotReelTimingDatabase, slotReelTimings),
        // the base's own fakes
        SentinelOf<core::IBuildSetting>("IBuildSetting"),
        SentinelOf<data::IDebugSettingsDatabase>("IDebugSettingsDatabase"),
        SentinelOf<persistence::IPlayerPrefsManager>("IPlayerPrefsManager"),
        SentinelOf<world::tools::IPointerScreenPosition>("IPointerScreenPosition"),
        // the providers
        SentinelOf<ecs::core::IDateTimeProvider>(
            "IDateTimeProvider", [] { ReplaceWith<ecs::core::IDateTimeProvider>(std::make_shared<Mock::DateTimeProvider>()); }),
        SentinelOf<ecs::core::ISeedProvider>(
            "ISeedProvider",
            [] { ReplaceWith<ecs::core::ISeedProvider>(std::make_shared<ecs::core::Impls::FixedSeedProvider>(7)); }),
        SentinelOf<world::map::IMapGeneratorProvider>("IMapGeneratorProvider",
                                                      [] {
                                                          // The fake generator has a size of its own, so it is
                                                          // given the one from the same settings object that
                                                          // the IMapSettings row registers. With another size
                                                          // the tile array would not match the map the game is
                                                          // told to build.
                                                          const auto& map = gSentinelTables->gameSettings->MapSetting();
                                                          ReplaceWith<world::map::IMapGeneratorProvider>(
                                                              std::make_shared<Mock::MapGeneratorProvider>(
                                                                  map.width, map.height, data::ETileType::Forest, 1));
                                                      }),
        SentinelOf<world::settlements::IGardenBedSettingsProvider>(
            "IGardenBedSettingsProvider",
            [] {
                // The empty first argument leaves the zones to the production values; only the bed
                // size is replaced.
                ReplaceWith<world::settlements::IGardenBedSettingsProvider>(
                    std::make_shared<Mock::GardenBedSettingsProvider>(std::nullopt, core::RectPoints(0, 0, 2, 2)));
            }),
        SentinelOf<world::settlements::IPlanningSettlementBotManager>("IPlanningSettlementBotManager",
                                                                      [] { (void)Mock::SettlementBot::Produce(); }),
        // the states, as instances
        STATE(IProfileState),
        STATE(IBalanceState),
        STATE(IHappinessState),
        STATE(ISlotMachineState),
        STATE(IDailyEnergyState),
        STATE(IUnlockToolState),
        STATE(IUnlockedWorldSlotsState),
        STATE(IDailyBonusState),
        STATE(IAchievementState),
        STATE(IEraTaskState),
        STATE(IEraRewardsState),
        STATE(IRestoreEnergyState),
        // a state registered as a class: the container builds the fake
        SentinelRow{"ITechnologiesState", [] { Mock::TechnologyState::Apply(); },
            [](engine::di::Container& c) {
                // There is no registered instance whose address could be compared, so the type of
                // the resolved object is the evidence.
                return dynamic_cast<Mock::TechnologyState*>(&c.Resolve<persistence::ITechnologiesState>()) != nullptr;
            }},
    };
}

#undef TABLE
#undef STATE

// Filled inside the run and read by the test afterwards. It is global because the test hands the
// runner just a member function and never holds the fixture object.
std::vector<std::string> gNotReached;
// Tells an empty gNotReached in which all rows were checked from one in which none was looked at.
int gChecked = 0;

// Registers the sentinels before the game starts, lets the game start, then asks its container for
// each contract.
class Sentinels final : public AGameTest {
  public:
    Routine Body() {
        // The container is fetched only after this step, so the lookups go to the game that has
        // started with the sentinels.
        co_yield TestUtils::RunGame();
        auto& container = TestUtils::Container();
        for (const SentinelRow& row : SentinelRows()) {
            ++gChecked;
            // Misses are collected instead of ending the run at the first one, so a single failure
            // message names all contracts that were not reached.
            if (!row.check(container)) gNotReached.push_back(row.contract);
        }
    }

  protected:
    void SubstituteResources() override {
        // The base goes first: rows without a put rely on its fakes, and the other rows must have
        // the last word over whatever it registered.
        AGameTest::SubstituteResources();
        // Created before the loop below, because the state rows resolve their sentinels from it.
        gSentinelStates = std::make_unique<SentinelStates>(*Loop());
        for (const SentinelRow& row : SentinelRows()) row.put();
    }

  public:
    void TearDown() override {
        // The base teardown comes first, so the game is taken down while the sentinel states it
        // resolved are still alive.
        AGameTest::TearDown();
        gSentinelStates.reset();  // while the run's loop still lives
    }
};

TEST(FakesSentinels, TheRunningGameResolvesTheSentinelOfEveryContract) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    // The test owns this load for the whole run. Being separate from the game's own, its objects
    // have addresses of their own, which is what makes the identity checks meaningful.
    auto tables = data::StaticDatabases::Load(data::DefaultDataFolder());
    tables->InitializeAll();
    // Set before the run starts, because both the SentinelStates constructor and the put functions
    // dereference it.
    gSentinelTables = tables.get();
    // Both results are globals, so a repeated run in the same process would otherwise start from
    // the previous one's values.
    gNotReached.clear();
    gChecked = 0;
    auto r = testing::RunOne(&Sentinels::Body, 300000);
    // Cleared before the assertion, since a failed ASSERT_TRUE leaves the function at once and the
    // tables are destroyed on the way out.
    gSentinelTables = nullptr;
    ASSERT_TRUE(r.passed) << r.message;
    EXPECT_EQ(gChecked, static_cast<int>(SentinelRows().size()));
    EXPECT_TRUE(gNotReached.empty()) << ::testing::PrintToString(gNotReached);
}

}  // namespace
}  // namespace terrarch::scenarios::harness
