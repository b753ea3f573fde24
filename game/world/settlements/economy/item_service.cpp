// The item service.
#include "game/world/settlements/economy/item_service.hpp"

#include <algorithm>
#include <array>

#include "game/ecs/core/context_utils.hpp"

namespace terrarch::world::settlements::Impls {

using ecs::core::OwnedItem;
using ecs::core::Uid;
using ecs::generated::ItemEntity;

namespace {

/// The summed amount of every type of `items` into `sums` (room for as many entries as `items`), in
/// first-appearance order (a handful of entries: no map); the number of types.
std::size_t SumByType(std::span<const ItemVo> items, ItemVo* sums) {
    std::size_t count = 0;
    for (const ItemVo& item : items) {
        ItemVo* const end = sums + count;
        ItemVo* it = std::find_if(sums, end, [&item](const ItemVo& s) { return s.type == item.type; });
        if (it == end) {
            sums[count++] = item;
        } else {
            it->amount += item.amount;
        }
    }
    return count;
}

/// Whether no two entries of `items` have the same type.
bool TypesDiffer(std::span<const ItemVo> items) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (items[j].type == items[i].type) return false;
        }
    }
    return true;
}

}  // namespace

ItemService::ItemService(ecs::core::IItemUtils& itemUtils) : _itemUtils(itemUtils), _stock(itemUtils.Stock()) {}

ItemEntity* ItemService::GetItemEntity(Uid owner, EItemType type) {
    const OwnedItem* item = _stock.Peek(owner, type);
    return item ? item->Item() : nullptr;
}

std::vector<ItemVo> ItemService::GetItems(Uid ownerId) {
    std::vector<ItemVo> items;
    if (ownerId == Uid::Empty) return items;
    const std::span<const OwnedItem> owned = _stock.Of(ownerId);
    items.reserve(owned.size());
    for (const OwnedItem& item : owned)
        items.push_back({item.Type(), item.Amount()});
    return items;
}

bool ItemService::HasItems(Uid ownerUid, std::span<const ItemVo> items) {
    if (items.empty()) return true;
    // only read here: one lookup of the owner's items serves every entry
    const std::span<const OwnedItem> owned = _stock.Of(ownerUid);
    for (const ItemVo& entry : items) {
        bool found = false;
        for (const OwnedItem& item : owned) {
            if (item.Type() == entry.type && item.Amount() >= entry.amount) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

bool ItemService::HasItemsSummed(Uid ownerUid, std::span<const ItemVo> items) {
    std::array<ItemVo, 8> local;
    // a short list of different types, the usual one, is its own sum
    if (items.size() <= local.size() && TypesDiffer(items)) return HasItems(ownerUid, items);
    // summed on the stack for the usual few entries, so a move or a removal allocates nothing
    std::vector<ItemVo> longer;
    ItemVo* sums = local.data();
    if (items.size() > local.size()) {
        longer.resize(items.size());
        sums = longer.data();
    }
    return HasItems(ownerUid, std::span<const ItemVo>(sums, SumByType(items, sums)));
}

bool ItemService::HasItemWithType(Uid ownerUid, EItemType type) {
    return GetItemEntity(ownerUid, type) != nullptr;
}

std::int32_t ItemService::GetItemAmount(Uid ownerUid, EItemType type) {
    return _stock.AmountOf(ownerUid, type);
}

void ItemService::AddItems(Uid recipientUid, ItemVo item) {
    AddItems(recipientUid, std::span<const ItemVo>(&item, 1));
}

void ItemService::AddItems(Uid recipientUid, std::span<const ItemVo> items) {
    for (const ItemVo& entry : items) {
        if (entry.amount == 0) continue;
        if (const OwnedItem* item = _stock.Find(recipientUid, entry.type)) {
            // read before the replace: its listeners may change the owner's list
            item->Item()->ReplaceAmount(item->Amount() + entry.amount);
        } else {
            _itemUtils.CreateItem(recipientUid, entry.type, entry.amount);
        }
    }
    if (_addItemListeners.empty()) return;  // most stores have no listener: no hashing for them
    const auto it = _addItemListeners.find(recipientUid);
    if (it == _addItemListeners.end()) return;
    // a copy: a listener may add or remove listeners of this owner
    const auto listeners = it->second;
    for (const auto& listener : listeners)
        listener.second(items);
}

bool ItemService::MoveItems(Uid ownerUid, Uid recipientUid, ItemVo item) {
    if (!RemoveItems(ownerUid, item)) return false;
    AddItems(recipientUid, item);
    return true;
}

bool ItemService::MoveItems(Uid ownerUid, Uid recipientUid, std::span<const ItemVo> items) {
    // tested whole first: a partial removal would hand the recipient what the owner never gave
    if (!HasItemsSummed(ownerUid, items)) return false;
    RemoveItems(ownerUid, items);
    AddItems(recipientUid, items);
    return true;
}

bool ItemService::RemoveItems(Uid ownerUid, ItemVo item) {
    const OwnedItem* owned = _stock.Find(ownerUid, item.type);
    if (!owned) return false;
    const std::int32_t amount = owned->Amount();
    if (amount < item.amount) return false;
    owned->Item()->ReplaceAmount(amount - item.amount);
    return true;
}

bool ItemService::RemoveItems(Uid ownerUid, std::span<const ItemVo> items) {
    for (const ItemVo& entry : items) {
        const OwnedItem* owned = _stock.Find(ownerUid, entry.type);
        if (!owned) continue;
        const std::int32_t amount = owned->Amount();
        if (amount < entry.amount) return false;
        owned->Item()->ReplaceAmount(amount - entry.amount);
    }
    return true;
}

bool ItemService::TryRemoveItems(Uid ownerUid, std::span<const ItemVo> items) {
    if (!HasItemsSummed(ownerUid, items)) return false;
    RemoveItems(ownerUid, items);
    return true;
}

bool ItemService::TryMoveItems(Uid ownerUid, Uid recipientUid, std::span<const ItemVo> items) {
    return MoveItems(ownerUid, recipientUid, items);
}

void ItemService::RemoveAllItems(Uid ownerUid) {
    for (ItemEntity* item : _itemUtils.GetEntitiesWithOwner(ownerUid))
        item->ReplaceAmount(0);
}

std::int32_t ItemService::ConsumeItem(Uid ownerUid, ItemVo item) {
    const OwnedItem* owned = _stock.Find(ownerUid, item.type);
    // nothing of the type is nothing eaten: handing back the request would feed eaters from an empty store
    if (!owned) return 0;
    const std::int32_t amount = owned->Amount();
    const std::int32_t taken = std::min(amount, item.amount);
    owned->Item()->ReplaceAmount(amount - taken);
    return taken;
}

ItemVo ItemService::GetItemVo(const ItemEntity& itemEntity) const {
    return {itemEntity.ItemType().Value, itemEntity.Amount().Value};
}

IItemService::ListenerId ItemService::AddItemsAddedListener(Uid uid, ItemsAddedListener action) {
    const ListenerId id = ++_nextListenerId;
    _addItemListeners[uid].emplace_back(id, std::move(action));
    return id;
}

void ItemService::RemoveItemsAddedListener(Uid uid, ListenerId listener) {
    const auto it = _addItemListeners.find(uid);
    if (it == _addItemListeners.end()) return;
    std::erase_if(it->second, [listener](const auto& entry) { return entry.first == listener; });
    if (it->second.empty()) _addItemListeners.erase(it);
}

bool ItemService::SetItemDelivering(Uid ownerUid, EItemType itemType, bool isDelivering) {
    ItemEntity* entity = GetItemEntity(ownerUid, itemType);
    if (!entity) return false;
    entity->IsDelivering(isDelivering);
    return true;
}

}  // namespace terrarch::world::settlements::Impls
