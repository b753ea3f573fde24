// The item systems: the view of a carried item, the carrier's sprite pack, empty items flagged for
// removal, the items of a dead or destroyed owner, and plants that ran out of their wood or food.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/item_entity.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
class IItemUtils;
}  // namespace terrarch::ecs::core

namespace terrarch::world::settlements {

class IItemFactory;
class ICooldownService;
class IDestroyingVisualizeService;

using ItemReactiveSystem = ecs::core::AReactiveSystemWithPool<ecs::generated::ItemEntity>;
using ItemCollectorFactory = ecs::core::ICollectorFactory<ecs::generated::ItemEntity>;

/// A delivering item without a view gets one.
class ItemsSpawnSystem final : public ItemReactiveSystem {
  public:
    using Inject = engine::di::Inject<ItemCollectorFactory&, IItemFactory&>;
    ItemsSpawnSystem(ItemCollectorFactory& factory, IItemFactory& itemFactory)
        : ItemReactiveSystem(factory, &GetTrigger), _itemFactory(itemFactory) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(ItemCollectorFactory& factory);
    bool Filter(ecs::generated::ItemEntity& entity) override;
    void Execute(std::span<ecs::generated::ItemEntity* const> entities) override;

  private:
    IItemFactory& _itemFactory;
};

/// The base of the two plant systems: an item of the kinds `IsWatched` accepts whose amount is exactly 0
/// and whose owner is a plant destroys the plant with its animation.
class APlantEmptyItemSystem : public ItemReactiveSystem {
  protected:
    APlantEmptyItemSystem(ItemCollectorFactory& factory, ecs::core::IGameUtils& gameUtils,
                          IDestroyingVisualizeService& destroying)
        : ItemReactiveSystem(factory, &GetTrigger), _gameUtils(gameUtils), _destroying(destroying) {}
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(ItemCollectorFactory& factory);
    void Execute(std::span<ecs::generated::ItemEntity* const> entities) override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    IDestroyingVisualizeService& _destroying;
};

/// Wheat or berries.
class PlantNoFoodSystem final : public APlantEmptyItemSystem {
  public:
    using Inject = engine::di::Inject<ItemCollectorFactory&, ecs::core::IGameUtils&, IDestroyingVisualizeService&>;
    PlantNoFoodSystem(ItemCollectorFactory& factory, ecs::core::IGameUtils& gameUtils, IDestroyingVisualizeService& destroying)
        : APlantEmptyItemSystem(factory, gameUtils, destroying) {}

  protected:
    bool Filter(ecs::generated::ItemEntity& entity) override;
};

/// Wood.
class PlantNoWoodSystem final : public APlantEmptyItemSystem {
  public:
    using Inject = engine::di::Inject<ItemCollectorFactory&, ecs::core::IGameUtils&, IDestroyingVisualizeService&>;
    PlantNoWoodSystem(ItemCollectorFactory& factory, ecs::core::IGameUtils& gameUtils, IDestroyingVisualizeService& destroying)
        : APlantEmptyItemSystem(factory, gameUtils, destroying) {}

  protected:
    bool Filter(ecs::generated::ItemEntity& entity) override;
};

/// An amount below 1 flags the item destroyed.
class RemoveItemSystem final : public ItemReactiveSystem {
  public:
    using Inject = engine::di::Inject<ItemCollectorFactory&>;
    explicit RemoveItemSystem(ItemCollectorFactory& factory) : ItemReactiveSystem(factory, &GetTrigger) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(ItemCollectorFactory& factory);
    bool Filter(ecs::generated::ItemEntity& entity) override;
    void Execute(std::span<ecs::generated::ItemEntity* const> entities) override;
};

/// A delivered load that is gone (destroyed) returns its carrier to the Standard sprite pack.
class SwitchSpritePackDeliveringRemovedSystem final : public ItemReactiveSystem {
  public:
    using Inject = engine::di::Inject<ItemCollectorFactory&, ecs::core::IGameUtils&>;
    SwitchSpritePackDeliveringRemovedSystem(ItemCollectorFactory& factory, ecs::core::IGameUtils& gameUtils)
        : ItemReactiveSystem(factory, &GetTrigger), _gameUtils(gameUtils) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(ItemCollectorFactory& factory);
    bool Filter(ecs::generated::ItemEntity& entity) override;
    void Execute(std::span<ecs::generated::ItemEntity* const> entities) override;

  private:
    ecs::core::IGameUtils& _gameUtils;
};

/// A load being carried gives its carrier the Transfer sprite pack.
class SwitchSpritePackDeliveringAddedSystem final : public ItemReactiveSystem {
  public:
    using Inject = engine::di::Inject<ItemCollectorFactory&, ecs::core::IGameUtils&>;
    SwitchSpritePackDeliveringAddedSystem(ItemCollectorFactory& factory, ecs::core::IGameUtils& gameUtils)
        : ItemReactiveSystem(factory, &GetTrigger), _gameUtils(gameUtils) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(ItemCollectorFactory& factory);
    bool Filter(ecs::generated::ItemEntity& entity) override;
    void Execute(std::span<ecs::generated::ItemEntity* const> entities) override;

  private:
    ecs::core::IGameUtils& _gameUtils;
};

/// A dead object that lost its target, and any object destroyed, loses every item it owned, but for the
/// meat and fish of a dead body that is not yet destroyed: that is the kill its hunter eats.
class ItemCleanSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&, ecs::core::IItemUtils&>;
    ItemCleanSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory, ecs::core::IItemUtils& itemUtils)
        : AReactiveSystemWithPool(factory, &GetTrigger), _itemUtils(itemUtils) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::IItemUtils& _itemUtils;
};

/// At the end of a frame, just before the destroyed Game objects go, what each of them owned goes too: its
/// items (of an object flagged after the item clean-up ran, a body kept for its meat, a plant) and its
/// cooldowns (a unit upgraded or gone into nothing, a building). Left, they would stay for good, owned by
/// nobody, and grow with every object the world turns over.
class DestroyedOwnerCleanupSystem final : public engine::ecs::ICleanupSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, ecs::core::IItemUtils&, ICooldownService&>;
    DestroyedOwnerCleanupSystem(ecs::core::IGameUtils& gameUtils, ecs::core::IItemUtils& itemUtils,
                                ICooldownService& cooldowns)
        : _gameUtils(gameUtils), _itemUtils(itemUtils), _cooldowns(cooldowns) {}
    void Cleanup() override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    ecs::core::IItemUtils& _itemUtils;
    ICooldownService& _cooldowns;
    std::vector<ecs::generated::ItemEntity*> _owned;  // reused
};

/// A load no longer carried but still held loses its view.
class RemoveItemViewSystem final : public ItemReactiveSystem {
  public:
    using Inject = engine::di::Inject<ItemCollectorFactory&>;
    explicit RemoveItemViewSystem(ItemCollectorFactory& factory) : ItemReactiveSystem(factory, &GetTrigger) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(ItemCollectorFactory& factory);
    bool Filter(ecs::generated::ItemEntity& entity) override;
    void Execute(std::span<ecs::generated::ItemEntity* const> entities) override;
};

}  // namespace terrarch::world::settlements
