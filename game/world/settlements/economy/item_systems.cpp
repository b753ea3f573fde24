// The item systems.
#include "game/world/settlements/economy/item_systems.hpp"

#include <vector>

#include "game/data/item_type.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/ecs/generated/item_context.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/settlements/economy/item_factory.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"

namespace terrarch::world::settlements {

using data::EItemType;
using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;
using ecs::generated::ItemEntity;
using ecs::generated::ItemMatcher;

// Reacts to changes of items and their owners: the Delivering flag drives an item's view and its
// owner's sprite pack, and an amount of 0 ends the item and, for a plant's yield, the plant. The
// reactive systems name a trigger in GetTrigger, narrow the collected entities in Filter and act
// in Execute, so Execute leans on what Filter tested. Items are only marked destroyed here, not
// deleted. DestroyedOwnerCleanupSystem has no trigger: its Cleanup sweeps the owners already
// destroyed.
std::unique_ptr<engine::ecs::Collector> ItemsSpawnSystem::GetTrigger(ItemCollectorFactory& factory) {
    return factory.CreateCollector(ItemMatcher::Delivering());
}

bool ItemsSpawnSystem::Filter(ItemEntity& entity) {
    return entity.IsDelivering() && entity.HasOwner() && !entity.IsDestroyed();
}

void ItemsSpawnSystem::Execute(std::span<ItemEntity* const> entities) {
    // An item that already has a Link keeps its view; a second Instantiate would take another view
    // from the pool for it.
    for (ItemEntity* entity : entities)
        if (!entity->HasLink()) _itemFactory.Instantiate(*entity);
}

std::unique_ptr<engine::ecs::Collector> APlantEmptyItemSystem::GetTrigger(ItemCollectorFactory& factory) {
    return factory.CreateCollector(ItemMatcher::Amount());
}

void APlantEmptyItemSystem::Execute(std::span<ItemEntity* const> entities) {
    for (ItemEntity* entity : entities) {
        // Amount and owner are tested here because the filters of the two plant systems look at
        // the item type alone.
        if (!entity->HasAmount() || entity->Amount().Value != 0 || !entity->HasOwner()) continue;
        GameEntity* owner = _gameUtils.GetEntityWithUid(entity->Owner().Uid);
        // Other owners run out of the same types: a store whose wheat drops to 0 stays, a wheat
        // plant is destroyed.
        if (!owner || !owner->IsPlant()) continue;
        _destroying.Destroy(*owner);
    }
}

bool PlantNoFoodSystem::Filter(ItemEntity& entity) {
    return entity.HasItemType() &&
           (entity.ItemType().Value == EItemType::Wheat || entity.ItemType().Value == EItemType::Berry);
}

bool PlantNoWoodSystem::Filter(ItemEntity& entity) {
    return entity.HasItemType() && entity.ItemType().Value == EItemType::Wood;
}

std::unique_ptr<engine::ecs::Collector> RemoveItemSystem::GetTrigger(ItemCollectorFactory& factory) {
    return factory.CreateCollector(ItemMatcher::Amount());
}

bool RemoveItemSystem::Filter(ItemEntity& entity) {
    return entity.HasAmount() && !entity.IsDestroyed();
}

// ItemService leaves a used-up item in place at amount 0; this ends it. Removing 5 from 5 marks
// the item, removing 4 leaves it with 1.
void RemoveItemSystem::Execute(std::span<ItemEntity* const> entities) {
    for (ItemEntity* entity : entities)
        if (entity->Amount().Value < 1) entity->IsDestroyed(true);
}

std::unique_ptr<engine::ecs::Collector> SwitchSpritePackDeliveringRemovedSystem::GetTrigger(
    ItemCollectorFactory& factory) {
    return factory.CreateCollector({ItemMatcher::Delivering().Removed()});
}

bool SwitchSpritePackDeliveringRemovedSystem::Filter(ItemEntity& entity) {
    return !entity.IsDelivering() && entity.HasOwner() && entity.IsDestroyed();
}

void SwitchSpritePackDeliveringRemovedSystem::Execute(std::span<ItemEntity* const> entities) {
    for (ItemEntity* entity : entities)
        if (GameEntity* owner = _gameUtils.GetEntityWithUid(entity->Owner().Uid))
            owner->ReplaceUnitSpritePack(data::ESpritePackType::Standard);
}

std::unique_ptr<engine::ecs::Collector> SwitchSpritePackDeliveringAddedSystem::GetTrigger(
    ItemCollectorFactory& factory) {
    return factory.CreateCollector(ItemMatcher::Delivering());
}

bool SwitchSpritePackDeliveringAddedSystem::Filter(ItemEntity& entity) {
    return entity.IsDelivering() && entity.HasOwner() && !entity.IsDestroyed();
}

void SwitchSpritePackDeliveringAddedSystem::Execute(std::span<ItemEntity* const> entities) {
    // An owner Uid that no longer resolves to an entity is skipped.
    for (ItemEntity* entity : entities)
        if (GameEntity* owner = _gameUtils.GetEntityWithUid(entity->Owner().Uid))
            owner->ReplaceUnitSpritePack(data::ESpritePackType::Transfer);
}

std::unique_ptr<engine::ecs::Collector> ItemCleanSystem::GetTrigger(ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector({GameMatcher::Target().Removed()});
}

// A living unit loses its target in the ordinary course and must keep its items, so only the dead
// or destroyed pass.
bool ItemCleanSystem::Filter(GameEntity& entity) {
    return entity.HasUid() && (entity.IsDestroyed() || entity.IsDead());
}

void ItemCleanSystem::Execute(std::span<GameEntity* const> entities) {
    std::vector<ItemEntity*> owned;
    for (GameEntity* entity : entities) {
        owned.clear();
        // a unit drops its target in the frame it dies: destroying its meat then left nothing to eat of a kill
        const bool body = entity->IsDead() && !entity->IsDestroyed();
        for (ItemEntity* item : _itemUtils.GetEntitiesWithOwner(entity->Uid().Value)) {
            const bool food = item->HasItemType() && (item->ItemType().Value == data::EItemType::Meat ||
                                                      item->ItemType().Value == data::EItemType::Fish);
            // A dead but not destroyed animal with meat and wood loses the wood and keeps the
            // meat; once destroyed it loses both.
            if (!(body && food)) owned.push_back(item);
        }
        // Marking waits until the walk over the owner's items has ended, so nothing it sets off
        // can disturb that walk.
        for (ItemEntity* item : owned) item->IsDestroyed(true);
    }
}

// Unlike ItemCleanSystem this spares no food: with the owner destroyed, all its items go. Its
// cooldowns are cleared even when it owns nothing.
void DestroyedOwnerCleanupSystem::Cleanup() {
    _owned.clear();
    auto destroyed = _gameUtils.DestroyedGroup();
    for (GameEntity* entity : destroyed.List()) {
        if (!entity->HasUid()) continue;
        for (ItemEntity* item : _itemUtils.GetEntitiesWithOwner(entity->Uid().Value))
            if (!item->IsDestroyed()) _owned.push_back(item);
        _cooldowns.ClearEntityCooldowns(entity->Uid().Value);
    }
    // Marked in one pass after both walks, over the group and over each owner's items, are
    // finished.
    for (ItemEntity* item : _owned) item->IsDestroyed(true);
}

std::unique_ptr<engine::ecs::Collector> RemoveItemViewSystem::GetTrigger(ItemCollectorFactory& factory) {
    return factory.CreateCollector({ItemMatcher::Delivering().Removed()});
}

// An item set delivering again before this runs keeps its view.
bool RemoveItemViewSystem::Filter(ItemEntity& entity) {
    return !entity.IsDelivering() && entity.HasLink() && !entity.IsDestroyed();
}

void RemoveItemViewSystem::Execute(std::span<ItemEntity* const> entities) {
    for (ItemEntity* entity : entities) {
        // Unlink comes first because the view is reached through the Link component. With that
        // gone, ItemsSpawnSystem can give the item a new view at its next delivery.
        if (ecs::core::ILinkable* link = entity->Link().Value) link->Unlink();
        entity->RemoveLink();
    }
}

}  // namespace terrarch::world::settlements
