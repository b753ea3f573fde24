// The item service: merging, lookups, removals and moves (all or nothing where a list is moved), eating,
// listeners and the delivering flag.
#include <gtest/gtest.h>

#include <vector>

#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/world/settlements/economy/item_service.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EItemType;
using ecs::core::Uid;

// Each member is built from the one before it, so contexts, utils and items must keep this order.
struct ItemFixture : ::testing::Test {
    ecs::core::Contexts contexts;
    ecs::core::Impls::ItemUtils utils{contexts.Item()};
    Impls::ItemService items{utils};
    // Owners are bare ids here: the service needs no game entity behind them.
    const Uid owner{101};
    const Uid recipient{202};

    std::vector<ItemVo> Of(Uid uid) { return items.GetItems(uid); }
    // Counts entities, zero amounts included, which tells a merged item from two separate ones.
    int EntityCount(Uid uid) {
        int n = 0;
        for (auto* e : utils.GetEntitiesWithOwner(uid)) {
            (void)e;
            ++n;
        }
        return n;
    }
};

TEST_F(ItemFixture, AddingToAHeldTypeMergesIntoOneEntity) {
    items.AddItems(owner, ItemVo{EItemType::Wood, 3});
    items.AddItems(owner, ItemVo{EItemType::Wood, 5});
    EXPECT_EQ(EntityCount(owner), 1);
    EXPECT_EQ(items.GetItemAmount(owner, EItemType::Wood), 8);
    // Wood merges to 8 + 1 = 9, Stone gets a new entity after it, and Fish with amount 0 gets
    // none.
    const std::vector<ItemVo> list{{EItemType::Stone, 2}, {EItemType::Wood, 1}, {EItemType::Fish, 0}};
    items.AddItems(owner, list);
    EXPECT_EQ(Of(owner), (std::vector<ItemVo>{{EItemType::Wood, 9}, {EItemType::Stone, 2}}));  // zero skipped
}

TEST_F(ItemFixture, LookupsOfHeldAndMissingTypes) {
    EXPECT_TRUE(Of(Uid::Empty).empty());
    // Giving items to the empty uid does not throw, but they cannot be listed through it
    // afterwards.
    items.AddItems(Uid::Empty, ItemVo{EItemType::Wood, 3});
    EXPECT_TRUE(Of(Uid::Empty).empty());  // the empty uid lists nothing, whatever it was given
    items.AddItems(owner, ItemVo{EItemType::Wheat, 4});
    EXPECT_TRUE(items.HasItemWithType(owner, EItemType::Wheat));
    EXPECT_FALSE(items.HasItemWithType(owner, EItemType::Berry));
    EXPECT_EQ(items.GetItemAmount(owner, EItemType::Berry), 0);

    struct Case {
        const char* name;
        std::vector<ItemVo> asked;
        bool expected;
    };
    // Each entry is compared with the held amount on its own: two entries of 3 pass against 4
    // although they sum to 6. An amount of zero still requires the type to be held.
    const std::vector<Case> cases = {
        {"empty list", {}, true},
        {"enough", {{EItemType::Wheat, 4}}, true},
        {"too much", {{EItemType::Wheat, 5}}, false},
        {"zero of a type never held", {{EItemType::Meat, 0}}, false},
        {"zero of a held type", {{EItemType::Wheat, 0}}, true},
        {"entry by entry, not summed", {{EItemType::Wheat, 3}, {EItemType::Wheat, 3}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(items.HasItems(owner, c.asked), c.expected) << c.name;
}

TEST_F(ItemFixture, RemovalsOfOneAndOfAList) {
    items.AddItems(owner, std::vector<ItemVo>{{EItemType::Wood, 5}, {EItemType::Stone, 1}});
    EXPECT_FALSE(items.RemoveItems(owner, ItemVo{EItemType::Fish, 1}));   // lacking type
    EXPECT_FALSE(items.RemoveItems(owner, ItemVo{EItemType::Wood, 6}));   // short: nothing taken
    EXPECT_EQ(items.GetItemAmount(owner, EItemType::Wood), 5);
    EXPECT_TRUE(items.RemoveItems(owner, ItemVo{EItemType::Wood, 1}));
    EXPECT_EQ(items.GetItemAmount(owner, EItemType::Wood), 4);

    // a list skips lacking types and stops at a short entry, keeping what it took before
    EXPECT_TRUE(items.RemoveItems(owner, std::vector<ItemVo>{{EItemType::Fish, 9}, {EItemType::Wood, 1}}));
    EXPECT_EQ(items.GetItemAmount(owner, EItemType::Wood), 3);
    // Wood goes from 3 to 1 before Stone is found short (2 asked, 1 held). A false result from the
    // list form therefore does not mean that nothing was taken.
    EXPECT_FALSE(items.RemoveItems(owner, std::vector<ItemVo>{{EItemType::Wood, 2}, {EItemType::Stone, 2}}));
    EXPECT_EQ(items.GetItemAmount(owner, EItemType::Wood), 1);
    EXPECT_EQ(items.GetItemAmount(owner, EItemType::Stone), 1);

    // the all-or-nothing form sums a repeated type
    EXPECT_FALSE(items.TryRemoveItems(owner, std::vector<ItemVo>{{EItemType::Stone, 1}, {EItemType::Stone, 1}}));
    // Two entries of one Stone sum to 2 against 1 held, so the removal is refused before anything
    // is taken.
    EXPECT_EQ(items.GetItemAmount(owner, EItemType::Stone), 1);
    EXPECT_TRUE(items.TryRemoveItems(owner, std::vector<ItemVo>{{EItemType::Stone, 1}, {EItemType::Wood, 1}}));
    // Emptied items stay as entries with amount 0; the service does not remove their entities
    // itself.
    EXPECT_EQ(Of(owner), (std::vector<ItemVo>{{EItemType::Wood, 0}, {EItemType::Stone, 0}}));  // zeros listed
}

TEST_F(ItemFixture, MovingAListIsAllOrNothing) {
    items.AddItems(owner, std::vector<ItemVo>{{EItemType::Wood, 5}, {EItemType::Stone, 2}});
    struct Case {
        const char* name;
        std::vector<ItemVo> moved;
    };
    // each refused whole: the owner keeps everything and the recipient gets nothing
    const std::vector<Case> refused = {
        {"a short repeated type", {{EItemType::Wood, 3}, {EItemType::Wood, 3}}},
        {"a lacking type after a held one", {{EItemType::Wood, 1}, {EItemType::Fish, 1}}},
        {"a short entry after a held one", {{EItemType::Wood, 1}, {EItemType::Stone, 3}}},
    };
    // The cases share one stock, which works because a refusal changes nothing: each starts again
    // from 5 Wood and 2 Stone.
    for (const Case& c : refused) {
        EXPECT_FALSE(items.MoveItems(owner, recipient, c.moved)) << c.name;
        EXPECT_FALSE(items.TryMoveItems(owner, recipient, c.moved)) << c.name;
        EXPECT_EQ(Of(owner), (std::vector<ItemVo>{{EItemType::Wood, 5}, {EItemType::Stone, 2}})) << c.name;
        EXPECT_TRUE(Of(recipient).empty()) << c.name;
    }
    // The repeated type is summed: 2 + 2 = 4 of 5 Wood, which leaves 1 and arrives as a single
    // merged entry.
    EXPECT_TRUE(items.MoveItems(owner, recipient, std::vector<ItemVo>{{EItemType::Wood, 2}, {EItemType::Wood, 2}}));
    EXPECT_EQ(items.GetItemAmount(owner, EItemType::Wood), 1);
    EXPECT_EQ(Of(recipient), (std::vector<ItemVo>{{EItemType::Wood, 4}}));
    EXPECT_TRUE(items.TryMoveItems(owner, recipient, std::vector<ItemVo>{{EItemType::Stone, 2}}));
    // The owner still has a Stone entry, but at amount 0 after the move above, so one more is
    // refused.
    EXPECT_FALSE(items.MoveItems(owner, recipient, ItemVo{EItemType::Stone, 1}));
    EXPECT_TRUE(items.MoveItems(owner, recipient, ItemVo{EItemType::Wood, 1}));
    EXPECT_EQ(Of(recipient), (std::vector<ItemVo>{{EItemType::Wood, 5}, {EItemType::Stone, 2}}));
}

TEST_F(ItemFixture, EatingTakesWhatIsThereAndNothingFromNone) {
    items.AddItems(owner, ItemVo{EItemType::Berry, 4});
    // Returns the amount really eaten, the smaller of what was asked and what is held: 4 of the 10
    // wanted.
    EXPECT_EQ(items.ConsumeItem(owner, {EItemType::Berry, 10}), 4);
    EXPECT_EQ(items.GetItemAmount(owner, EItemType::Berry), 0);
    EXPECT_EQ(items.ConsumeItem(owner, {EItemType::Wheat, 10}), 0);
    // Asking for a type that is not held must not leave an empty entry behind.
    EXPECT_FALSE(items.HasItemWithType(owner, EItemType::Wheat));
    items.AddItems(owner, ItemVo{EItemType::Wheat, 7});
    EXPECT_EQ(items.ConsumeItem(owner, {EItemType::Wheat, 3}), 3);
    EXPECT_EQ(items.GetItemAmount(owner, EItemType::Wheat), 4);
    // Sets the amounts to zero and keeps the entries, as the other removals do.
    items.RemoveAllItems(owner);
    EXPECT_EQ(Of(owner), (std::vector<ItemVo>{{EItemType::Berry, 0}, {EItemType::Wheat, 0}}));
}

TEST_F(ItemFixture, ListenersHearTheListAsPassedUntilRemoved) {
    std::vector<std::vector<ItemVo>> heard;
    // The span only refers to the caller's list, so the entries are copied to be compared after
    // the call.
    const auto id = items.AddItemsAddedListener(recipient, [&heard](std::span<const ItemVo> added) {
        heard.emplace_back(added.begin(), added.end());
    });
    const std::vector<ItemVo> zeros{{EItemType::Wood, 0}, {EItemType::Fish, 0}};
    // Listeners are called even when the whole list is zeros and no item results from it.
    items.AddItems(recipient, zeros);
    EXPECT_TRUE(Of(recipient).empty());
    items.AddItems(owner, ItemVo{EItemType::Wood, 2});  // another owner
    // A move counts as an addition for the recipient, and a single item is heard as a list of one.
    items.MoveItems(owner, recipient, ItemVo{EItemType::Wood, 2});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], zeros);
    EXPECT_EQ(heard[1], (std::vector<ItemVo>{{EItemType::Wood, 2}}));
    items.RemoveItemsAddedListener(owner, id);  // not this owner's: ignored
    // Removal needs the owner together with the id; after it, the addition below leaves the count
    // at 2.
    items.RemoveItemsAddedListener(recipient, id);
    items.AddItems(recipient, ItemVo{EItemType::Wood, 1});
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ItemFixture, DeliveringFlagAndItemValues) {
    // With no Wood held there is no item to mark, so the call reports false.
    EXPECT_FALSE(items.SetItemDelivering(owner, EItemType::Wood, true));
    items.AddItems(owner, ItemVo{EItemType::Wood, 2});
    EXPECT_TRUE(items.SetItemDelivering(owner, EItemType::Wood, true));
    // Wood is the owner's one item, so the first entity is the marked one; taking begin() relies
    // on an item being held.
    auto* entity = *utils.GetEntitiesWithOwner(owner).begin();
    EXPECT_TRUE(entity->IsDelivering());
    EXPECT_TRUE(items.SetItemDelivering(owner, EItemType::Wood, false));
    EXPECT_FALSE(entity->IsDelivering());
    EXPECT_EQ(items.GetItemVo(*entity), (ItemVo{EItemType::Wood, 2}));
    EXPECT_EQ((ItemVo{EItemType::Berry, 2}).ToString(), "type: Berry, amount: 2");
    EXPECT_TRUE((ItemVo{}).IsEmpty());
    // A type of None alone does not make an item empty when its amount is 1.
    EXPECT_FALSE((ItemVo{EItemType::None, 1}).IsEmpty());
}

}  // namespace
}  // namespace terrarch::world::settlements
