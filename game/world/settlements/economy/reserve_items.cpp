// The reservations and the required-items list of a settlement bot.
#include "game/world/settlements/economy/reserve_items.hpp"

#include <iterator>
#include <type_traits>

#include "engine/app/log.hpp"
#include "game/core/list_pool.hpp"
#include "game/data/enum_traits.hpp"

namespace terrarch::world::settlements {

using data::EItemType;
using data::ItemVo;

// Moves item amounts between three places: the settlement's free stock, the held list of a
// reservation, and its lacking list, whose amounts are also summed in the settlement's required
// list. New stock is merged into the free list first and then offered to the reservations from the
// head of the list, so earlier ones claim before later ones. What a reservation claims is
// subtracted from its own lacking list and then from the required list; both steps are needed to
// keep the sum in line. The functions work directly on lists the caller passes in, so stock,
// required list and reservations must belong to the same settlement.
const RequiredItemsComparer RequiredItemsComparer::Instance{};

namespace {

// Linear search giving the first entry of the type, or -1. A second entry of the same type would
// stay hidden behind the first, which is why additions go through a merge.
template <typename T>
std::ptrdiff_t IndexOf(const std::vector<T>& list, EItemType type) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The two entry types name their type field differently, so the branch is picked at
        // compile time.
        if constexpr (std::is_same_v<T, RequiredItems>) {
            if (list[i].ItemType == type) return static_cast<std::ptrdiff_t>(i);
        } else {
            if (list[i].type == type) return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

/// Removes entry i by moving the last entry into its slot.
template <typename T>
void RemoveAtSwapBack(std::vector<T>& list, std::size_t i) {
    // The last entry is only popped, not assigned to itself. Order is not kept, and a loop that
    // removes at its own index must look at that index again.
    if (i + 1 != list.size()) list[i] = list.back();
    list.pop_back();
}

/// Adds the amount to the entry of its type, or appends it.
void Merge(std::vector<ItemVo>& list, ItemVo item) {
    const std::ptrdiff_t at = IndexOf(list, item.type);
    if (at >= 0) {
        list[static_cast<std::size_t>(at)].amount += item.amount;
    } else {
        list.push_back(item);
    }
}

}  // namespace

// Gives 0 once a type is fully claimed, because met entries are removed rather than kept at zero.
std::int32_t ReserveItemsAction::GetRequiredCount(EItemType type) const {
    const std::ptrdiff_t at = IndexOf(_requiredItems, type);
    return at < 0 ? 0 : _requiredItems[static_cast<std::size_t>(at)].amount;
}

std::int32_t ReserveItemsAction::GetReservedCount(EItemType type) const {
    const std::ptrdiff_t at = IndexOf(_reservedItems, type);
    return at < 0 ? 0 : _reservedItems[static_cast<std::size_t>(at)].amount;
}

// Walks the free stock, not the lacking list. Lacking 10 with 4 free claims 4, drops the stock
// entry and leaves 6 lacking; lacking 4 with 10 free claims 4, drops the lacking entry and leaves
// 6 free.
void ReserveItemsAction::RefillRequired(std::vector<ItemVo>& items, std::vector<ItemVo>& satisfyItems) {
    std::size_t i = 0;
    while (i < items.size()) {
        const ItemVo free = items[i];
        const std::ptrdiff_t lacking = IndexOf(_requiredItems, free.type);
        if (lacking < 0) {
            ++i;
            continue;
        }
        ItemVo& need = _requiredItems[static_cast<std::size_t>(lacking)];
        std::int32_t claimed = 0;
        if (free.amount < need.amount) {
            RemoveAtSwapBack(items, i);  // i stays: the moved entry is examined next
            need.amount -= free.amount;
            claimed = free.amount;
        } else {
            // Read before the removal, which may overwrite the slot that `need` refers to.
            claimed = need.amount;
            RemoveAtSwapBack(_requiredItems, static_cast<std::size_t>(lacking));
            if (free.amount - claimed != 0) {
                items[i].amount = free.amount - claimed;
                ++i;
            } else {
                RemoveAtSwapBack(items, i);
            }
        }
        // A zero amount on either side moves nothing, so no empty entry reaches the held list or
        // the claims.
        if (claimed == 0) continue;
        Merge(_reservedItems, ItemVo{free.type, claimed});
        satisfyItems.push_back(ItemVo{free.type, claimed});
    }
}

// Holding 4 and asked for 10, it returns 4 and drops the entry; holding none, it returns an amount
// of 0. The lacking list is untouched, so consumed items are not requested again.
ItemVo ReserveItemsAction::ConsumeReserved(ItemVo item) {
    const std::ptrdiff_t at = IndexOf(_reservedItems, item.type);
    if (at < 0) return ItemVo{item.type, 0};
    ItemVo& held = _reservedItems[static_cast<std::size_t>(at)];
    if (held.amount > item.amount) {
        held.amount -= item.amount;
        return item;
    }
    // Copied first, since the removal may put another type into the slot behind `held`.
    const ItemVo all = held;
    RemoveAtSwapBack(_reservedItems, static_cast<std::size_t>(at));
    return all;
}

// Types not held are left out of the result, so it can be shorter than the request. A repeated
// type draws on what remains: 5 held against requests of 3 and 3 yields 3 and then 2.
std::vector<ItemVo> ReserveItemsAction::UseReserved(std::span<const ItemVo> items) {
    std::vector<ItemVo> used;
    for (const ItemVo request : items) {
        const std::ptrdiff_t at = IndexOf(_reservedItems, request.type);
        if (at < 0) continue;
        ItemVo& held = _reservedItems[static_cast<std::size_t>(at)];
        if (held.amount <= request.amount) {
            used.push_back(held);
            RemoveAtSwapBack(_reservedItems, static_cast<std::size_t>(at));
        } else {
            held.amount -= request.amount;
            used.push_back(request);
        }
    }
    return used;
}

// Works by differences, because the required list also carries other reservations' needs. With 5
// held, 3 lacking and a new target of 10, the shortfall becomes 5 and the required list rises by
// 2.
void ReserveItemsAction::UpdateRequired(std::vector<ItemVo>& availableItems, std::vector<RequiredItems>& requiredItems,
                                        std::span<const ItemVo> newRequiredItems) {
    std::vector<ItemVo> target(newRequiredItems.begin(), newRequiredItems.end());
    auto pooled = core::ListPool<ItemVo>::Instance().Obtain();
    // One scratch list serves three uses in turn: surplus held, lacking amounts withdrawn, and
    // finally claims. It must be cleared between them.
    std::vector<ItemVo>& u = pooled.List();
    u.clear();
    // The new shortfall per type, target minus held.
    std::vector<ItemVo> x;
    // The increases to add to the settlement's required list.
    std::vector<ItemVo> a;
    // held versus target
    for (std::size_t h = 0; h < _reservedItems.size();) {
        ItemVo& held = _reservedItems[h];
        const std::ptrdiff_t n = IndexOf(target, held.type);
        if (n < 0) {
            u.push_back(held);
            RemoveAtSwapBack(_reservedItems, h);
            continue;
        }
        const ItemVo wanted = target[static_cast<std::size_t>(n)];
        if (wanted.amount == 0) {
            u.push_back(held);
            RemoveAtSwapBack(target, static_cast<std::size_t>(n));
            RemoveAtSwapBack(_reservedItems, h);
            continue;
        }
        const std::int32_t d = held.amount - wanted.amount;
        if (d >= 1) {
            u.push_back(ItemVo{held.type, d});
            held.amount = wanted.amount;
        } else if (d < 0) {
            x.push_back(ItemVo{held.type, -d});
        }
        // Types handled here leave the target, so what remains after the loop is not held at all.
        RemoveAtSwapBack(target, static_cast<std::size_t>(n));
        ++h;
    }
    x.insert(x.end(), target.begin(), target.end());  // types not held at all
    if (!u.empty()) UnreserveResources(availableItems, u);
    u.clear();
    // old lacking versus new lacking
    for (std::size_t q = 0; q < _requiredItems.size();) {
        ItemVo& lacking = _requiredItems[q];
        const std::ptrdiff_t at = IndexOf(x, lacking.type);
        if (at < 0) {
            // The new target no longer lacks this type, so its whole old amount is withdrawn.
            u.push_back(lacking);
            RemoveAtSwapBack(_requiredItems, q);
            continue;
        }
        const std::int32_t wanted = x[static_cast<std::size_t>(at)].amount;
        const std::int32_t e = lacking.amount - wanted;
        if (e >= 1) {
            u.push_back(ItemVo{lacking.type, e});
        } else if (e < 0) {
            a.push_back(ItemVo{lacking.type, -e});
        }
        // The reservation stores the full new shortfall, while the required list receives only the
        // difference.
        lacking.amount = wanted;
        RemoveAtSwapBack(x, static_cast<std::size_t>(at));
        ++q;
    }
    // What is left in the shortfall was not lacking before, so it counts in full for both lists.
    a.insert(a.end(), x.begin(), x.end());
    _requiredItems.insert(_requiredItems.end(), x.begin(), x.end());
    if (!u.empty()) RequirementItemsUtils::Remove(requiredItems, u);
    if (!a.empty()) RequirementItemsUtils::Add(requiredItems, a);
    u.clear();
    // Runs after the required list holds the new shortfall, so the claims can be subtracted from
    // it. Only this reservation claims here; returned surplus waits in the free stock for the
    // others' next refill.
    RefillRequired(availableItems, u);
    if (!u.empty()) RequirementItemsUtils::Remove(requiredItems, u);
}

void ReserveItemsAction::UnreserveResources(std::vector<ItemVo>& availableItems, std::span<const ItemVo> itemsForUnreserve) {
    for (const ItemVo item : itemsForUnreserve) Merge(availableItems, item);
}

void ReserveItemsAction::UnreserveResources(std::vector<ItemVo>& availableItems) const {
    UnreserveResources(availableItems, _reservedItems);
}

void ReserveItemsAction::RemoveRequired(std::vector<RequiredItems>& requiredItems) const {
    RequirementItemsUtils::Remove(requiredItems, _requiredItems);
}

namespace ReserveItemsUtils {

ReserveItemsList::iterator AddReserve(ReserveItemsList& linkedList, std::vector<ItemVo>& availableItems,
                                      std::vector<RequiredItems>& requiredItems, std::span<const ItemVo> items) {
    // Must precede the refill, which subtracts the claims from these counts. The returned iterator
    // stays valid while other reservations come and go, as the container is a std::list.
    RequirementItemsUtils::Add(requiredItems, items);
    linkedList.emplace_back(items);
    const auto node = std::prev(linkedList.end());
    RefillRequired(*node, requiredItems, availableItems);
    return node;
}

void ItemAdded(std::vector<ItemVo>& availableItems, ItemVo item) {
    Merge(availableItems, item);
}

void ItemAdded(ReserveItemsList& linkedList, std::vector<ItemVo>& availableItems,
               std::vector<RequiredItems>& requiredItems, ItemVo item) {
    ItemAdded(availableItems, item);
    RefillRequired(linkedList, requiredItems, availableItems);
}

void ItemsAdded(ReserveItemsList& linkedList, std::vector<ItemVo>& availableItems,
                std::vector<RequiredItems>& requiredItems, std::span<const ItemVo> items) {
    // The whole batch is stocked before a single pass over the reservations, so the first one can
    // draw on all of it.
    for (const ItemVo item : items) ItemAdded(availableItems, item);
    RefillRequired(linkedList, requiredItems, availableItems);
}

void RefillRequired(ReserveItemsList& linkedList, std::vector<RequiredItems>& requiredItems,
                    std::vector<ItemVo>& items) {
    for (ReserveItemsAction& action : linkedList) RefillRequired(action, requiredItems, items);
}

void RefillRequired(ReserveItemsAction& reserveItemsAction, std::vector<RequiredItems>& requiredItems,
                    std::vector<ItemVo>& items) {
    if (items.empty()) return;
    auto pooled = core::ListPool<ItemVo>::Instance().Obtain();
    std::vector<ItemVo>& claimed = pooled.List();
    claimed.clear();
    reserveItemsAction.RefillRequired(items, claimed);
    // Claimed items are no longer lacking, so the settlement's sum falls by the same amounts.
    RequirementItemsUtils::Remove(requiredItems, claimed);
}

void RemoveReserve(ReserveItemsList& linkedList, ReserveItemsList::iterator node, std::vector<ItemVo>& availableItems,
                   std::vector<RequiredItems>& requiredItems) {
    if (!node->IsUsed()) {
        node->UnreserveResources(availableItems);
        node->RemoveRequired(requiredItems);
    }
    // Comes last, as the steps above still read the node; its iterator is invalid afterwards.
    linkedList.erase(node);
}

void Clear(ReserveItemsList& linkedList, std::vector<ItemVo>& availableItems) {
    // Giving back does not empty the held lists, so the reservations must be dropped right after,
    // or a second call would stock the same items twice.
    for (const ReserveItemsAction& action : linkedList) action.UnreserveResources(availableItems);
    linkedList.clear();
}

}  // namespace ReserveItemsUtils

namespace RequirementItemsUtils {

void Add(std::vector<RequiredItems>& requiredItems, std::span<const ItemVo> items) {
    for (const ItemVo item : items) {
        const std::ptrdiff_t at = IndexOf(requiredItems, item.type);
        if (at >= 0) {
            requiredItems[static_cast<std::size_t>(at)].Count += item.amount;
        } else {
            // A new entry has weight 0 and sits at the end until the weights are next updated and
            // sorted.
            requiredItems.emplace_back(item.type, item.amount);
        }
    }
}

void Add(std::span<const ItemVo> from, std::vector<ItemVo>& to) {
    for (const ItemVo item : from) Merge(to, item);
}

// Types without an entry are skipped. Dropping an entry moves the last one forward, so the order
// by weight does not survive a removal.
void Remove(std::vector<RequiredItems>& requiredItems, std::span<const ItemVo> items) {
    for (const ItemVo item : items) {
        const std::ptrdiff_t at = IndexOf(requiredItems, item.type);
        if (at < 0) continue;
        RequiredItems& entry = requiredItems[static_cast<std::size_t>(at)];
        const std::int32_t left = entry.Count - item.amount;
        if (left < 0) {
            engine::app::Log::Warning("[{}] <color=red>Required resources {} count cannot be negative!</color>",
                                      "RequirementItemsUtils", data::EnumName(item.type));
            RemoveAtSwapBack(requiredItems, static_cast<std::size_t>(at));
        } else if (left == 0) {
            // An exact match, such as 7 less 7, drops the entry, so a satisfied type no longer
            // appears as required.
            RemoveAtSwapBack(requiredItems, static_cast<std::size_t>(at));
        } else {
            entry.Count = left;
        }
    }
}

}  // namespace RequirementItemsUtils
}  // namespace terrarch::world::settlements
