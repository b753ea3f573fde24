// The technology service over the shipped tables with the real unlocks (the bots' building and unit
// managers, the tool locks): the replay at every start, learning, and the suggestion; then learnability
// and the states over a small tree of two eras, and the unlock strategies' broken rows.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/building_races.hpp"
#include "game/data/string_extensions.hpp"
#include "game/data/tool_settings.hpp"
#include "game/progression/services/technology_service.hpp"
#include "game/progression/services/technology_strategies.hpp"
#include "game/world/settlements/bot/settlement_bot_managers.hpp"
#include "game/world/tools/flow/tool_lock_service.hpp"
#include "tests/game/persistence/fixed_technologies.hpp"
#include "tests/game/persistence/profile_test_support.hpp"
#include "tests/game/progression/technology_test_support.hpp"

namespace terrarch::progression {
namespace {

using data::EEraType;
using data::EObjectType;
using data::ETechnologyType;
using data::EToolType;
using data::TechnologyId;
using persistence::testing::FixedTechnologies;
using testing::LearnedEvents;

// Ids of rows in the shipped table. The tests below expect 101 to push Architecture1, 108
// Storage1, 109 Storage2, 133 Warrior1 and 148 Seeds, so renumbering the table breaks them.
constexpr TechnologyId kArchitecture1{101};
constexpr TechnologyId kStorage1{108};
constexpr TechnologyId kStorage2{109};
constexpr TechnologyId kWarrior1{133};
constexpr TechnologyId kSeeds{148};

/// The shipped technologies with the unlocks the game binds, in its order.
struct ShippedTechnologies : ::testing::Test {
    // Each call makes a new service over the same state, databases and managers. Learned ids and
    // unlocks therefore outlive a service, as they must for the tests that start twice. The
    // strategies are passed as plain pointers to the fixture's members, which keep ownership.
    std::unique_ptr<Impls::TechnologyService> Service() {
        return std::make_unique<Impls::TechnologyService>(
            state, *trees, *technologies,
            std::vector<ITechnologyStrategy*>{&empty, &unlockBuilding, &unlockUnit, &unlockTool});
    }

    // The learned ids and the current era. Tests either fill learned directly, which stands for a
    // profile saved earlier, or call SetLearned, which tells a running service.
    FixedTechnologies state;
    std::unique_ptr<data::Impls::TechnologyDatabase> technologies =
        testing::Shipped<data::Impls::TechnologyDatabase>();
    std::unique_ptr<data::Impls::TechnologyTreeDatabase> trees =
        testing::Shipped<data::Impls::TechnologyTreeDatabase>();
    std::unique_ptr<data::Impls::BuildingRaceDatabase> races =
        testing::Shipped<data::Impls::BuildingRaceDatabase>();
    std::unique_ptr<data::Impls::LockedToolsDatabase> locks =
        testing::Shipped<data::Impls::LockedToolsDatabase>();
    // The managers are built from the databases above and the strategies from the managers, so
    // these fields must stay below the one they dereference and above the one that uses them.
    world::settlements::Impls::AvailableBuildingManager buildings{*races};
    world::settlements::Impls::AvailableUnitManager units;
    world::tools::Impls::ToolLockService toolLocks{*locks};
    EmptyTechnologyStrategy empty;
    // The strategies write to the same managers that the assertions read, so a test sees the real
    // effect of an unlock and not just that a strategy was called.
    UnlockBuildingTechnologyStrategy unlockBuilding{buildings};
    UnlockUnitTechnologyStrategy unlockUnit{units};
    UnlockToolTechnologyStrategy unlockTool{toolLocks};
    // The types pushed so far, in order. Tests empty the list when they want to look at one step
    // alone.
    LearnedEvents events;
};

TEST_F(ShippedTechnologies, WithNothingLearnedAStartPushesAndUnlocksNothingAndSuggestsArchitecture1) {
    auto service = Service();
    service->Initialize();
    EXPECT_TRUE(events.types.empty());
    EXPECT_TRUE(buildings.GetAvailableTechnologies(data::ERaceType::Human).empty());
    // The starting point for the replay test below, which expects this lock to be gone once Seeds
    // is learned.
    EXPECT_EQ(toolLocks.GetLockType(EToolType::PlantSeeds), data::ELockType::Technology);
    EXPECT_EQ(service->GetTechnologyToLearn(), std::vector<TechnologyId>{kArchitecture1});
    EXPECT_EQ(service->GetTechnologyState(EEraType::Prehistoric, kArchitecture1), ETechnologyState::Opened);
    // Both technologies belong to an era already reached, so Warrior1 is closed because of a
    // parent not yet learned.
    EXPECT_EQ(service->GetTechnologyState(EEraType::Prehistoric, kWarrior1), ETechnologyState::Closed);
    service->Dispose();
}

TEST_F(ShippedTechnologies, EveryStartReplaysEachLearnedTechnologyWithItsUnlocksBeforeAnyNewLearning) {
    // Assigned directly, before any service exists, so only the replay in Initialize can push
    // these three.
    state.learned = {kArchitecture1, kWarrior1, kSeeds};
    for (int start = 1; start <= 2; ++start) {  // a scene each: a new service over the same profile
        SCOPED_TRACE(start);
        // Without this the second start would be compared with six types instead of its own three.
        events.types.clear();
        auto service = Service();
        service->Initialize();
        EXPECT_EQ(events.types, (std::vector{ETechnologyType::Architecture1, ETechnologyType::Warrior1,
                                             ETechnologyType::Seeds}));
        service->Dispose();
    }
    // Both services are disposed by now, so these unlocks live in the managers. Applying the same
    // rows a second time did no harm to them.
    EXPECT_TRUE(buildings.IsUpgradeAvailable(EObjectType::HumanMainHut, 0));
    EXPECT_TRUE(buildings.IsUpgradeAvailable(EObjectType::HumanHut, 0));
    EXPECT_TRUE(units.IsUnitAvailable(EObjectType::HumanWarrior, 0));
    EXPECT_EQ(toolLocks.GetLockType(EToolType::PlantSeeds), data::ELockType::None);

    auto service = Service();
    service->Initialize();
    // Initialize has just replayed the three stored technologies; they are dropped so that the
    // next check sees only the new learning.
    events.types.clear();
    state.SetLearned(kStorage1);
    EXPECT_EQ(events.types, std::vector{ETechnologyType::Storage1});
    EXPECT_TRUE(buildings.IsUpgradeAvailable(EObjectType::HumanWarehouse, 0));
    service->Dispose();
    state.SetLearned(kStorage2);  // a disposed service hears nothing
    EXPECT_EQ(events.types, std::vector{ETechnologyType::Storage1});
}

TEST_F(ShippedTechnologies, LearningTwicePushesTwiceAndLevelsStayAtTheHighest) {
    auto service = Service();
    service->Initialize();
    state.SetLearned(kStorage2);  // the warehouse up to level 1
    state.SetLearned(kStorage1);  // level 0: no lower
    state.SetLearned(kStorage1);
    EXPECT_EQ(events.types,
              (std::vector{ETechnologyType::Storage2, ETechnologyType::Storage1, ETechnologyType::Storage1}));
    // Level 1 still holds after Storage1 was applied twice with level 0, so an unlock can raise
    // the available level but not lower it.
    EXPECT_TRUE(buildings.IsUpgradeAvailable(EObjectType::HumanWarehouse, 1));
    // Three learnings leave two ids: the event is pushed each time, but an id is stored once. The
    // order is that of learning, so 109 comes before 108.
    EXPECT_EQ(service->GetLearnedTechnologies(), (std::vector<TechnologyId>{kStorage2, kStorage1}));
    service->Dispose();
}

TEST_F(ShippedTechnologies, EveryShippedRowAppliesThroughTheRealUnlocks) {
    // what the debug panel's open-all button does: every row, each unlock it names
    auto service = Service();
    service->Initialize();
    // The rows are learned in table order, whatever their place in the tree: learning does not ask
    // whether a technology could be learned yet.
    for (const data::TechnologySettings& row : technologies->Settings())
        state.SetLearned(row.id);
    EXPECT_EQ(events.types.size(), technologies->Settings().size());
    // A second loop, run after everything is learned, checks the final state. A later row that
    // took back an earlier row's unlock would be caught here.
    for (const data::TechnologySettings& row : technologies->Settings())
        for (const data::TechnologyStrategy& strategy : row.strategies) {
            SCOPED_TRACE(row.name);
            const auto& p = strategy.parameters;
            switch (strategy.strategyType) {
                case data::ETechnologyStrategyType::UnlockBuilding:
                    // The first parameter is the object's name and the second its level, the same
                    // layout as for a unit; a tool gives only its name.
                    EXPECT_TRUE(buildings.IsUpgradeAvailable(data::ToEnum<EObjectType>(p[0].Text()),
                                                             p[1].IntValue()));
                    break;
                case data::ETechnologyStrategyType::UnlockUnit:
                    EXPECT_TRUE(
                        units.IsUnitAvailable(data::ToEnum<EObjectType>(p[0].Text()), p[1].IntValue()));
                    break;
                case data::ETechnologyStrategyType::UnlockTool:
                    EXPECT_EQ(toolLocks.GetLockType(data::ToEnum<EToolType>(p[0].Text())),
                              data::ELockType::None);
                    break;
                case data::ETechnologyStrategyType::Empty:
                    break;
            }
        }
    service->Dispose();
}

TEST_F(ShippedTechnologies, ALearnedIdWithoutARowIsLoggedAndSkippedAndTheRestReplay) {
    // The unknown id stands first, so Architecture1 is replayed only if the service goes on after
    // the error instead of stopping.
    state.learned = {TechnologyId(999), kArchitecture1};
    // Must exist before Initialize, which writes the line it is to catch.
    persistence::testing::LogLines log;
    auto service = Service();
    service->Initialize();
    EXPECT_EQ(events.types, std::vector{ETechnologyType::Architecture1});
    // ASSERT rather than EXPECT, because the next lines read lines[0] and must not run on an empty
    // list.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, engine::app::LogLevel::Error);
    EXPECT_NE(log.lines[0].second.find("TechnologyId #999"), std::string::npos) << log.lines[0].second;
    EXPECT_EQ(state.learned.size(), 2u) << "the id stays stored";
    // The same id is treated differently by the two paths: a stored one must not keep the game
    // from starting, while a live one throws out through SetLearned to whoever called it.
    EXPECT_THROW(state.SetLearned(TechnologyId(999)), std::runtime_error)
        << "learning it now is a caller error";
    service->Dispose();
}

/// Each Apply, as the strategy's type and its parameters.
class RecordingTechnologyStrategy final : public ITechnologyStrategy {
  public:
    // The list is held by reference and shared by several recorders, so one vector shows the order
    // across strategies. It must outlive them.
    RecordingTechnologyStrategy(data::ETechnologyStrategyType type, std::vector<std::string>& applied,
                                std::string tag)
        : type_(type), applied_(applied), tag_(std::move(tag)) {}
    data::ETechnologyStrategyType StrategyType() const override { return type_; }
    // Writes the tag and then each parameter after a space, for example "building HumanHut 0".
    void Apply(std::span<const data::ValueParam> valueParams) override {
        std::string line = tag_;
        for (const data::ValueParam& p : valueParams)
            line += " " + p.Text();
        applied_.push_back(line);
    }

  private:
    data::ETechnologyStrategyType type_;
    std::vector<std::string>& applied_;
    std::string tag_;
};

/// The rows of the small tree: 1 unlocks a tool and a building.
std::unique_ptr<data::Impls::TechnologyDatabase> SmallTreeRows() {
    using data::ETechnologyStrategyType;
    data::Impls::TechnologyDatabase::Data rows;
    // Only row 1 carries strategies, so learning 2 to 5 applies nothing. Its tool comes before its
    // building, and the order test relies on that.
    rows.technologiesSetting = {
        testing::Technology(1, ETechnologyType::Architecture1, EEraType::Prehistoric, 10,
                            {{ETechnologyStrategyType::UnlockTool, {{"Lightning"}}},
                             {ETechnologyStrategyType::UnlockBuilding, {{"HumanHut"}, {"0"}}}}),
        testing::Technology(2, ETechnologyType::Storage1, EEraType::Prehistoric, 10),
        testing::Technology(3, ETechnologyType::Warrior1, EEraType::Prehistoric, 10),
        testing::Technology(4, ETechnologyType::Architecture2, EEraType::Primal, 20),
        testing::Technology(5, ETechnologyType::Storage2, EEraType::Primal, 20)};
    return std::make_unique<data::Impls::TechnologyDatabase>(std::move(rows));
}

/// Two eras: Prehistoric 1 -> 2, 1 -> 3 and Primal 4 -> 5; Agricultural has no tree.
struct SmallTree : ::testing::Test {
    TechnologyId Id(int value) const { return TechnologyId(value); }

    // The last braces of each node list its children: 1 has 2 and 3, 4 has 5. A node that no other
    // lists is a root.
    std::unique_ptr<data::Impls::TechnologyTreeDatabase> trees =
        testing::Trees({testing::HumanGraph(EEraType::Prehistoric,
                                            {{1, {0, 0}, {2, 3}}, {2, {512, 0}, {}}, {3, {512, 512}, {}}}),
                        testing::HumanGraph(EEraType::Primal, {{4, {0, 0}, {5}}, {5, {512, 0}, {}}})});
    std::unique_ptr<data::Impls::TechnologyDatabase> technologies = SmallTreeRows();
    FixedTechnologies state;
    std::vector<std::string> applied;
    RecordingTechnologyStrategy tool{data::ETechnologyStrategyType::UnlockTool, applied, "tool"};
    // Has the same type as tool and is bound after it. It should never be used; if it were,
    // "second tool" would show up in applied.
    RecordingTechnologyStrategy secondTool{data::ETechnologyStrategyType::UnlockTool, applied, "second tool"};
    RecordingTechnologyStrategy building{data::ETechnologyStrategyType::UnlockBuilding, applied, "building"};
    // Declared last, as it takes everything above. Tests that only ask questions skip Initialize,
    // because the answers are worked out from state at the time of the call.
    Impls::TechnologyService service{state, *trees, *technologies, {&tool, &secondTool, &building}};
};

TEST_F(SmallTree, ARowsStrategiesApplyInOrderEachThroughTheFirstBoundOfItsType) {
    // Needed so that the SetLearned below reaches the service.
    service.Initialize();
    state.SetLearned(Id(1));
    EXPECT_EQ(applied, (std::vector<std::string>{"tool Lightning", "building HumanHut 0"}));
    // This service has no strategy for the building that row 1 names. It is never initialised and
    // is called directly, so the exception comes straight from OnTechnologyLearned.
    Impls::TechnologyService onlyTools{state, *trees, *technologies, {&tool}};
    EXPECT_THROW(
        {
            try {
                onlyTools.OnTechnologyLearned(Id(1));
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(),
                             "[TechnologyService] No strategy UnlockBuilding is bound for the technology "
                             "Architecture1");
                // The inner catch checks the text and passes the exception on, because
                // EXPECT_THROW checks the type and would fail if nothing left the block.
                throw;
            }
        },
        std::logic_error);
    service.Dispose();
}

TEST_F(SmallTree, TheSuggestionFollowsTheTreeOrderOfTheCurrentEra) {
    EXPECT_EQ(service.GetTechnologyToLearn(), std::vector<TechnologyId>{Id(1)})
        << "the first parentless node";
    state.SetLearned(Id(1));
    // 3 is open as well, but only the first match is suggested. Before 1 was learned, the same
    // walk passed over 2 and 3 because their parent was missing, and so ended at 1.
    EXPECT_EQ(service.GetTechnologyToLearn(), std::vector<TechnologyId>{Id(2)}) << "post-order: 2, 3, then 1";
    state.SetLearned(Id(2));
    state.SetLearned(Id(3));
    EXPECT_TRUE(service.GetTechnologyToLearn().empty()) << "the era is learned; the next is not reached";
    state.SetEra(EEraType::Primal);
    // Post-order meets 5 first, but 5 waits for 4, so the root is suggested.
    EXPECT_EQ(service.GetTechnologyToLearn(), std::vector<TechnologyId>{Id(4)});
    state.SetEra(EEraType::Agricultural);
    EXPECT_TRUE(service.GetTechnologyToLearn().empty()) << "an era without a tree suggests nothing";
}

TEST_F(SmallTree, StatesOpenWithTheParentsAndTheEra) {
    state.SetLearned(Id(1));
    // the next era's root has no parent, yet waits for its era
    EXPECT_EQ(service.GetTechnologyState(EEraType::Primal, Id(4)), ETechnologyState::Closed);
    EXPECT_FALSE(service.CanBeLearned(EEraType::Primal, Id(4)));
    EXPECT_EQ(service.GetTechnologyState(EEraType::Prehistoric, Id(1)), ETechnologyState::Learned);
    EXPECT_EQ(service.GetTechnologyState(EEraType::Prehistoric, Id(2)), ETechnologyState::Opened);
    state.SetEra(EEraType::Primal);
    EXPECT_EQ(service.GetTechnologyState(EEraType::Primal, Id(4)), ETechnologyState::Opened);
    // The era is reached, but the parent 4 is not learned: both conditions must hold.
    EXPECT_EQ(service.GetTechnologyState(EEraType::Primal, Id(5)), ETechnologyState::Closed);
    // Its parent 1 was learned above, and moving on to Primal does not close what Prehistoric had
    // opened.
    EXPECT_EQ(service.GetTechnologyState(EEraType::Prehistoric, Id(3)), ETechnologyState::Opened)
        << "an earlier era's technology, never learned, stays open";
}

TEST_F(SmallTree, AnIdOutsideTheErasTreeIsACallerErrorNamingBoth) {
    // Returns the exception's text, or "no throw" if there was none, so a missing error shows up
    // as a plain text difference. Any other exception type is not caught and fails the test.
    const auto message = [&](EEraType era, TechnologyId id) {
        try {
            service.CanBeLearned(era, id);
        } catch (const std::out_of_range& e) {
            return std::string(e.what());
        }
        return std::string("no throw");
    };
    // 4 does exist, but in the Primal tree: the lookup goes by the era given, not by the id alone.
    EXPECT_EQ(message(EEraType::Prehistoric, Id(4)),
              "[TechnologyService] TechnologyId #4 is not in the technology tree of the era Prehistoric");
    // Asking about an id in an era without a tree is an error, while the suggestion for such an
    // era is simply empty.
    EXPECT_EQ(message(EEraType::Agricultural, Id(1)),
              "[TechnologyService] TechnologyId #1 is not in the technology tree of the era Agricultural");
    EXPECT_THROW(service.GetTechnologyState(EEraType::Primal, Id(2)), std::out_of_range);
}

TEST(TechnologyStrategies, BrokenParametersAreConfigurationErrors) {
    // A real manager, so the test can also check that a failed Apply unlocked nothing.
    world::settlements::Impls::AvailableUnitManager units;
    UnlockUnitTechnologyStrategy unlockUnit{units};
    struct Case {
        const char* name;
        std::vector<data::ValueParam> parameters;
        std::string message;  // the start of it
    };
    // One parameter where two are needed, a word where the level belongs, and a unit name with one
    // letter too many.
    const Case cases[] = {
        {"too few",
         {{"HumanWarrior"}},
         "[UnlockUnitTechnologyStrategy] needs 2 parameters but the technology row gives 1"},
        {"a level that is no number", {{"HumanWarrior"}, {"first"}}, ""},
        {"a unit that is no object", {{"HumanWarriorr"}, {"0"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            unlockUnit.Apply(c.parameters);
            ADD_FAILURE() << "no throw";
        } catch (const std::exception& e) {
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the error text begins with the expected message.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    // None of the three failures left a unit behind, not even the one that had a valid name and
    // only a bad level.
    EXPECT_FALSE(units.IsUnitAvailable(EObjectType::HumanWarrior, 0));
    // The same strategy object still works after the failures, and the level it is given, 2,
    // becomes available.
    unlockUnit.Apply(std::vector<data::ValueParam>{{"HumanWarrior"}, {"2"}});
    EXPECT_TRUE(units.IsUnitAvailable(EObjectType::HumanWarrior, 2));
}

}  // namespace
}  // namespace terrarch::progression
