// The technology and effect era tasks: technologies set learned through the technologies state, and
// status effects put on a fresh unit through the effect service.
#include "engine/scenario/scenario.hpp"
#include "engine/scene/scene.hpp"
#include "game/data/technology_tables.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/scenarios/era_tasks/era_task_test.hpp"
#include "game/scenarios/era_tasks/rules.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/progression.hpp"
#include "game/scenarios/harness/ui_assertions.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::scenarios::era_tasks {

using namespace harness;
namespace Meta = TestUtils::MetaElements;

namespace {
// Completes the technology and effect tasks by calling game services directly, with the interface
// used mainly for checking progress and skipping rewards. The learning scenarios look up
// technology ids in the database and pass them to SetLearned on the technologies state. The effect
// scenario spawns a unit, finds its uid and hands that to the effect service. Services are fetched
// after RunGame has been yielded, and a routine ends by asserting that its era tasks are
// completed.
Routine StartWithEmptyBar() {
    TestUtils::ClearPersistence();
    co_yield TestUtils::RunGame();
    co_yield TestUtils::AssertSlider(Meta::kEraProgressSlider, 0, 2);
}
}  // namespace

class LearnTechEraTaskStrategyTest final : public AEraTaskTest<data::LearnTechTaskVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override { return data::EEraTaskStrategy::LearnTech; }

    Routine Learn_Tech_Success() {
        co_yield StartWithEmptyBar();
        auto& technologies = TestUtils::Get<persistence::ITechnologiesState>();
        auto& database = TestUtils::Get<data::ITechnologyDatabase>();
        TestUtils::SetTimeScale(5);
        for (const auto& entry : DesiredVariables) {
            // The task names a technology type while the state works with ids, hence the lookup.
            // One entry completes one task, so its reward is skipped before the next technology is
            // learned.
            technologies.SetLearned(database.GetTechnologyIdByType(entry.TechnologyType()));
            co_yield Meta::SkipEraRewardView();
        }
        TestUtils::SetTimeScale(1);
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

class LearnTechAmountEraTaskStrategyTest final : public AEraTaskTest<data::LearnTechAmountTaskVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override {
        return data::EEraTaskStrategy::LearnTechAmount;
    }

    Routine Learn_Tech_Amount_Success() {
        co_yield StartWithEmptyBar();
        auto& technologies = TestUtils::Get<persistence::ITechnologiesState>();
        const std::vector<data::TechnologySettings> rows =
            TestUtils::Get<data::ITechnologyDatabase>().Settings();
        // Learning up to the largest target also passes the smaller ones on the way. A target
        // above the number of rows throws here, before the window is opened.
        const std::vector<data::TechnologyId> calls = LearnTechAmountCalls(rows, MaxDesiredCount());
        // the slot-machine window stays open while the technologies are learned
        co_yield TestUtils::Press("[MenuView] Button - SlotMachine");
        TestUtils::SetTimeScale(5);
        // Nothing is yielded inside this loop, so the scenario makes all the calls in one go and
        // the rewards are left for after the window closes. An id can come twice in a row, as the
        // list holds one call per strategy that isn't a tool unlock: a row with two of them calls
        // SetLearned twice.
        for (const data::TechnologyId id : calls)
            technologies.SetLearned(id);
        co_yield TestUtils::Press("[SlotsView] Button - Close");
        co_yield Meta::SkipEraRewardViewForSeveralTasks(static_cast<int>(DesiredVariables.size()));
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

class TechLearnDesiredTechnologiesEraTaskStrategyTest final
    : public AEraTaskTest<data::TechLearnDesiredTechnologiesTaskVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override {
        return data::EEraTaskStrategy::TechLearnDesiredTechnologies;
    }

    Routine Tech_Learn_DesiredTechnologies_Success() {
        co_yield StartWithEmptyBar();
        auto& technologies = TestUtils::Get<persistence::ITechnologiesState>();
        auto& database = TestUtils::Get<data::ITechnologyDatabase>();
        for (const auto& entry : DesiredVariables) {
            // An entry here holds a list of technologies and is complete only with all of them, so
            // the reward is skipped once after the inner loop, not per technology. An entry with
            // three types makes three SetLearned calls and skips one reward view.
            for (const data::ETechnologyType type : entry.TechnologyType())
                technologies.SetLearned(database.GetTechnologyIdByType(type));
            co_yield Meta::SkipEraRewardView();
        }
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

class UnitHasEffectsEraTaskTest final : public AEraTaskTest<data::UnitHasEffectTaskVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override { return data::EEraTaskStrategy::UnitHasEffect; }

    Routine Unit_Has_Effects_Success() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        // The start steps are written out here instead of using StartWithEmptyBar, which puts the
        // faster time scale ahead of the slider check.
        TestUtils::SetTimeScale(5);
        co_yield TestUtils::AssertSlider(Meta::kEraProgressSlider, 0, 2);
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
        auto& effects = TestUtils::Get<world::units::IEffectService>();
        for (const auto& entry : DesiredVariables) {
            const core::Vector2Short centre = TestUtils::MapCenter();
            TestUtils::SpawnUnit(entry.ObjectType(),
                                 {static_cast<float>(centre.x), static_cast<float>(centre.y)}, 0);
            // The brain is stopped before the unit is looked up and given effects, so its own
            // behaviour doesn't interfere in between.
            co_yield TestUtils::SetBrainStopped(entry.ObjectType(), true);
            std::vector<TestUtils::GameEntity*> units;
            // The search fills the list through a reference and must have finished before the next
            // line, where front() needs at least one unit.
            co_yield TestUtils::FindEntity(entry.ObjectType(), 0, units);
            const ecs::core::Uid uid = units.front()->Uid().Value;
            // All effects of the entry go to the same uid without a yield between them, and the
            // single reward for the whole set is skipped afterwards.
            for (const data::EEffectType effect : entry.EffectTypes())
                effects.AddEffect(uid, effect);
            co_yield Meta::SkipEraRewardView();
        }
        TestUtils::SetTimeScale(1);
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

TERRARCH_SCENARIO("era_tasks", LearnTechEraTaskStrategyTest, Learn_Tech_Success, 0);
TERRARCH_SCENARIO("era_tasks", LearnTechAmountEraTaskStrategyTest, Learn_Tech_Amount_Success, 0);
TERRARCH_SCENARIO("era_tasks", TechLearnDesiredTechnologiesEraTaskStrategyTest,
                  Tech_Learn_DesiredTechnologies_Success, 0);
TERRARCH_SCENARIO("era_tasks", UnitHasEffectsEraTaskTest, Unit_Has_Effects_Success, 0);

}  // namespace terrarch::scenarios::era_tasks
