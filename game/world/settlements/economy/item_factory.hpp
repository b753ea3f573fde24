// The view side of items: the pool of item views and the factory that gives a delivered item its view.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core/scene_object_pools.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/name_and_icons.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/item_view.hpp"
#include "game/ecs/core/linkable_view.hpp"
#include "game/ecs/generated/item_entity.hpp"

namespace terrarch::world::settlements {

using ItemView = ecs::core::Impls::Items::ItemView;

class IItemViewPool : public virtual core::IPool<ItemView*> {};

/// Makes and links the view of an item entity.
class IItemFactory : public ecs::core::ILinkableInstantiate<ecs::generated::ItemEntity> {};

namespace Impls {

/// "[Pool] ItemView": 256 views made before ordinary start-up work (order -1000), parked out of sight.
class ItemViewPool final : public core::ATransformHidePool<ItemView>,
                           public IItemViewPool,
                           public engine::di::IInitializable {
  public:
    static constexpr std::int32_t kCapacity = 256;
    static constexpr int kInitializationOrder = -1000;
    static constexpr const char* kGroupName = "[Pool] ItemView";

    ItemViewPool(engine::di::Container& container, engine::scene::Scene& scene, engine::scene::Template prefab,
                 std::int32_t capacity = kCapacity)
        : ATransformHidePool(container, scene, std::move(prefab), kGroupName, capacity) {}
    void Initialize() override { ATransformHidePool::Initialize(); }
};

class ItemFactory final : public IItemFactory {
  public:
    using Inject = engine::di::Inject<IItemViewPool&>;
    using Contracts = engine::di::Contracts<IItemFactory>;
    explicit ItemFactory(IItemViewPool& itemViewPool) : _itemViewPool(itemViewPool) {}
    /// A pooled view linked to the item, held in its Link.
    void Instantiate(ecs::generated::ItemEntity& entity) override;

  private:
    IItemViewPool& _itemViewPool;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
