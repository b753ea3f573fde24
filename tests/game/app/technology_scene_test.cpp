// Technologies in the running Classic game scene on seed 42, from an empty data folder with 1,000 coins:
// the eight Prehistoric technologies bought from the root down as the purchase pop-up does complete an era
// task and achievement levels, unlock a tool and the main hut, and offer the next era; the era advance
// completes the era achievement's first level; a second scene replays what was learned without counting
// it. Then five people founded with the Human tool build once Architecture1 is learned, kept as
// settlement_grows.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/technology_tables.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/progression/services/technology_service.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/tools/flow/tool_lock_service.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/scene_land.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/platform/recording_wrapper.hpp"
#include "tests/game/progression/technology_test_support.hpp"

namespace terrarch::app {
namespace {

using data::EAchievementType;
using data::EEraType;
using data::EObjectType;
using data::ETechnologyType;
using data::EToolType;
using data::TechnologyId;

// Turns the hut test's limit of 80 s into 80 * 30 = 2400 frames. Nothing reads it from the loop,
// so it has to follow by hand if the virtual clock's frame length changes.
constexpr int kTechnologyFramesPerSecond = 30;  // the virtual clock's frames

// Hands back the shared object, so a caller can fetch it once and read its current values after
// each purchase. A missing type is recorded as a test failure and gives null; ADD_FAILURE itself
// does not stop the test.
std::shared_ptr<progression::Achievement> AchievementOf(engine::di::Container& c, EAchievementType type) {
    for (const auto& a : c.Resolve<persistence::IAchievementState>().Achievements())
        if (a->Type() == type) return a;
    ADD_FAILURE() << "no achievement " << data::EnumToString(type);
    return nullptr;
}

// For a missing task the failure is recorded and NonAvailable returned, which the caller's
// comparison with Completed takes as not completed.
progression::EBonusState TaskState(engine::di::Container& c, data::EEraTaskType type) {
    for (const auto& task : c.Resolve<persistence::IEraTaskState>().EraTasks())
        if (task->Type() == type) return task->State();
    ADD_FAILURE() << "no task " << data::EnumToString(type);
    return progression::EBonusState::NonAvailable;
}

/// What the purchase pop-up does for an open technology: charge its points, then learn it.
void Buy(engine::di::Container& c, TechnologyId id) {
    auto& technologies = c.Resolve<progression::ITechnologyService>();
    // The ASSERT macros return from Buy alone: the test is marked as failed, but the caller goes
    // on with its next line. A technology that is not open is therefore neither charged nor
    // learned.
    ASSERT_EQ(technologies.GetTechnologyState(EEraType::Prehistoric, id),
              progression::ETechnologyState::Opened)
        << id.ToString();
    // The points leave the balance before the technology is learned, so a refused payment returns
    // here and SetLearned is not reached.
    ASSERT_TRUE(c.Resolve<persistence::IBalanceState>().Coins().UseForce(
        technologies.GetTechnologySettings(id).points));
    c.Resolve<persistence::ITechnologiesState>().SetLearned(id);
}

// Two scenes run one after the other on the same data folder. The inner blocks matter: the first
// scene and its loop are destroyed before the second pair is built, so the second starts from the
// files the first has written.
TEST(TechnologyScene, BuyingThePrehistoricTreeUnlocksCountsAndOffersTheNextEraAndAStartReplaysIt) {
    engine::app::Random::InitState(42);
    platform::test::RecordingWrapper analytics;
    platform::Analytics facade({&analytics});
    testing::TempDataFolder folder;
    // the root, then each branch down: Storage1, Sawmill1; Warrior1, Barraks1; Seeds, Lightning,
    // AncientCockroach
    const std::vector<TechnologyId> tree{TechnologyId(101), TechnologyId(108), TechnologyId(125),
                                         TechnologyId(133), TechnologyId(120), TechnologyId(148),
                                         TechnologyId(150), TechnologyId(149)};
    {
        engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
        testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), folder);
        loop.RunFrame();
        auto& c = scene.Container();
        EXPECT_EQ(c.Resolve<persistence::IAchievementState>().Achievements().Count(), 21u);
        c.Resolve<persistence::IBalanceState>().Coins().Set(1000);
        auto& state = c.Resolve<persistence::ITechnologiesState>();
        auto& locks = c.Resolve<world::tools::IToolLockService>();
        EXPECT_EQ(c.Resolve<progression::ITechnologyService>().GetTechnologyToLearn(),
                  std::vector<TechnologyId>{TechnologyId(101)});
        EXPECT_FALSE(c.Resolve<world::settlements::IAvailableBuildingManager>().IsUpgradeAvailable(
            EObjectType::HumanMainHut, 0));

        // Subscribing may hand over the value current at that moment, so values are recorded only
        // while the last Buy runs. The vector must end as exactly {true}: the flag is published
        // once, inside that call, without waiting for a frame.
        bool inCall = false;
        std::vector<bool> newEraInCall;
        const auto watch = state.IsNewEraAvailable().Subscribe([&](bool value) {
            if (inCall) newEraInCall.push_back(value);
        });
        const auto technologies = AchievementOf(c, EAchievementType::Technologies);
        for (std::size_t i = 0; i < tree.size(); ++i) {
            SCOPED_TRACE(tree[i].ToString());
            EXPECT_FALSE(state.IsNewEraAvailable().Value());
            inCall = i + 1 == tree.size();
            Buy(c, tree[i]);
            inCall = false;
            // No frame runs between Buy and these checks, so each effect has to happen inside the
            // purchase itself. The hut's upgrade is open from the root purchase on and must stay
            // open.
            EXPECT_TRUE(c.Resolve<world::settlements::IAvailableBuildingManager>().IsUpgradeAvailable(
                EObjectType::HumanMainHut, 0));
            // The index counts from 0, so i = 3 is the fourth purchase, Warrior1. Comparing two
            // booleans checks both sides: not completed for 0 to 2, completed from 3 on.
            EXPECT_EQ(
                TaskState(c, data::EEraTaskType::LearnTechWarrior1) == progression::EBonusState::Completed,
                i >= 3);
            // The fifth purchase, i = 4, reaches the first level, whose index is 0. The list must
            // then stay {0} up to the eighth, so the level is not rewarded again.
            EXPECT_EQ(technologies->RewardedLevels(),
                      i < 4 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{0});
            const auto sent = analytics.Of("achievement");
            EXPECT_EQ(
                std::count(sent.begin(), sent.end(), platform::AnalyticsParameters{{"Technologies", "0"}}),
                i < 4 ? 0 : 1);
            EXPECT_EQ(locks.GetLockType(EToolType::PlantSeeds),
                      i >= 5 ? data::ELockType::None : data::ELockType::Technology);
        }
        EXPECT_EQ(newEraInCall, std::vector<bool>{true}) << "the eighth sets the flag within its call";
        // Level() stands at 1 once level 0 is rewarded. The progress is the running total of 8;
        // reaching the level at the fifth purchase did not reset it.
        EXPECT_EQ(technologies->Level(), 1);
        EXPECT_EQ(technologies->CurrentProgress(), 8);
        EXPECT_EQ(c.Resolve<persistence::IBalanceState>().Coins().Value(), 1000 - 670);
        EXPECT_TRUE(c.Resolve<progression::ITechnologyService>().GetTechnologyToLearn().empty());

        // the era button
        state.IsNewEraAvailable().Set(false);
        // The signal names the era being left, Prehistoric; the event pushed below names the one
        // entered, Primal. The era is set between them, so listeners to the event already find
        // Primal in the state.
        c.Resolve<engine::di::SignalBus>().Fire(core::SignalNextEra{EEraType::Prehistoric});
        state.SetEra(EEraType::Primal);
        progression::GameEventService::Push<progression::Events::NewEraDevelopmentEvent>(
            [](progression::Events::NewEraDevelopmentEvent& e) { e.Set(EEraType::Primal); });
        const auto era = AchievementOf(c, EAchievementType::DevelopmentNewEra);
        EXPECT_EQ(era->RewardedLevels(), std::vector<std::int32_t>{0});
        EXPECT_EQ(era->Level(), 1);
        EXPECT_EQ(era->CurrentProgress(), 0);
        loop.RunFrame();  // the profile files are written at the frame's end
    }
    {
        progression::testing::LearnedEvents replayed;  // before the scene: its start pushes
        engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
        testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), folder);
        // Compared before the first RunFrame, so the replay has to be finished when the fixture's
        // constructor returns.
        EXPECT_EQ(
            replayed.types,
            (std::vector{ETechnologyType::Architecture1, ETechnologyType::Storage1, ETechnologyType::Sawmill1,
                         ETechnologyType::Warrior1, ETechnologyType::Barraks1, ETechnologyType::Seeds,
                         ETechnologyType::Lightning, ETechnologyType::AncientCockroach}))
            << "in the order they were learned";
        loop.RunFrame();
        auto& c = scene.Container();
        // Counting the eight replayed events on top of the saved 8 would give 16.
        EXPECT_EQ(AchievementOf(c, EAchievementType::Technologies)->CurrentProgress(), 8)
            << "the replay counts nothing";
        EXPECT_EQ(c.Resolve<world::tools::IToolLockService>().GetLockType(EToolType::PlantSeeds),
                  data::ELockType::None);
        EXPECT_TRUE(c.Resolve<world::settlements::IAvailableBuildingManager>().IsUpgradeAvailable(
            EObjectType::HumanMainHut, 0));
        // The whole Prehistoric tree is learned, yet replaying it must not raise the flag again
        // after the era advance.
        EXPECT_FALSE(c.Resolve<persistence::ITechnologiesState>().IsNewEraAvailable().Value());
        EXPECT_EQ(c.Resolve<persistence::IBalanceState>().Coins().Value(), 330);
        EXPECT_EQ(c.Resolve<persistence::ITechnologiesState>().Era().Value(), EEraType::Primal);
        for (const auto& task : c.Resolve<persistence::IEraTaskState>().EraTasks()) {
            EXPECT_EQ(task->Era(), EEraType::Primal);
            EXPECT_EQ(task->CurrentProgress(), 0) << data::EnumName(task->Type());
        }
    }
}

TEST(TechnologyScene, FivePeopleFoundedWithTheHumanToolBuildAHutOnceArchitecture1IsLearned) {
    engine::app::Random::InitState(42);
    testing::TempDataFolder folder;
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), folder);
    loop.RunFrame();
    auto& c = scene.Container();
    c.Resolve<persistence::IBalanceState>().Mana().Set(1000);
    c.Resolve<persistence::IBalanceState>().Coins().Set(1000);

    testing::SpawnPeopleEastward(scene, loop, 5);
    auto& game = c.Resolve<ecs::core::IGameUtils>();
    std::vector<ecs::core::Uid> settlements;
    {
        // The block copies out plain uids, so neither the group nor an entity pointer is held
        // while later frames run. HasInSettlement is asked first because only people with that
        // component have a settlement to read.
        auto people = game.UnitsOnMapGroup();
        for (ecs::generated::GameEntity* e : people.List())
            if (e->ObjectType().Value == EObjectType::Human && e->HasInSettlement())
                settlements.push_back(e->InSettlement().Uid);
    }
    ASSERT_EQ(settlements.size(), 5u);
    const ecs::core::Uid town = settlements.front();
    for (const ecs::core::Uid uid : settlements)
        EXPECT_EQ(uid, town) << "the first founds, the others join";

    auto& buildings = c.Resolve<world::settlements::ISettlementBuildingGroupCache>();
    // These frames are the control: 60 of them take the bot to its first plans, so the empty list
    // below shows that it had its turn and still built nothing. With fewer frames the list would
    // be empty anyway.
    for (int f = 0; f < 60; ++f)  // the bot's first construction plans come on its 60th call
        loop.RunFrame();
    EXPECT_TRUE(buildings.GetBuildings(town).empty()) << "without a technology nothing is built";

    Buy(c, TechnologyId(101));  // Architecture1
    // Counts afresh on each call. Either kind of hut will do, and it is finished when it has no
    // Progress component or one that stands at 0; a hut still under construction is passed over.
    const auto finishedHuts = [&] {
        int finished = 0;
        for (ecs::generated::GameEntity* b : buildings.GetBuildings(town)) {
            const EObjectType type = b->ObjectType().Value;
            const bool hut = type == EObjectType::HumanMainHut || type == EObjectType::HumanHut;
            if (hut && (!b->HasProgress() || b->Progress().Value == 0)) ++finished;
        }
        return finished;
    };
    // The count is taken before each frame, so the loop stops at the first finished hut and frames
    // holds the number of frames run. If none is finished, it ends at 2400 and the check below
    // fails.
    int frames = 0;
    for (; frames < 80 * kTechnologyFramesPerSecond && finishedHuts() == 0; ++frames)
        loop.RunFrame();
    EXPECT_GE(finishedHuts(), 1) << "within 80 s of game time";
    std::cout << "settlement_grows: a hut finished after " << frames << " frames\n";

    engine::render::SoftwareRenderer renderer(240, 160);
    scene.Render(renderer);
    // The hut check above does not end the test when it fails, so the picture is written in that
    // case too and shows how far the settlement got.
    const std::filesystem::path out =
        std::filesystem::path(TERRARCH_TEST_OUTPUT_DIR) / "settlement_grows.png";
    std::string error;
    EXPECT_TRUE(engine::render::SavePng(renderer.Frame(), out, &error)) << error;
    std::cout << "settlement_grows: " << out.string() << "\n";
}

}  // namespace
}  // namespace terrarch::app
