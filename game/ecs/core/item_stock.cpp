// The owners' item lists kept beside the Item context.
#include "game/ecs/core/item_stock.hpp"

#include <algorithm>

#include "game/ecs/generated/item_context.hpp"

namespace terrarch::ecs::core {

using engine::ecs::Entity;
using engine::ecs::IComponent;
using generated::ItemComponentsLookup;
using generated::ItemEntity;

// Keeps a list of items for each owner, with copies of their types and amounts, updated from the
// context's added, replaced and removed signals. An owner's Uid leads, through a page or a map, to
// its list's index plus one, with 0 for no list. File and Unfile change which list an item is in
// and forget found_, as either may move entries; type and amount changes only patch the copy in
// place. These two readers serve entries whose copy is missing.
data::EItemType OwnedItem::TypeOfItem() const {
    return Item()->ItemType().Value;
}

std::int32_t OwnedItem::AmountOfItem() const {
    return Item()->Amount().Value;
}

void ItemStock::Append(std::uint32_t list, const OwnedItem& item) {
    List& l = lists_[list];
    if (l.count < kInline) {
        l.inline_[l.count++] = item;
        return;
    }
    if (more_.size() <= list) more_.resize(list + 1);
    std::vector<OwnedItem>& more = more_[list];
    // The fourth item moves the whole list out, the three inline entries first, so that Items can
    // still return one consecutive span in order.
    if (l.count == kInline) more.assign(l.inline_, l.inline_ + kInline);
    more.push_back(item);
    ++l.count;
}

void ItemStock::Erase(std::uint32_t list, std::size_t at) {
    List& l = lists_[list];
    if (l.count > kInline) {
        std::vector<OwnedItem>& more = more_[list];
        more.erase(more.begin() + static_cast<std::ptrdiff_t>(at));
        // Items picks the storage by count alone, so a list that falls from four to three must
        // have its entries back inline at that moment.
        if (--l.count == kInline) {
            std::copy(more.begin(), more.end(), l.inline_);
            more.clear();
        }
        return;
    }
    // Shifts the later entries down to keep the order: erasing at 0 of three moves entries 1 and 2
    // to places 0 and 1.
    std::copy(l.inline_ + at + 1, l.inline_ + l.count, l.inline_ + at);
    --l.count;
}

std::uint32_t ItemStock::ListOfOther(Uid owner) const {
    const std::uint32_t* list = others_.find(owner);
    return list == nullptr ? 0 : *list;
}

std::int32_t ItemStock::AmountOfAny(Uid owner, data::EItemType type) {
    // Peek and Amount() fall back to the entity where a copy is missing, which the quick loop in
    // AmountOf does not.
    const OwnedItem* item = Peek(owner, type);
    return item ? item->Amount() : 0;
}

void ItemStock::SetListOf(Uid owner, std::uint32_t list) {
    // A negative identity becomes a value of at least 2^31, so it lands in the map and never sizes
    // pages_.
    const auto value = static_cast<std::uint32_t>(static_cast<std::int32_t>(owner));
    if (value >= kPagedLimit) {
        if (list == 0) {
            others_.erase(owner);
        } else {
            *others_.try_emplace(owner, 0).first = list;
        }
        return;
    }
    // Identity 2050 gives page 2 and slot 2 within it.
    const std::size_t page = value >> kPageBits;
    if (pages_.size() <= page) pages_.resize(page + 1);
    if (!pages_[page]) pages_[page] = std::make_unique<Page>();
    Page& p = *pages_[page];
    std::uint32_t& slot = p.lists[value & (kPageSize - 1)];
    // The count of used slots moves only when a slot turns from zero to nonzero or back; adding
    // size_t(-1) wraps around to subtract one.
    if ((slot == 0) != (list == 0)) p.used += list == 0 ? std::size_t(-1) : 1;
    slot = list;
    if (p.used == 0) pages_[page].reset();  // owners long gone keep no page
}

namespace {

Uid OwnerIn(const IComponent* component) {
    return static_cast<const generated::OwnerComponent*>(component)->Uid;
}

}  // namespace

ItemStock::ItemStock(generated::ItemContext& context) : context_(context) {
    // items made before: each owner's in the index's order
    for (ItemEntity* item : context_.Entities()) {
        // The inner loop files all items of an owner at once, so an owner that already has a list
        // is skipped; otherwise its second item would file them all again.
        if (!item->HasOwner() || ListOf(item->Owner().Uid) != 0) continue;
        const Uid owner = item->Owner().Uid;
        for (ItemEntity* owned : context_.GetEntitiesWithOwner(owner))
            File(owner, *owned);
    }
    added_ = context_.OnAnyComponentAdded().Add([this](Entity& e, int index, IComponent* c) {
        auto& item = static_cast<ItemEntity&>(e);
        if (index == ItemComponentsLookup::Owner) {
            File(OwnerIn(c), item);
        } else if (index == ItemComponentsLookup::Amount || index == ItemComponentsLookup::ItemType) {
            // An item without an owner has no entry to patch; File copies the values it has by
            // then when the owner arrives.
            if (OwnedItem* filed = Filed(item)) {
                if (index == ItemComponentsLookup::Amount) {
                    filed->SetAmount(true, static_cast<const generated::AmountComponent*>(c)->Value);
                } else {
                    filed->SetType(true, static_cast<const generated::ItemTypeComponent*>(c)->Value);
                }
            }
        }
    });
    replaced_ = context_.OnAnyComponentReplaced().Add([this](Entity& e, int index, IComponent* previous,
                                                             IComponent* next) {
        auto& item = static_cast<ItemEntity&>(e);
        if (index == ItemComponentsLookup::Amount) {
            if (OwnedItem* filed = Filed(item))
                filed->SetAmount(true, static_cast<const generated::AmountComponent*>(next)->Value);
        } else if (index == ItemComponentsLookup::ItemType) {
            if (OwnedItem* filed = Filed(item))
                filed->SetType(true, static_cast<const generated::ItemTypeComponent*>(next)->Value);
        } else if (index == ItemComponentsLookup::Owner) {
            // the index takes it out and files it again, at the end, even under the same owner
            Unfile(OwnerIn(previous), item);
            File(OwnerIn(next), item);
        }
    });
    removed_ = context_.OnAnyComponentRemoved().Add([this](Entity& e, int index, IComponent* c) {
        auto& item = static_cast<ItemEntity&>(e);
        if (index == ItemComponentsLookup::Owner) {
            Unfile(OwnerIn(c), item);
        } else if (index == ItemComponentsLookup::Amount) {
            // Only the flag is cleared and the entry stays, because membership follows the Owner
            // alone; readers then turn to the entity.
            if (OwnedItem* filed = Filed(item)) filed->SetAmount(false, 0);
        } else if (index == ItemComponentsLookup::ItemType) {
            if (OwnedItem* filed = Filed(item)) filed->SetType(false, {});
        }
    });
}

void ItemStock::File(Uid owner, ItemEntity& item) {
    // Appending may reallocate lists_ or a vector in more_, which would leave found_ dangling.
    found_ = nullptr;
    std::uint32_t list = ListOf(owner);
    if (list == 0) {
        if (spare_.empty()) {
            lists_.emplace_back();
            // The size after the append is already the new index plus one, whereas spare_ holds
            // plain indexes and needs the one added.
            list = static_cast<std::uint32_t>(lists_.size());
        } else {
            list = spare_.back() + 1;
            spare_.pop_back();
        }
        SetListOf(owner, list);
    }
    const auto id = static_cast<std::size_t>(item.Id());
    if (listOf_.size() <= id) listOf_.resize(id + 1, 0);
    listOf_[id] = list;
    const bool hasType = item.HasItemType();
    const bool hasAmount = item.HasAmount();
    // A missing type or amount is filed with a placeholder and its flag unset, to be filled in by
    // the added handler.
    Append(list - 1, OwnedItem(&item, hasType, hasType ? item.ItemType().Value : data::EItemType{}, hasAmount,
                               hasAmount ? item.Amount().Value : 0));
}

void ItemStock::Unfile(Uid owner, const ItemEntity& item) {
    found_ = nullptr;
    const std::uint32_t list = ListOf(owner);
    if (list == 0) return;
    const std::span<OwnedItem> items = Items(list - 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Item() != &item) continue;
        Erase(list - 1, i);
        // Must go back to 0 with the entry, since Search takes a nonzero value as the list to look
        // in.
        listOf_[static_cast<std::size_t>(item.Id())] = 0;
        if (lists_[list - 1].count == 0) {
            // owners come and go: an emptied list serves the next new owner
            spare_.push_back(list - 1);
            SetListOf(owner, 0);
        }
        return;
    }
}

OwnedItem* ItemStock::Search(const ItemEntity& item) {
    const auto id = static_cast<std::size_t>(item.Id());
    // The entity id leads straight to one list, so only that owner's entries are compared; ids
    // past the end were never filed.
    if (id >= listOf_.size() || listOf_[id] == 0) return nullptr;
    for (OwnedItem& owned : Items(listOf_[id] - 1)) {
        if (owned.Item() == &item) return &owned;
    }
    return nullptr;
}

}  // namespace terrarch::ecs::core
