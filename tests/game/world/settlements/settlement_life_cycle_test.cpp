// A settlement's life frame by frame in the running game scene on seed 42: founded, counted, led, losing
// people and buildings, and removed once empty; targets of destroyed entities cleared; and the bot state
// given up at a reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/app/random.hpp"
#include "engine/ecs/systems.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/economy/items_manager.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_diplomatic_service.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"
#include "game/ecs/fields/building_zone.hpp"
#include "game/world/settlements/life/settlement_life_cycle_systems.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/ecs/fields/task_types.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/world/settlements/planner_fakes.hpp"
#include "tests/game/world/settlements/scene_places.hpp"

namespace terrarch::world::settlements::test {
namespace {

using core::Vector2Short;
using data::EObjectType;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;
using progression::Events::SettlementProduceUnitEvent;

/// Notes which settlements got and lost a bot, and which units their bots had to let go.
class RecordingBotManager final : public ISettlementBotManager {
  public:
    using Contracts = engine::di::Contracts<ISettlementBotManager>;
    void AddBotFor(SettlementEntity& settlement) override { added.push_back(settlement.Uid().Value); }
    void RemoveBotFor(SettlementEntity& settlement) override { removed.push_back(settlement.Uid().Value); }
    // Kept as pairs in call order, so a test can check both who was let go and that it happened
    // exactly once.
    void RemoveUnitFromSettlement(SettlementEntity& settlement, GameEntity& unit) override {
        unitsLet.emplace_back(settlement.Uid().Value, unit.Uid().Value);
    }
    std::vector<Uid> added, removed;
    std::vector<std::pair<Uid, Uid>> unitsLet;  // (settlement, unit)
};

/// Flags its entity Destroyed when it runs, ahead of every system of the table.
class DestroyFirst final : public engine::ecs::IUpdateSystem {
  public:
    void Update() override {
        // The exchange empties the pointer before the flag is set, so one assignment destroys one
        // entity and later frames do nothing until a test sets the pointer again.
        if (entity) std::exchange(entity, nullptr)->IsDestroyed(true);
    }
    // Not owned. A test sets it just before running a frame, and the entity must still be alive
    // when that frame starts.
    GameEntity* entity = nullptr;
};

// Each test gets a whole scene of its own, already one frame old, in which the bot manager is the
// recording fake and one extra system can destroy an entity at the start of a frame. Tests change
// entities between frames, run a few frames and then read the components, caches and recorded
// calls.
class SettlementLifeCycle : public ::testing::Test {
  protected:
    SettlementLifeCycle() {
        // Registered before the scene is built, because the scene's container takes its
        // substitutes while it is being set up. Registered later, the real bot manager would be
        // bound and the recorded lists would stay empty.
        core::ResourceSubstitute::AddSubstitute<ISettlementBotManager>(bots);
        // Seeded before the scene is built, so that whatever is drawn during its construction is
        // the same in each run.
        engine::app::Random::InitState(42);
        scene = std::make_unique<app::testing::GameSceneFixture>(loop, data::DefaultDataFolder(), prefs,
                                                 [this](engine::di::Container& c) {
                                                     auto system = std::make_unique<DestroyFirst>();
                                                     // The raw pointer is taken before the move hands the
                                                     // system to the container. It stays usable as long
                                                     // as the scene does.
                                                     destroyFirst = system.get();
                                                     ecs::core::BindFeature(c, std::move(system));
                                                 });
        // The substitutes are global state. With the scene built they are no longer needed, and
        // left in place they would reach the next scene built in this process.
        core::ResourceSubstitute::Clear();
        // This frame runs before the subscriptions below, so events and log lines from the scene's
        // start do not end up in the lists. It also counts towards the timing of the emptiness
        // check, which matters wherever a test expects that no check has come yet.
        loop.RunFrame();
        events = progression::GameEventService::OnEventObservable<SettlementProduceUnitEvent>().Subscribe(
            [this](const SettlementProduceUnitEvent& e) { produced.push_back(e); });
        logSink = engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view line) {
            // The line is copied into a string, because the view need not outlive the callback.
            if (level == engine::app::LogLevel::Info) infos.emplace_back(line);
        });
    }
    ~SettlementLifeCycle() override { core::ResourceSubstitute::Clear(); }

    template <typename T>
    T& Get() {
        return scene->Container().Resolve<T>();
    }
    ecs::core::IGameUtils& Game() { return Get<ecs::core::IGameUtils>(); }
    SettlementEntity* Find(Uid uid) { return Get<ecs::core::ISettlementUtils>().GetEntityWithUid(uid); }
    // Everything done to entities between two calls is seen by the systems as one batch in the
    // next frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            loop.RunFrame();
    }

    /// The first place from the map's centre outwards where the type may stand.
    Vector2Short Place(EObjectType type) { return FirstPlaceFromCentre(scene->Container(), type); }
    // Several people may be put on the same cell; the tests do so where the position plays no
    // part.
    GameEntity& Person(Vector2Short at, EObjectType type = EObjectType::Human) {
        return Game().CreateUnit(type, {static_cast<float>(at.x), static_cast<float>(at.y)}, 0);
    }
    /// A death whose end has played: dead, and flagged for destruction.
    static void Die(GameEntity& unit) {
        // Both flags matter. The dead flag is what gets a death counted, while the destroyed flag
        // removes the entity; a unit with the second flag alone leaves the population without
        // adding to the deaths.
        unit.IsDead(true);
        unit.IsDestroyed(true);
    }
    /// A settlement founded by one person, as the spawning tool founds it.
    SettlementEntity& Found(GameEntity& founder) {
        // Creating the settlement names the founder as leader but does not make them a member. The
        // next line does that, and it is membership that the population count follows.
        SettlementEntity& town = Get<ISettlementService>().Create(founder.Uid().Value);
        founder.AddInSettlement(town.Uid().Value);
        return town;
    }
    GameEntity& Building(EObjectType type, SettlementEntity& town) {
        GameEntity* building = Get<IBuildingPlacementService>().TryCreateBuilding(type, Place(type), true, 0);
        // A reference has to be returned, so a failed placement cannot be passed on as null. The
        // exception ends the test as failed at the cause instead of at a later access.
        if (!building) throw std::logic_error("the building could not be placed");
        building->ReplaceInSettlement(town.Uid().Value);
        return *building;
    }
    // Reads through the grid component, so the settlement must have one. Tests that cannot be sure
    // of it assert HasGrid first.
    static std::size_t Zones(const SettlementEntity& town) { return town.Grid().Value->size(); }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};  // 1/30 s a frame: a check every 6 frames
    app::testing::TempDataFolder prefs;
    std::shared_ptr<RecordingBotManager> bots = std::make_shared<RecordingBotManager>();
    DestroyFirst* destroyFirst = nullptr;
    // Declared after the loop, preferences folder and bot manager that it uses, so that it is
    // destroyed before them.
    std::unique_ptr<app::testing::GameSceneFixture> scene;
    std::vector<SettlementProduceUnitEvent> produced;
    std::vector<std::string> infos;
    // The two subscriptions come after the lists they write to. Members are destroyed in reverse
    // order, so the callbacks are gone before the lists, and the scene is torn down after both.
    engine::rx::Disposable events;
    engine::app::Connection logSink;
};

// One frame takes a fresh settlement through configuration, counting, the bot and the diplomatic
// registration. The longer run afterwards shows that a single inhabitant is enough to keep it.
TEST_F(SettlementLifeCycle, AFounderAloneIsCountedLeadsAndOutlivesTheEmptinessCheck) {
    GameEntity& founder = Person(Place(EObjectType::HumanMainHut));
    SettlementEntity& town = Found(founder);
    const Uid uid = town.Uid().Value;
    Frames(1);
    EXPECT_EQ(town.Population().Value, 1);
    EXPECT_EQ(town.Leader().Uid, founder.Uid().Value);
    EXPECT_EQ(bots->added, std::vector<Uid>{uid});
    EXPECT_EQ(std::count(infos.begin(), infos.end(), fmt::format("[ConfigureSettlementSystem] Add settlement Uid #{}",
                                                                  static_cast<std::int32_t>(uid))),
              1);
    // GetAttitudes throws for a settlement it does not know, as the removal tests below rely on,
    // so a call that does not throw proves the registration.
    EXPECT_NO_THROW(Get<ISettlementDiplomaticService>().GetAttitudes(uid));  // registered
    // One person joined, so one event is due. The size is asserted because the next lines read the
    // first element.
    ASSERT_EQ(produced.size(), 1u);
    EXPECT_EQ(produced[0].ObjectType, EObjectType::Human);
    EXPECT_EQ(produced[0].UnitLevel, 0);
    EXPECT_EQ(produced[0].UidSettlement, uid);
    EXPECT_EQ(produced[0].Count, 1);
    const auto workers = Get<ISettlementUnitProfessionCache>().GetUnitsWithType(uid, EUnitProfessionType::Worker);
    EXPECT_EQ(workers, GameEntities{&founder});

    Frames(30);  // five emptiness checks
    // Compares addresses, so a different entity found under the same Uid would not pass.
    ASSERT_EQ(Find(uid), &town);
    EXPECT_FALSE(town.IsDestroyed());
    EXPECT_TRUE(bots->removed.empty());
}

TEST_F(SettlementLifeCycle, ASettlementWhoseOnlyPersonDiesIsRemovedAtTheNextCheckWithItsBotAndRelations) {
    GameEntity& founder = Person(Place(EObjectType::HumanMainHut));
    SettlementEntity& town = Found(founder);
    const Uid uid = town.Uid().Value;
    // Both Uids are copied now, because the entities are gone by the time they are compared and
    // their references must not be used then.
    const Uid founderUid = founder.Uid().Value;
    Frames(1);
    Die(founder);
    Frames(1);
    // Three frames have run by here, counting the one in the constructor, which is less than one
    // interval of six. An extra frame before this line could bring the check forward and break the
    // assertion.
    ASSERT_EQ(Find(uid), &town);  // the check has not come yet
    EXPECT_EQ(town.Population().Value, 0);
    EXPECT_EQ(town.Deaths().Value, 1);
    EXPECT_FALSE(town.HasLeader());  // the leader was the last person
    Frames(6);  // one check
    EXPECT_EQ(Find(uid), nullptr);
    EXPECT_EQ(bots->removed, std::vector<Uid>{uid});
    // A single pair: the death and the later removal of the settlement together let the founder go
    // once, not twice.
    EXPECT_EQ(bots->unitsLet, (std::vector<std::pair<Uid, Uid>>{{uid, founderUid}}));
    EXPECT_THROW(Get<ISettlementDiplomaticService>().GetAttitudes(uid), std::exception);
    EXPECT_TRUE(Get<ISettlementUnitProfessionCache>().GetSettlementUnits(uid).empty());
}

// Here the settlement itself is flagged, so its removal does not wait for the emptiness check and
// has to deal with members who are still alive.
TEST_F(SettlementLifeCycle, ASettlementDestroyedWithPeopleLetsThemGo) {
    GameEntity& founder = Person(Place(EObjectType::HumanMainHut));
    SettlementEntity& town = Found(founder);
    const Uid uid = town.Uid().Value;
    Frames(1);
    town.IsDestroyed(true);
    Frames(1);
    EXPECT_EQ(Find(uid), nullptr);
    // The founder loses the membership in the same frame as the settlement goes. Otherwise the
    // unit would keep the Uid of a settlement that no longer exists.
    EXPECT_FALSE(founder.HasInSettlement());
    EXPECT_EQ(bots->removed, std::vector<Uid>{uid});
    EXPECT_THROW(Get<ISettlementDiplomaticService>().GetAttitudes(uid), std::exception);
    // The membership was removed during the previous frame, after the count had run, so the
    // profession cache catches up one frame later.
    Frames(1);  // the count hears of the departure
    EXPECT_TRUE(Get<ISettlementUnitProfessionCache>().GetSettlementUnits(uid).empty());
    EXPECT_FALSE(founder.IsDestroyed());
}

// A settlement counts as empty when it has neither people nor buildings. The test takes away the
// people first and then the building, and expects removal only after the second step.
TEST_F(SettlementLifeCycle, ABuildingKeepsASettlementWithoutPeopleUntilItIsDestroyed) {
    GameEntity& founder = Person(Place(EObjectType::HumanMainHut));
    SettlementEntity& town = Found(founder);
    const Uid uid = town.Uid().Value;
    Frames(1);
    GameEntity& hut = Building(EObjectType::HumanMainHut, town);
    Frames(1);
    EXPECT_EQ(town.Buildings().Value, 1);
    EXPECT_EQ(Zones(town), 1u);
    EXPECT_EQ(Get<ISettlementBuildingGroupCache>().GetBuildings(uid), GameEntities{&hut});
    Die(founder);
    // Thirty frames span five checks, all of them with a population of 0 and one building.
    Frames(30);
    ASSERT_EQ(Find(uid), &town);
    EXPECT_EQ(town.Population().Value, 0);
    EXPECT_EQ(town.Deaths().Value, 1);

    hut.IsDestroyed(true);
    // With the constructor's frame, 33 frames have run before this one. Changing any frame count
    // earlier in the test shifts this frame against the six-frame check, and the settlement could
    // then be gone already at the next assertion.
    Frames(1);
    ASSERT_EQ(Find(uid), &town);  // the check has not come yet
    EXPECT_EQ(town.Buildings().Value, 0);
    EXPECT_EQ(Zones(town), 0u);
    Frames(6);  // one check
    EXPECT_EQ(Find(uid), nullptr);
}

TEST_F(SettlementLifeCycle, WhenTheLeaderDiesOneOfTheTwoLeftLeads) {
    const Vector2Short at = Place(EObjectType::HumanMainHut);
    GameEntity& founder = Person(at);
    SettlementEntity& town = Found(founder);
    GameEntity& second = Person(at);
    // A warrior is added so that the profession count below has a type the founder and the second
    // person do not share.
    GameEntity& third = Person(at, EObjectType::HumanWarrior);
    second.AddInSettlement(town.Uid().Value);
    third.AddInSettlement(town.Uid().Value);
    Frames(1);
    EXPECT_EQ(town.Population().Value, 3);
    EXPECT_EQ(Get<ISettlementUnitProfessionCache>().GetSettlementUnitsCount(town.Uid().Value, EUnitProfessionType::Warrior),
              1);
    Die(founder);
    Frames(1);
    EXPECT_EQ(town.Population().Value, 2);
    EXPECT_EQ(town.Deaths().Value, 1);
    ASSERT_TRUE(town.HasLeader());
    const Uid leader = town.Leader().Uid;
    // Which of the two is chosen depends on the order in which the cache lists the units, so the
    // test accepts either.
    EXPECT_TRUE(leader == second.Uid().Value || leader == third.Uid().Value);
    // Two more checks, to show that the change of leader does not make the settlement look empty.
    Frames(12);
    EXPECT_EQ(Find(town.Uid().Value), &town);
}

// All five people stand on one cell, so only their membership can tell the settlements apart.
TEST_F(SettlementLifeCycle, DeathsAreCountedPerSettlementAndThoseOfASettlementThatIsGoneAreSkipped) {
    const Vector2Short at = Place(EObjectType::HumanMainHut);
    SettlementEntity& north = Found(Person(at));
    SettlementEntity& south = Found(Person(at));
    std::vector<GameEntity*> dying;
    for (SettlementEntity* town : {&north, &south}) {
        dying.push_back(&Person(at));
        dying.back()->AddInSettlement(town->Uid().Value);
    }
    dying.push_back(&Person(at));
    // The Uid matches no settlement, so the death count finds nothing to add to. It has to pass
    // over this unit and still count the others that died in the same frame.
    dying.back()->AddInSettlement(Uid(987654));  // of no settlement
    Frames(1);
    // All three die before the next frame, which puts deaths of two settlements and of none into
    // one batch.
    for (GameEntity* unit : dying)
        Die(*unit);
    Frames(1);
    // Each settlement had its founder and one more person: one death leaves a population of 1. A
    // count that lumped the batch together would show 2 or 3 deaths here.
    EXPECT_EQ(north.Deaths().Value, 1);
    EXPECT_EQ(south.Deaths().Value, 1);
    EXPECT_EQ(north.Population().Value, 1);
    EXPECT_EQ(south.Population().Value, 1);
}

// Two ways of leaving are compared in one settlement of three: the victim dies and is destroyed
// later, and the upgraded unit is destroyed without dying.
TEST_F(SettlementLifeCycle, AMemberKilledCountsOnceWhenItDiesAndOneDestroyedWithoutDyingCountsNot) {
    const Vector2Short at = Place(EObjectType::HumanMainHut);
    GameEntity& founder = Person(at);
    SettlementEntity& town = Found(founder);
    GameEntity& victim = Person(at);
    GameEntity& upgraded = Person(at);
    victim.AddInSettlement(town.Uid().Value);
    upgraded.AddInSettlement(town.Uid().Value);
    Frames(1);
    ASSERT_EQ(town.Population().Value, 3);
    // no health left: it dies in the Low group, and is flagged Destroyed there once its end has played
    victim.ReplaceHealth(0);
    // The Low group runs after the Normal group, so the unit is dead at the end of this frame
    // while the death count has already had its turn.
    Frames(1);
    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(town.Deaths().Value, 0) << "counted in the next frame's Normal group";
    Frames(1);
    EXPECT_EQ(town.Deaths().Value, 1);
    // Copied while the entity still exists; after the frames below the reference must not be used.
    const Uid victimUid = victim.Uid().Value;
    // Ninety frames at 1/30 s are 3 s, a second more than the end needs, so the exact frame of the
    // destruction does not matter.
    Frames(3 * 30);  // the end plays for 2 s
    EXPECT_EQ(Game().GetEntityWithUid(victimUid), nullptr);
    EXPECT_EQ(town.Deaths().Value, 1) << "its destruction counts no second death";
    EXPECT_EQ(town.Population().Value, 2);

    // an upgrade destroys the old unit without its dying
    upgraded.IsDestroyed(true);
    Frames(2);
    EXPECT_EQ(town.Deaths().Value, 1);
    // Three people less the victim and the upgraded unit leave the founder, while the deaths stay
    // at 1.
    EXPECT_EQ(town.Population().Value, 1);
}

TEST_F(SettlementLifeCycle, SettingTheSameSettlementAgainCountsAsLeavingAndJoiningWithOneEvent) {
    GameEntity& founder = Person(Place(EObjectType::HumanMainHut));
    SettlementEntity& town = Found(founder);
    const Uid uid = town.Uid().Value;
    Frames(1);
    // Drops the event of the founding, so that the size below counts what the replacement alone
    // brings.
    produced.clear();
    // The Uid does not change, yet the replacement is handled as a departure and an arrival: 1 - 1
    // + 1 leaves the population at 1, the bot lets the unit go once and one event is sent.
    founder.ReplaceInSettlement(uid);
    Frames(1);
    EXPECT_EQ(town.Population().Value, 1);
    EXPECT_EQ(produced.size(), 1u);
    EXPECT_EQ(bots->unitsLet, (std::vector<std::pair<Uid, Uid>>{{uid, founder.Uid().Value}}));
    EXPECT_EQ(Get<ISettlementUnitProfessionCache>().GetSettlementUnitsCount(uid, EUnitProfessionType::Worker), 1);

    // joining and leaving between two runs changes nothing (an animal, which joins no settlement itself)
    GameEntity& visitor = Person(Place(EObjectType::HumanMainHut), EObjectType::Chicken);
    visitor.AddInSettlement(uid);
    // Added and removed before any frame runs, so the systems find the visitor without a
    // settlement, and neither the count nor an event may follow.
    visitor.RemoveInSettlement();
    produced.clear();
    Frames(1);
    EXPECT_EQ(town.Population().Value, 1);
    EXPECT_TRUE(produced.empty());
}

// People inside a building go with it. They leave the population, but as they were not flagged
// dead the death count must stay where it was.
TEST_F(SettlementLifeCycle, ADestroyedBuildingTakesThePeopleInsideWithItWithoutDeaths) {
    GameEntity& founder = Person(Place(EObjectType::HumanMainHut));
    SettlementEntity& town = Found(founder);
    const Uid uid = town.Uid().Value;
    Frames(1);
    GameEntity& hut = Building(EObjectType::HumanMainHut, town);
    std::vector<Uid> inside;
    for (int i = 0; i < 2; ++i) {
        // The place is looked up again now that the hut stands, so it is a spot still free for the
        // type.
        GameEntity& worker = Person(Place(EObjectType::HumanMainHut));
        worker.AddInSettlement(uid);
        worker.AddInside(hut.Uid().Value);
        // Uids are kept instead of references, because the workers no longer exist when they are
        // looked up at the end.
        inside.push_back(worker.Uid().Value);
    }
    Frames(1);
    ASSERT_EQ(town.Population().Value, 3);
    hut.IsDestroyed(true);
    Frames(1);
    // The founder and two workers made 3; the two inside are gone after the same frame as the hut.
    EXPECT_EQ(town.Population().Value, 1);
    EXPECT_EQ(town.Deaths().Value, 0);
    EXPECT_EQ(town.Buildings().Value, 0);
    for (Uid worker : inside)
        EXPECT_EQ(Game().GetEntityWithUid(worker), nullptr);  // destroyed at the end of that frame
    EXPECT_EQ(town.Leader().Uid, founder.Uid().Value);
}

// The building count and the zones differ on purpose here: a pier adds to the first and not to the
// second, and the building cache does not list it either.
TEST_F(SettlementLifeCycle, APierCountsAsABuildingButHasNoZoneAndDestroyedCountsOut) {
    GameEntity& founder = Person(Place(EObjectType::HumanMainHut));
    SettlementEntity& town = Found(founder);
    Frames(1);
    GameEntity& pier = Building(EObjectType::WoodenPier, town);
    // A copy of the cell, needed after the pier is destroyed.
    const Vector2Short pierCell = pier.MapPosition().Value;
    Frames(1);
    EXPECT_EQ(town.Buildings().Value, 1);
    // The pier still gives the settlement its grid, though an empty one. This must hold before
    // Zones reads through it.
    ASSERT_TRUE(town.HasGrid());
    EXPECT_EQ(Zones(town), 0u);
    EXPECT_TRUE(Get<ISettlementBuildingGroupCache>().GetBuildings(town.Uid().Value).empty());
    Building(EObjectType::HumanMainHut, town);
    Frames(1);
    // Pier and hut make 2 buildings, but the hut alone has a zone.
    EXPECT_EQ(town.Buildings().Value, 2);
    EXPECT_EQ(Zones(town), 1u);

    // the cleanup takes the pier off the map before its tile view lets go of the cell
    pier.IsDestroyed(true);
    ASSERT_NO_THROW(Frames(1));
    EXPECT_EQ(town.Buildings().Value, 1);
    // A mask of 0 means that no building layer is left on the cell, so the tile view did let go of
    // it.
    EXPECT_EQ(Get<IBuildingTileService>().GetBuildingLayerMask(pierCell), 0);
}

TEST_F(SettlementLifeCycle, AFirstBuildingDestroyedBeforeTheSettlementHasAGridLeavesItWithout) {
    GameEntity& founder = Person(Place(EObjectType::HumanMainHut));
    SettlementEntity& town = Found(founder);
    const Uid uid = town.Uid().Value;
    Frames(1);
    // The hut is created now, but the flag comes at the start of the next frame. The systems
    // therefore meet a new building that is already on its way out before the settlement was given
    // a grid.
    destroyFirst->entity = &Building(EObjectType::HumanMainHut, town);  // flagged before the grid's pass
    ASSERT_NO_THROW(Frames(1));
    EXPECT_FALSE(town.HasGrid());
    EXPECT_EQ(town.Buildings().Value, 0);
    EXPECT_TRUE(Get<ISettlementBuildingGroupCache>().GetBuildings(uid).empty());

    // The founder is still alive, so the settlement has stayed and can take another building.
    Building(EObjectType::HumanMainHut, town);  // the next one gives it its grid
    Frames(1);
    ASSERT_TRUE(town.HasGrid());
    EXPECT_EQ(Zones(town), 1u);
    EXPECT_EQ(town.Buildings().Value, 1);
}

TEST_F(SettlementLifeCycle, WhoTargetedAnEntityDestroyedEarlyInTheFrameLosesItsTargetByTheEnd) {
    const Vector2Short at = Place(EObjectType::HumanMainHut);
    GameEntity& prey = Person(at, EObjectType::Chicken);
    GameEntity& other = Person(at, EObjectType::Chicken);
    auto& game = ecs::core::Contexts::SharedInstance().Game();
    // The hunter and the watcher are bare entities with nothing but a target, so that no unit
    // behaviour changes it in the meantime.
    GameEntity& hunter = game.CreateEntity();
    hunter.AddTarget(prey.Uid().Value, units::ETaskType::Attacking, units::ETargetType::GameEntity);
    GameEntity& watcher = game.CreateEntity();
    watcher.AddTarget(other.Uid().Value, units::ETaskType::Attacking, units::ETargetType::GameEntity);
    Frames(1);
    // A frame without any destruction leaves the target alone, so its loss below is due to the
    // prey.
    ASSERT_TRUE(hunter.HasTarget());
    destroyFirst->entity = &prey;
    Frames(1);
    EXPECT_FALSE(hunter.HasTarget());
    // The watcher's target is still alive. Keeping it shows that targets are cleared by Uid and
    // not for everyone.
    ASSERT_TRUE(watcher.HasTarget());
    EXPECT_EQ(watcher.Target().Uid, other.Uid().Value);
}

/// Every context it holds, until cleared.
class ListedContexts final : public ISettlementBotContextsHolder {
  public:
    // The span looks into the list, so it must not be used after Clear or after the list has
    // changed.
    std::span<ISettlementBotContext* const> Contexts() const override { return list; }
    ISettlementBotContext* Find(Uid) const override { return nullptr; }
    // Disposing has no reason to add a context, so a call here fails the test.
    void Add(std::unique_ptr<ISettlementBotContext>) override { ADD_FAILURE() << "not asked"; }
    std::unique_ptr<ISettlementBotContext> Remove(Uid) override { return nullptr; }
    void Clear() override {
        list.clear();
        ++clears;
    }
    std::vector<ISettlementBotContext*> list;
    int clears = 0;
};

/// Notes the contexts whose collectors it let go.
class ReleasingItems final : public IItemsManager {
  public:
    bool IsUnitHarvestItem(const GameEntity&) override { return false; }
    bool CollectItem(ISettlementBotContext&, GameEntity&, data::EItemType) override { return false; }
    void RemoveCollect(ISettlementBotContext&, GameEntity&) override {}
    void RemoveCollect(ISettlementBotContext&, GameEntity&, data::EItemType) override {}
    std::pair<data::EItemType, GameEntity*> GetFreeCollector(ISettlementBotContext&) override {
        return {data::EItemType::None, nullptr};
    }
    // Notes the calls in order, and notes a context again if it is released twice.
    void Release(ISettlementBotContext& context) override { released.push_back(&context); }
    std::vector<ISettlementBotContext*> released;
};

TEST(DisposeSettlementSystem, EveryContextLetsItsCollectorsGoBeforeTheContextsAreForgotten) {
    FakeBotContext first, second;
    ListedContexts holder;
    // The contexts live on the stack and the holder keeps plain pointers, so clearing the list
    // does not destroy them and their addresses can still be compared.
    holder.list = {&first, &second};
    ReleasingItems items;
    DisposeSettlementSystem system(holder, items);
    system.Dispose();
    // Both contexts being here proves the order: had the holder been cleared first, there would
    // have been none left to release.
    EXPECT_EQ(items.released, (std::vector<ISettlementBotContext*>{&first, &second}));
    EXPECT_TRUE(holder.list.empty());
    EXPECT_EQ(holder.clears, 1);
    system.Dispose();  // a second reset finds nothing to release
    EXPECT_EQ(items.released.size(), 2u);
}

}  // namespace
}  // namespace terrarch::world::settlements::test
