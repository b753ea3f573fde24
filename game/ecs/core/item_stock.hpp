// ItemStock: every owner's items with their types and amounts, kept beside the Item context so that a
// store's questions (how much wheat, has it the wood) read a few consecutive entries instead of the
// owner index's set and each item entity's component slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/app/flat_hash_map.hpp"
#include "game/data/item_type.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::generated {
class ItemContext;
class ItemEntity;
}  // namespace terrarch::ecs::generated

namespace terrarch::ecs::core {

/// One item of an owner: the entity with copies of its ItemType and Amount. An entity filed under an owner
/// before its type or amount was added (an item being made) has the copy marked missing; the readers then
/// read the entity, which reports the missing component as it always did.
class OwnedItem {
  public:
    OwnedItem(generated::ItemEntity* item, bool hasType, data::EItemType type, bool hasAmount, std::int32_t amount)
        : item_(reinterpret_cast<std::uintptr_t>(item) | (hasType ? kHasType : 0) | (hasAmount ? kHasAmount : 0)),
          type_(type),
          amount_(amount) {}

    generated::ItemEntity* Item() const { return reinterpret_cast<generated::ItemEntity*>(item_ & ~kFlags); }
    /// The ItemType, read from the entity when the copy is missing.
    data::EItemType Type() const { return HasType() ? type_ : TypeOfItem(); }
    /// The Amount, read from the entity when the copy is missing.
    std::int32_t Amount() const { return HasAmount() ? amount_ : AmountOfItem(); }

    void SetType(bool has, data::EItemType type) {
        item_ = (item_ & ~kHasType) | (has ? kHasType : 0);
        type_ = type;
    }
    void SetAmount(bool has, std::int32_t amount) {
        item_ = (item_ & ~kHasAmount) | (has ? kHasAmount : 0);
        amount_ = amount;
    }

  private:
    // entities are made in aligned blocks, so a pointer's two low bits are free for the flags
    static constexpr std::uintptr_t kHasType = 1;
    static constexpr std::uintptr_t kHasAmount = 2;
    static constexpr std::uintptr_t kFlags = kHasType | kHasAmount;
    friend class ItemStock;
    bool HasType() const { return (item_ & kHasType) != 0; }
    bool HasAmount() const { return (item_ & kHasAmount) != 0; }
    bool HasCopies() const { return (item_ & kFlags) == kFlags; }
    data::EItemType TypeOfItem() const;
    std::int32_t AmountOfItem() const;

    std::uintptr_t item_;
    data::EItemType type_;
    std::int32_t amount_;
};

/// Follows the context's component changes (before any entity's own listeners hear of them) and files
/// the entities exactly as the context's owner index does: an entity joins the end of its owner's list
/// when it gets an Owner, moves to the end of the new owner's list when its Owner is replaced (the same
/// owner included) and leaves when the Owner goes. So an owner's items come in the index's order.
class ItemStock {
  public:
    explicit ItemStock(generated::ItemContext& context);
    ItemStock(const ItemStock&) = delete;
    ItemStock& operator=(const ItemStock&) = delete;

    /// The owner's items in the owner index's order; read them, do not keep them across a change.
    [[gnu::always_inline]] std::span<OwnedItem> Of(Uid owner) {
        const std::uint32_t list = ListOf(owner);
        return list == 0 ? std::span<OwnedItem>() : Items(list - 1);
    }
    /// The owner's first item of the type, or nullptr.
    const OwnedItem* Peek(Uid owner, data::EItemType type) {
        for (OwnedItem& item : Of(owner)) {
            if (item.Type() == type) return &item;
        }
        return nullptr;
    }
    /// The amount of the owner's first item of the type, 0 without one.
    std::int32_t AmountOf(Uid owner, data::EItemType type) {
        for (const OwnedItem& item : Of(owner)) {
            // an item being made reads through its entity: the full search answers for it and the rest
            if (!item.HasCopies()) [[unlikely]] return AmountOfAny(owner, type);
            if (item.type_ == type) return item.amount_;
        }
        return 0;
    }
    /// The same, for an item about to be changed: its change then finds it at once.
    const OwnedItem* Find(Uid owner, data::EItemType type) {
        for (OwnedItem& item : Of(owner)) {
            if (item.Type() == type) return found_ = &item;
        }
        return nullptr;
    }

  private:
    // Most owners hold a few kinds: those stay inside the list, one cache line, no allocation per owner.
    static constexpr std::size_t kInline = 3;
    struct alignas(64) List {
        OwnedItem inline_[kInline] = {{nullptr, false, {}, false, 0}, {nullptr, false, {}, false, 0},
                                      {nullptr, false, {}, false, 0}};
        std::uint32_t count = 0;
    };
    // Owners are identities, handed out one after another: their lists are found through pages indexed by
    // the identity (as an entity set finds its members), the rare identity outside them through a map.
    static constexpr int kPageBits = 10;
    static constexpr std::size_t kPageSize = std::size_t{1} << kPageBits;
    static constexpr std::uint32_t kPagedLimit = std::uint32_t{1} << 26;
    struct Page {
        std::uint32_t lists[kPageSize] = {};  // list + 1 by identity within the page, 0 for none
        std::size_t used = 0;
    };

    /// The owner's list + 1, 0 without one.
    std::uint32_t ListOf(Uid owner) const {
        const auto value = static_cast<std::uint32_t>(static_cast<std::int32_t>(owner));
        if (value < kPagedLimit) [[likely]] {
            const std::size_t page = value >> kPageBits;
            return page < pages_.size() && pages_[page] ? pages_[page]->lists[value & (kPageSize - 1)] : 0;
        }
        return ListOfOther(owner);
    }
    std::uint32_t ListOfOther(Uid owner) const;
    std::int32_t AmountOfAny(Uid owner, data::EItemType type);
    void SetListOf(Uid owner, std::uint32_t list);
    std::span<OwnedItem> Items(std::uint32_t list) {
        List& l = lists_[list];
        return l.count <= kInline ? std::span<OwnedItem>(l.inline_, l.count) : std::span<OwnedItem>(more_[list]);
    }
    void Append(std::uint32_t list, const OwnedItem& item);
    void Erase(std::uint32_t list, std::size_t at);

    void File(Uid owner, generated::ItemEntity& item);
    void Unfile(Uid owner, const generated::ItemEntity& item);
    /// The entry of a filed item, nullptr for one not filed; the item just found answers at once.
    OwnedItem* Filed(const generated::ItemEntity& item) {
        if (found_ != nullptr && found_->Item() == &item) [[likely]] return found_;
        return Search(item);
    }
    OwnedItem* Search(const generated::ItemEntity& item);

    generated::ItemContext& context_;
    std::vector<std::unique_ptr<Page>> pages_;
    engine::app::FlatHashMap<Uid, std::uint32_t, Uid::EqualityComparer, Uid::EqualityComparer> others_;
    std::vector<List> lists_;
    std::vector<std::vector<OwnedItem>> more_;  // by list: every item of a list past its inline places
    std::vector<std::uint32_t> spare_;          // lists of owners that hold nothing now
    std::vector<std::uint32_t> listOf_;         // by entity id: its owner's list + 1, 0 when not filed
    // The item found last, most often the next one changed: its change needs no search. Forgotten
    // whenever an item is filed or leaves, which may move the others.
    OwnedItem* found_ = nullptr;
    engine::app::Connection added_, replaced_, removed_;
};

}  // namespace terrarch::ecs::core
