// Reservations: claiming from the free stock, the settlement's required list kept as the sum of what the
// reservations lack, re-targeting, consuming and weighing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/log.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EItemType;
using data::ItemVo;

// The three lists the calls work on together. Unless a test replaces a list by hand or calls
// Clear, required stays the sum of what the reservations still lack.
struct Bot {
    std::vector<ItemVo> available;
    std::vector<RequiredItems> required;
    ReserveItemsList reservations;

    // Gives 0 when the type has no entry, which is how a fully met demand reads, as its entry is
    // dropped.
    std::int32_t Required(EItemType type) const {
        for (const RequiredItems& r : required)
            if (r.ItemType == type) return r.Count;
        return 0;
    }
};

TEST(Reservation, AReservationClaimsWhatTheFreeStockHasAndTheRestStaysRequired) {
    struct Case {
        const char* name;
        std::vector<ItemVo> stock;
        std::vector<ItemVo> stockAfter;
        std::int32_t held;
        std::int32_t lacking;
    };
    // Each reservation asks for 10 Wood, so held and lacking add up to 10 in each row. A stock
    // entry claimed down to nothing disappears: Wood 4 leaves an empty list, while Wood 12 leaves
    // 2 and the Stone is not touched.
    const std::vector<Case> cases = {
        {"Wood 4 of 10", {{EItemType::Wood, 4}}, {}, 4, 6},
        {"Wood 12 and Stone 3", {{EItemType::Wood, 12}, {EItemType::Stone, 3}},
         {{EItemType::Wood, 2}, {EItemType::Stone, 3}}, 10, 0},
        {"nothing free", {}, {}, 0, 10},
        {"exactly 10", {{EItemType::Stone, 1}, {EItemType::Wood, 10}}, {{EItemType::Stone, 1}}, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bot bot;
        bot.available = c.stock;
        const std::vector<ItemVo> wood{{EItemType::Wood, 10}};
        const auto node = ReserveItemsUtils::AddReserve(bot.reservations, bot.available, bot.required, wood);
        EXPECT_EQ(bot.available, c.stockAfter);
        EXPECT_EQ(node->GetReservedCount(EItemType::Wood), c.held);
        EXPECT_EQ(node->GetRequiredCount(EItemType::Wood), c.lacking);
        EXPECT_EQ(node->IsSatisfied(), c.lacking == 0);
        EXPECT_EQ(bot.Required(EItemType::Wood), c.lacking);
        EXPECT_EQ(bot.required.size(), c.lacking == 0 ? 0u : 1u);
        // removed before it is used: the held wood goes back, the lacking wood is no longer required
        ReserveItemsUtils::RemoveReserve(bot.reservations, node, bot.available, bot.required);
        EXPECT_TRUE(bot.required.empty());
        EXPECT_TRUE(bot.reservations.empty());
        // Wood is summed over the whole stock, so the check holds wherever the returned wood lands
        // in the list. From a stock of 12, the 10 held and the 2 free add up to 12 again.
        std::int32_t free = 0;
        for (const ItemVo& item : bot.available)
            if (item.type == EItemType::Wood) free += item.amount;
        std::int32_t before = 0;
        for (const ItemVo& item : c.stock)
            if (item.type == EItemType::Wood) before += item.amount;
        EXPECT_EQ(free, before);
    }
}

TEST(Reservation, NewItemsAreClaimedHeadFirstAndAUsedReservationGivesNothingBack) {
    Bot bot;
    const std::vector<ItemVo> wood{{EItemType::Wood, 5}};
    const auto first = ReserveItemsUtils::AddReserve(bot.reservations, bot.available, bot.required, wood);
    const auto second = ReserveItemsUtils::AddReserve(bot.reservations, bot.available, bot.required, wood);
    EXPECT_EQ(bot.Required(EItemType::Wood), 10);
    // The 7 arriving units go to the reservations in the order they were made: 5 fill the first, 2
    // go to the second, and 3 of its 5 stay required. Nothing is left over for the free stock.
    ReserveItemsUtils::ItemAdded(bot.reservations, bot.available, bot.required, ItemVo{EItemType::Wood, 7});
    EXPECT_EQ(first->GetReservedCount(EItemType::Wood), 5);
    EXPECT_EQ(second->GetReservedCount(EItemType::Wood), 2);
    EXPECT_EQ(bot.Required(EItemType::Wood), 3);
    EXPECT_TRUE(bot.available.empty());
    // After Use, removal leaves the stock empty; without it, the 5 Wood held would go back. Clear
    // then has only the second reservation's 2 to return.
    first->Use();
    ReserveItemsUtils::RemoveReserve(bot.reservations, first, bot.available, bot.required);
    EXPECT_TRUE(bot.available.empty());
    ReserveItemsUtils::Clear(bot.reservations, bot.available);
    EXPECT_EQ(bot.available, (std::vector<ItemVo>{{EItemType::Wood, 2}}));
    EXPECT_EQ(bot.Required(EItemType::Wood), 3);  // Clear leaves the required list alone
}

TEST(Reservation, RetargetingGivesBackTheSurplusAndRequiresTheShortfall) {
    struct Case {
        const char* name;
        std::vector<ItemVo> target;
        std::int32_t held;
        std::int32_t lacking;
        std::int32_t freeWheat;
    };
    // All 30 Wheat are held at the start, so nothing is free to cover growth: a target of 50
    // leaves 20 lacking. A target that omits the type and one that asks for 0 both release
    // everything.
    const std::vector<Case> cases = {
        {"30 to 20", {{EItemType::Wheat, 20}}, 20, 0, 10},
        {"30 to 50", {{EItemType::Wheat, 50}}, 30, 20, 0},
        {"30 to nothing", {}, 0, 0, 30},
        {"30 to zero", {{EItemType::Wheat, 0}}, 0, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bot bot;
        bot.available = {{EItemType::Wheat, 30}};
        const std::vector<ItemVo> wheat{{EItemType::Wheat, 30}};
        const auto node = ReserveItemsUtils::AddReserve(bot.reservations, bot.available, bot.required, wheat);
        ASSERT_TRUE(node->IsSatisfied());
        node->UpdateRequired(bot.available, bot.required, c.target);
        EXPECT_EQ(node->GetReservedCount(EItemType::Wheat), c.held);
        EXPECT_EQ(node->GetRequiredCount(EItemType::Wheat), c.lacking);
        EXPECT_EQ(bot.Required(EItemType::Wheat), c.lacking);
        std::int32_t free = 0;
        for (const ItemVo& item : bot.available) free += item.amount;
        EXPECT_EQ(free, c.freeWheat);
    }
    // the shortfall is claimed at once when wheat is free, and withdrawn by an empty target
    Bot bot;
    const std::vector<ItemVo> thirty{{EItemType::Wheat, 30}}, fifty{{EItemType::Wheat, 50}};
    bot.available = {{EItemType::Wheat, 30}};
    const auto node = ReserveItemsUtils::AddReserve(bot.reservations, bot.available, bot.required, thirty);
    // The reservation had emptied the stock, and this puts 8 Wheat there without ItemAdded.
    // UpdateRequired claims them itself: 30 + 8 = 38 held, 50 - 38 = 12 lacking.
    bot.available = {{EItemType::Wheat, 8}};
    node->UpdateRequired(bot.available, bot.required, fifty);
    EXPECT_EQ(node->GetReservedCount(EItemType::Wheat), 38);
    EXPECT_EQ(node->GetRequiredCount(EItemType::Wheat), 12);
    EXPECT_EQ(bot.Required(EItemType::Wheat), 12);
    node->UpdateRequired(bot.available, bot.required, {});
    EXPECT_TRUE(bot.required.empty());
    EXPECT_EQ(node->RequiredItemsCount(), 0);
    EXPECT_EQ(node->ReservedItemsCount(), 0);
    EXPECT_EQ(bot.available, (std::vector<ItemVo>{{EItemType::Wheat, 38}}));
}

TEST(Reservation, ConsumingAndUsingTakeAtMostWhatIsHeld) {
    struct Case {
        std::int32_t held;
        std::int32_t got;
        std::int32_t left;
    };
    // Each request is for 5. Holding 3 gives 3, holding 8 gives 5 and leaves 3, and holding
    // exactly 5 leaves 0.
    for (const Case c : {Case{3, 3, 0}, Case{8, 5, 3}, Case{5, 5, 0}}) {
        SCOPED_TRACE(c.held);
        std::vector<ItemVo> stock{{EItemType::Wheat, c.held}};
        const std::vector<ItemVo> want{{EItemType::Wheat, c.held}};
        ReserveItemsAction food(want);
        std::vector<ItemVo> claimed;
        food.RefillRequired(stock, claimed);
        EXPECT_EQ(food.ConsumeReserved(ItemVo{EItemType::Wheat, 5}), (ItemVo{EItemType::Wheat, c.got}));
        EXPECT_EQ(food.GetReservedCount(EItemType::Wheat), c.left);
    }
    const std::vector<ItemVo> none;
    ReserveItemsAction empty(none);
    // Asking for a type that is not held gives that type back with amount 0, not an error.
    EXPECT_EQ(empty.ConsumeReserved(ItemVo{EItemType::Fish, 2}), (ItemVo{EItemType::Fish, 0}));

    std::vector<ItemVo> stock{{EItemType::Wheat, 6}, {EItemType::Fish, 2}};
    const std::vector<ItemVo> want{{EItemType::Wheat, 6}, {EItemType::Fish, 2}};
    ReserveItemsAction food(want);
    std::vector<ItemVo> claimed;
    food.RefillRequired(stock, claimed);
    // The result follows the request's order, Fish before Wheat, though Wheat was listed first
    // when reserving. Fish is cut from 5 to the 2 held, and Stone, of which nothing is held, gets
    // no entry, where ConsumeReserved would answer with amount 0.
    const std::vector<ItemVo> request{{EItemType::Fish, 5}, {EItemType::Stone, 1}, {EItemType::Wheat, 4}};
    EXPECT_EQ(food.UseReserved(request), (std::vector<ItemVo>{{EItemType::Fish, 2}, {EItemType::Wheat, 4}}));
    EXPECT_EQ(food.GetReservedCount(EItemType::Wheat), 2);
    EXPECT_EQ(food.GetReservedCount(EItemType::Fish), 0);
}

TEST(Reservation, RemovingMoreThanIsRequiredWarnsAndDropsTheEntry) {
    std::vector<RequiredItems> required{{EItemType::Wood, 3}, {EItemType::Stone, 4}, {EItemType::IronOre, 2}};
    std::vector<std::string> warnings;
    const auto observer = engine::app::Log::AddObserver([&warnings](engine::app::LogLevel level, std::string_view text) {
        if (level == engine::app::LogLevel::Warning) warnings.emplace_back(text);
    });
    // Wood 3 - 5 would be -2, so it warns and the entry goes. Stone 4 - 4 is 0, so the entry goes
    // without a warning. Fish was not required and is passed over in silence, and IronOre, not
    // named here, stays.
    const std::vector<ItemVo> remove{{EItemType::Wood, 5}, {EItemType::Stone, 4}, {EItemType::Fish, 1}};
    RequirementItemsUtils::Remove(required, remove);
    ASSERT_EQ(required.size(), 1u);
    EXPECT_EQ(required[0].ItemType, EItemType::IronOre);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "[RequirementItemsUtils] <color=red>Required resources Wood count cannot be negative!</color>"}));
}

class FixedWeights final : public data::IItemsCollectWeightDatabase {
  public:
    // Returns a reference into rows, so rows must not change while a caller uses it. An unlisted
    // type gets the first row, which requires rows to be non-empty.
    const data::ResourceCollectWeight& GetWeight(EItemType type) const override {
        for (const auto& row : rows)
            if (row.itemType == type) return row;
        return rows.front();
    }
    std::vector<data::ResourceCollectWeight> rows;
};

TEST(Reservation, WeighingPutsTheTypeWithTheFewestCollectorsForItsDemandFirst) {
    FixedWeights weights;
    // The weights checked below fit third value × collectors / (second value × Count). For Stone,
    // with no collectors, that would be 0 / 0, so a zero second value has to give 0 without
    // dividing.
    weights.rows = {{EItemType::Wood, 1.0f, 2.0f}, {EItemType::Stone, 0.0f, 1.0f}, {EItemType::Wheat, 2.0f, 1.0f}};
    const std::map<EItemType, std::set<int>> collectors{{EItemType::Wood, {1, 2, 3}}, {EItemType::Wheat, {4}}};
    std::vector<RequiredItems> required{{EItemType::Wood, 4}, {EItemType::Wheat, 1}, {EItemType::Stone, 9}};
    // Weighs and sorts in place, lowest weight first: the list goes in as Wood, Wheat, Stone and
    // comes out reversed, with Count kept.
    RequirementItemsUtils::UpdateItemsWeight(weights, collectors, required);
    ASSERT_EQ(required.size(), 3u);
    // Stone: requirementWeight 0 gives 0; Wheat: 1 × 1 / 2 = 0.5; Wood: 2 × 3 / 4 = 1.5
    EXPECT_EQ(required[0].ItemType, EItemType::Stone);
    EXPECT_FLOAT_EQ(required[0].Weight, 0.0f);
    EXPECT_EQ(required[1].ItemType, EItemType::Wheat);
    EXPECT_FLOAT_EQ(required[1].Weight, 0.5f);
    EXPECT_EQ(required[2].ItemType, EItemType::Wood);
    EXPECT_FLOAT_EQ(required[2].Weight, 1.5f);
    EXPECT_EQ(required[2].Count, 4);
    RequiredItems nan(EItemType::Fish, 1);
    // NaN compares false with every number, so a plain less-than could not place it. The comparer
    // has to rank it explicitly, here ahead of weight 0.
    nan.Weight = std::nanf("");
    EXPECT_LT(RequiredItemsComparer::Instance(nan, required[0]), 0);
}

}  // namespace
}  // namespace terrarch::world::settlements
