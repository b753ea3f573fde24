// The settlement bot's frame: a context's reserves and work ids, the holder's slots, the bot manager's
// listeners, collectors and works, and the driver's order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/world/settlements/bot/settlement_bot_driver.hpp"
#include "tests/game/world/settlements/bot_doubles.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EItemType;
using data::ItemVo;
using ecs::core::Uid;
using ecs::generated::GameEntity;

/// Writes down what the bot manager asks of the collectors, with the context it names.
class RecordingItemsManager final : public IItemsManager {
  public:
    bool IsUnitHarvestItem(const GameEntity&) override { test::NotAsked("IsUnitHarvestItem"); }
    bool CollectItem(ISettlementBotContext&, GameEntity&, EItemType) override { test::NotAsked("CollectItem"); }
    // Adds to all three lists, while Release adds no worker. An index in calls therefore matches
    // contexts, but matches workers only as long as no Release came before it.
    void RemoveCollect(ISettlementBotContext& context, GameEntity& worker) override {
        calls.push_back("RemoveCollect");
        contexts.push_back(&context);
        workers.push_back(&worker);
    }
    // The overload for a single item type is not expected: a unit that leaves has to be dropped
    // from collecting as a whole.
    void RemoveCollect(ISettlementBotContext&, GameEntity&, EItemType) override { test::NotAsked("RemoveCollect"); }
    std::pair<EItemType, GameEntity*> GetFreeCollector(ISettlementBotContext&) override {
        test::NotAsked("GetFreeCollector");
    }
    void Release(ISettlementBotContext& context) override {
        calls.push_back("Release");
        contexts.push_back(&context);
    }
    std::vector<std::string> calls;
    std::vector<const ISettlementBotContext*> contexts;
    std::vector<const GameEntity*> workers;
};

struct BotDriverFixture : test::PlannerFixture {
    Impls::SettlementBotContextsHolder holder;
    test::FakeItemService items;
    RecordingItemsManager collectors;
    // The real manager under test, built over the real holder and the two doubles. It must stay
    // below them, since it is initialised from them.
    Impls::SettlementBotManager manager{holder, items, collectors};
    test::WorkJournal journal;

    // Makes a work action with a minimal upgrade plan. The id doubles as the plan's Uid, and the
    // tests look only at the id in the journal.
    std::unique_ptr<test::FakeWorkAction> Work(std::int32_t id) {
        return std::make_unique<test::FakeWorkAction>(
            id, std::make_unique<BuildingUpgradePlannedAction>(Uid(id), 1.0f), "upgrade", journal);
    }
    // Lists the settlements in slot order, so a test can check which context sits in which slot
    // without keeping context pointers.
    std::vector<ecs::generated::SettlementEntity*> Contexts() const {
        std::vector<ecs::generated::SettlementEntity*> settlements;
        for (ISettlementBotContext* context : holder.Contexts())
            settlements.push_back(&context->SettlementEntity());
        return settlements;
    }
};

TEST_F(BotDriverFixture, ANewContextHoldsOnlyTheFoodReserveFirstAndNumbersItsWorkFromOne) {
    Impls::SettlementBotContext context(settlement, data::BehaviourParameters{1, 0, 0});
    EXPECT_EQ(&context.SettlementEntity(), &settlement);
    EXPECT_EQ(context.Behaviour().warlike, 1.0f);
    ASSERT_EQ(context.ReserveItemsActions().size(), 1u);
    // Compares addresses: FoodReserve must be the first list element itself and not a copy, so
    // that items reserved through the list are seen through FoodReserve as well.
    EXPECT_EQ(&context.ReserveItemsActions().front(), &context.FoodReserve());
    EXPECT_TRUE(context.FoodReserve().IsSatisfied());
    EXPECT_TRUE(context.AvailableItems().empty());
    EXPECT_TRUE(context.WorkActions().empty());
    EXPECT_EQ(context.GetNextWorkId(), 1);
    EXPECT_EQ(context.GetNextWorkId(), 2);
}

TEST_F(BotDriverFixture, AddedItemsJoinTheFreeStockAndThenRefillTheReservationsInListOrder) {
    Impls::SettlementBotContext context(settlement, data::Normalized(data::BehaviourOne));
    const std::vector<ItemVo> wood{{EItemType::Wood, 2}};
    // The stock is still empty, so the reservation of 2 wood cannot be met and leaves one entry in
    // RequiredItems.
    ReserveItemsUtils::AddReserve(context.ReserveItemsActions(), context.AvailableItems(), context.RequiredItems(),
                                  wood);
    ASSERT_EQ(context.RequiredItems().size(), 1u);

    const std::vector<ItemVo> added{{EItemType::Wood, 3}};
    context.ItemsAdded(added);
    // The front of the list is the food reserve, so the wood reservation is the second element. Of
    // the 3 wood added, 2 fill it and 1 stays free, and the required entry disappears.
    EXPECT_TRUE(std::next(context.ReserveItemsActions().begin())->IsSatisfied());
    EXPECT_EQ(context.AvailableItems(), (std::vector<ItemVo>{{EItemType::Wood, 1}}));
    EXPECT_TRUE(context.RequiredItems().empty());

    // Covers the overload for a single item. No reservation wants stone, so all 4 stay free as a
    // new entry behind the wood.
    context.ItemsAdded(ItemVo{EItemType::Stone, 4});
    EXPECT_EQ(context.AvailableItems(), (std::vector<ItemVo>{{EItemType::Wood, 1}, {EItemType::Stone, 4}}));
}

TEST_F(BotDriverFixture, RemovingTheFirstOfThreeMovesTheLastIntoItsSlot) {
    auto& second = MakeSettlement(Uid(901));
    auto& third = MakeSettlement(Uid(902));
    // Fills the slots in the order 900, 901, 902. The behaviour is passed without normalizing
    // because this test does not read it.
    for (auto* s : {&settlement, &second, &third})
        holder.Add(std::make_unique<Impls::SettlementBotContext>(*s, data::BehaviourOne));

    EXPECT_EQ(&holder.Find(Uid(901))->SettlementEntity(), &second);
    EXPECT_EQ(holder.Find(Uid(5)), nullptr);
    EXPECT_EQ(holder.Remove(Uid(5)), nullptr);

    // Remove hands the context over to the caller, which is why it can still be inspected below.
    // The slots go from 900, 901, 902 to 902, 901, so code must not rely on slots keeping their
    // order after a removal.
    const std::unique_ptr<ISettlementBotContext> removed = holder.Remove(Uid(900));
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(&removed->SettlementEntity(), &settlement);
    EXPECT_EQ(Contexts(), (std::vector<ecs::generated::SettlementEntity*>{&third, &second}));
    EXPECT_EQ(holder.Find(Uid(900)), nullptr);

    holder.Clear();
    EXPECT_TRUE(holder.Contexts().empty());
}

TEST_F(BotDriverFixture, ABotStartsFromOneNormalizedWithTheSettlementsItemsAndHearsLaterOnes) {
    // The stock is set before AddBotFor, because the bot takes over what the settlement owns at
    // that moment. Later arrivals reach it only through the listener.
    items.items[Uid(900)] = {{EItemType::Wood, 5}};
    manager.AddBotFor(settlement);

    ASSERT_EQ(holder.Contexts().size(), 1u);
    ISettlementBotContext& context = *holder.Contexts()[0];
    EXPECT_EQ(&context.SettlementEntity(), &settlement);
    // The vector (1, 1, 1) has length sqrt(3), so normalizing makes each part 1 / sqrt(3), about
    // 0.577.
    const float third = 1.0f / std::sqrt(3.0f);
    EXPECT_FLOAT_EQ(context.Behaviour().warlike, third);
    EXPECT_FLOAT_EQ(context.Behaviour().collector, third);
    EXPECT_FLOAT_EQ(context.Behaviour().trader, third);
    EXPECT_EQ(context.AvailableItems(), (std::vector<ItemVo>{{EItemType::Wood, 5}}));
    EXPECT_EQ(context.GetNextWorkId(), 1);

    items.Emit(Uid(900), {{EItemType::Stone, 2}});
    // Goes to another owner. The fake calls only listeners filed under the given Uid, so the 9
    // stone stay out if the manager registered under its own settlement's.
    items.Emit(Uid(77), {{EItemType::Stone, 9}});
    EXPECT_EQ(context.AvailableItems(), (std::vector<ItemVo>{{EItemType::Wood, 5}, {EItemType::Stone, 2}}));
}

TEST_F(BotDriverFixture, RemovingABotStopsItsListenerDisposesItsWorksAndReleasesItsCollectors) {
    manager.AddBotFor(settlement);
    // Taken before the removal, because the holder is empty afterwards. From then on the pointer
    // is only compared, never dereferenced.
    ISettlementBotContext* context = holder.Contexts()[0];
    context->WorkActions().push_back(Work(1));
    context->WorkActions().push_back(Work(2));

    manager.RemoveBotFor(settlement);
    EXPECT_TRUE(holder.Contexts().empty());
    EXPECT_TRUE(items.listeners.empty());
    // Each work is disposed exactly once and in list order; a missing or second disposal would
    // change these lines.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dispose 1", "dispose 2"}));
    // One Release covers the whole context, with no RemoveCollect for single workers.
    EXPECT_EQ(collectors.calls, (std::vector<std::string>{"Release"}));
    EXPECT_EQ(collectors.contexts, (std::vector<const ISettlementBotContext*>{context}));

    manager.RemoveBotFor(settlement);  // no context any more: nothing
    EXPECT_EQ(collectors.calls.size(), 1u);
}

TEST_F(BotDriverFixture, AfterTheHolderIsClearedTheOldListenerDoesNothingAndTheNextBotDropsIt) {
    manager.AddBotFor(settlement);
    holder.Clear();  // a world reset: the contexts go without the manager
    items.Emit(Uid(900), {{EItemType::Wood, 1}});  // must not reach the destroyed context

    // Uses a different Uid so that the leftover listener of 900 can be told from the new one. If
    // AddBotFor did not drop the old entry, the map would hold two.
    auto& next = MakeSettlement(Uid(950));
    manager.AddBotFor(next);
    ASSERT_EQ(items.listeners.size(), 1u);
    EXPECT_EQ(items.listeners.begin()->second.first, Uid(950));
}

TEST_F(BotDriverFixture, AUnitLeavingASettlementWithABotLeavesItsCollectorsAndWithoutOneNothingHappens) {
    GameEntity& unit = Unit(data::EObjectType::Human, 0);
    // The settlement has no bot yet, so there is no context to name and the collectors must not be
    // called at all.
    manager.RemoveUnitFromSettlement(settlement, unit);
    EXPECT_TRUE(collectors.calls.empty());

    manager.AddBotFor(settlement);
    manager.RemoveUnitFromSettlement(settlement, unit);
    EXPECT_EQ(collectors.calls, (std::vector<std::string>{"RemoveCollect"}));
    EXPECT_EQ(collectors.contexts, (std::vector<const ISettlementBotContext*>{holder.Contexts()[0]}));
    EXPECT_EQ(collectors.workers, (std::vector<const GameEntity*>{&unit}));
}

/// Writes its name and the list it was given.
template <typename TInterface>
class NamedProcessor final : public TInterface {
  public:
    NamedProcessor(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(&log) {}
    void Execute(std::span<ISettlementBotContext* const> contexts) override {
        log_->push_back(name_);
        // Keeps the address of the list rather than its contents, so the test can tell the same
        // list from an equal copy. The elements are never dereferenced.
        seen = contexts.data();
    }
    ISettlementBotContext* const* seen = nullptr;

  private:
    std::string name_;
    std::vector<std::string>* log_;
};

// The shared log proves the order of the three processors, and the seen pointers prove that each
// got the caller's list.
TEST(SettlementBotExecutor, RunsProductionThenHarvestThenCombatOverTheSameList) {
    std::vector<std::string> log;
    NamedProcessor<IProductionSettlementBotProcessor> production("production", log);
    NamedProcessor<IHarvestSettlementBotProcessor> harvest("harvest", log);
    NamedProcessor<ICombatSettlementBotProcessor> combat("combat", log);
    Impls::SettlementBotExecutor executor(production, harvest, combat);
    // Two null entries are enough because the processors here do not look at them. The executor
    // must pass the list on without touching a context, or this test would crash.
    std::vector<ISettlementBotContext*> contexts(2, nullptr);

    executor.Execute(contexts);
    EXPECT_EQ(log, (std::vector<std::string>{"production", "harvest", "combat"}));
    EXPECT_EQ(production.seen, contexts.data());
    EXPECT_EQ(harvest.seen, contexts.data());
    EXPECT_EQ(combat.seen, contexts.data());
}

}  // namespace
}  // namespace terrarch::world::settlements
