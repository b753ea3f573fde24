// The owners' item lists against the owner index they copy: the same entities in the same order, with
// each entity's type and amount, through every kind of change an item goes through.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/item_stock.hpp"

namespace terrarch::ecs::core {
namespace {

using data::EItemType;
using generated::ItemEntity;

struct ItemStockFixture : ::testing::Test {
    Contexts contexts;
    generated::ItemContext& context = contexts.Item();
    ItemStock stock{context};

    ItemEntity& Make(Uid owner, EItemType type, std::int32_t amount) {
        ItemEntity& item = context.CreateEntity();
        item.AddOwner(owner);
        item.AddItemType(type);
        item.AddAmount(amount);
        return item;
    }

    static void ExpectSame(ItemStock& lists, generated::ItemContext& items, const std::vector<Uid>& owners,
                           const std::string& step) {
        for (Uid owner : owners) {
            std::vector<ItemEntity*> indexed;
            for (ItemEntity* item : items.GetEntitiesWithOwner(owner))
                indexed.push_back(item);
            std::vector<ItemEntity*> listed;
            for (const OwnedItem& item : lists.Of(owner)) {
                listed.push_back(item.Item());
                if (item.Item()->HasItemType()) {
                    EXPECT_EQ(item.Type(), item.Item()->ItemType().Value) << step;
                }
                if (item.Item()->HasAmount()) {
                    EXPECT_EQ(item.Amount(), item.Item()->Amount().Value) << step;
                }
            }
            EXPECT_EQ(listed, indexed) << step << ", owner " << static_cast<std::int32_t>(owner);
        }
    }
    void ExpectSame(const std::vector<Uid>& owners, const std::string& step) {
        ExpectSame(stock, context, owners, step);
    }
};

TEST_F(ItemStockFixture, FollowsTheOwnerIndexThroughEveryChange) {
    const Uid a{10}, b{11}, far{1 << 28}, negative{-3};
    const std::vector<Uid> owners{a, b, far, negative};
    ItemEntity& wood = Make(a, EItemType::Wood, 5);
    ItemEntity& stone = Make(a, EItemType::Stone, 2);
    ItemEntity& fish = Make(a, EItemType::Fish, 1);
    ExpectSame(owners, "made");
    wood.ReplaceAmount(9);
    EXPECT_EQ(stock.Find(a, EItemType::Wood)->Amount(), 9);
    stone.ReplaceOwner(a);  // filed again under the same owner: it moves to the end
    ExpectSame(owners, "same owner again");
    // a fourth and fifth item go past the inline places, and back when they leave
    ItemEntity& wheat = Make(a, EItemType::Wheat, 4);
    ItemEntity& meat = Make(a, EItemType::Meat, 3);
    ExpectSame(owners, "five items");
    wood.ReplaceOwner(b);
    meat.Destroy();
    ExpectSame(owners, "moved and destroyed");
    fish.ReplaceOwner(far);
    wheat.ReplaceOwner(negative);
    ExpectSame(owners, "owners outside the pages");
    // an item without its amount reports it missing, as the entity does
    stone.RemoveAmount();
    EXPECT_THROW((void)stock.Find(a, EItemType::Stone)->Amount(), std::exception);
    stone.AddAmount(6);
    EXPECT_EQ(stock.Find(a, EItemType::Stone)->Amount(), 6);
    stone.RemoveOwner();
    EXPECT_TRUE(stock.Of(a).empty());
    EXPECT_EQ(stock.Find(a, EItemType::Stone), nullptr);
    ExpectSame(owners, "owner removed");
    // an emptied owner's list serves the next owner, which starts with nothing of the old one's
    Make(Uid{12}, EItemType::Wood, 1);
    ExpectSame({a, b, Uid{12}}, "list reused");
    contexts.Item().Reset();
    for (Uid owner : {a, b, far, negative, Uid{12}})
        EXPECT_TRUE(stock.Of(owner).empty());
}

TEST_F(ItemStockFixture, AmountsOfItemsBeingMadeAreReadFromTheirEntities) {
    const Uid owner{5};
    ItemEntity& wood = context.CreateEntity();  // being made: owner and type, no amount yet
    wood.AddOwner(owner);
    wood.AddItemType(EItemType::Wood);
    Make(owner, EItemType::Stone, 4);
    EXPECT_EQ(stock.AmountOf(owner, EItemType::Stone), 4);
    EXPECT_EQ(stock.AmountOf(owner, EItemType::Fish), 0);
    EXPECT_THROW((void)stock.AmountOf(owner, EItemType::Wood), std::exception);
    wood.AddAmount(2);
    EXPECT_EQ(stock.AmountOf(owner, EItemType::Wood), 2);
    // one lacking its type: what comes before it answers, a search past it reports the missing type
    ItemEntity& untyped = context.CreateEntity();
    untyped.AddOwner(owner);
    untyped.AddAmount(1);
    EXPECT_EQ(stock.AmountOf(owner, EItemType::Stone), 4);
    EXPECT_THROW((void)stock.AmountOf(owner, EItemType::Fish), std::exception);
    untyped.AddItemType(EItemType::Fish);
    EXPECT_EQ(stock.AmountOf(owner, EItemType::Fish), 1);
    EXPECT_EQ(stock.AmountOf(Uid{6}, EItemType::Fish), 0);
}

TEST_F(ItemStockFixture, ListsTheItemsMadeBeforeItInTheIndexOrder) {
    ItemEntity& first = Make(Uid{1}, EItemType::Wood, 1);
    Make(Uid{1}, EItemType::Stone, 2);
    Make(Uid{2}, EItemType::Fish, 3);
    first.ReplaceOwner(Uid{1});  // now last in the index
    ItemStock late{context};
    ExpectSame(late, context, {Uid{1}, Uid{2}}, "made before");
    first.ReplaceAmount(7);
    EXPECT_EQ(late.Find(Uid{1}, EItemType::Wood)->Amount(), 7);
}

}  // namespace
}  // namespace terrarch::ecs::core
