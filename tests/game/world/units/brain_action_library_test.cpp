// The action library's slots and harvest look-ups, and the default brain of a new entity.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/container.hpp"
#include "game/data/unit_ai.hpp"
#include "game/world/units/ai/action_initialize_service_impl.hpp"
#include "game/world/units/ai/action_library_impl.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "tests/game/world/units/ai_fixture.hpp"

namespace terrarch::world::units {
namespace {

using testing::TestAction;
using A = data::EActionType;
using data::EItemType;
using data::EObjectType;

// Serves whatever rows a test has put into its public vector. The vector is returned by reference,
// so a test fills it before the library is initialised, and the row order is the order the look-up
// test relies on.
class FakeHarvesting final : public data::IItemsHarvestingActionDatabase {
  public:
    const std::vector<data::HarvestingAction>& HarvestingActions() const override { return rows; }
    std::vector<data::HarvestingAction> rows;
};

class FakeBrainActions final : public data::IBrainActionsDatabase {
  public:
    // The answer is a reference, so the empty list for other types has to be static: a local
    // vector would be gone before the caller read it.
    const std::vector<A>& GetActionTypes(EObjectType type) const override {
        static const std::vector<A> none;
        return type == EObjectType::Bear ? bear : none;
    }
    std::vector<A> bear;
};

// The table and the actions are declared before the container, so the container is torn down first
// and its bindings do not outlive the objects they refer to.
struct LibraryFixture : testing::WorldFixture {
    FakeHarvesting harvesting;
    TestAction tree{A::HarvestTree, 300.0f};
    TestAction straw{A::HarvestStraw, 300.0f};
    TestAction wander{A::HerbivorousWandering, 10.0f};
    TestAction madness{A::Madness, 10000.0f};
    engine::di::Container container;

    // Binds one IAction per given action, then the harvesting table, and resolves the library
    // without initialising it, so that a test can watch Initialize itself fail. Meant for one call
    // per test, as each call adds its bindings to the same container.
    Impls::ActionLibrary& Library(std::vector<TestAction*> actions) {
        for (TestAction* action : actions)
            container.Bind<IAction>().FromInstance(static_cast<IAction&>(*action));
        container.Bind<data::IItemsHarvestingActionDatabase>().FromInstance(
            static_cast<data::IItemsHarvestingActionDatabase&>(harvesting));
        container.Bind<Impls::ActionLibrary>().AsSingle();
        return container.Resolve<Impls::ActionLibrary>();
    }
};

TEST_F(LibraryFixture, FillsOneSlotPerTypeAndAnswersTheHarvestLookUpsInTableOrder) {
    // Wood stands in both rows, so the look-up has to choose: the tree's row comes first and wins.
    // Madness is not bound below, so its slot stays null.
    harvesting.rows = {{A::HarvestTree, {EItemType::Wood}}, {A::HarvestStraw, {EItemType::Straw, EItemType::Wood}}};
    Impls::ActionLibrary& library = Library({&tree, &straw, &wander});
    library.Initialize();
    EXPECT_EQ(library.Get(A::HarvestStraw), &straw);
    EXPECT_EQ(library.Get(A::Madness), nullptr);
    EXPECT_EQ(library.GetForItemHarvest(EItemType::Wood), &tree);  // the first row that has it
    EXPECT_EQ(library.GetForItemHarvest(EItemType::Straw), &straw);
    EXPECT_EQ(library.GetForItemHarvest(EItemType::Stone), nullptr);
    EXPECT_TRUE(library.IsHarvestingAction(A::HarvestStraw));
    EXPECT_FALSE(library.IsHarvestingAction(A::HerbivorousWandering));
}

TEST_F(LibraryFixture, TwoActionsOfOneTypeStopTheLibrary) {
    // A second object of the same type, bound with another action between the two, so the clash is
    // found by type and not by address or by being neighbours.
    TestAction again{A::Madness, 1.0f};
    Impls::ActionLibrary& library = Library({&madness, &wander, &again});
    // Caught by hand because the message counts too; FAIL covers the case where nothing is thrown.
    try {
        library.Initialize();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[ActionLibrary] Duplicate action with type Madness");
    }
}

TEST_F(LibraryFixture, ADefaultBrainHasTheTableWorksInOrderAnEmptyMemoryAndNoTask) {
    Impls::ActionLibrary& library = Library({&tree, &wander, &madness});
    library.Initialize();
    FakeBrainActions table;
    table.bear = {A::Madness, A::HerbivorousWandering};
    Impls::ActionInitializeService service(library, table, time);

    GameEntity& bear = NewUnit(EObjectType::Bear);
    // Memory and task start out filled, so the checks below show that the service resets them and
    // not merely that they were never set.
    Memory(bear) = {1, 2};
    bear.AddTask(ETaskType::Walking);
    service.InitializeDefaultBrain(bear);
    std::vector<A> works;
    for (const IWork* work : bear.Brain().Value->Works())
        works.push_back(work->ActionType());
    // The order is the table's: the wandering action was bound before madness, yet comes second
    // here.
    EXPECT_EQ(works, (std::vector<A>{A::Madness, A::HerbivorousWandering}));
    // No run has scored the work yet, so it holds -1 and not the 10000 its action would give.
    EXPECT_EQ(bear.Brain().Value->Works()[0]->Weight(), -1.0f);
    EXPECT_TRUE(bear.Memory().Value->empty());
    EXPECT_EQ(bear.Task().Value, ETaskType::None);

    // The fake lists nothing for a wolf: the result is a brain without works, not a missing brain.
    GameEntity& other = NewUnit(EObjectType::Wolf);
    service.InitializeDefaultBrain(other);
    EXPECT_TRUE(other.Brain().Value->Works().empty());

    table.bear = {A::HarvestStraw};  // listed, but no action of that type is bound
    EXPECT_THROW(service.InitializeDefaultBrain(bear), std::runtime_error);
}

}  // namespace
}  // namespace terrarch::world::units
