// The animation of a unit's task: the common table, the human's building tasks, and a replace only when
// the name changes.
#include <gtest/gtest.h>

#include "game/ecs/core/contexts.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/units/life/animation_service_impl.hpp"

namespace terrarch::world::units {
namespace {

using data::EObjectType;
using ecs::generated::GameEntity;

// Checks which animation name the service writes on a unit for its current task, with the human's
// strategy as the one registered. Each test makes entities through Unit, calls UpdateAnimation and
// reads CurrentAnimation back. Types other than Human have no strategy here, so they show the
// common names.
struct UnitAnimationTest : ::testing::Test {
    ecs::core::Contexts contexts;
    HumanChangeAnimationByTaskStrategy human;
    // Takes a pointer to the strategy above, so that member has to be declared, and thus
    // constructed, first.
    Impls::AnimationService service{{&human}};

    GameEntity& Unit(EObjectType type, ETaskType task) {
        GameEntity& unit = contexts.Game().CreateEntity();
        unit.AddObjectType(type);
        unit.AddTask(task);
        return unit;
    }
};

TEST_F(UnitAnimationTest, EachTaskPlaysItsAnimationAndHumansInteractWhileTheyBuild) {
    struct Case {
        ETaskType task;
        const char* anyUnit;  // a warrior's, and every type's without a strategy of its own
        const char* human;
    };
    const Case cases[] = {
        {ETaskType::None, "Idle", "Idle"},
        {ETaskType::Idle, "Idle", "Idle"},
        {ETaskType::Walking, "Moving", "Moving"},
        {ETaskType::Construct, "Idle", "Interacting"},
        {ETaskType::Upgrade, "Idle", "Idle"},
        {ETaskType::PlaceFoundation, "Idle", "Interacting"},
        {ETaskType::WalkwayMaking, "Idle", "Interacting"},
        {ETaskType::Attacking, "Attack", "Attack"},
        {ETaskType::Harvesting, "Interacting", "Interacting"},
        {ETaskType::GardenBedMaking, "Idle", "Interacting"},
        {ETaskType::SkillUsing, "SkillUsing", "SkillUsing"},
        {ETaskType::ConsumingFood, "Idle", "Idle"},
    };
    // Both entities are new in each case, so no animation is carried over from the case before.
    // For Construct the warrior falls to the common Idle while the human gets Interacting.
    for (const Case& c : cases) {
        SCOPED_TRACE(data::EnumName(c.task));
        GameEntity& warrior = Unit(EObjectType::HumanWarrior, c.task);
        GameEntity& person = Unit(EObjectType::Human, c.task);
        service.UpdateAnimation(warrior);
        service.UpdateAnimation(person);
        EXPECT_EQ(warrior.CurrentAnimation().Value, c.anyUnit);
        EXPECT_EQ(person.CurrentAnimation().Value, c.human);
    }
}

TEST_F(UnitAnimationTest, AnUnchangedAnimationIsNotReplaced) {
    GameEntity& unit = Unit(EObjectType::Wolf, ETaskType::Walking);
    int replaced = 0;
    auto& group = contexts.Game().GetGroup(ecs::generated::GameMatcher::CurrentAnimation());
    // Counts replacements only: the first UpdateAnimation adds the component, which does not raise
    // this event, so the count is still 0 after two calls.
    auto connection = group.OnEntityUpdated().Add(
        [&replaced](engine::ecs::GroupBase&, engine::ecs::Entity&, int, engine::ecs::IComponent*,
                     engine::ecs::IComponent*) { ++replaced; });
    service.UpdateAnimation(unit);  // added
    service.UpdateAnimation(unit);  // the same name: no replace
    EXPECT_EQ(replaced, 0);
    // Walking to Attacking changes the name from Moving to Attack, which is the single replacement
    // counted.
    unit.ReplaceTask(ETaskType::Attacking);
    service.UpdateAnimation(unit);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(unit.CurrentAnimation().Value, "Attack");
}

}  // namespace
}  // namespace terrarch::world::units
