// Production of resource buildings, the costs still missing for a building level, the vision refresh and
// the zombie house.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/di/container.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/vision_service.hpp"
#include "game/world/settlements/buildings/building_production_systems.hpp"
#include "game/world/settlements/buildings/building_resources.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/rules/cooldown_service_impl.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EItemType;
using data::EObjectType;
using data::ItemVo;
using ecs::generated::GameEntity;
using units::EActionType;

/// One action, DeliverResource, whose every step gives `status`.
class DeliverAction final : public units::IAction {
  public:
    // The type under which the library hands this action out; the delivery tests expect a worker's
    // Action to hold the same value.
    EActionType Type() const override { return EActionType::DeliverResource; }
    float Cooldown() const override { return 1.0f; }
    float GetWeight(GameEntity&) override { return 1.0f; }
    bool Begin(GameEntity&) override { return true; }
    units::ETaskStatus Execute(GameEntity&, const units::ExecuteState&) override { return status; }
    bool End(GameEntity&) override { return true; }
    // Changed by the tests between two Execute calls to play a failed and then a finished delivery
    // on the same worker.
    units::ETaskStatus status = units::ETaskStatus::Continue;
};

// Action library that knows one action and answers null for other types. The single action object
// is shared by every worker that uses the library.
class OneActionLibrary final : public units::IActionLibrary {
  public:
    using Contracts = engine::di::Contracts<units::IActionLibrary>;
    units::IAction* Get(EActionType type) const override {
        return type == EActionType::DeliverResource ? &deliver : nullptr;
    }
    units::IAction* GetForItemHarvest(EItemType) const override { return nullptr; }
    bool IsHarvestingAction(EActionType) const override { return false; }
    // Mutable because Get is const but hands out a non-const pointer to this member. Tests also
    // reach it directly to set its status.
    mutable DeliverAction deliver;
};

/// The cost of every building level: 10 wood and 5 stone.
class FixedCosts final : public data::IBuildingUpgradeDatabase {
  public:
    // The object type and level are ignored, and the rule list is empty, so the resource tests
    // depend on the item costs alone.
    const std::vector<data::RuleVo>& GetRules(EObjectType, int) const override { return rules; }
    const std::vector<ItemVo>& GetItems(EObjectType, int) const override { return costs; }
    std::vector<data::RuleVo> rules;
    std::vector<ItemVo> costs{{EItemType::Wood, 10}, {EItemType::Stone, 5}};
};

// Logs each requested id in order and keeps duplicates, so the length of the list shows how often
// the refresh ran.
class RecordingVision final : public map::IVisionService {
  public:
    void RequestUpdate(ecs::core::Uid uid) override { requests.push_back(uid); }
    void RemoveRequest(ecs::core::Uid) override {}
    void RemoveVisibleEntities(GameEntity&, std::span<GameEntity* const>) override {}
    void Update() override {}
    std::vector<ecs::core::Uid> requests;
};

// Records spawn requests without creating a unit. A test that needs the unit creates it itself and
// calls the stored callback, which makes the callback's effect visible on its own.
class RecordingUnits final : public units::IUnitService {
  public:
    using IUnitService::Spawn;
    struct Request {
        EObjectType type;
        core::Vector2 position;
        units::OnUnitSpawn onSpawn;
    };
    void Spawn(EObjectType type, core::Vector2 position, std::int32_t, units::OnUnitSpawn onSpawn) override {
        requests.push_back({type, position, std::move(onSpawn)});
    }
    void ExecuteRequests() override {}
    std::vector<Request> requests;
};

/// Sawmills make wood at speed 10; every other type answers the defaults (10, None).
data::Impls::ResourceBuildingSettingsDatabase::Data Settings() {
    data::Impls::ResourceBuildingSettingsDatabase::Data data;
    data.settings.push_back({EObjectType::HumanSawmill, {}, 10, EItemType::Wood});
    return data;
}

class BuildingProductionFixture : public map::test::MapFixture, public ::testing::Test {
  protected:
    BuildingProductionFixture() {
        // Bound as a single instance, so the library a test fetches later is the same one the
        // workers' actions come from.
        c.BindInterfacesTo<OneActionLibrary>().AsSingle();
        Build(8, 8);
        // Created in the body, after Build, because Game() resolves its service from the
        // container. The action library is passed lazily and so need not be resolved here.
        production = std::make_unique<Impls::BuildingProduceResourceService>(
            settings, items, engine::di::Lazy<units::IActionLibrary>(c, typeid(BuildingProductionFixture)), Game());
    }

    ecs::core::IGameUtils& Game() { return Get<ecs::core::IGameUtils>(); }
    GameEntity& Building(EObjectType type, core::Vector2Short at) { return Game().CreateBuilding(type, at); }
    // Creates a human with a brain and puts it inside the building; the Inside component is what
    // makes it count as a worker there. It starts at (0, 0), so a later change of position can be
    // told apart from the starting value.
    GameEntity& Worker(GameEntity& building) {
        GameEntity& unit = Game().CreateUnit(EObjectType::Human, {0.0f, 0.0f}, 0);
        unit.ReplaceBrain(std::make_shared<units::Impls::Brain>(unit, time));
        unit.AddInside(building.Uid().Value);
        return unit;
    }
    /// One second of game time through the production system.
    void Second(BuildingProduceResourcesSystem& system) {
        time.delta = 1.0f;
        time.time += 1.0f;
        system.Update();
    }
    // Built and initialized on first use, then reused. Keeping one instance matters because a test
    // that runs several seconds needs any time the system has gathered to carry over.
    BuildingProduceResourcesSystem& System() {
        if (!system_) {
            system_ = std::make_unique<BuildingProduceResourcesSystem>(
                time, Game(), *production, items, random);
            system_->Initialize();
        }
        return *system_;
    }

    // The order of these members matters: items is built on itemUtils, and production and the
    // system refer to the ones above them. Destruction runs in reverse, so the users go before
    // what they use.
    ecs::core::test::ManualTime time;
    data::Impls::ResourceBuildingSettingsDatabase settings{Settings()};
    ecs::core::Impls::ItemUtils itemUtils{contexts.Item()};
    Impls::ItemService items{itemUtils};
    std::unique_ptr<Impls::BuildingProduceResourceService> production;

  private:
    std::unique_ptr<BuildingProduceResourcesSystem> system_;
};

// Each worker adds 1 per second, so three give 3, 6 and 9. The fourth second would reach 12, which
// passes the speed of 10: one wood is made and progress returns to 0, dropping the surplus of 2.
TEST_F(BuildingProductionFixture, ThreeWorkersAtSpeedTenMakeAnItemInTheFourthSecondAndKeepNoRest) {
    GameEntity& mill = Building(EObjectType::HumanSawmill, {2, 2});
    for (int i = 0; i < 3; ++i)
        Worker(mill);
    std::vector<std::int32_t> progress;
    for (int second = 0; second < 4; ++second) {
        Second(System());
        progress.push_back(mill.ProduceProgress().Value);
    }
    EXPECT_EQ(progress, (std::vector<std::int32_t>{3, 6, 9, 0}));
    EXPECT_EQ(items.GetItems(mill.Uid().Value), (std::vector<ItemVo>{{EItemType::Wood, 1}}));
}

// Each building misses exactly one condition: the first still has a Progress component, the second
// has no worker, and the third is marked destroyed although it has one.
TEST_F(BuildingProductionFixture, UnfinishedEmptyOrDestroyedBuildingsProduceNothing) {
    GameEntity& unfinished = Building(EObjectType::HumanSawmill, {1, 1});
    unfinished.AddProgress(20);
    Worker(unfinished);
    GameEntity& empty = Building(EObjectType::HumanSawmill, {4, 4});
    GameEntity& destroyed = Building(EObjectType::HumanSawmill, {6, 6});
    Worker(destroyed);
    destroyed.IsDestroyed(true);
    Second(System());
    // The component itself must be absent, which is stricter than a progress of zero: such
    // buildings are skipped before production touches them.
    EXPECT_FALSE(unfinished.HasProduceProgress());
    EXPECT_FALSE(empty.HasProduceProgress());
    EXPECT_FALSE(destroyed.HasProduceProgress());
}

TEST_F(BuildingProductionFixture, AStockSendsOneRandomWorkerOutWithAllOfIt) {
    GameEntity& mill = Building(EObjectType::HumanSawmill, {3, 5});
    // Set by hand because the worker is expected to appear at the building's world position when
    // it leaves.
    mill.ReplacePosition({3.0f, 5.0f});
    items.AddItems(mill.Uid().Value, std::vector<ItemVo>{{EItemType::Wood, 2}, {EItemType::Stone, 1}});
    GameEntity& first = Worker(mill);
    GameEntity& second = Worker(mill);
    random.draws = {1};  // the second of the two
    Second(System());
    EXPECT_FALSE(mill.HasProduceProgress());  // a building with stock makes nothing
    // The first worker stays inside: one stock sends out one worker, even when others are free.
    EXPECT_TRUE(first.HasInside());
    ASSERT_FALSE(second.HasInside());
    // Amounts are compared here instead of the item list, since emptied entries may still be
    // present at this point.
    EXPECT_EQ(items.GetItemAmount(mill.Uid().Value, EItemType::Wood), 0);  // the item systems remove the empties
    EXPECT_EQ(items.GetItemAmount(mill.Uid().Value, EItemType::Stone), 0);
    // The worker takes over the whole stock, both kinds of item in their original order, while
    // PlanedHarvest names one of them, the wood that comes first.
    EXPECT_EQ(items.GetItems(second.Uid().Value), (std::vector<ItemVo>{{EItemType::Wood, 2}, {EItemType::Stone, 1}}));
    EXPECT_EQ(second.PlanedHarvest().Item, (ItemVo{EItemType::Wood, 2}));
    EXPECT_EQ(second.Position().Value, (core::Vector2{3.0f, 5.0f}));
    EXPECT_EQ(second.MapPosition().Value, (core::Vector2Short{3, 5}));
    EXPECT_TRUE(second.IsInstantiated());
    ASSERT_TRUE(second.HasAction());
    EXPECT_EQ(second.Action().Value, EActionType::DeliverResource);

    // a failed delivery keeps the work; a finished one removes it
    auto& deliver = static_cast<OneActionLibrary&>(Get<units::IActionLibrary>()).deliver;
    deliver.status = units::ETaskStatus::Failure;
    second.Brain().Value->Execute();
    EXPECT_TRUE(second.HasAction());
    deliver.status = units::ETaskStatus::Success;
    // Gives the brain up to three runs to notice the success and stops as soon as the work is
    // gone. Each round moves the clock by 2 seconds, more than the action's cooldown of 1, and the
    // limit keeps a broken brain from looping forever.
    for (int i = 0; i < 3 && second.HasAction(); ++i) {
        time.time += 2.0f;  // past the action's cooldown
        second.Brain().Value->Execute();
    }
    EXPECT_FALSE(second.HasAction());
}

// The counterpart to the retry after a failure: work is kept while there is a load to deliver, but
// once PlanedHarvest is gone the same Failure status has to end it. Otherwise the worker would
// repeat a delivery that cannot succeed.
TEST_F(BuildingProductionFixture, AFailedDeliveryWithItsLoadGoneEndsTheWork) {
    GameEntity& mill = Building(EObjectType::HumanSawmill, {3, 5});
    items.AddItems(mill.Uid().Value, std::vector<ItemVo>{{EItemType::Wood, 2}});
    GameEntity& worker = Worker(mill);
    Second(System());
    ASSERT_TRUE(worker.HasAction());
    worker.RemovePlanedHarvest();  // the load left the worker by another way
    auto& deliver = static_cast<OneActionLibrary&>(Get<units::IActionLibrary>()).deliver;
    deliver.status = units::ETaskStatus::Failure;
    worker.Brain().Value->Execute();
    EXPECT_FALSE(worker.HasAction()) << "a worker with nothing to deliver is free again";
}

// The mill owns nothing, so moving one wood out of it fails. The worker must then stay inside with
// neither a load nor an action; changing it before the move has succeeded would send it out
// empty-handed.
TEST_F(BuildingProductionFixture, AFailedMoveLeavesStockAndWorkerAsTheyWere) {
    GameEntity& mill = Building(EObjectType::HumanSawmill, {3, 3});
    GameEntity& worker = Worker(mill);
    // Called directly, because the production system sends workers out for stock that exists and
    // would not reach this case.
    production->SendWorkerToDeliverResource(mill, worker, {{EItemType::Wood, 1}});
    EXPECT_TRUE(worker.HasInside());
    EXPECT_FALSE(worker.HasPlanedHarvest());
    EXPECT_FALSE(worker.HasAction());
}

// Needs no map: items are looked up by owner id, so a bare id of 7 without an entity is enough.
TEST(BuildingResources, NeededItemsAreWhatTheOwnerLacksInCostOrder) {
    ecs::core::Contexts contexts;
    ecs::core::Impls::ItemUtils utils{contexts.Item()};
    Impls::ItemService items{utils};
    FixedCosts costs;
    Impls::BuildingResourceService service{items, costs};
    const ecs::core::Uid owner{7};
    // An owner without items lacks the full cost, returned in the order of the cost table.
    EXPECT_EQ(service.NeededItemsForBuilding(owner, EObjectType::HumanHut, 0), costs.costs);
    EXPECT_FALSE(service.HasResourcesForBuilding(owner, EObjectType::HumanHut, 0));
    // Wood is short by 10 - 4 = 6. Stone is over by 2 and has to be left out of the result, not
    // listed with zero or a negative amount.
    items.AddItems(owner, std::vector<ItemVo>{{EItemType::Wood, 4}, {EItemType::Stone, 7}});
    EXPECT_EQ(service.NeededItemsForBuilding(owner, EObjectType::HumanHut, 0),
              (std::vector<ItemVo>{{EItemType::Wood, 6}}));
    // Brings wood to exactly 10. Having just the cost is enough, and the empty list and
    // HasResourcesForBuilding have to agree on it.
    items.AddItems(owner, ItemVo{EItemType::Wood, 6});
    EXPECT_TRUE(service.NeededItemsForBuilding(owner, EObjectType::HumanHut, 0).empty());
    EXPECT_TRUE(service.HasResourcesForBuilding(owner, EObjectType::HumanHut, 0));
}

TEST_F(BuildingProductionFixture, VisionIsRefreshedEveryQuarterSecondForSeeingBuildingsOnly) {
    GameEntity& seeing = Building(EObjectType::HumanSawmill, {1, 1});
    // A Vision component holding null is enough to make the building a seeing one; the second
    // building has no such component and must not appear in the requests.
    seeing.AddVision(nullptr);
    Building(EObjectType::HumanSawmill, {5, 5});
    RecordingVision vision;
    BuildingVisionSystem system(time, Game(), vision);
    system.Initialize();
    // 0.125 is exact in binary, so two updates add up to exactly 0.25 and no rounding can shift
    // the refresh to another update.
    time.delta = 0.125f;
    system.Update();
    EXPECT_TRUE(vision.requests.empty());
    system.Update();
    system.Update();
    system.Update();
    // Four updates make half a second, so the refresh runs after the second and the fourth. The
    // same id twice also shows that the timer starts again after each refresh.
    EXPECT_EQ(vision.requests, (std::vector<ecs::core::Uid>{seeing.Uid().Value, seeing.Uid().Value}));
}

// Five owned zombies fill the house and four leave room for one more. The cooldown is renewed even
// when nothing spawns, so a place that becomes free is filled at the end of the running cooldown
// and not at once.
TEST_F(BuildingProductionFixture, AFullZombieHouseSpawnsNoneButRenewsItsCooldown) {
    GameEntity& house = Building(EObjectType::ZombieHouse, {4, 4});
    house.ReplacePosition({4.0f, 4.0f});
    for (int i = 0; i < 5; ++i)
        Game().CreateUnit(EObjectType::Zombie, {4.0f, 4.0f}, 0).AddOwner(house.Uid().Value);
    Impls::CooldownService cooldowns(time);
    RecordingUnits units;
    ZombieBuildingSpawnSystem system(Game(), cooldowns, units);
    system.Update();
    EXPECT_TRUE(units.requests.empty());
    // The clock stands at 0 and the spawn cooldown lasts 8 seconds, so it ends at 8.0.
    EXPECT_EQ(cooldowns.TryGetExceedTime(house.Uid().Value, ECooldownType::Spawn), 8.0f);

    // one zombie gone: at the end of the cooldown the house spawns one it owns
    std::vector<GameEntity*> owned;
    // Copied into a vector first, because removing an owner changes the very set this loop walks
    // over.
    for (GameEntity* e : Game().GetEntitiesWithOwner(house.Uid().Value))
        owned.push_back(e);
    owned.front()->RemoveOwner();
    time.time = 8.0f;
    system.Update();
    EXPECT_TRUE(units.requests.empty());  // still active at its end
    // The cooldown counts as active up to and including its end time, so a moment just past 8.0 is
    // needed before the house acts.
    time.time = 8.01f;
    system.Update();
    ASSERT_EQ(units.requests.size(), 1u);
    EXPECT_EQ(units.requests[0].type, EObjectType::Zombie);
    EXPECT_EQ(units.requests[0].position, (core::Vector2{4.0f, 4.0f}));
    GameEntity& zombie = Game().CreateUnit(EObjectType::Zombie, units.requests[0].position, 0);
    // Plays the part of the unit service: the callback is what ties the new zombie to its house.
    // Without that owner the zombie would not count towards the limit.
    units.requests[0].onSpawn(zombie);
    EXPECT_EQ(zombie.Owner().Uid, house.Uid().Value);
}

}  // namespace
}  // namespace terrarch::world::settlements
