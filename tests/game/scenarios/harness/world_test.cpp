// World queries and operations: the availability fake and the plain queries on their own, and on the real
// game (a 16 x 16 plain with the scripted bot) a unit unseen in the frame of its spawn, then found; a
// settlement's resources and brains; a settlement that builds one hut through the scripted bot, and a second
// call that times out because the world already holds a finished hut; the brains held from their spawn until
// released, and the damage watch that sees a flag the frame's clean-up has cleared.
#include "game/scenarios/harness/world.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/app/log.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/contracts/brain.hpp"
#include "tests/game/scenarios/harness/scenario_run.hpp"
#include "tests/game/scenarios/harness/small_world.hpp"
#include "tests/game/scenarios/harness/stage_fixture.hpp"

namespace terrarch::scenarios::harness {
namespace {

using data::EEraType;
using data::EObjectType;
using ecs::generated::GameEntity;
using engine::scenario::Routine;

TEST(World, BuildingsAvailableByEraStartEmptyAndTheLaterSetWins) {
    Mock::BuildingsAvailableByEraDatabase db;
    EXPECT_EQ(db.GetAvailableBuildingAmount(EObjectType::HumanHut, EEraType::Prehistoric), 0);
    db.SetAvailable(EObjectType::HumanHut, 3);
    EXPECT_EQ(db.GetAvailableBuildingAmount(EObjectType::HumanHut, EEraType::Prehistoric), 3);
    EXPECT_EQ(db.GetAvailableBuildingAmount(EObjectType::HumanHut, EEraType::Agricultural), 3);
    db.SetAvailable(EObjectType::HumanHut, EEraType::Primal, 2);
    EXPECT_EQ(db.GetAvailableBuildingAmount(EObjectType::HumanHut, EEraType::Primal), 2);
    EXPECT_EQ(db.GetAvailableBuildingAmount(EObjectType::HumanHut, EEraType::Prehistoric), 0);
    EXPECT_EQ(db.GetAvailableBuildingAmount(EObjectType::HumanMainHut, EEraType::Primal), 0);
    EXPECT_THROW(db.GetAvailableBuildingsByEra(EEraType::Primal), std::logic_error);
}

TEST(World, TileAndSettlementQueries) {
    const std::vector<data::ETileType> tiles{data::ETileType::Sand, data::ETileType::Rock};
    EXPECT_TRUE(TestUtils::HasTile(tiles, [](data::ETileType t) { return t == data::ETileType::Rock; }));
    EXPECT_FALSE(TestUtils::HasTile(tiles, [](data::ETileType t) { return t == data::ETileType::Hill; }));
    auto& contexts = ecs::core::Contexts::SharedInstance();
    contexts.Reset();
    contexts.Settlement().CreateEntity().AddUid(ecs::core::Uid(7));
    contexts.Settlement().CreateEntity();  // no Uid: left out
    const auto settlements = TestUtils::GetSettlements();
    ASSERT_EQ(settlements.size(), 1u);
    EXPECT_EQ(settlements[0]->Uid().Value, ecs::core::Uid(7));
    contexts.Reset();
}

TEST(World, EntityWaitsCountExactly) {
    testing::StageFixture f;
    auto& contexts = ecs::core::Contexts::SharedInstance();
    contexts.Reset();
    // none of the type: a count of 0 holds at once; one makes it fail
    EXPECT_EQ(f.Run(TestUtils::HasGameEntityType(EObjectType::Wolf, 0)), 0);
    EXPECT_EQ(f.error, "");
    contexts.Game().CreateEntity().AddObjectType(EObjectType::Wolf);
    f.Run(TestUtils::HasGameEntityType(EObjectType::Wolf, 0, 0));
    EXPECT_EQ(f.error, "Operation timed out: EntityMatch(Has Wolf condition : Unexpected count case, actual count: 1)");
    // a settlement's stock wants exactly one item entity of the type
    f.error.clear();
    const ecs::core::Uid owner(40);
    for (int amount : {3, 4}) {
        auto& item = contexts.Item().CreateEntity();
        item.AddOwner(owner);
        item.AddItemType(data::EItemType::Wood);
        item.AddAmount(amount);
    }
    f.Run(TestUtils::HasSettlementResourcesByItemType(owner, data::EItemType::Wood, 0));
    EXPECT_EQ(f.error, "Operation timed out: EntityMatch(Has Settlement 'Wood' : Unexpected count case, actual count: 2)");
    f.error.clear();
    EXPECT_EQ(f.Run(TestUtils::HasSettlementResourcesByItemType(
                  owner, data::EItemType::Wood, [](std::int32_t amount) { return amount == 4; }, 0)),
              0);
    EXPECT_EQ(f.error, "");
    contexts.Reset();
}

struct WorldSeen {
    bool unseenAtSpawn = false;
    std::size_t foundOnce = 0, foundTwice = 0;
    bool crystalsHeld = false;
    int finishedHuts = -1;
    bool secondCallBegan = false;
};
WorldSeen gWorld;

class WorldGame final : public testing::ASmallWorldTest {
  public:
    Routine Body() {
        co_yield TestUtils::RunGame();
        // a bare plain: the generation's plants go, so that the hut's footprint needs no clearing
        for (auto* e : ecs::core::Contexts::SharedInstance().Game().Entities())
            if (e->IsPlant()) e->IsDestroyed(true);
        co_yield TestUtils::SkipFrames(2);
        const core::Vector2Short centre = TestUtils::MapCenter();
        TestUtils::SpawnUnit(EObjectType::Human, {float(centre.x), float(centre.y)}, 0);
        // queued: the unit exists from the unit service's next pass
        EntityMatch<GameEntity> humans(
            TestUtils::AssertEntityMatch<GameEntity>("Humans").SetEntityFilter(IsHuman).SetCount(0).Case());
        gWorld.unseenAtSpawn = humans.Satisfied();
        std::vector<GameEntity*> found;
        co_yield TestUtils::FindEntity(EObjectType::Human, 0, found);
        gWorld.foundOnce = found.size();
        co_yield TestUtils::FindEntity(EObjectType::Human, 0, found);
        gWorld.foundTwice = found.size();

        // founded as the Human tool founds one: the new settlement led by the unit, the unit its member
        GameEntity& human = *found.front();
        const ecs::core::Uid settlement = TestUtils::CreateSettlement(human).Uid().Value;
        human.ReplaceInSettlement(settlement);
        TestUtils::AddItems(settlement, {{data::EItemType::Crystall, 5}});
        Routine held = TestUtils::HasSettlementResourcesByItemType(settlement, data::EItemType::Crystall, 5);
        co_yield std::move(held);
        gWorld.crystalsHeld = true;
        co_yield TestUtils::SetBrainStopped(EObjectType::Human, true);
        co_yield TestUtils::SetBrainStopped(EObjectType::Human, false);

        co_yield TestUtils::CreateBuilding(*_processor, *_available, EObjectType::HumanHut, 0, 1);
        gWorld.finishedHuts = 0;
        for (auto* e : ecs::core::Contexts::SharedInstance().Game().Entities())
            if (e->HasObjectType() && e->ObjectType().Value == EObjectType::HumanHut &&
                !(e->HasProgress() && e->Progress().Value > 0))
                ++gWorld.finishedHuts;
        // a second hut cannot leave exactly one finished hut
        gWorld.secondCallBegan = true;
        co_yield TestUtils::CreateBuilding(*_processor, *_available, EObjectType::HumanHut, 0, 1);
    }

  protected:
    void SubstituteResources() override {
        ASmallWorldTest::SubstituteResources();
        _processor = Mock::SettlementBot::Produce();
        _available = std::make_shared<Mock::BuildingsAvailableByEraDatabase>();
        core::ResourceSubstitute::AddSubstitute<data::IBuildingsAvailableByEraDatabase>(_available);
    }

  private:
    static bool IsHuman(GameEntity& e) { return e.HasObjectType() && e.ObjectType().Value == EObjectType::Human; }
    std::shared_ptr<Mock::SettlementBot::PlanningSettlementBotProcessor> _processor;
    std::shared_ptr<Mock::BuildingsAvailableByEraDatabase> _available;
};

TEST(World, ASettlementBuildsOneHutThroughTheScriptedBotOnTheRealGame) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    auto r = testing::RunOne(&WorldGame::Body, 300000);
    EXPECT_TRUE(gWorld.unseenAtSpawn);
    EXPECT_EQ(gWorld.foundOnce, 1u);
    EXPECT_EQ(gWorld.foundTwice, 2u);  // appended, not cleared
    EXPECT_TRUE(gWorld.crystalsHeld);
    EXPECT_EQ(gWorld.finishedHuts, 1);
    ASSERT_TRUE(gWorld.secondCallBegan) << r.message << " at frame " << r.frames;
    EXPECT_FALSE(r.passed);
    // the allowance of one is used up: no foundation comes (or a second finished hut is one too many)
    EXPECT_NE(r.message.find("Operation timed out: EntityMatch(Has HumanHut condition : Unexpected count case, "
                             "actual count: "),
              std::string::npos)
        << r.message;
}

struct HeldSeen {
    bool stoppedWhileHeld = false, runsAfterRelease = false, laterNotHeld = false;
    bool flagLeft = true, damagedSeen = false, otherSeen = true;
    bool ended = false;
};
HeldSeen gHeld;

class HeldBrainsGame final : public testing::ASmallWorldTest {
  public:
    Routine Body() {
        co_yield TestUtils::RunGame();
        const core::Vector2Short centre = TestUtils::MapCenter();
        const engine::scene::Vector2 at{float(centre.x), float(centre.y)};
        std::vector<GameEntity*> pigs;
        {
            TestUtils::NewBrainsHeld held;
            TestUtils::SpawnUnit(EObjectType::Pig, at, 0);
            co_yield TestUtils::FindEntity(EObjectType::Pig, 0, pigs);
            co_yield TestUtils::SkipFrames(4);  // a brain runs every fourth frame
            gHeld.stoppedWhileHeld = pigs.front()->Brain().Value->IsStopped();
            held.Release();
            // the appearance stops a new brain too, until it has played
            GameEntity* pig = pigs.front();
            Routine runs = TestUtils::AssertThat("Pig thinks", [pig] { return !pig->Brain().Value->IsStopped(); }, 5);
            co_yield std::move(runs);
            gHeld.runsAfterRelease = true;
            TestUtils::SpawnUnit(EObjectType::Sheep, at, 0);
            std::vector<GameEntity*> sheep;
            co_yield TestUtils::FindEntity(EObjectType::Sheep, 0, sheep);
            GameEntity* later = sheep.front();
            Routine free = TestUtils::AssertThat("Sheep thinks", [later] { return !later->Brain().Value->IsStopped(); }, 5);
            co_yield std::move(free);
            gHeld.laterNotHeld = true;
        }
        TestUtils::SpawnUnit(EObjectType::Chicken, at, 0);
        std::vector<GameEntity*> chickens;
        co_yield TestUtils::FindEntity(EObjectType::Chicken, 0, chickens);
        const TestUtils::DamageWatch watch;
        TestUtils::Get<world::units::IDamageService>().Damage(pigs.front()->Uid().Value, 1);
        co_yield TestUtils::SkipFrames(1);
        gHeld.flagLeft = pigs.front()->IsDamaged();
        gHeld.damagedSeen = watch.Saw(*pigs.front());
        gHeld.otherSeen = watch.Saw(*chickens.front());
        gHeld.ended = true;
    }
};

TEST(World, NewBrainsHeldUntilReleasedAndTheDamageWatchSeesAClearedFlag) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    auto r = testing::RunOne(&HeldBrainsGame::Body, 60000);
    ASSERT_TRUE(r.passed) << r.message;
    ASSERT_TRUE(gHeld.ended);
    EXPECT_TRUE(gHeld.stoppedWhileHeld);
    EXPECT_TRUE(gHeld.runsAfterRelease);
    EXPECT_TRUE(gHeld.laterNotHeld);
    EXPECT_FALSE(gHeld.flagLeft);  // cleared at the end of the frame of the blow
    EXPECT_TRUE(gHeld.damagedSeen);
    EXPECT_FALSE(gHeld.otherSeen);
}

}  // namespace
}  // namespace terrarch::scenarios::harness
