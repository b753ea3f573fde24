// The economy's profile states (balance, happiness, technologies, slot machine) and the installer that
// binds every profile state in a game scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/era_task_database.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/persistence/states/profile_installers.hpp"
#include "game/persistence/states/profile_stores.hpp"
#include "tests/game/persistence/profile_test_support.hpp"

namespace terrarch::persistence {
namespace {

using core::ENumeralEventType;
using data::EEraType;
using data::EReelGroupType;
using data::TechnologyId;
using testing::ProfileFolder;

// One balance signal as it was heard. Equality lets a test compare a whole sequence, order
// included.
struct Change {
    std::string kind;  // "coin", "mana" or "happiness"
    ENumeralEventType type;
    std::int32_t value;
    friend bool operator==(const Change&, const Change&) = default;
};

/// A signal bus with the three balance signals, noting every one.
class BalanceSignals {
  public:
    BalanceSignals() {
        bus.DeclareSignal<core::SignalCoinChange>();
        bus.DeclareSignal<core::SignalManaChange>();
        bus.DeclareSignal<core::SignalHappinessChange>();
        // The callbacks capture this, so the object has to stay where it was built.
        subscriptions_.push_back(
            bus.Subscribe<core::SignalCoinChange>([this](const core::SignalCoinChange& s) {
                seen.push_back({"coin", s.EventType, s.Value});
            }));
        subscriptions_.push_back(
            bus.Subscribe<core::SignalManaChange>([this](const core::SignalManaChange& s) {
                seen.push_back({"mana", s.EventType, s.Value});
            }));
        subscriptions_.push_back(
            bus.Subscribe<core::SignalHappinessChange>([this](const core::SignalHappinessChange& s) {
                seen.push_back({"happiness", s.EventType, s.Value});
            }));
    }
    engine::di::SignalBus bus;
    std::vector<Change> seen;

  private:
    // Declared after the bus and the list, so the connections are destroyed before the things they
    // refer to.
    std::vector<engine::app::Connection> subscriptions_;
};

class ProfileStates : public ::testing::Test {
  protected:
    ProfileFolder files;
    // Exists before a test builds its state, because the states raise their first signals while
    // being constructed.
    BalanceSignals signals;
};

TEST_F(ProfileStates, AFirstClassicBalanceRaisesTwoSetSignalsWithZeroAndWritesZerosAfterTheFirstFrame) {
    BalanceStateDao dao(files.folder, "balance");
    BalanceState balance(dao, signals.bus, files.crashChecker);
    // Energy is loaded and saved with the other two but raises no signal.
    EXPECT_EQ(signals.seen, (std::vector<Change>{{"coin", ENumeralEventType::Set, 0},
                                                 {"mana", ENumeralEventType::Set, 0}}));
    // A save is held back: after one frame there is still no file, and the second frame writes it.
    // That is why other tests run two frames before they read.
    files.Frames(1);
    EXPECT_FALSE(files.Has("balance"));
    files.Frames(1);
    EXPECT_EQ(files.Read("balance"), R"({"points":0,"energy":0,"mana":0})");
}

TEST_F(ProfileStates, AStoredBalanceIsUsedAsItStandsAndABurstOfChangesWritesOnce) {
    // The coins are stored under the name points. A negative amount is accepted on load and not
    // raised to zero, and mana starts at the largest 32-bit value.
    files.Write("balance", R"({"points":-40,"energy":7,"mana":2147483647})");
    BalanceStateDao dao(files.folder, "balance");
    BalanceState balance(dao, signals.bus, files.crashChecker);
    EXPECT_EQ(balance.Coins().Value(), -40);
    EXPECT_EQ(balance.Energy().Value(), 7);
    EXPECT_EQ(balance.Mana().Value(), 2147483647);
    files.Frames(2);  // the save every start makes
    // -40 + 50 = 10 coins, and below 2147483647 - 47 = 2147483600 mana.
    balance.Coins().AddForce(50);
    // Sub returns a callable, which the second pair of parentheses invokes at once.
    balance.Mana().Sub(47)();
    balance.Energy().Set(9);
    EXPECT_FALSE(balance.Coins().UseForce(11));  // more than there is: refused, nothing changes
    files.Frames(2);
    EXPECT_EQ(files.Read("balance"), R"({"points":10,"energy":9,"mana":2147483600})");
    // The first two come from loading. After that a signal carries the amount of the change, not
    // the new total, and neither the energy change nor the refused use adds an entry.
    EXPECT_EQ(signals.seen, (std::vector<Change>{{"coin", ENumeralEventType::Set, -40},
                                                 {"mana", ENumeralEventType::Set, 2147483647},
                                                 {"coin", ENumeralEventType::Add, 50},
                                                 {"mana", ENumeralEventType::Sub, 47}}));
}

TEST_F(ProfileStates, TheSandboxBalanceIsUnlimitedAndLeavesTheClassicFileAlone) {
    // Three different non-zero values, so that a write from the sandbox balance could not go
    // unnoticed.
    files.Write("balance", R"({"points":3,"energy":4,"mana":5})");
    engine::di::Container c;
    c.InstallSignalBus();
    c.DeclareSignal<core::SignalCoinChange>();
    c.DeclareSignal<core::SignalManaChange>();
    c.Bind<PrivateDataFolder>().FromInstance(files.folder);
    c.BindInterfacesTo<BalanceStateDao>().AsSingle().WithArguments(std::string("balance"));
    c.Bind<ICrashChecker>().FromInstance(static_cast<ICrashChecker&>(files.crashChecker));
    // Classic balances are made through the container, which supplies the store, the bus and the
    // crash checker to the constructor.
    engine::di::BindFactory<BalanceState, BalanceState::Factory>(c);
    GameModeService mode;
    mode.SetGameMode(EGameMode::Sandbox);
    // The mode is consulted in Create and not here, so this one factory gives a sandbox balance
    // first and a classic one later.
    BalanceStateFactory factory(mode, c.Resolve<BalanceState::Factory>());
    std::unique_ptr<IBalanceState> sandbox = factory.Create();
    ASSERT_NE(dynamic_cast<SandboxBalanceState*>(sandbox.get()), nullptr);
    // The second pass shows that the spending and setting of the first left no trace: the full
    // amount is there again and can be used again.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sandbox->Coins().Value(), 2147483647);
        EXPECT_EQ(sandbox->Mana().Value(), 2147483647);
        sandbox->Mana().Sub(1000)();
        sandbox->Mana().Set(0);
        EXPECT_TRUE(sandbox->Coins().UseForce(2147483647));
    }
    // One frame more than a pending save needs, so a write that was going to happen would have
    // happened.
    files.Frames(3);
    EXPECT_EQ(files.Read("balance"), R"({"points":3,"energy":4,"mana":5})");

    mode.SetGameMode(EGameMode::Classic);
    std::unique_ptr<IBalanceState> classic = factory.Create();
    EXPECT_EQ(classic->Coins().Value(), 3);
    EXPECT_EQ(classic->Mana().Value(), 5);
    // A mode that is neither Classic nor Sandbox throws; there is no balance to fall back to.
    mode.SetGameMode(static_cast<EGameMode>(2));
    EXPECT_THROW(factory.Create(), std::out_of_range);
}

TEST_F(ProfileStates, HappinessLoadsWithASetSignalAndSavesItsChanges) {
    files.Write("happiness", R"({"happinessPoints":12})");
    HappinessStateDao dao(files.folder, "happiness");
    HappinessState happiness(dao, signals.bus, files.crashChecker);
    // Loading raises one Set signal with the stored value, not one with zero first.
    EXPECT_EQ(signals.seen, (std::vector<Change>{{"happiness", ENumeralEventType::Set, 12}}));
    // 12 - 2 = 10, written with the same delay of two frames as the balance.
    happiness.Happiness().SubForce(2);
    files.Frames(2);
    EXPECT_EQ(files.Read("happiness"), R"({"happinessPoints":10})");
}

TEST_F(ProfileStates, LearningATechnologyTwiceStoresItOnceAndPublishesTwice) {
    TechnologiesStateDao dao(files.folder, "technologies");
    TechnologiesState technologies(dao, files.crashChecker);
    std::vector<std::int32_t> published;
    // Subscribed before the first SetLearned, so both publications are counted.
    auto subscription =
        technologies.LearnedObservable().Subscribe([&](TechnologyId id) { published.push_back(id.value); });
    technologies.SetLearned(TechnologyId(12));
    technologies.SetLearned(TechnologyId(12));
    // Publishing does not depend on whether the technology was new, so a subscriber must cope with
    // the same id coming twice.
    EXPECT_EQ(published, (std::vector<std::int32_t>{12, 12}));
    EXPECT_EQ(technologies.Learned().size(), 1u);
    EXPECT_TRUE(technologies.IsLearned(TechnologyId(12)));
    EXPECT_FALSE(technologies.IsLearned(TechnologyId(13)));
    technologies.SetEra(EEraType::Agricultural);
    files.Frames(2);
    // The era is stored as its number, 2 for Agricultural, and an id as an object with a value.
    EXPECT_EQ(files.Read("technologies"), R"({"era":2,"technologies":[{"value":12}]})");
    EXPECT_FALSE(technologies.IsNewEraAvailable().Value());
}

TEST_F(ProfileStates, ATechnologyListedTwiceLoadsOnceAndIsWrittenBackOnce) {
    // The second 4 is dropped and the order of first appearance is kept: 4, 9, 4 becomes 4, 9.
    files.Write("technologies", R"({"era":1,"technologies":[{"value":4},{"value":9},{"value":4}]})");
    TechnologiesStateDao dao(files.folder, "technologies");
    TechnologiesState technologies(dao, files.crashChecker);
    EXPECT_EQ(technologies.Era().Value(), EEraType::Primal);
    EXPECT_EQ(technologies.Learned(), (std::vector<TechnologyId>{TechnologyId(4), TechnologyId(9)}));
    files.Frames(2);  // written at every start
    // The shortened list reaches the file without any change in the game, through the save at the
    // start.
    EXPECT_EQ(files.Read("technologies"), R"({"era":1,"technologies":[{"value":4},{"value":9}]})");
}

TEST_F(ProfileStates, TwoSlotMachineChangesInOneFrameWriteOnce) {
    SlotMachineStateDao dao(files.folder, "slot_machine");
    SlotMachineState slots(dao, files.crashChecker);
    // Lets the save of the start pass first, so that it cannot be mistaken for the one under test.
    files.Frames(2);
    ASSERT_EQ(files.Read("slot_machine"),
              R"({"spinsWin":0,"spinsMegaWin":0,"previousReelsType":0,"currentReelsType":0,)"
              R"("wasBetMultipliersEnabledShow":false,"wasAutoSpinEnabledShow":false})");
    // With the file gone, its return proves a new write.
    std::filesystem::remove(files.PathOf("slot_machine"));
    slots.CurrentReelsType().Set(EReelGroupType::Mana);
    slots.SpinsWin().Set(3);
    slots.WasAutoSpinEnabledShow(true);
    // Three changes are pending and nothing is on disk yet; the next frame writes them together.
    files.Frames(1);
    EXPECT_FALSE(files.Has("slot_machine"));
    files.Frames(1);
    // The file holds the state after the last change, with Mana stored as 15.
    EXPECT_EQ(files.Read("slot_machine"),
              R"({"spinsWin":3,"spinsMegaWin":0,"previousReelsType":0,"currentReelsType":15,)"
              R"("wasBetMultipliersEnabledShow":false,"wasAutoSpinEnabledShow":true})");
}

TEST_F(ProfileStates, AReelGroupThatIsNotDeclaredSetsTheFileAsideAndStartsFromTheDefaults) {
    // The number 16 is no declared group, while the 5 spins are valid. Even so the spins start at
    // 0 below: one bad field discards the whole file, not just itself.
    files.Write("slot_machine", R"({"spinsWin":5,"currentReelsType":16})");
    // Created before the state, because the error is logged while the state loads.
    testing::LogLines log;
    SlotMachineStateDao dao(files.folder, "slot_machine");
    SlotMachineState slots(dao, files.crashChecker);
    EXPECT_EQ(slots.SpinsWin().Value(), 0);
    EXPECT_EQ(slots.CurrentReelsType().Value(), EReelGroupType::Default);
    EXPECT_TRUE(files.Has("slot_machine.corrupt"));
    ASSERT_FALSE(log.lines.empty());
    // A result of 0 from rfind with position 0 means that the message begins with this text, the
    // name of the store.
    EXPECT_EQ(log.lines[0].second.rfind("[SlotMachineStateDao] ", 0), 0u);
}

// ---- the installer

/// What the game scene binds beside the profile installer.
class SceneBindings {
  public:
    explicit SceneBindings(ProfileFolder& files, EGameMode mode) {
        // Set before the container starts, since the mode decides which balance the scene gets.
        gameMode.SetGameMode(mode);
        eraTasks =
            std::make_unique<data::Impls::EraTaskIconsDatabase>(data::Impls::EraTaskIconsDatabase::Data{});
        data::Impls::TechnologyTreeDatabase::Data tree;
        // The tree is given the first two eras and otherwise keeps its empty defaults.
        tree.eraToLearn = {EEraType::Primal, EEraType::Agricultural};
        technologyTree = std::make_unique<data::Impls::TechnologyTreeDatabase>(std::move(tree));
        // Shares the loop of the profile folder, so that Frames also drives what the container
        // runs.
        c.SetFrameLoop(files.loop);
        c.InstallSignalBus();
        c.Bind<PrivateDataFolder>().FromInstance(files.folder);
        c.Bind<ICrashChecker>().FromInstance(static_cast<ICrashChecker&>(files.crashChecker));
        c.Bind<IGameModeService>().FromInstance(static_cast<IGameModeService&>(gameMode));
        c.Bind<ecs::core::IDateTimeProvider>().FromInstance(
            static_cast<ecs::core::IDateTimeProvider&>(clock));
        c.Bind<data::IEraTaskIconsDatabase>().FromInstance(
            static_cast<data::IEraTaskIconsDatabase&>(*eraTasks));
        c.Bind<data::ITechnologyTreeDatabase>().FromInstance(
            static_cast<data::ITechnologyTreeDatabase&>(*technologyTree));
    }
    GameModeService gameMode;
    testing::SetClock clock;
    // The two databases are owned here, and the container is given references to them through
    // their interfaces.
    std::unique_ptr<data::Impls::EraTaskIconsDatabase> eraTasks;
    std::unique_ptr<data::Impls::TechnologyTreeDatabase> technologyTree;
    engine::di::Container c;  // last: disposed first
};

/// A service of the default order that reads a state loaded in Initialize.
class EraRewardReader final : public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IEraRewardsState&>;
    using Contracts = engine::di::Contracts<EraRewardReader>;
    explicit EraRewardReader(IEraRewardsState& state) : state_(state) {}
    // Copies the value at this moment, so a state that loaded too late would be caught even if it
    // were right by the time the test looks.
    void Initialize() override { eraAtInitialize = state_.EraType().Value(); }
    // Starts at an era other than the expected Primal, so a reader that was never initialized
    // fails the test.
    EEraType eraAtInitialize = EEraType::MagicEpoch;

  private:
    IEraRewardsState& state_;
};

TEST_F(ProfileStates, AClassicSceneWritesTheFilesThatSaveAtStartAndNoOthers) {
    SceneBindings scene(files, EGameMode::Classic);
    scene.c.BindInterfacesAndSelfTo<EraRewardReader>()
        .AsSingle()
        .NonLazy();  // bound first, initialized later
    scene.c.Install<DaoStatesInstaller>();
    scene.c.Start();
    // The reader was bound before the installer ran, so Primal here shows that the state's loading
    // does not depend on binding order.
    EXPECT_EQ(scene.c.Resolve<EraRewardReader>().eraAtInitialize, EEraType::Primal);
    EXPECT_NE(dynamic_cast<BalanceState*>(&scene.c.Resolve<IBalanceState>()), nullptr);
    // Compares addresses: both ways lead to one balance object, so there are no two copies to
    // drift apart or to write the same file.
    EXPECT_EQ(&scene.c.Resolve<IProfileState>().Balance(), &scene.c.Resolve<IBalanceState>());
    files.Frames(2);
    // These five are saved at the start even when nothing has changed.
    for (const char* name : {"balance", "happiness", "technologies", "slot_machine", "reward_after_time"})
        EXPECT_TRUE(files.Has(name)) << name;
    // These are not written by a start, so their absence after two frames is the normal state of a
    // new profile.
    for (const char* name : {"daily_energy", "daily_bonus", "unlocked_tools", "unlocked_world_slots",
                             "achievements", "eraTasks", "eraProgresses"})
        EXPECT_FALSE(files.Has(name)) << name;
    // No frame runs after this change, so the file can appear through Dispose alone.
    scene.c.Resolve<IUnlockedWorldSlotsState>().IncrementWatched(2);
    scene.c.Dispose();  // the pending save is written at once
    // Slot 2 was not stored before; its entry starts with the one view just counted.
    EXPECT_EQ(files.Read("unlocked_world_slots"), R"({"slots":[{"slotId":2,"watched":1}]})");
}

TEST_F(ProfileStates, ASandboxSceneBindsTheUnlimitedBalanceAndWritesNoBalance) {
    SceneBindings scene(files, EGameMode::Sandbox);
    scene.c.Install<DaoStatesInstaller>();
    scene.c.Start();
    EXPECT_NE(dynamic_cast<SandboxBalanceState*>(&scene.c.Resolve<IBalanceState>()), nullptr);
    files.Frames(2);
    // The unlimited balance is not stored, while the technologies are still saved in this mode.
    EXPECT_FALSE(files.Has("balance"));
    EXPECT_TRUE(files.Has("technologies"));
}

}  // namespace
}  // namespace terrarch::persistence
