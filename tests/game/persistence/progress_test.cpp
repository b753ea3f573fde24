// The autosave and the slot saves over real world files: when a save starts and how many writes it
// makes, the crash flag, new world and slot load against a save in flight, refused files, failed writes,
// the scene's end, and the two progress systems.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/dispatcher.hpp"
#include "engine/app/work_threads.hpp"
#include "tests/game/core/allocation_counter.hpp"
#include "engine/di/container.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/persistence/files/game_save_dao_installer.hpp"
#include "game/persistence/files/world_preview.hpp"
#include "game/persistence/states/crash_checker.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/world/progress_service.hpp"
#include "game/persistence/world/progress_systems.hpp"
#include "game/persistence/world/state_access_installer.hpp"
#include "game/platform/analytics.hpp"
#include "game/world/map/storage/map.hpp"
#include "tests/game/persistence/capture_world.hpp"
#include "tests/game/persistence/world_file_support.hpp"

namespace terrarch::persistence {
namespace {

namespace fs = std::filesystem;
using ecs::core::Uid;
using ecs::core::UidGenerator;
using Params = platform::AnalyticsParameters;

class SettableCrashChecker final : public ICrashChecker {
  public:
    bool HasExceptions() const override { return set; }
    bool set = false;
};

/// Stands for the runner: a reset empties the contexts and the map, as the real one does.
class ResettingBootstrap final : public ecs::core::IBootstrap {
  public:
    void Pause(bool) override {}
    // The call is noted before anything is emptied, so the log keeps the true order of a reset and
    // the callbacks around it.
    void Reset() override {
        calls.push_back("Reset");
        if (onReset) onReset();
    }
    void Dispose() override {}
    // Empty until the rig sets it, hence the check in Reset().
    std::function<void()> onReset;
    // Refers to the rig's own list, which tests also write to, so that a reset and a test's
    // callback stand in one sequence.
    std::vector<std::string>& calls;
    explicit ResettingBootstrap(std::vector<std::string>& log) : calls(log) {}
};

/// Notes each call with whether the slot's world file existed at that moment.
class RecordingPreviews final : public IWorldPreviewService {
  public:
    explicit RecordingPreviews(std::function<bool(std::int32_t)> worldFileExists)
        : worldFileExists_(std::move(worldFileExists)) {}
    // Answers no for every slot, so the services under test never find a preview to show.
    bool HasPreview(std::int32_t) override { return false; }
    std::shared_ptr<const engine::render::Texture> GetPreview(std::int32_t) override { return nullptr; }
    void SaveCurrentPreview(std::int32_t slotId) override { Note("SavePreview", slotId); }
    void RemovePreview(std::int32_t slotId) override { Note("RemovePreview", slotId); }
    std::vector<std::pair<std::string, bool>> calls;  // (call and slot, world file there)

  private:
    // The file is looked for at the moment of the call, not when the test checks. That is how
    // {"SavePreview 0", false} proves the preview came before the world file.
    void Note(const std::string& what, std::int32_t slotId) {
        calls.emplace_back(what + " " + std::to_string(slotId), worldFileExists_(slotId));
    }
    std::function<bool(std::int32_t)> worldFileExists_;
};

// Both overloads land in one list, in order; an event without parameters is kept with an empty
// set.
class EventLog final : public platform::IAnalyticWrapper {
  public:
    void Event(const std::string& key) override { events.push_back({key, {}}); }
    void Event(const std::string& key, const Params& parameters) override { events.push_back({key, parameters}); }
    std::vector<std::pair<std::string, Params>> events;
};

/// A game scene's saves in miniature: live contexts and map, the record accesses and pools, the world
/// files in a folder of their own, and stand-ins for the runner, the crash checker and the previews.
class ProgressRig {
  public:
    /// `dataFolder` relative to the rig's temporary folder.
    explicit ProgressRig(const std::string& dataFolder = "data") : privateData{folder.Path() / dataFolder} {
        // The command pools and the identity generator are static and outlive a rig. Without
        // clearing them, a test would begin with what the previous one left behind.
        ecs::core::CommandsPoolUtils::ClearAll();
        UidGenerator::Clear();
        // A reset through the bootstrap must really empty the world, since the tests of new worlds
        // and slot loads check that the old units are gone.
        bootstrap.onReset = [this] {
            contexts.Reset();
            map.Reset();
        };
        auto& c = container;
        // The contexts are bound as existing instances, so the units a test adds directly are the
        // ones the services save.
        ecs::core::BindContextFromInstance(c, contexts.Game());
        ecs::core::BindContextFromInstance(c, contexts.Settlement());
        ecs::core::BindContextFromInstance(c, contexts.Item());
        ecs::core::BindContextFromInstance(c, contexts.Effect());
        ecs::core::BindContextFromInstance(c, contexts.World());
        c.Bind<world::map::IMap>().FromInstance(static_cast<world::map::IMap&>(map));
        c.Bind<world::map::ITileDatabaseProvider>().FromInstance(
            static_cast<world::map::ITileDatabaseProvider&>(tiles));
        c.Bind<world::settlements::IGardenBedSettlementService>().FromInstance(
            static_cast<world::settlements::IGardenBedSettlementService&>(beds));
        c.Bind<IObjectLevels>().FromInstance(static_cast<IObjectLevels&>(levels));
        c.Install<StateAccessInstaller>();
        c.Bind<engine::app::Dispatcher>().FromInstance(dispatcher);
        c.Bind<PrivateDataFolder>().FromInstance(privateData);
        c.Bind<IPlayerPrefsManager>().FromInstance(static_cast<IPlayerPrefsManager&>(prefs));
        c.Bind<IAppVersionService>().FromInstance(static_cast<IAppVersionService&>(version));
        c.Bind<IGameModeService>().FromInstance(static_cast<IGameModeService&>(mode));
        c.Bind<ICrashChecker>().FromInstance(static_cast<ICrashChecker&>(crash));
        c.Bind<ecs::core::IBootstrap>().FromInstance(static_cast<ecs::core::IBootstrap&>(bootstrap));
        c.Bind<IWorldPreviewService>().FromInstance(static_cast<IWorldPreviewService&>(previews));
        c.BindInterfacesTo<ecs::core::Impls::WorldUtils>().AsSingle();
        c.Install<GameSaveDaoInstaller>();
        c.BindInterfacesTo<ProgressService>().AsSingle();
        c.BindInterfacesTo<SaveOrLoadWorldService>().AsSingle();
        // Comes after every binding and before the map is filled.
        c.Start();
        // Gives the map 64 tiles with identities 1000 to 1063. Units added by a test need numbers
        // outside that range.
        map.Initialize(testing::MapRecord(8, 1000));
    }
    // Disposal finishes saves still in flight, so it has to run while the folder, preferences and
    // contexts exist, and before the command pools are cleared.
    ~ProgressRig() {
        container.Dispose();
        ecs::core::CommandsPoolUtils::ClearAll();
    }

    IProgressService& Progress() { return container.Resolve<IProgressService>(); }
    ISaveOrLoadWorldService& Slots() { return container.Resolve<ISaveOrLoadWorldService>(); }
    // Goes to the concrete service to ask whether a slot save is running.
    bool SlotSaving() { return dynamic_cast<SaveOrLoadWorldService&>(Slots()).IsSaveInProgress(); }

    fs::path File(const std::string& name) const { return privateData.Path / name; }
    bool Has(const std::string& name) const { return fs::exists(File(name)); }

    /// Drains the dispatcher until `done` answers true; false after 20 s.
    bool PumpUntil(const std::function<bool()>& done) { return testing::PumpUntil(dispatcher, done); }
    /// Drains the dispatcher for a while, as frames would.
    void PumpFor(std::chrono::milliseconds span) {
        // Meant for proving that something does not happen: frames go by for the whole span, even
        // if all work is done sooner.
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            dispatcher.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A write may still be running when the span ends. Waiting for the file queue and draining
        // once more delivers its completion too, so a file that is absent afterwards was not
        // merely late.
        container.Resolve<engine::app::FileWorkQueue>().WaitIdle();
        dispatcher.Drain();
    }

    // The identity is set directly and not drawn from UidGenerator, so the generator does not know
    // of it. A test that needs it known reserves it.
    void Unit(std::int32_t uid) {
        auto& e = contexts.Game().CreateEntity();
        e.AddUid(Uid(uid));
        e.AddObjectType(data::EObjectType::Human);
        e.AddLink(&view);
        e.IsUnit(true);
    }
    // Lists each game entity that has an identity, unit or not, and sorts them so that the order
    // of entities does not matter to a comparison.
    std::vector<std::int32_t> UnitUids() {
        std::vector<std::int32_t> uids;
        for (auto* e : contexts.Game().Entities())
            if (e->HasUid()) uids.push_back(static_cast<std::int32_t>(e->Uid().Value));
        std::sort(uids.begin(), uids.end());
        return uids;
    }
    /// Records of the whole-world pool and the unit pool not given back.
    std::int32_t FreeRecords() {
        // Counts the unit records waiting in the unit pool. The number falls while a save holds
        // records and is back at its earlier value once they are returned, so tests take it before
        // a save and compare afterwards.
        return dynamic_cast<core::AQuickerMemoryPool<std::unique_ptr<UnitState>>&>(
                   container.Resolve<core::IPool<std::unique_ptr<UnitState>>>())
            .FreeCount();
    }
    std::vector<std::pair<std::string, Params>> Progressions() const {
        std::vector<std::pair<std::string, Params>> found;
        // Other events are passed over, so a test that counts reports is not upset by them. Tests
        // clear the event log after their setup to see only the step they check.
        for (const auto& event : events.events)
            if (event.first == "game.progress") found.push_back(event);
        return found;
    }

    // Declared first because the data folder's path is built from it.
    testing::TempFolder folder{"progress"};
    PrivateDataFolder privateData;
    engine::app::Dispatcher dispatcher;
    ecs::core::Contexts contexts;
    ecs::core::Impls::CommandsesBuffer commands;
    testing::FourVariants tiles;
    testing::FourLevels levels;
    testing::KeptGardenBeds beds;
    // Needs the command buffer and the tiles, so both are declared above it.
    world::map::Impls::Map map{commands, tiles};
    testing::NoView view;
    testing::MemoryPrefs prefs;
    testing::FixedAppVersion version{Version(1, 7, 0)};
    GameModeService mode;
    SettableCrashChecker crash;
    std::vector<std::string> calls;
    // Takes a reference to the list declared just above it.
    ResettingBootstrap bootstrap{calls};
    // Slot files are named by number: slot 0 is "wdf0". The lambda looks in the rig's data folder
    // each time it is asked.
    RecordingPreviews previews{[this](std::int32_t slot) { return Has("wdf" + std::to_string(slot)); }};
    EventLog events;
    platform::Analytics analytics{{&events}};
    engine::di::Container container;  // last: gone before what it refers to
};

// The second call comes while the first save is in flight and is dropped, not queued.
TEST(Progress, TwoAutosaveCallsMakeOneWriteAndTheServiceIsBusyUntilTheCompletionArrives) {
    ProgressRig rig;
    rig.Unit(1);
    // Taken before the save, as the number the pool must be back at.
    const std::int32_t free = rig.FreeRecords();
    IProgressService& progress = rig.Progress();
    EXPECT_FALSE(progress.HasProgress());
    progress.SaveProgress();
    progress.SaveProgress();
    EXPECT_TRUE(progress.IsSaveInProgress());
    ASSERT_TRUE(rig.PumpUntil([&] { return !progress.IsSaveInProgress(); }));
    // Pumps on after the service is idle, so that a second write, had one been queued, would have
    // time to leave its .bak file.
    rig.PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(rig.Has("auto_wdf"));
    EXPECT_FALSE(rig.Has("auto_wdf.bak")) << "a second write would have moved the first to .bak";
    // The version key is stored along with the file; its value is the rig's fixed version 1.7.0.
    EXPECT_EQ(rig.prefs.values["GameState.Slot.Auto"], "1.7.0");
    EXPECT_TRUE(progress.HasProgress());
    EXPECT_EQ(rig.FreeRecords(), free) << "the record went back to its pool";
    EXPECT_TRUE(rig.Progressions().empty()) << "the autosave reports nothing";

    // idle again: the next call saves
    progress.SaveProgress();
    ASSERT_TRUE(rig.PumpUntil([&] { return !progress.IsSaveInProgress(); }));
    EXPECT_TRUE(rig.Has("auto_wdf.bak"));
}

TEST(Progress, AnAutosaveAfterTheFirstAllocatesNothingOnTheMainThreadAndWritesTheSameBytes) {
    ProgressRig rig;
    rig.Unit(1);
    rig.Unit(2);
    IProgressService& progress = rig.Progress();
    // Fills the pools beforehand, so that the saves take their records from there instead of
    // allocating them.
    progress.PrepareSave();
    // Runs inside the counted scope below, so whatever this loop allocated on the main thread
    // would be counted. It therefore does no more than ask, drain and sleep.
    const auto save = [&] {
        progress.SaveProgress();
        while (progress.IsSaveInProgress()) {
            rig.dispatcher.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    const auto fileBytes = [&] {
        std::ifstream file(rig.File("auto_wdf"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    save();  // the first: the key is stored, the lists find their room
    const std::string first = fileBytes();
    EXPECT_FALSE(first.empty());
    // The second save is the first to find an existing file and move it to .bak; the counted one
    // repeats a path already taken.
    save();
    long allocations = 0;
    {
        const terrarch::testing::ThreadAllocationScope mainThread;
        save();
        // The count is read while the scope lives and compared after it, so that the check's own
        // allocations stay out of the number.
        allocations = mainThread.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(fileBytes(), first);
    EXPECT_TRUE(rig.Has("auto_wdf.bak"));
}

// Runs the same world twice, each time in a new rig, with and without readying, and compares the
// two files byte for byte.
TEST(Progress, ReadyingTheRecordsFillsThePoolsToTheWorldSavesNothingAndLeavesTheSavedBytesAsTheyWere) {
    const auto savedBytes = [](bool prepare) {
        ProgressRig rig;
        // Identities 2000 to 2599 make 600 units and stay clear of the tiles' 1000 to 1063.
        for (std::int32_t uid = 2000; uid < 2600; ++uid)  // more units than the pool starts with
            rig.Unit(uid);
        // Remembered to show that readying leaves the live world untouched.
        const std::vector<std::int32_t> uids = rig.UnitUids();
        if (prepare) {
            rig.Progress().PrepareSave();
            EXPECT_GE(rig.FreeRecords(), 600) << "a record for every unit waits in the pool";
            EXPECT_FALSE(rig.Progress().IsSaveInProgress());
            rig.PumpFor(std::chrono::milliseconds(20));
            EXPECT_FALSE(rig.Has("auto_wdf")) << "readying writes nothing";
            EXPECT_EQ(rig.UnitUids(), uids);
        }
        rig.Progress().SaveProgress();
        // The save holds its records now, so this number must not move when readying is asked for
        // in the middle of it.
        const std::int32_t inFlight = rig.FreeRecords();
        rig.Progress().PrepareSave();  // the records are the save's until it completes
        EXPECT_EQ(rig.FreeRecords(), inFlight);
        // An EXPECT, because the lambda returns a string and a failing ASSERT can only leave a
        // function that returns void.
        EXPECT_TRUE(rig.PumpUntil([&] { return !rig.Progress().IsSaveInProgress(); }));
        std::ifstream file(rig.File("auto_wdf"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string unprepared = savedBytes(false);
    EXPECT_FALSE(unprepared.empty());
    EXPECT_EQ(savedBytes(true), unprepared);
}

// The flag is checked when the autosave is asked for: the service does not even become busy. A
// slot save goes ahead under the same flag.
TEST(Progress, TheCrashFlagStopsAutosavesButNotSlotSaves) {
    ProgressRig rig;
    rig.Unit(1);
    rig.crash.set = true;
    rig.Progress().SaveProgress();
    EXPECT_FALSE(rig.Progress().IsSaveInProgress());
    rig.PumpFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(rig.Has("auto_wdf"));

    // A slot save accepts a null completion.
    rig.Slots().SaveProgress(0, nullptr);
    ASSERT_TRUE(rig.PumpUntil([&] { return !rig.SlotSaving(); }));
    EXPECT_TRUE(rig.Has("wdf0"));
}

TEST(Progress, ASlotSaveWritesThePreviewFirstAndCompletesOnlyOnceTheWorldFileIsInPlace) {
    ProgressRig rig;
    rig.Unit(1);
    const std::int32_t free = rig.FreeRecords();
    std::vector<std::string> completions;
    // Checks for the file inside the callback, since looking after the pump could not tell which
    // of the two came first.
    rig.Slots().SaveProgress(0, [&](bool ok) {
        completions.push_back(ok ? "0 saved" : "0 failed");
        EXPECT_TRUE(rig.Has("wdf0")) << "completed before the file is in place";
    });
    // Nothing has been drained yet: the preview is taken within the call itself, while the slot
    // has no world file.
    ASSERT_EQ(rig.previews.calls.size(), 1u);
    EXPECT_EQ(rig.previews.calls[0], (std::pair<std::string, bool>{"SavePreview 0", false}));
    EXPECT_TRUE(rig.Progressions().empty()) << "nothing is reported before the write completed";
    EXPECT_TRUE(completions.empty());
    ASSERT_TRUE(rig.PumpUntil([&] { return !rig.SlotSaving(); }));
    EXPECT_EQ(completions, (std::vector<std::string>{"0 saved"}));
    EXPECT_TRUE(rig.Has("wdf0"));
    // A first write has no earlier file to move aside, so no backup appears.
    EXPECT_FALSE(rig.Has("wdf0.bak"));
    EXPECT_EQ(rig.prefs.values["GameState.Slot.0"], "1.7.0");
    ASSERT_EQ(rig.Progressions().size(), 1u);
    EXPECT_EQ(rig.Progressions()[0].second, (Params{{"save", std::string("0")}}));
    EXPECT_EQ(rig.FreeRecords(), free);
    EXPECT_TRUE(rig.Slots().HasProgress(0));
    EXPECT_FALSE(rig.Slots().HasProgress(1));
}

// Unlike a second autosave call, a second slot save is kept and run after the first.
TEST(Progress, ASlotSaveAskedDuringAWriteWaitsForItThenRunsAndCompletesInTurn) {
    ProgressRig rig;
    rig.Unit(1);
    const std::int32_t free = rig.FreeRecords();
    std::vector<std::string> completions;
    // The concrete type is needed to ask how many saves are waiting.
    auto& slots = dynamic_cast<SaveOrLoadWorldService&>(rig.Slots());
    slots.SaveProgress(0, [&](bool ok) { completions.push_back(ok ? "0 saved" : "0 failed"); });
    slots.SaveProgress(1, [&](bool ok) {
        completions.push_back(ok ? "1 saved" : "1 failed");
        EXPECT_TRUE(rig.Has("wdf1"));
    });
    // Slot 0 is being written and is not counted; only slot 1 waits.
    EXPECT_EQ(slots.WaitingSaves(), 1u);
    ASSERT_EQ(rig.previews.calls.size(), 1u) << "the waiting save's preview is taken when it starts";
    // Waits for both completions by count, so the change from one save to the next cannot end the
    // wait early.
    ASSERT_TRUE(rig.PumpUntil([&] { return completions.size() == 2; }));
    EXPECT_EQ(completions, (std::vector<std::string>{"0 saved", "1 saved"}));
    ASSERT_EQ(rig.previews.calls.size(), 2u);
    EXPECT_EQ(rig.previews.calls[1].first, "SavePreview 1");
    ASSERT_EQ(rig.Progressions().size(), 2u);
    EXPECT_EQ(rig.Progressions()[1].second, (Params{{"save", std::string("1")}}));
    EXPECT_FALSE(slots.IsSaveInProgress());
    EXPECT_EQ(rig.FreeRecords(), free);
}

TEST(Progress, CreateNewWorldRemovesTheAutosaveAloneResetsThenForgetsIdentities) {
    ProgressRig rig;
    rig.Unit(1);
    IProgressService& progress = rig.Progress();
    for (int i = 0; i < 2; ++i) {  // a second write leaves a backup
        progress.SaveProgress();
        ASSERT_TRUE(rig.PumpUntil([&] { return !progress.IsSaveInProgress(); }));
    }
    rig.Slots().SaveProgress(0, nullptr);
    ASSERT_TRUE(rig.PumpUntil([&] { return !rig.SlotSaving(); }));
    // Drops the report of the slot save made during setup, so that the new world's report stands
    // alone.
    rig.events.events.clear();
    // Moves the generator past 1. Getting 1 again in the callback then proves that it was cleared,
    // and not that it was never used.
    UidGenerator::Reserve(Uid(1));
    UidGenerator::Next();

    // The order matters: the old world is reset, identities are cleared, and only then does the
    // callback run, so what it creates is numbered from 1.
    progress.CreateNewWorld([&] {
        rig.calls.push_back("beforeStart");
        EXPECT_EQ(UidGenerator::Next(), Uid(1)) << "identities are forgotten before the callback";
    });
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"Reset", "beforeStart"}));
    EXPECT_FALSE(rig.Has("auto_wdf"));
    EXPECT_TRUE(rig.Has("auto_wdf.bak"));
    EXPECT_TRUE(rig.Has("wdf0"));
    // The backup left in place does not count as progress.
    EXPECT_FALSE(progress.HasProgress());
    EXPECT_TRUE(rig.UnitUids().empty());
    ASSERT_EQ(rig.Progressions().size(), 1u);
    EXPECT_EQ(rig.Progressions()[0].second, (Params{{"create_world", std::string()}}));
}

// An autosave can be caught at two stages, while its records are converted or once its bytes wait
// to be written. Neither may put the old world's file on disk after the new world has begun.
TEST(Progress, ANewWorldDropsAnAutosaveInFlightWhetherConvertingOrQueued) {
    for (bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "queued for writing" : "converting");
        ProgressRig rig;
        rig.Unit(1);
        const std::int32_t free = rig.FreeRecords();
        IProgressService& progress = rig.Progress();
        progress.SaveProgress();
        if (queued) {
            // the conversion posts its bytes; delivering them queues the write
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            rig.dispatcher.Drain();
        }
        // An empty callback is accepted.
        progress.CreateNewWorld({});
        EXPECT_FALSE(progress.IsSaveInProgress());
        // Leaves time for a dropped write to show itself, if it were still to run.
        rig.PumpFor(std::chrono::milliseconds(300));
        EXPECT_FALSE(rig.Has("auto_wdf")) << "the world the player left came back";
        EXPECT_EQ(rig.FreeRecords(), free);
        // the next autosave runs
        rig.map.Initialize(testing::MapRecord(8, 1000));
        // The reset emptied the contexts and the map, so both are filled again before the next
        // save.
        rig.Unit(5);
        progress.SaveProgress();
        ASSERT_TRUE(rig.PumpUntil([&] { return !progress.IsSaveInProgress(); }));
        EXPECT_TRUE(rig.Has("auto_wdf"));
    }
}

TEST(Progress, ASlotLoadReplacesTheWorldAndNoNewIdentityIsALoadedOne) {
    ProgressRig rig;
    rig.Unit(1);
    rig.Unit(2);
    rig.Slots().SaveProgress(1, nullptr);
    ASSERT_TRUE(rig.PumpUntil([&] { return !rig.SlotSaving(); }));
    // Added after the slot was saved, so it must be missing from the loaded world.
    rig.Unit(3);
    rig.Progress().SaveProgress();  // in flight when the load comes
    rig.events.events.clear();

    std::vector<bool> completions;
    // A load completes before the call returns: the checks below follow without any pumping.
    rig.Slots().LoadProgress(1, [&](bool ok) { completions.push_back(ok); });
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"Reset"}));
    EXPECT_FALSE(rig.Progress().IsSaveInProgress()) << "the autosave of the world left behind stopped";
    EXPECT_EQ(rig.UnitUids(), (std::vector<std::int32_t>{1, 2}));
    // Loading has to make the generator avoid the loaded identities. Otherwise the next new object
    // could take the number of unit 1 or 2.
    const Uid fresh = UidGenerator::Next();
    EXPECT_NE(fresh, Uid(1));
    EXPECT_NE(fresh, Uid(2));
    // The range is the 64 tiles from 1000 to 1063, which were loaded with the units.
    EXPECT_FALSE(static_cast<std::int32_t>(fresh) >= 1000 && static_cast<std::int32_t>(fresh) < 1064) << "a tile's identity";
    ASSERT_EQ(rig.Progressions().size(), 1u);
    EXPECT_EQ(rig.Progressions()[0].second, (Params{{"load", std::string("1")}}));
}

TEST(Progress, ACorruptSlotFileIsRefusedKeptAsCorruptAndTheWorldStays) {
    ProgressRig rig;
    rig.Unit(7);
    fs::create_directories(rig.privateData.Path);
    std::ofstream(rig.File("wdf2"), std::ios::binary) << "not a world";
    // Only the presence of a file counts here; its content is first judged on loading.
    ASSERT_TRUE(rig.Slots().HasProgress(2));

    std::vector<bool> completions;
    // The file is judged before the world is touched, so a refusal leaves unit 7 in place and
    // causes no reset.
    rig.Slots().LoadProgress(2, [&](bool ok) { completions.push_back(ok); });
    EXPECT_EQ(completions, std::vector<bool>{false}) << "a refused file fails at once";
    EXPECT_TRUE(rig.calls.empty()) << "nothing is reset for a refused file";
    EXPECT_EQ(rig.UnitUids(), (std::vector<std::int32_t>{7}));
    EXPECT_TRUE(rig.Has("wdf2.corrupt"));
    // The file is moved, not copied: the slot is empty afterwards and the content remains under
    // .corrupt.
    EXPECT_FALSE(rig.Has("wdf2"));
    EXPECT_TRUE(rig.Progressions().empty());
}

TEST(Progress, AFailedWriteLeavesTheServicesIdleWithTheirRecordsBackAndNoSaveReported) {
    ProgressRig rig("blocked/data");
    // A regular file named "blocked" stands where the data folder's parent would be, so
    // "blocked/data" cannot be created and every write below it fails.
    std::ofstream(rig.folder.Path() / "blocked") << "a file where the folder should be";
    rig.Unit(1);
    const std::int32_t free = rig.FreeRecords();
    rig.Progress().SaveProgress();
    std::vector<bool> completions;
    rig.Slots().SaveProgress(0, [&](bool ok) { completions.push_back(ok); });
    // Waits for both services, since each has its own save that must fail and become idle.
    ASSERT_TRUE(rig.PumpUntil([&] { return !rig.Progress().IsSaveInProgress() && !rig.SlotSaving(); }));
    EXPECT_EQ(completions, std::vector<bool>{false}) << "a failed write is not a save";
    // The first call is the SavePreview made at the start of the save, the second its removal
    // after the failure.
    ASSERT_EQ(rig.previews.calls.size(), 2u);
    EXPECT_EQ(rig.previews.calls[1].first, "RemovePreview 0") << "an empty slot keeps no preview of a failed save";
    EXPECT_EQ(rig.FreeRecords(), free);
    EXPECT_TRUE(rig.Progressions().empty());
    // the next autosave tries again
    rig.Progress().SaveProgress();
    // The test ends with this save in flight; the rig's destructor finishes it by disposing the
    // container.
    EXPECT_TRUE(rig.Progress().IsSaveInProgress());
}

TEST(Progress, TheScenesEndFinishesAnAutosaveInFlightAtOnceWithItsKey) {
    auto rig = std::make_unique<ProgressRig>();
    // Many units give the save more to convert, so it is still under way when the scene ends.
    for (std::int32_t uid = 1; uid <= 300; ++uid) rig->Unit(uid);
    rig->Progress().SaveProgress();
    rig->Slots().SaveProgress(4, nullptr);
    // Compared after disposal to show that the preferences were saved too, and the version key not
    // just set in memory.
    const int savesBefore = rig->prefs.saves;
    // Both services must finish their writes within this call, since no dispatcher runs after a
    // scene's end. The rig's destructor calls Dispose again, so a second call has to do nothing.
    rig->container.Dispose();  // no drain of the dispatcher
    EXPECT_TRUE(rig->Has("auto_wdf"));
    EXPECT_TRUE(rig->Has("wdf4"));
    EXPECT_EQ(rig->prefs.values["GameState.Slot.Auto"], "1.7.0");
    EXPECT_GT(rig->prefs.saves, savesBefore);
}

TEST(Progress, DeletingASlotRemovesItsPreviewAndFileAndReportsEvenWhenEmpty) {
    ProgressRig rig;
    rig.Unit(1);
    rig.Slots().SaveProgress(3, nullptr);
    ASSERT_TRUE(rig.PumpUntil([&] { return !rig.SlotSaving(); }));
    rig.events.events.clear();
    std::vector<bool> completions;
    // Deletion completes within the call. Slot 5 was never saved, yet its deletion succeeds and is
    // reported like that of slot 3.
    rig.Slots().RemoveProgress(3, [&](bool ok) { completions.push_back(ok); });
    rig.Slots().RemoveProgress(5, [&](bool ok) { completions.push_back(ok); });
    EXPECT_EQ(completions, (std::vector<bool>{true, true}));
    EXPECT_FALSE(rig.Has("wdf3"));
    EXPECT_FALSE(rig.Has("wdf3.bak"));
    // The first of the three calls is the SavePreview from the setup.
    ASSERT_EQ(rig.previews.calls.size(), 3u);
    EXPECT_EQ(rig.previews.calls[1].first, "RemovePreview 3");
    EXPECT_EQ(rig.previews.calls[2].first, "RemovePreview 5");
    ASSERT_EQ(rig.Progressions().size(), 2u);
    EXPECT_EQ(rig.Progressions()[0].second, (Params{{"delete", std::string("3")}}));
    EXPECT_EQ(rig.Progressions()[1].second, (Params{{"delete", std::string("5")}}));
}

TEST(Progress, ASlotFileThatCannotBeDeletedFailsTheDeleteAndReportsNothing) {
    ProgressRig rig;
    fs::create_directories(rig.File("wdf6") / "inside");  // a folder where the file should be: no unlink
    std::vector<bool> completions;
    // The entry exists but is a folder with something in it, which a file deletion does not
    // remove. This is the difference from an empty slot, whose deletion counts as done.
    rig.Slots().RemoveProgress(6, [&](bool ok) { completions.push_back(ok); });
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_TRUE(rig.Progressions().empty());
}

TEST(Progress, TheAutosaveIsAppliedAtStartOnlyToAWorldNotLoadedYet) {
    // a saved world of two units
    {
        ProgressRig saved;
        saved.Unit(11);
        saved.Unit(12);
        saved.Progress().SaveProgress();
        ASSERT_TRUE(saved.PumpUntil([&] { return !saved.Progress().IsSaveInProgress(); }));
        // The file is copied out because the rest of the test uses a new rig with another folder.
        // A copy left by an earlier run is overwritten.
        fs::copy_file(saved.File("auto_wdf"), fs::temp_directory_path() / "terrarch-progress-auto_wdf",
                      fs::copy_options::overwrite_existing);
    }
    ProgressRig rig;
    fs::create_directories(rig.privateData.Path);
    // Built by hand over the rig's services, so the test decides when each start happens.
    InitializeProgressSystem system(rig.container.Resolve<ecs::core::IWorldUtils>(), rig.Progress());
    system.Initialize();  // no file: nothing
    EXPECT_TRUE(rig.UnitUids().empty());

    fs::copy_file(fs::temp_directory_path() / "terrarch-progress-auto_wdf", rig.File("auto_wdf"));
    rig.prefs.values["GameState.Slot.Auto"] = "1.7.0";  // its version key goes with it
    fs::remove(fs::temp_directory_path() / "terrarch-progress-auto_wdf");
    // The rig's constructor filled the map. Emptying it and the contexts makes this a world not
    // loaded yet, the condition under which the autosave is applied.
    rig.contexts.Reset();
    rig.map.Reset();
    system.Initialize();
    EXPECT_EQ(rig.UnitUids(), (std::vector<std::int32_t>{11, 12}));
    EXPECT_TRUE(rig.container.Resolve<ecs::core::IWorldUtils>().IsLoaded());
    EXPECT_TRUE(rig.calls.empty()) << "the start's load resets nothing";

    system.Initialize();  // loaded already: the file is not applied a second time
    EXPECT_EQ(rig.UnitUids(), (std::vector<std::int32_t>{11, 12}));
}

// Time stands still until a test sets now, so each case gives the system an exact moment.
class SteppedTime final : public ecs::core::ITimeProvider {
  public:
    float Time() const override { return now; }
    float DeltaTime() const override { return 0.0f; }
    float UnscaledTime() const override { return now; }
    float UnscaledDeltaTime() const override { return 0.0f; }
    float FixedDeltaTime() const override { return 0.02f; }
    float now = 0.0f;
};

// Is never busy and only counts, so the numbers are what the system asked for and not what a real
// service would have accepted.
class CountingProgress final : public IProgressService {
  public:
    bool IsSaveInProgress() const override { return false; }
    bool HasProgress() override { return false; }
    void CreateNewWorld(std::function<void()>) override {}
    void LoadProgress() override {}
    void SaveProgress() override { ++saves; }
    void PrepareSave() override { ++prepares; }
    void RemoveProgress() override {}
    void StopSave() override {}
    int saves = 0;
    int prepares = 0;
};

TEST(Progress, TheSaveSystemReadiesTheRecordsOnceAndAsksEveryFiveSecondsOfUnscaledTimeFromItsInitialization) {
    SteppedTime time;
    CountingProgress progress;
    SaveProgressSystem system(time, progress);
    system.EndOfFrame();  // before its initialization: never
    EXPECT_EQ(progress.saves, 0);
    EXPECT_EQ(progress.prepares, 0);
    // Initialization at 2 and not at 0 shows that the five seconds run from there: the first save
    // is due at 7.
    time.now = 2.0f;
    system.Initialize();
    struct Case {
        float now;
        int saves;
    };
    // Each save sets the next one five seconds on: 7, then 12. The jump to 30 makes one save and
    // does not catch up on those missed, and the next is counted from 30, so 34.9 is too early and
    // 35 is due.
    for (const Case c : {Case{2.0f, 0}, Case{6.9f, 0}, Case{7.0f, 1}, Case{7.5f, 1}, Case{11.9f, 1},
                         Case{12.0f, 2}, Case{30.0f, 3}, Case{34.9f, 3}, Case{35.0f, 4}}) {
        time.now = c.now;
        system.EndOfFrame();
        EXPECT_EQ(progress.saves, c.saves) << c.now;
        // Holds from the first case on: readying happens at the first frame end, before any save
        // is due.
        EXPECT_EQ(progress.prepares, 1) << c.now;  // the first frame's end only
    }
    // The last save was at 35, so the next would be due at 40. Initializing at 36 moves it to 41,
    // and the frame end at 40 readies the records but does not save.
    time.now = 36.0f;
    system.Initialize();  // a reset starts the count again, and readies the new world's records
    time.now = 40.0f;
    system.EndOfFrame();
    EXPECT_EQ(progress.saves, 4);
    EXPECT_EQ(progress.prepares, 2);
}

}  // namespace
}  // namespace terrarch::persistence
