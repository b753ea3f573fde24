// A settlement bot's reservations: each claims items from the settlement's free stock in priority order,
// and what the reservations still lack is summed per type into the settlement's required list. Every list
// holds at most one entry per item type; entries are removed by moving the last one into their slot.
#pragma once

#include <cmath>
#include <cstdint>
#include <list>
#include <span>
#include <vector>

#include "game/core/heap_sort.hpp"
#include "game/data/item_vo.hpp"
#include "game/data/settlement_tables.hpp"

namespace terrarch::world::settlements {

/// What the reservations of a settlement still lack of one type, and how urgently it is to be harvested.
struct RequiredItems {
    RequiredItems() = default;
    RequiredItems(data::EItemType itemType, std::int32_t count) : ItemType(itemType), Count(count) {}
    data::EItemType ItemType = data::EItemType::None;
    std::int32_t Count = 0;
    float Weight = 0;
};

/// Weights in float order, a NaN below every number.
struct RequiredItemsComparer {
    static const RequiredItemsComparer Instance;
    int operator()(const RequiredItems& a, const RequiredItems& b) const {
        const bool an = std::isnan(a.Weight), bn = std::isnan(b.Weight);
        if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
        return a.Weight < b.Weight ? -1 : (a.Weight > b.Weight ? 1 : 0);
    }
};

class IReserveItemsAction {
  public:
    virtual ~IReserveItemsAction() = default;
    virtual bool IsSatisfied() const = 0;
    virtual bool IsUsed() const = 0;
    virtual void Use() = 0;
};

class ReserveItemsAction final : public IReserveItemsAction {
  public:
    explicit ReserveItemsAction(std::span<const data::ItemVo> requiredItems)
        : _requiredItems(requiredItems.begin(), requiredItems.end()) {}

    bool IsSatisfied() const override { return _requiredItems.empty(); }
    bool IsUsed() const override { return _isUsed; }
    /// A used reservation's items are spent: removing it gives nothing back.
    void Use() override { _isUsed = true; }
    std::int32_t RequiredItemsCount() const { return static_cast<std::int32_t>(_requiredItems.size()); }
    std::int32_t ReservedItemsCount() const { return static_cast<std::int32_t>(_reservedItems.size()); }
    std::int32_t GetRequiredCount(data::EItemType type) const;
    std::int32_t GetReservedCount(data::EItemType type) const;

    /// Claims from the free stock `items` (changed in place) what this reservation lacks; each claim is
    /// appended to `satisfyItems`.
    void RefillRequired(std::vector<data::ItemVo>& items, std::vector<data::ItemVo>& satisfyItems);
    /// Up to the item's amount of its type out of the held items.
    data::ItemVo ConsumeReserved(data::ItemVo item);
    /// For each request in order, what is held of it, up to the request.
    std::vector<data::ItemVo> UseReserved(std::span<const data::ItemVo> items);
    /// A new target: surplus held goes back to the free stock, the lacking list and the settlement's
    /// required list follow, then the reservation claims what it can.
    void UpdateRequired(std::vector<data::ItemVo>& availableItems, std::vector<RequiredItems>& requiredItems,
                        std::span<const data::ItemVo> newRequiredItems);
    /// Adds the listed items to the free stock; the held list is not changed.
    static void UnreserveResources(std::vector<data::ItemVo>& availableItems,
                                   std::span<const data::ItemVo> itemsForUnreserve);
    void UnreserveResources(std::vector<data::ItemVo>& availableItems) const;
    /// Withdraws what this reservation lacks from the settlement's required list.
    void RemoveRequired(std::vector<RequiredItems>& requiredItems) const;

  private:
    std::vector<data::ItemVo> _requiredItems;  // what it still lacks
    std::vector<data::ItemVo> _reservedItems;  // what it holds
    bool _isUsed = false;
};

using ReserveItemsList = std::list<ReserveItemsAction>;

namespace ReserveItemsUtils {
/// Adds `items` to the required list, makes the reservation at the end of the list, lets it claim at once.
ReserveItemsList::iterator AddReserve(ReserveItemsList& linkedList, std::vector<data::ItemVo>& availableItems,
                                      std::vector<RequiredItems>& requiredItems, std::span<const data::ItemVo> items);
void ItemAdded(std::vector<data::ItemVo>& availableItems, data::ItemVo item);
/// The item joins the free stock, then every reservation claims, head first.
void ItemAdded(ReserveItemsList& linkedList, std::vector<data::ItemVo>& availableItems,
               std::vector<RequiredItems>& requiredItems, data::ItemVo item);
void ItemsAdded(ReserveItemsList& linkedList, std::vector<data::ItemVo>& availableItems,
                std::vector<RequiredItems>& requiredItems, std::span<const data::ItemVo> items);
void RefillRequired(ReserveItemsList& linkedList, std::vector<RequiredItems>& requiredItems,
                    std::vector<data::ItemVo>& items);
void RefillRequired(ReserveItemsAction& reserveItemsAction, std::vector<RequiredItems>& requiredItems,
                    std::vector<data::ItemVo>& items);
/// An unused reservation gives back what it holds and withdraws what it lacks; then it leaves the list.
void RemoveReserve(ReserveItemsList& linkedList, ReserveItemsList::iterator node,
                   std::vector<data::ItemVo>& availableItems, std::vector<RequiredItems>& requiredItems);
/// Every reservation's held items back to the free stock; the list is emptied, the required list kept.
void Clear(ReserveItemsList& linkedList, std::vector<data::ItemVo>& availableItems);
}  // namespace ReserveItemsUtils

namespace RequirementItemsUtils {
void Add(std::vector<RequiredItems>& requiredItems, std::span<const data::ItemVo> items);
void Add(std::span<const data::ItemVo> from, std::vector<data::ItemVo>& to);
/// Lowers the counts; a count that would go below 0 logs a warning and drops the entry.
void Remove(std::vector<RequiredItems>& requiredItems, std::span<const data::ItemVo> items);

/// Weighs each entry as collectorWeight × collectors / (requirementWeight × count), 0 when the divisor is
/// 0, and sorts ascending: the type with the fewest collectors for its weighted demand first.
/// `collectors` maps an item type to a set of workers (find / end / size()).
template <typename TCollectors>
void UpdateItemsWeight(const data::IItemsCollectWeightDatabase& weightDatabase, const TCollectors& collectors,
                       std::vector<RequiredItems>& requiredItems) {
    for (RequiredItems& entry : requiredItems) {
        const data::ResourceCollectWeight& row = weightDatabase.GetWeight(entry.ItemType);
        const auto found = collectors.find(entry.ItemType);
        const float c = found == collectors.end() ? 0.0f : static_cast<float>(found->second.size());
        const float d = row.requirementWeight * static_cast<float>(entry.Count);
        entry.Weight = d == 0 ? 0.0f : row.collectorWeight * c / d;
    }
    core::HeapSortExtensions::MinHeapSort(requiredItems, RequiredItemsComparer::Instance);
}
}  // namespace RequirementItemsUtils

}  // namespace terrarch::world::settlements
