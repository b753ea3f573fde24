// The era-task model (its change stream, its identity, its completion command) and the strategy library.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "tests/game/progression/era_task_test_support.hpp"

namespace terrarch::progression {
namespace {

using data::EEraTaskStrategy;
using data::EEraTaskType;
using data::EEraType;
using testing::NewTask;

// Subscribing reports once immediately, and the three real changes bring the count to 4. Writing
// an equal value reports nothing, and neither does a new target, so a strategy that fills in the
// target on Subscribe does not show up in this stream.
TEST(EraTaskModel, TheChangeStreamHearsProgressStateAndParametersButNotTheTarget) {
    auto task = NewTask(EEraType::Primal, EEraTaskType::SpawnWolf);
    int changes = 0;
    auto watch = task->OnChangeObservable().Subscribe([&](const engine::rx::Unit&) { ++changes; });
    EXPECT_EQ(changes, 1);  // at once
    task->SetCurrentProgress(1);
    task->SetState(EBonusState::Completed);
    task->SetParameters({"Sheep"});
    EXPECT_EQ(changes, 4);
    task->SetCurrentProgress(1);  // as it is
    task->SetParameters({"Sheep"});
    task->SetTotalProgress(4);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(task->TotalProgress(), 4);
    EXPECT_EQ(task->GetTaskState().currentProgress, 1);
}

// Progress, state and parameters differ between a and b, yet they are equal and hash alike, as
// unordered containers require of equal keys.
TEST(EraTaskModel, TasksAreOneByEraAndTypeWhateverTheirProgress) {
    auto a = NewTask(EEraType::Primal, EEraTaskType::SpawnWolf, 0);
    auto b = NewTask(EEraType::Primal, EEraTaskType::SpawnWolf, 2, EBonusState::Completed, {"x"});
    auto otherEra = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnWolf);
    auto otherType = NewTask(EEraType::Primal, EEraTaskType::SpawnHuman);
    EXPECT_TRUE(*a == *b);
    EXPECT_FALSE(*a == *otherEra);
    EXPECT_FALSE(*a == *otherType);
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    // Pins the exact formula, era times 397 xor type; Primal counts as 1 here.
    EXPECT_EQ(a->GetHashCode(), (1 * 397) ^ data::ToUnderlying(EEraTaskType::SpawnWolf));
    EXPECT_EQ(std::hash<EraTask>{}(*a), std::hash<EraTask>{}(*b));
}

// The task hands back the very address it was given and cannot own it, since this icon is a local.
// Whoever supplies an icon must keep it alive as long as the task may be asked for it.
TEST(EraTaskModel, TheIconMayBeMissing) {
    const data::SpriteId icon;
    EraTask with(EEraType::Prehistoric, EEraTaskType::SpawnHuman, 0, EBonusState::NonAvailable, {}, &icon);
    EXPECT_EQ(with.Icon(), &icon);
    EXPECT_EQ(NewTask(EEraType::Prehistoric, EEraTaskType::SpawnHuman)->Icon(), nullptr);
}

// Kinds 0 to 17 each lead to a strategy that reports that same kind, and 18 is the first index out
// of range. An empty table is enough because no task is handed over.
TEST(EraTaskStrategyLibrary, EachKindFindsItsStrategy) {
    auto table = testing::MakeTable({{}});
    testing::StrategyWorld world;
    testing::AllStrategies all(*table, world);
    Impls::EraTaskStrategyLibrary library(all.List());
    for (std::uint16_t kind = 0; kind < 18; ++kind) {
        IEraTaskStrategy* strategy = library.Get(static_cast<EEraTaskStrategy>(kind));
        // An assertion that stops the test, because the next line dereferences the pointer.
        ASSERT_NE(strategy, nullptr) << kind;
        EXPECT_EQ(data::ToUnderlying(strategy->TaskStrategy()), kind);
    }
    EXPECT_THROW(library.Get(static_cast<EEraTaskStrategy>(18)), std::out_of_range);
}

// The largest kind is 8, so there are 9 places, 0 to 8. A kind inside that range with no strategy
// gives null, while one past it throws, so callers have to expect both. The second strategy of
// kind 0 replaces the first, and an empty list is refused because it has no largest kind.
TEST(EraTaskStrategyLibrary, IsSizedByTheLargestKindAndTheLaterOfTwoStays) {
    auto table = testing::MakeTable({{}});
    SpendEnergyEraTaskStrategy spend(*table);  // 8
    UseToolEraTaskStrategy first(*table);      // 0
    UseToolEraTaskStrategy second(*table);     // 0 again
    Impls::EraTaskStrategyLibrary library({&first, &spend, &second});
    EXPECT_EQ(library.Get(EEraTaskStrategy::UseTool), &second);
    EXPECT_EQ(library.Get(EEraTaskStrategy::SpendEnergy), &spend);
    EXPECT_EQ(library.Get(EEraTaskStrategy::LearnTech), nullptr);
    EXPECT_THROW(library.Get(EEraTaskStrategy::TechLearnDesiredTechnologies), std::out_of_range);
    EXPECT_THROW(Impls::EraTaskStrategyLibrary({}), std::invalid_argument);
}

}  // namespace
}  // namespace terrarch::progression
