// The item systems in their order: carried loads shown and their carrier's sprite pack, empty items
// removed, plants that ran out of wood or food destroyed, a dead owner's items cleaned up.
#include <gtest/gtest.h>

#include <vector>

#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/fields/task_types.hpp"
#include "game/world/settlements/economy/item_factory.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/economy/item_systems.hpp"
#include "game/world/settlements/rules/cooldown_service_impl.hpp"
#include "tests/game/world/settlements/settlements_fixture.hpp"

namespace terrarch::world::settlements::test {
namespace {

using data::EItemType;
using data::EObjectType;
using ecs::generated::ItemEntity;

class CountingLink final : public ecs::core::ILinkable {
  public:
    void Link(engine::ecs::Entity&) override {}
    void Unlink() override { ++unlinks; }
    int unlinks = 0;
};

/// Gives each item the one counting link.
class CountingItemViews final : public IItemFactory {
  public:
    void Instantiate(ItemEntity& entity) override {
        ++made;
        entity.AddLink(&link);
    }
    CountingLink link;
    int made = 0;
};

/// The eight systems, updated in their binding order.
class ItemSystemsTest : public SettlementsFixture {
  protected:
    ItemSystemsTest() {
        for (engine::ecs::IReactiveSystem* system : Systems()) system->Activate();
    }
    std::vector<engine::ecs::IReactiveSystem*> Systems() {
        return {&spawn, &noFood, &noWood, &remove, &packRemoved, &packAdded, &clean, &removeView};
    }
    void Update() {
        for (engine::ecs::IReactiveSystem* system : Systems()) system->Update();
    }

    ecs::core::Impls::ItemUtils itemUtils{contexts.Item()};
    Impls::ItemService items{itemUtils};
    CountingItemViews views;
    ecs::core::Impls::CollectorFactory<ItemEntity> itemFactory{contexts.Item()};
    ItemsSpawnSystem spawn{itemFactory, views};
    PlantNoFoodSystem noFood{itemFactory, GameUtils(), destroying};
    PlantNoWoodSystem noWood{itemFactory, GameUtils(), destroying};
    RemoveItemSystem remove{itemFactory};
    SwitchSpritePackDeliveringRemovedSystem packRemoved{itemFactory, GameUtils()};
    SwitchSpritePackDeliveringAddedSystem packAdded{itemFactory, GameUtils()};
    ItemCleanSystem clean{gameFactory, itemUtils};
    RemoveItemViewSystem removeView{itemFactory};
    Impls::CooldownService cooldowns{time};
    DestroyedOwnerCleanupSystem ownerGone{GameUtils(), itemUtils, cooldowns};
};

TEST_F(ItemSystemsTest, OnlyAPlantItemAtExactlyZeroDestroysItsPlant) {
    struct Case {
        const char* name;
        EObjectType owner;
        EItemType type;
        std::int32_t amount;
        bool plantDestroyed;
    };
    const std::vector<Case> cases = {
        {"berries at 0", EObjectType::Bush, EItemType::Berry, 0, true},
        {"wood at 0", EObjectType::Tree, EItemType::Wood, 0, true},
        {"wheat at 0", EObjectType::Wheat, EItemType::Wheat, 0, true},
        {"berries at -2", EObjectType::Bush, EItemType::Berry, -2, false},
        {"wood at 1", EObjectType::Tree, EItemType::Wood, 1, false},
        {"stone at 0", EObjectType::Tree, EItemType::Stone, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroying.destroyed.clear();
        GameEntity& plant = GameUtils().CreatePlant(c.owner, {1, 1});
        ItemEntity& item = itemUtils.CreateItem(plant.Uid().Value, c.type, 5);
        Update();
        item.ReplaceAmount(c.amount);
        Update();
        EXPECT_EQ(destroying.destroyed.size(), c.plantDestroyed ? 1u : 0u);
        EXPECT_EQ(item.IsDestroyed(), c.amount < 1);
        plant.Destroy();
    }
}

TEST_F(ItemSystemsTest, ASettlementsWheatAtZeroDestroysOnlyTheItem) {
    ecs::generated::SettlementEntity& town = settlementUtils.Create();
    ItemEntity& wheat = itemUtils.CreateItem(town.Uid().Value, EItemType::Wheat, 3);
    Update();
    wheat.ReplaceAmount(0);
    Update();
    EXPECT_TRUE(wheat.IsDestroyed());
    EXPECT_TRUE(destroying.destroyed.empty());
}

TEST_F(ItemSystemsTest, ADeliveredLoadReturnsItsCarrierToStandardAndAKeptOneLosesOnlyItsView) {
    GameEntity& carrier = Unit(EObjectType::Human, {2, 2});
    carrier.AddUnitSpritePack(data::ESpritePackType::Standard);
    ItemEntity& load = itemUtils.CreateItem(carrier.Uid().Value, EItemType::Wood, 4);
    load.IsDelivering(true);
    Update();
    EXPECT_EQ(views.made, 1);
    EXPECT_EQ(carrier.UnitSpritePack().Value, data::ESpritePackType::Transfer);
    load.IsDelivering(true);  // again: no second view
    Update();
    EXPECT_EQ(views.made, 1);

    // the move fails: the unit keeps its load, which loses its view; the sprite pack stays
    load.IsDelivering(false);
    Update();
    EXPECT_EQ(views.link.unlinks, 1);
    EXPECT_FALSE(load.HasLink());
    EXPECT_FALSE(load.IsDestroyed());
    EXPECT_EQ(carrier.UnitSpritePack().Value, data::ESpritePackType::Transfer);

    // a later delivery succeeds: the load drops to 0 in the same update, is removed, and the unit is
    // Standard again
    load.IsDelivering(true);
    Update();
    EXPECT_EQ(views.made, 2);
    load.IsDelivering(false);
    load.ReplaceAmount(0);
    Update();
    EXPECT_TRUE(load.IsDestroyed());
    EXPECT_EQ(carrier.UnitSpritePack().Value, data::ESpritePackType::Standard);
    EXPECT_EQ(views.link.unlinks, 1);  // a destroyed item's view goes when the item goes
}

TEST_F(ItemSystemsTest, AnOwnerThatDiesAndLosesItsTargetLosesItsLoadButKeepsItsMeatUntilDestroyed) {
    GameEntity& carrier = Unit(EObjectType::Human, {2, 2});
    GameEntity& idle = Unit(EObjectType::Human, {3, 3});
    carrier.AddTarget(ecs::core::Uid{77}, units::ETaskType::Harvesting, units::ETargetType::GameEntity);
    ItemEntity& load = itemUtils.CreateItem(carrier.Uid().Value, EItemType::Wood, 4);
    ItemEntity& meat = itemUtils.CreateItem(carrier.Uid().Value, EItemType::Meat, 5);
    ItemEntity& kept = itemUtils.CreateItem(idle.Uid().Value, EItemType::Meat, 5);
    Update();
    carrier.IsDead(true);
    idle.IsDead(true);  // no target to lose
    carrier.RemoveTarget();
    Update();
    EXPECT_TRUE(load.IsDestroyed());
    EXPECT_FALSE(meat.IsDestroyed()) << "the kill its hunter eats";
    EXPECT_FALSE(kept.IsDestroyed());

    // destroyed, the body that loses a target loses its meat too
    ItemEntity& fish = itemUtils.CreateItem(idle.Uid().Value, EItemType::Fish, 2);
    idle.AddTarget(ecs::core::Uid{78}, units::ETaskType::Walking, units::ETargetType::GameEntity);
    Update();
    idle.IsDestroyed(true);
    idle.RemoveTarget();
    Update();
    EXPECT_TRUE(kept.IsDestroyed());
    EXPECT_TRUE(fish.IsDestroyed());
}

// A body kept for its meat has lost its target already, a plant never had one, and an upgraded unit or a
// building is destroyed without dying: at the end of the frame each still loses its items and cooldowns,
// so what is left stays as much however many owners the world turns over.
TEST_F(ItemSystemsTest, AnOwnerDestroyedWithoutATargetToLoseLosesItsItemsAndCooldowns) {
    const auto standing = [this] {
        std::vector<ItemEntity*> all;
        std::size_t n = 0;
        for (ItemEntity* item : contexts.Item().GetEntities(all)) n += item->IsDestroyed() ? 0 : 1;
        return n;
    };
    GameEntity& keeper = Unit(EObjectType::Human, {6, 6});  // lives on, and keeps what it has
    itemUtils.CreateItem(keeper.Uid().Value, EItemType::Wood, 2);
    cooldowns.AddCooldown(keeper.Uid().Value, ECooldownType::Attack, 100.0f);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        GameEntity& body = Unit(EObjectType::Cow, {2, 2});
        GameEntity& upgraded = Unit(EObjectType::Human, {3, 3});
        GameEntity& bush = GameUtils().CreatePlant(EObjectType::Bush, {4, 4});
        ItemEntity& meat = itemUtils.CreateItem(body.Uid().Value, EItemType::Meat, 5);
        itemUtils.CreateItem(bush.Uid().Value, EItemType::Berry, 3);
        cooldowns.AddCooldown(upgraded.Uid().Value, ECooldownType::Interaction, 100.0f);
        cooldowns.AddCooldown(bush.Uid().Value, ECooldownType::Regeneration, 100.0f);
        Update();
        body.IsDead(true);
        Update();
        EXPECT_FALSE(meat.IsDestroyed()) << "the kill is still there to eat";
        body.IsDestroyed(true);
        upgraded.IsDestroyed(true);
        bush.IsDestroyed(true);
        Update();
        ownerGone.Cleanup();  // the end of the frame, before the destroyed objects go
        EXPECT_EQ(standing(), 1u);
        EXPECT_EQ(cooldowns.HolderCount(), 1u);
        body.Destroy();
        upgraded.Destroy();
        bush.Destroy();
    }
    EXPECT_TRUE(cooldowns.HasCooldown(keeper.Uid().Value, ECooldownType::Attack));
}

}  // namespace
}  // namespace terrarch::world::settlements::test
