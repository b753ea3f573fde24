// The eighteen era-task strategies, each over a one-task table with the other seventeen listening too:
// what each counts, and the strategies with a state of their own (collected names, warriors).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/progression/contracts/game_event_service.hpp"
#include "tests/game/progression/era_task_test_support.hpp"

namespace terrarch::progression {
namespace {

using data::EEffectType;
using data::EEraTaskStrategy;
using data::EEraTaskType;
using data::EEraType;
using data::EObjectType;
using data::ERaceType;
using data::ETechnologyType;
using data::EToolType;
using data::SymbolsCombination;
using testing::EraTaskEvents;
using testing::NewTask;
using testing::StrategyWorld;

using testing::Push;

// Coin changes travel over the signal bus of the world and not through GameEventService, so this
// helper needs the world where the other events do not.
void Coins(StrategyWorld& world, core::ENumeralEventType type, std::int32_t value) {
    world.bus.Fire(core::SignalCoinChange{type, value});
}

/// One task of one strategy, handed over before the strategies start, as the era-task service does.
class OneTask {
  public:
    // The table has a single row, filed under SpawnHuman whatever the strategy is. The type serves
    // only to match the task with its row, and the strategy and variables decide what is counted.
    OneTask(EEraTaskStrategy strategy, const std::string& variables)
        : table_(testing::MakeTable({{{EEraTaskType::SpawnHuman, strategy, variables}}})),
          all_(*table_, world),
          library_(all_.List()) {
        // The hand-over comes before Start, so the strategy already has its task when it begins to
        // listen.
        library_.Get(strategy)->Subscribe(task);
        all_.Start();
    }
    // Declared ahead of the strategies, which are built over it. Members are initialized in order
    // of declaration, so moving this below all_ would pass an object that is not yet constructed.
    StrategyWorld world;
    std::shared_ptr<EraTask> task = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnHuman);

  private:
    // Must stay above all_, whose constructor receives the table, while the library in turn needs
    // the list from all_.
    std::unique_ptr<data::Impls::EraTaskDatabase> table_;
    testing::AllStrategies all_;
    Impls::EraTaskStrategyLibrary library_;
};

// A case is a script of events and the progress it must leave. Most scripts mix events that count
// with near misses, so a filter that is too wide gives a number that is too high.
struct StrategyCase {
    const char* name;
    EEraTaskStrategy strategy;
    std::string variables;
    std::function<void(StrategyWorld&)> play;
    std::int32_t progress;
    EBonusState state = EBonusState::NonAvailable;
};

TEST(EraTaskStrategies, EachCountsWhatItsRecordNames) {
    using S = EEraTaskStrategy;
    using E = EBonusState;
    // Fourteen strategies are covered here, SlotWin by two cases. The other four need units,
    // collected names or settlements and have tests of their own below.
    const StrategyCase cases[] = {
        {"UseTool: the record's tool only", S::UseTool, R"({"toolType":"Meteorite","count":5})",
         [](StrategyWorld&) {
             Push<Events::UseToolEvent>(EToolType::Earthquake);
             Push<Events::UseToolEvent>(EToolType::Meteorite);
         },
         1},
        {"LearnTech: the record's technology only", S::LearnTech,
         R"({"technologyType":"Warrior1","count":2})",
         [](StrategyWorld&) {
             Push<Events::LearnTechEvent>(ETechnologyType::Archer1);
             Push<Events::LearnTechEvent>(ETechnologyType::Warrior1);
         },
         1},
        {"EarnCoins: additions only", S::EarnCoins, R"({"count":100})",
         [](StrategyWorld& w) {
             // Each change is 25, so counting a second kind would give 50 and counting all three
             // 75. Progress grows by the amount of coins and not by one for each signal.
             Coins(w, core::ENumeralEventType::Sub, 25);
             Coins(w, core::ENumeralEventType::Set, 25);
             Coins(w, core::ENumeralEventType::Add, 25);
         },
         25},
        {"SettlementCompleteBuilding: the record's building", S::SettlementCompleteBuilding,
         R"({"objectType":"HumanArcherTower","count":2})",
         [](StrategyWorld&) {
             Push<Events::SettlementCompleteBuildingEvent>(EObjectType::HumanHut);
             Push<Events::SettlementCompleteBuildingEvent>(EObjectType::HumanArcherTower);
         },
         1},
        {"SettlementHaveBuildingAmount: every building", S::SettlementHaveBuildingAmount, R"({"count":3})",
         [](StrategyWorld&) {
             // The record has no object type, so two different buildings both count.
             Push<Events::SettlementCompleteBuildingEvent>(EObjectType::HumanHut);
             Push<Events::SettlementCompleteBuildingEvent>(EObjectType::HumanArcherTower);
         },
         2},
        {"SettlementProduceUnit: type and level, not the count", S::SettlementProduceUnit,
         R"({"objectType":"HumanWarrior","level":1,"count":3})",
         [](StrategyWorld&) {
             // The first unit has the wrong level and the second the wrong type. The third matches
             // and is reported with a count of 5, yet it adds only 1.
             Push<Events::SettlementProduceUnitEvent>(EObjectType::HumanWarrior, 0, ecs::core::Uid{1}, 1);
             Push<Events::SettlementProduceUnitEvent>(EObjectType::HumanArcher, 1, ecs::core::Uid{1}, 1);
             Push<Events::SettlementProduceUnitEvent>(EObjectType::HumanWarrior, 1, ecs::core::Uid{1}, 5);
         },
         1},
        {"SlotWin Jackpot: three fives only", S::SlotWin, R"({"symbolType":"Jackpot","count":3})",
         [](StrategyWorld&) {
             // Two fives and a four are not a jackpot, so one of the two spins counts.
             Push<Events::SlotWinEvent>(SymbolsCombination(5, 5, 5));
             Push<Events::SlotWinEvent>(SymbolsCombination(5, 5, 4));
         },
         1},
        {"SlotWin CoinsSmall: any other combination, losing ones too", S::SlotWin,
         R"({"symbolType":"CoinsSmall","count":3})",
         [](StrategyWorld&) {
             // Two of these three count. The losing mix 0, 3, 6 is one of them, so a spin need not
             // win to count here.
             Push<Events::SlotWinEvent>(SymbolsCombination(1, 1, 1));
             Push<Events::SlotWinEvent>(SymbolsCombination(0, 3, 6));
             Push<Events::SlotWinEvent>(SymbolsCombination(2, 2, 2));
         },
         2},
        {"SlotAutoSpin: automatic spins", S::SlotAutoSpin, R"({"count":5})",
         [](StrategyWorld&) {
             // The argument tells whether the spin was automatic; the manual one is passed over.
             Push<Events::SlotUseEvent>(false);
             Push<Events::SlotUseEvent>(true);
             Push<Events::SlotUseEvent>(true);
         },
         2},
        {"SpendEnergy: 4 + 4 + 4 on 10", S::SpendEnergy, R"({"count":10})",
         [](StrategyWorld&) {
             // The sum runs 4, 8, 12, and progress is held at the target of 10 when the task
             // completes.
             for (int i = 0; i < 3; ++i)
                 Push<Events::SpendEnergyEvent>(4);
         },
         10, E::Completed},
        {"GrowPlants: the record's plant", S::GrowPlants, R"({"objectType":"Wheat","count":3})",
         [](StrategyWorld&) {
             Push<Events::GrowPlantEvent>(EObjectType::Bush);
             Push<Events::GrowPlantEvent>(EObjectType::Wheat);
         },
         1},
        {"UseToolOnObject: tool and object, whatever the race", S::UseToolOnObject,
         R"({"toolType":"Plague","objectType":"Human","count":3})",
         [](StrategyWorld&) {
             // The first two differ in race alone and both count. The third has another object and
             // the fourth another tool.
             Push<Events::UseToolOnObjectEvent>(EToolType::Plague, EObjectType::Human, ERaceType::Human);
             Push<Events::UseToolOnObjectEvent>(EToolType::Plague, EObjectType::Human, ERaceType::None);
             Push<Events::UseToolOnObjectEvent>(EToolType::Plague, EObjectType::Wolf, ERaceType::None);
             Push<Events::UseToolOnObjectEvent>(EToolType::Fire, EObjectType::Human, ERaceType::Human);
         },
         2},
        {"LearnTechAmount: every technology", S::LearnTechAmount, R"({"count":5})",
         [](StrategyWorld&) {
             Push<Events::LearnTechEvent>(ETechnologyType::Archer1);
             Push<Events::LearnTechEvent>(ETechnologyType::Warrior1);
         },
         2},
        {"UseToolOnSquare: the tiles of the record's tool", S::UseToolOnSquare,
         R"({"count":50,"toolType":"Fire"})",
         [](StrategyWorld&) {
             // The second argument is added to the progress, so the two fires give 4 + 4 = 8 and
             // not 2. The 9 of the rain belongs to another tool.
             Push<Events::UseToolOnSquareEvent>(EToolType::Fire, 4);
             Push<Events::UseToolOnSquareEvent>(EToolType::Rain, 9);
             Push<Events::UseToolOnSquareEvent>(EToolType::Fire, 4);
         },
         8},
        {"ForceBuildingByInstrument: raced objects of 400 to 599 by the record's tool",
         S::ForceBuildingByInstrument, R"({"count":5,"toolType":"Meteorite"})",
         [](StrategyWorld&) {
             // Takes the object as a number, so the ends of the range can be tested whether or not
             // the enum names a value there.
             const auto destroy = [](std::uint16_t object, ERaceType race, EToolType tool) {
                 Push<Events::ObjectDestroyedByToolEvent>(static_cast<EObjectType>(object), race, tool);
             };
             destroy(400, ERaceType::None, EToolType::Meteorite);  // raceless
             // One below the range; with 600 further down it shows that 400 and 599 are both
             // included and nothing beyond them is.
             destroy(399, ERaceType::Human, EToolType::Meteorite);
             destroy(400, ERaceType::Human, EToolType::Meteorite);  // counts
             destroy(599, ERaceType::Human, EToolType::Meteorite);  // counts
             destroy(600, ERaceType::Human, EToolType::Meteorite);
             // Object and race both fit here, so only the tool keeps this one from counting.
             destroy(450, ERaceType::Human, EToolType::Earthquake);
         },
         2},
    };
    for (const StrategyCase& c : cases) {
        // Built anew for each case and destroyed at the end of the pass, so no progress or
        // listening strategy carries over to the next.
        OneTask one(c.strategy, c.variables);
        c.play(one.world);
        EXPECT_EQ(one.task->CurrentProgress(), c.progress) << c.name;
        EXPECT_EQ(one.task->State(), c.state) << c.name;
    }
}

TEST(EraTaskStrategies, UnitHasEffectCountsAUnitOfTheTypeWithEveryEffectOfTheList) {
    // The effects are a list separated by commas, and a unit must have all of them at the same
    // moment.
    OneTask one(EEraTaskStrategy::UnitHasEffect,
                R"({"objectType":"Human","effectTypes":"Plague,Burning","count":5})");
    StrategyWorld& w = one.world;
    const ecs::core::Uid human = w.gameUtils.CreateUnit(EObjectType::Human, {0, 0}, 0).Uid().Value;
    const ecs::core::Uid sheep = w.gameUtils.CreateUnit(EObjectType::Sheep, {0, 0}, 0).Uid().Value;
    // Only sends the event. The effects themselves are set by AddEffect, and the strategy looks
    // there for the rest of the list, so each AddEffect has to come before its event.
    const auto applied = [](ecs::core::Uid unit, EEffectType effect) {
        Push<Events::UnitHasEffectEvent>(unit, effect);
    };
    w.effects.AddEffect(human, EEffectType::Plague);
    applied(human, EEffectType::Plague);  // not burning yet
    EXPECT_EQ(one.task->CurrentProgress(), 0);
    w.effects.AddEffect(human, EEffectType::Burning);
    applied(human, EEffectType::Burning);
    // Every event that finds both effects counts, even for a unit counted before, so the two
    // events give 2. There is no memory of units already seen.
    applied(human, EEffectType::Plague);  // the same unit again, still with both
    EXPECT_EQ(one.task->CurrentProgress(), 2);
    w.effects.AddEffect(sheep, EEffectType::Plague);
    w.effects.AddEffect(sheep, EEffectType::Burning);
    // The sheep has both effects, so its type is the only reason it is left out.
    applied(sheep, EEffectType::Burning);                // another type
    // An event can name a unit that cannot be found; it must be passed over without counting or
    // failing.
    applied(ecs::core::Uid{9999}, EEffectType::Plague);  // no such unit
    EXPECT_EQ(one.task->CurrentProgress(), 2);
}

TEST(EraTaskStrategies, DesiredTechnologiesAreCollectedOnceAndCountWhenAllAreLearned) {
    // The target is 1 because the whole list counts as a single step, however many technologies it
    // names.
    OneTask one(EEraTaskStrategy::TechLearnDesiredTechnologies,
                R"({"technologyType":"Warrior1,Archer1","count":1})");
    EraTaskEvents events;
    Push<Events::LearnTechEvent>(ETechnologyType::Warrior1);
    Push<Events::LearnTechEvent>(ETechnologyType::Storage1);  // not on the list
    // Warrior1 a second time must not be stored twice, nor be taken for the missing second name.
    Push<Events::LearnTechEvent>(ETechnologyType::Warrior1);
    EXPECT_EQ(one.task->Parameters(), (std::vector<std::string>{"Warrior1"}));
    EXPECT_EQ(one.task->CurrentProgress(), 0);
    // Archer1 completes the list, progress goes from 0 to 1, and that meets the target.
    Push<Events::LearnTechEvent>(ETechnologyType::Archer1);
    EXPECT_EQ(one.task->CurrentProgress(), 1);
    EXPECT_EQ(one.task->State(), EBonusState::Completed);
    EXPECT_TRUE(one.task->Parameters().empty());  // completion clears them
    EXPECT_EQ(events.Sent().size(), 1u);
}

TEST(EraTaskStrategies, DifferentObjectsCountOncePerTypeAndRestoredNamesAreNotCountedTwice) {
    OneTask one(EEraTaskStrategy::UseToolOnRandomObject, R"({"toolType":"Plague","count":5})");
    // Three sheep and a wolf are four events but two types, so progress is 2 and each name is kept
    // once.
    for (EObjectType object : {EObjectType::Sheep, EObjectType::Sheep, EObjectType::Sheep, EObjectType::Wolf})
        Push<Events::UseToolOnObjectEvent>(EToolType::Plague, object, ERaceType::None);
    // The bear would be a third type, but the tool is not the one in the record.
    Push<Events::UseToolOnObjectEvent>(EToolType::Fire, EObjectType::Bear, ERaceType::None);
    EXPECT_EQ(one.task->CurrentProgress(), 2);
    EXPECT_EQ(one.task->Parameters(), (std::vector<std::string>{"Sheep", "Wolf"}));

    OneTask restored(EEraTaskStrategy::UseToolOnRandomObject, R"({"toolType":"Plague","count":5})");
    // The names are set without any progress, as if read from a save. A sheep is then already
    // known and adds nothing, and progress stays 0 because it is not worked out from the names.
    restored.task->SetParameters({"Sheep"});
    Push<Events::UseToolOnObjectEvent>(EToolType::Plague, EObjectType::Sheep, ERaceType::None);
    EXPECT_EQ(restored.task->CurrentProgress(), 0);
}

TEST(EraTaskStrategies, WarriorsAreTakenFromTheSettlementsAtHandOverAndNeverLowered) {
    const ecs::core::Uid strong{101};
    const ecs::core::Uid weak{102};
    {
        // a target already met completes at once, with no analytics event
        EraTaskEvents events;
        // This block has a world of its own, so its 4 warriors do not reach the second half of the
        // test.
        testing::StrategyWorld world;
        world.AddWarriors(strong, 4);
        auto table =
            testing::MakeTable({{{EEraTaskType::SpawnHuman,
                                  EEraTaskStrategy::SettlementHaveUnitByProfessionType, R"({"count":3})"}}});
        // Built directly and not through OneTask, whose constructor hands the task over at once;
        // here the warriors must exist before that.
        SettlementProduceWarriorsTaskStrategy warriors(*table, world.professions);
        auto task = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnHuman);
        // The strategy is never initialized in this block, so the hand-over alone reads the
        // settlements and completes the task. Four warriors against a target of 3 give a progress
        // of 3.
        warriors.Subscribe(task);
        EXPECT_EQ(task->CurrentProgress(), 3);
        EXPECT_EQ(task->State(), EBonusState::Completed);
        EXPECT_TRUE(events.Sent().empty());
    }
    testing::StrategyWorld world;
    world.AddWarriors(strong, 4);
    world.AddWarriors(weak, 2);
    auto table =
        testing::MakeTable({{{EEraTaskType::SpawnHuman, EEraTaskStrategy::SettlementHaveUnitByProfessionType,
                              R"({"count":10})"}}});
    SettlementProduceWarriorsTaskStrategy warriors(*table, world.professions);
    // The saved 7 lies above anything the settlements hold, so the 4 expected below can only come
    // from reading them again.
    auto task = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnHuman, 7);  // saved progress is overwritten
    warriors.Subscribe(task);
    warriors.Initialize();
    // The largest single settlement counts, 4 out of 4 and 2, and not the sum of 6.
    EXPECT_EQ(task->CurrentProgress(), 4);
    // The event makes the strategy look at the settlement it names. That one has 2 warriors, fewer
    // than the progress of 4, so nothing changes, and the unit count of 1 in the event is not
    // added either.
    Push<Events::SettlementProduceUnitEvent>(EObjectType::HumanWarrior, 0, weak, 1);
    EXPECT_EQ(task->CurrentProgress(), 4);
    world.AddWarriors(weak, 4);  // now 6
    Push<Events::SettlementProduceUnitEvent>(EObjectType::HumanWarrior, 0, weak, 1);
    // The weaker settlement now leads with 2 + 4 = 6, and progress rises to that number. Adding
    // both settlements would give 10 and complete the task.
    EXPECT_EQ(task->CurrentProgress(), 6);
    // Ends the listening begun by Initialize while the world and the table, declared earlier,
    // still exist.
    warriors.Dispose();
}

}  // namespace
}  // namespace terrarch::progression
