// The eighteen achievement strategies, each over a one-achievement table with the other seventeen listening
// too: what each counts, how a done level moves on (progress carried or restarted, one level per event,
// the analytics event), and the walk over several tracked achievements when one completes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/progression/contracts/social_events.hpp"
#include "tests/game/progression/achievement_test_support.hpp"
#include "tests/game/progression/era_task_test_support.hpp"
#include "tests/game/progression/technology_test_support.hpp"

namespace terrarch::progression {
namespace {

using data::EEraType;
using data::EObjectType;
using data::ERaceType;
using data::ETechnologyType;
using data::ETileType;
using data::EToolType;
using data::SymbolsCombination;
using testing::AchievementEvents;
using testing::LevelRow;
using testing::Push;
using AS = data::EAchievementStrategyType;
// The made tables turn a row's index into its achievement type, so the single row 0 must be this
// type. Events and totals looked up through it would otherwise belong to a row that does not
// exist.
constexpr auto kOnlyAchievement =
    data::EAchievementType::DevelopmentNewEra;  // the one row of the case tables

/// What the strategies look at beyond their events: the coin signal and the object groups.
struct AchievementStrategyWorld {
    // Runs after the members are built and before a strategy receives the bus, so the coin signal
    // is known by the time something subscribes to it or Coins fires it.
    AchievementStrategyWorld() { bus.DeclareSignal<core::SignalCoinChange>(); }
    void Coins(core::ENumeralEventType type, std::int32_t value) {
        bus.Fire(core::SignalCoinChange{type, value});
    }
    // The strategies are handed this bus by reference, so the world has to outlive them.
    engine::di::SignalBus bus;
    // The shipped parameters rather than made ones: the destruction case depends on how they
    // describe HumanHut and Human.
    std::unique_ptr<data::Impls::ObjectParametersDatabase> objects =
        testing::Shipped<data::Impls::ObjectParametersDatabase>();
};

/// The strategies over `rows`, each achievement handed to the strategy of its level 0 before they start.
class TrackedAchievements {
  public:
    // Members are built in the order they are declared, not the order written here: world,
    // achievements, table_, then all_, which takes references into the world and the table.
    // Destruction runs the other way, so the strategies unsubscribe while the bus, the table and
    // the achievements still exist.
    explicit TrackedAchievements(const std::vector<std::vector<LevelRow>>& rows)
        : table_(testing::MakeAchievements(rows)), all_(*table_, world.bus, *world.objects) {
        // The index is used twice, as the position of the row and as the achievement type, the
        // same mapping MakeAchievements uses to fill the table.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            achievements.push_back(testing::NewAchievement(static_cast<data::EAchievementType>(i)));
            // Only level 0 chooses the strategy, so the levels of one row should share it. A row
            // needs at least one level, because front() is read without a check.
            all_.Of(rows[i].front().strategy).Initialize(achievements.back());
        }
        // Subscribing comes last, so the first event a test pushes finds every achievement already
        // handed over.
        all_.Start();
    }
    AchievementStrategyWorld world;
    std::vector<std::shared_ptr<Achievement>> achievements;

  private:
    // Has to stay declared above all_, which keeps using the table until its own destruction.
    std::unique_ptr<data::Impls::AchievementDatabase> table_;
    testing::AllAchievementStrategies all_;
};

// One run: the levels of the single achievement, the events to play, and what the achievement must
// look like afterwards. `rewarded` lists the indices of finished levels whose reward still waits;
// its default and that of `completed` fit the cases in which no level is finished, so those leave
// both out.
struct AchievementStrategyCase {
    const char* name;
    std::vector<LevelRow> levels;
    std::function<void(AchievementStrategyWorld&)> play;
    std::int32_t level;
    std::int32_t progress;
    std::vector<std::int32_t> rewarded = {};
    bool completed = false;
};

/// A level of the strategy with the text `variables`.
LevelRow LevelOf(AS strategy, std::string variables) {
    // The text must use the keys its strategy reads, and they differ: the tool is "toolType" for
    // UseTool but "tool" for DestructionBuildingsByInstrument.
    return {strategy, std::move(variables)};
}

TEST(AchievementStrategies, EachCountsWhatItsLevelNames) {
    // Most targets are set above what the case plays, so the progress shows exactly which events
    // were counted instead of being hidden by a level change.
    const AchievementStrategyCase cases[] = {
        {"era: its own era only, done at once; the next level from 0",
         {LevelOf(AS::NewEraDevelopment, R"({"eraType":"Primal"})"),
          LevelOf(AS::NewEraDevelopment, R"({"eraType":"Agricultural"})")},
         [](AchievementStrategyWorld&) {
             Push<Events::NewEraDevelopmentEvent>(EEraType::Agricultural);  // before its level: never counted
             // Matches level 0, which moves to level 1 with progress back at 0 and leaves reward 0
             // waiting. The order matters: with Agricultural pushed second it would match level 1
             // and finish the achievement.
             Push<Events::NewEraDevelopmentEvent>(EEraType::Primal);
         },
         1,
         0,
         {0}},
        {"army: the level's technology; a later one learned early never counts",
         {LevelOf(AS::SettlementArmy, R"({"warriorType":"Warrior1"})"),
          LevelOf(AS::SettlementArmy, R"({"warriorType":"Archer1"})")},
         [](AchievementStrategyWorld&) {
             // Archer1 belongs to level 1, but level 0 still waits for Warrior1, so it is neither
             // counted nor remembered.
             Push<Events::LearnTechEvent>(ETechnologyType::Archer1);
             Push<Events::LearnTechEvent>(ETechnologyType::Warrior1);
             // By now the level asks for Archer1, so the repeated Warrior1 leaves level 1 at
             // progress 0.
             Push<Events::LearnTechEvent>(ETechnologyType::Warrior1);
         },
         1,
         0,
         {0}},
        {"slot win on CoinsSmall: a losing spin and three Mana count, three Jackpot not",
         {LevelOf(AS::SlotWin, R"({"symbolType":"CoinsSmall","count":"5"})")},
         [](AchievementStrategyWorld&) {
             // Of the three spins two count, giving 2 of 5. Each counted spin adds one, whatever
             // its symbols are worth.
             Push<Events::SlotWinEvent>(SymbolsCombination(0, 1, 2));
             Push<Events::SlotWinEvent>(SymbolsCombination::Mana);
             Push<Events::SlotWinEvent>(SymbolsCombination::Jackpot);
         },
         0,
         2},
        {"slot win on Jackpot: three Jackpot only",
         {LevelOf(AS::SlotWin, R"({"symbolType":"Jackpot","count":"5"})")},
         [](AchievementStrategyWorld&) {
             // Two equal symbols and a different one add nothing; only the full combination on the
             // next line brings the progress to 1.
             Push<Events::SlotWinEvent>(SymbolsCombination(5, 5, 4));
             Push<Events::SlotWinEvent>(SymbolsCombination::Jackpot);
         },
         0,
         1},
        {"energy: the amounts",
         {LevelOf(AS::EnergySpend, R"({"count":"10"})")},
         [](AchievementStrategyWorld&) {
             // The amounts add up to 4 + 7 = 11, which passes the target of 10 and is not cut back
             // to it. This is the only level, so the level stays 0 while the achievement
             // completes.
             Push<Events::SpendEnergyEvent>(4);
             Push<Events::SpendEnergyEvent>(7);
         },
         0,
         11,
         {0},
         true},
        {"coins: additions only",
         {LevelOf(AS::CoinEarn, R"({"count":"100"})")},
         [](AchievementStrategyWorld& w) {
             // Counting this Set of 500 would finish the level of 100 at once, and counting the
             // Sub would give 45, so a progress of exactly 50 shows that Add alone is heard.
             w.Coins(core::ENumeralEventType::Set, 500);
             w.Coins(core::ENumeralEventType::Sub, 5);
             w.Coins(core::ENumeralEventType::Add, 50);
         },
         0,
         50},
        {"technologies: any",
         {LevelOf(AS::LearnTechnologies, R"({"count":"5"})")},
         [](AchievementStrategyWorld&) {
             // Two different technologies, one step each: the variables name no technology, only a
             // count.
             Push<Events::LearnTechEvent>(ETechnologyType::Seeds);
             Push<Events::LearnTechEvent>(ETechnologyType::Laser);
         },
         0,
         2},
        {"auto spins only",
         {LevelOf(AS::AutoSpin, R"({"count":"5"})")},
         [](AchievementStrategyWorld&) {
             // The flag tells an automatic spin from a manual one; the manual one goes first and
             // must leave the progress at 0.
             Push<Events::SlotUseEvent>(false);
             Push<Events::SlotUseEvent>(true);
         },
         0,
         1},
        {"a chicken killing anything but a chicken",
         {LevelOf(AS::KillerChicken, R"({"count":"5"})")},
         [](AchievementStrategyWorld&) {
             // The killer comes first and the victim second. The first push fails on the victim,
             // the second on the killer, and only the third satisfies both.
             Push<Events::UnitKillTargetEvent>(EObjectType::Chicken, EObjectType::Chicken);
             Push<Events::UnitKillTargetEvent>(EObjectType::Wolf, EObjectType::Pig);
             Push<Events::UnitKillTargetEvent>(EObjectType::Chicken, EObjectType::Pig);
         },
         0,
         1},
        {"500 tiles on targets 100 then 300: one level per event",
         {LevelOf(AS::ForceTileByInstrument, R"({"count":"100","tileType":"Ocean","toolType":"Bucket"})"),
          LevelOf(AS::ForceTileByInstrument, R"({"count":"300","tileType":"Ocean","toolType":"Bucket"})"),
          LevelOf(AS::ForceTileByInstrument, R"({"count":"900","tileType":"Ocean","toolType":"Bucket"})")},
         [](AchievementStrategyWorld&) {
             // 500 covers both 100 and 300, yet only level 0 is finished. The progress is carried
             // over whole, so level 1 starts with 500 of 300 and stays open until another matching
             // event arrives.
             Push<Events::ForceTilesByInstrumentEvent>(ETileType::Ocean, EToolType::Bucket, 500);
             // The wrong tile adds no 9 and does not trigger a check of the level already covered
             // either; otherwise level 1 would be finished here.
             Push<Events::ForceTilesByInstrumentEvent>(ETileType::Sand, EToolType::Bucket, 9);  // no match
         },
         1,
         500,
         {0}},
        {"the second matching event completes the covered level",
         {LevelOf(AS::ForceTileByInstrument, R"({"count":"100","tileType":"Ocean","toolType":"Bucket"})"),
          LevelOf(AS::ForceTileByInstrument, R"({"count":"300","tileType":"Ocean","toolType":"Bucket"})"),
          LevelOf(AS::ForceTileByInstrument, R"({"count":"900","tileType":"Ocean","toolType":"Bucket"})")},
         [](AchievementStrategyWorld&) {
             Push<Events::ForceTilesByInstrumentEvent>(ETileType::Ocean, EToolType::Bucket, 500);
             // Even a single tile makes the strategy look again: 501 is at least 300, so level 1
             // is finished too. Level 2 needs 900 and keeps the 501, since targets are not
             // subtracted from the progress.
             Push<Events::ForceTilesByInstrumentEvent>(ETileType::Ocean, EToolType::Bucket, 1);
         },
         2,
         501,
         {0, 1}},
        {"the level's tool",
         {LevelOf(AS::UseTool, R"({"count":"5","toolType":"PlantSeeds"})")},
         [](AchievementStrategyWorld&) {
             // The wrong tool goes first; with the matching one after it the progress is 1, not 2.
             testing::UseTool(EToolType::Human);
             testing::UseTool(EToolType::PlantSeeds);
         },
         0,
         1},
        {"buildings destroyed by the level's tool",
         {LevelOf(AS::DestructionBuildingsByInstrument, R"({"tool":"Meteorite","count":"5"})")},
         [](AchievementStrategyWorld&) {
             // The only push that meets both conditions, a building and the level's tool.
             Push<Events::ObjectDestroyedByToolEvent>(EObjectType::HumanHut, ERaceType::Human,
                                                      EToolType::Meteorite);
             // Same race and same tool, but a Human is not a building, which the strategy learns
             // from the object parameters and not from the event.
             Push<Events::ObjectDestroyedByToolEvent>(EObjectType::Human, ERaceType::Human,
                                                      EToolType::Meteorite);
             // The same hut as in the first push, now destroyed by another tool, so this one fails
             // on the tool alone.
             Push<Events::ObjectDestroyedByToolEvent>(EObjectType::HumanHut, ERaceType::Human,
                                                      EToolType::MegaBomb);
         },
         0,
         1},
        {"brushes: each shape and size once",
         {LevelOf(AS::Artist, R"({"count":"5"})")},
         [](AchievementStrategyWorld&) {
             // Shape and size together make one brush. The repeat on the next line adds nothing,
             // while size 4 of the same shape is new, so three uses give a progress of 2.
             Push<Events::UseBrushEvent>(std::string("circle"), 3);
             Push<Events::UseBrushEvent>(std::string("circle"), 3);
             Push<Events::UseBrushEvent>(std::string("circle"), 4);
         },
         0,
         2},
        {"the level's social platform",
         {LevelOf(AS::TransferToSocial, R"({"platformSocial":"Twitter"})")},
         [](AchievementStrategyWorld&) {
             // This event is filled in through a callback instead of constructor arguments.
             // Discord is not the level's platform and must not finish it.
             GameEventService::Push<TransferToSocialEvent>(
                 [](TransferToSocialEvent& e) { e.PlatformSocial = ESocial::Discord; });
             // The level has no count, so a single match finishes it. The same holds for the saved
             // and the new world below, whose variables are empty.
             GameEventService::Push<TransferToSocialEvent>(
                 [](TransferToSocialEvent& e) { e.PlatformSocial = ESocial::Twitter; });
         },
         0,
         1,
         {0},
         true},
        {"zombies",
         {LevelOf(AS::Zombies, R"({"count":"5"})")},
         [](AchievementStrategyWorld&) { Push<Events::TransformHumanToZombieEvent>(); },
         0,
         1},
        {"cockroaches",
         {LevelOf(AS::BugUpgrade, R"({"count":"5"})")},
         [](AchievementStrategyWorld&) { Push<Events::BugUpgradeEvent>(); },
         0,
         1},
        {"slimes",
         {LevelOf(AS::SlimeDivide, R"({"count":"5"})")},
         [](AchievementStrategyWorld&) { Push<Events::SlimeDivideEvent>(); },
         0,
         1},
        {"a saved world",
         {LevelOf(AS::Backup, "{}")},
         [](AchievementStrategyWorld&) { Push<Events::SaveWorldEvent>(); },
         0,
         1,
         {0},
         true},
        {"a new world",
         {LevelOf(AS::Creator, "{}")},
         [](AchievementStrategyWorld&) { Push<Events::CreateNewWorldEvent>(); },
         0,
         1,
         {0},
         true},
    };
    // Events are pushed to a shared service and not to a particular world, so cases must not
    // overlap in time.
    for (const AchievementStrategyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case and destroyed at the end of the pass, which unsubscribes its
        // strategies before the next case pushes. All eighteen are listening, so an event counted
        // by the wrong strategy would show up too.
        TrackedAchievements tracked({c.levels});
        c.play(tracked.world);
        const Achievement& a = *tracked.achievements[0];
        EXPECT_EQ(a.Level(), c.level);
        EXPECT_EQ(a.CurrentProgress(), c.progress);
        EXPECT_EQ(a.RewardedLevels(), c.rewarded);
        EXPECT_EQ(a.IsCompleted(), c.completed);
    }
}

TEST(AchievementStrategies, ADoneLevelIsSentAndTheBrushesAreKeptWithTheAchievement) {
    // Comes before the achievements so that the recorder is in place when the first level is
    // finished.
    AchievementEvents events;
    TrackedAchievements tracked(
        {{LevelOf(AS::Artist, R"({"count":"1"})"), LevelOf(AS::Artist, R"({"count":"2"})")}});
    // The first brush reaches the target of 1 and finishes level 0. The repeat on the next line
    // then meets level 1, which needs 2, and leaves it open because the brush is already noted.
    Push<Events::UseBrushEvent>(std::string("circle"), 3);
    Push<Events::UseBrushEvent>(std::string("circle"), 3);
    const Achievement& a = *tracked.achievements[0];
    EXPECT_EQ(a.Level(), 1);
    // A brush is noted as its shape followed by its size. The list survives the change of level,
    // which is why circle3 still counts towards level 1.
    EXPECT_EQ(a.Parameters(), std::vector<std::string>{"circle3"});
    // The second distinct brush makes 2 of 2, so the last level is finished.
    Push<Events::UseBrushEvent>(std::string("circle"), 4);
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_EQ(a.Level(), 1) << "the last level stays";
    EXPECT_EQ(a.Parameters(), (std::vector<std::string>{"circle3", "circle4"}));
    // The list is part of the saved state; without it a brush used before a restart would count
    // again.
    EXPECT_EQ(a.GetState().parameters, a.Parameters());
    // One event per finished level, the last included, and each carries the index of the level
    // just finished, not the one that follows.
    EXPECT_EQ(events.Sent(), (std::vector{AchievementEvents::Of(kOnlyAchievement, 0),
                                          AchievementEvents::Of(kOnlyAchievement, 1)}));
    // A brush not seen before, so it would raise the progress to 3 if the achievement were still
    // tracked.
    Push<Events::UseBrushEvent>(std::string("rect"), 0);
    EXPECT_EQ(a.CurrentProgress(), 2) << "a completed achievement is no longer tracked";
}

TEST(AchievementStrategies, EveryTrackedAchievementHearsTheEventThatCompletesAnother) {
    // three of one strategy; the first completes its only level, so the last takes its place mid-walk
    TrackedAchievements tracked({{LevelOf(AS::LearnTechnologies, R"({"count":"1"})")},
                                 {LevelOf(AS::LearnTechnologies, R"({"count":"5"})")},
                                 {LevelOf(AS::LearnTechnologies, R"({"count":"5"})")}});
    // Finishes achievement 0 during the walk, which takes it off the list being walked.
    Push<Events::LearnTechEvent>(ETechnologyType::Seeds);
    EXPECT_TRUE(tracked.achievements[0]->IsCompleted());
    EXPECT_EQ(tracked.achievements[1]->CurrentProgress(), 1);
    // The one at risk: if the walk stepped on after the last entry moved into the freed place,
    // this achievement would miss the event and stay at 0.
    EXPECT_EQ(tracked.achievements[2]->CurrentProgress(), 1);
    // A second event shows that the list is intact afterwards: the completed achievement stays at
    // 1, and the other two gain exactly one each.
    Push<Events::LearnTechEvent>(ETechnologyType::Seeds);
    EXPECT_EQ(tracked.achievements[0]->CurrentProgress(), 1);
    EXPECT_EQ(tracked.achievements[1]->CurrentProgress(), 2);
    EXPECT_EQ(tracked.achievements[2]->CurrentProgress(), 2);
}

TEST(AchievementStrategies, ACompletedAchievementHandedOverIsNotTracked) {
    auto table = testing::MakeAchievements({{LevelOf(AS::LearnTechnologies, R"({"count":"1"})")}});
    AchievementStrategyWorld world;
    testing::AllAchievementStrategies all(*table, world.bus, *world.objects);
    // Built as a save would hold it: level 0, progress 1, reward 0 still waiting, no parameters,
    // completed.
    const auto done = std::make_shared<Achievement>(kOnlyAchievement, 0, 1, std::vector<std::int32_t>{0},
                                                    std::vector<std::string>{}, true);
    all.Of(AS::LearnTechnologies).Initialize(done);
    all.Start();
    // If the achievement were tracked, this would raise the progress to 2 and could add reward 0 a
    // second time.
    Push<Events::LearnTechEvent>(ETechnologyType::Seeds);
    EXPECT_EQ(done->CurrentProgress(), 1);
    EXPECT_EQ(done->RewardedLevels(), std::vector<std::int32_t>{0});
    // The total can still be asked for although nothing is tracked; it is 1, as the row's count
    // says.
    EXPECT_EQ(all.Of(AS::LearnTechnologies).GetTotalValue(kOnlyAchievement, 0), 1);
}

TEST(AchievementStrategies, TheShippedSpongeCountsTheWaterTheBucketTakes) {
    auto table = testing::Shipped<data::Impls::AchievementDatabase>();
    AchievementStrategyWorld world;
    testing::AllAchievementStrategies all(*table, world.bus, *world.objects);
    const auto sponge = testing::NewAchievement(data::EAchievementType::Sponge);
    // The strategy comes from the shipped row instead of being named here, so the test covers the
    // table and the strategy together.
    all.Of(table->GetLevel(sponge->Type(), 0).strategyType).Initialize(sponge);
    all.Start();
    // what the bucket pushes for a use that took 120 water tiles
    Push<Events::ForceTilesByInstrumentEvent>(ETileType::Ocean, EToolType::Bucket, 120);
    // The progress grows by the number of tiles and not by one per use.
    EXPECT_EQ(sponge->CurrentProgress(), 120);
    // Holds only while the shipped first target is at most 120; a higher target in the data makes
    // this expectation fail.
    EXPECT_EQ(sponge->RewardedLevels(), std::vector<std::int32_t>{0});
}

}  // namespace
}  // namespace terrarch::progression
