// IItemService: the inventory of any owner Uid (a unit's load, a building's store, a settlement's common
// store, what a plant or animal yields). Items are Item-context entities; an owner holds at most one item
// entity per type, since adding merges into the existing one.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <span>
#include <utility>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/item_vo.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::core {
class IItemUtils;
class ItemStock;
}
namespace terrarch::ecs::generated {
class ItemEntity;
}

namespace terrarch::world::settlements {

using data::EItemType;
using data::ItemVo;

class IItemService {
  public:
    /// Called with the items exactly as they were added, zero amounts included.
    using ItemsAddedListener = std::function<void(std::span<const ItemVo>)>;
    using ListenerId = std::uint64_t;

    virtual ~IItemService() = default;
    /// One entry per item entity of the owner, in the owner's order, zero amounts included; none for Empty.
    virtual std::vector<ItemVo> GetItems(ecs::core::Uid ownerId) = 0;
    /// Whether every entry has an item of its type holding at least its amount (entry by entry); an entry
    /// of amount 0 still needs an item of its type; an empty list is true.
    virtual bool HasItems(ecs::core::Uid ownerUid, std::span<const ItemVo> items) = 0;
    virtual bool HasItemWithType(ecs::core::Uid ownerUid, EItemType type) = 0;
    /// The amount of the owner's item of that type, 0 without one.
    virtual std::int32_t GetItemAmount(ecs::core::Uid ownerUid, EItemType type) = 0;
    virtual void AddItems(ecs::core::Uid recipientUid, ItemVo item) = 0;
    /// Merges each non-zero entry into the recipient's item of its type (or creates it), then tells the
    /// recipient's listeners once.
    virtual void AddItems(ecs::core::Uid recipientUid, std::span<const ItemVo> items) = 0;
    /// RemoveItems of the one item, then AddItems of it to the recipient.
    virtual bool MoveItems(ecs::core::Uid ownerUid, ecs::core::Uid recipientUid, ItemVo item) = 0;
    /// All or nothing: the owner must hold, per type, the sum of the entries of that type; then exactly those
    /// amounts leave the owner and the list is given to the recipient.
    virtual bool MoveItems(ecs::core::Uid ownerUid, ecs::core::Uid recipientUid, std::span<const ItemVo> items) = 0;
    /// False, changing nothing, without an item of the type holding the amount.
    virtual bool RemoveItems(ecs::core::Uid ownerUid, ItemVo item) = 0;
    /// Entry by entry: a type the owner lacks is skipped; a short entry ends with false, the entries before
    /// it staying removed.
    virtual bool RemoveItems(ecs::core::Uid ownerUid, std::span<const ItemVo> items) = 0;
    /// All or nothing, amounts of a repeated type summed.
    virtual bool TryRemoveItems(ecs::core::Uid ownerUid, std::span<const ItemVo> items) = 0;
    /// All or nothing, amounts of a repeated type summed.
    virtual bool TryMoveItems(ecs::core::Uid ownerUid, ecs::core::Uid recipientUid, std::span<const ItemVo> items) = 0;
    /// Every item of the owner drops to 0 (the item systems then destroy them).
    virtual void RemoveAllItems(ecs::core::Uid ownerUid) = 0;
    /// Takes up to the item's amount of that type and returns what it took; 0 when the owner has none.
    virtual std::int32_t ConsumeItem(ecs::core::Uid ownerUid, ItemVo item) = 0;
    virtual ItemVo GetItemVo(const ecs::generated::ItemEntity& itemEntity) const = 0;
    /// Listens for items added to `uid`; the id removes the listener.
    virtual ListenerId AddItemsAddedListener(ecs::core::Uid uid, ItemsAddedListener action) = 0;
    /// Nothing for an owner or id without a listener.
    virtual void RemoveItemsAddedListener(ecs::core::Uid uid, ListenerId listener) = 0;
    /// Sets the Delivering flag of the owner's item of that type; false without one.
    virtual bool SetItemDelivering(ecs::core::Uid ownerUid, EItemType itemType, bool isDelivering) = 0;
};

namespace Impls {

class ItemService final : public IItemService {
  public:
    using Inject = engine::di::Inject<ecs::core::IItemUtils&>;
    using Contracts = engine::di::Contracts<IItemService>;
    explicit ItemService(ecs::core::IItemUtils& itemUtils);

    std::vector<ItemVo> GetItems(ecs::core::Uid ownerId) override;
    bool HasItems(ecs::core::Uid ownerUid, std::span<const ItemVo> items) override;
    bool HasItemWithType(ecs::core::Uid ownerUid, EItemType type) override;
    std::int32_t GetItemAmount(ecs::core::Uid ownerUid, EItemType type) override;
    void AddItems(ecs::core::Uid recipientUid, ItemVo item) override;
    void AddItems(ecs::core::Uid recipientUid, std::span<const ItemVo> items) override;
    bool MoveItems(ecs::core::Uid ownerUid, ecs::core::Uid recipientUid, ItemVo item) override;
    bool MoveItems(ecs::core::Uid ownerUid, ecs::core::Uid recipientUid, std::span<const ItemVo> items) override;
    bool RemoveItems(ecs::core::Uid ownerUid, ItemVo item) override;
    bool RemoveItems(ecs::core::Uid ownerUid, std::span<const ItemVo> items) override;
    bool TryRemoveItems(ecs::core::Uid ownerUid, std::span<const ItemVo> items) override;
    bool TryMoveItems(ecs::core::Uid ownerUid, ecs::core::Uid recipientUid, std::span<const ItemVo> items) override;
    void RemoveAllItems(ecs::core::Uid ownerUid) override;
    std::int32_t ConsumeItem(ecs::core::Uid ownerUid, ItemVo item) override;
    ItemVo GetItemVo(const ecs::generated::ItemEntity& itemEntity) const override;
    ListenerId AddItemsAddedListener(ecs::core::Uid uid, ItemsAddedListener action) override;
    void RemoveItemsAddedListener(ecs::core::Uid uid, ListenerId listener) override;
    bool SetItemDelivering(ecs::core::Uid ownerUid, EItemType itemType, bool isDelivering) override;

  private:
    /// The owner's first item entity of the type, or nullptr.
    ecs::generated::ItemEntity* GetItemEntity(ecs::core::Uid owner, EItemType type);
    /// Whether, for every type named, the owner's item holds the sum of the entries of that type.
    bool HasItemsSummed(ecs::core::Uid ownerUid, std::span<const ItemVo> items);

    ecs::core::IItemUtils& _itemUtils;
    // each owner's items with their types and amounts, read instead of each item entity's components
    ecs::core::ItemStock& _stock;
    // an owner has an entry only while it has a listener; listeners in the order they were added (only
    // looked up, never walked, so the hash order reaches nothing)
    std::unordered_map<ecs::core::Uid, std::vector<std::pair<ListenerId, ItemsAddedListener>>,
                       ecs::core::Uid::EqualityComparer, ecs::core::Uid::EqualityComparer>
        _addItemListeners;
    ListenerId _nextListenerId = 0;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
