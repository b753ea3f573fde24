// The unique components of the Input, World and Tutorial contexts: the setters' error texts, one holder per
// unique value, and the difference between clearing a unique flag on the context and on its entity.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/errors.hpp"
#include "game/ecs/generated/entity_model.hpp"

namespace terrarch::ecs::generated {
namespace {

// Runs one sequence over every unique value: set 1, try to set 2, then make sure that 1 and the
// number of entities are unchanged. The contexts are declared before the cases because the cases
// refer to them.
TEST(UniqueContexts, ASecondSetIsRefusedWithTheContextsTextAndKeepsTheHolder) {
    InputContext input;
    WorldContext world;
    struct Case {
        std::function<void(int)> set;  // set(1) makes the holder, set(2) must fail
        std::function<int()> value;    // the holder's value
        // A reference to the common base lets both contexts share one loop, which needs nothing
        // from them but the entity count.
        engine::ecs::ContextBase& context;
        std::string message;
        std::string hint;
    };
    // The error text names the component class in full, and that name does not always end in
    // Component: compare CurrentSettlement with ToolCategoryComponent. The hint uses the short
    // name, with the same article before each.
    const std::vector<Case> cases = {
        {[&](int v) { input.SetCurrentSettlement(Uid(v)); },
         [&] { return static_cast<std::int32_t>(input.CurrentSettlement().Value); }, input,
         "Could not set CurrentSettlement!\nInput already has an entity with "
         "Ecs.Input.Components.CurrentSettlement!",
         "You should check if the context already has a CurrentSettlementEntity before setting it or use "
         "context.ReplaceCurrentSettlement()."},
        {[&](int v) { input.SetCurrentUnit(Uid(v)); },
         [&] { return static_cast<std::int32_t>(input.CurrentUnit().Value); }, input,
         "Could not set CurrentUnit!\nInput already has an entity with Ecs.Input.Components.CurrentUnit!",
         "You should check if the context already has a CurrentUnitEntity before setting it or use "
         "context.ReplaceCurrentUnit()."},
        {[&](int v) { input.SetToolCategory(static_cast<EToolCategory>(v)); },
         [&] { return static_cast<int>(input.ToolCategory().Value); }, input,
         "Could not set ToolCategory!\nInput already has an entity with "
         "Ecs.Input.Components.ToolCategoryComponent!",
         "You should check if the context already has a ToolCategoryEntity before setting it or use "
         "context.ReplaceToolCategory()."},
        {[&](int v) { input.SetTool(static_cast<EToolType>(v)); },
         [&] { return static_cast<int>(input.Tool().Value); }, input,
         "Could not set Tool!\nInput already has an entity with Ecs.Input.Components.ToolComponent!",
         "You should check if the context already has a ToolEntity before setting it or use "
         "context.ReplaceTool()."},
        {[&](int v) { world.SetAnimals(v); }, [&] { return world.Animals().Value; }, world,
         "Could not set Animals!\nWorld already has an entity with Ecs.World.Component.AnimalsComponent!",
         "You should check if the context already has a AnimalsEntity before setting it or use "
         "context.ReplaceAnimals()."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        c.set(1);
        // Counted after the first set and not written as a number, since the Input context fills
        // up as the loop proceeds: one entity after the first case, four after the fourth. The
        // World context has one.
        const std::size_t count = c.context.Count();
        try {
            c.set(2);
            ADD_FAILURE() << "a second holder must be refused";
        } catch (const engine::ecs::EcsException& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(e.Hint(), c.hint);
        }
        EXPECT_EQ(c.value(), 1);
        EXPECT_EQ(c.context.Count(), count);
    }
    // the four Input values live on four entities: removing one leaves the others
    input.RemoveTool();
    EXPECT_EQ(input.Count(), 3u);
    EXPECT_FALSE(input.HasTool());
    EXPECT_TRUE(input.HasCurrentSettlement() && input.HasCurrentUnit() && input.HasToolCategory());
}

TEST(UniqueContexts, ClearingStepOnTheContextDestroysTheStepButOnTheEntityOnlyTheFlag) {
    TutorialContext tutorial;
    // The return type has to be spelled out. Without it the lambda would return by value and not
    // refer to the entity that the context owns.
    const auto makeStep = [&]() -> TutorialEntity& {
        TutorialEntity& step = tutorial.CreateEntity();
        step.AddStepIndex(0);
        step.AddStepName("Intro");
        // A step may have no behaviour. The component still counts as present, as the Has check
        // further down confirms.
        step.AddStepBehaviour(nullptr);
        step.IsStep(true);
        return step;
    };

    TutorialEntity& first = makeStep();
    EXPECT_EQ(tutorial.StepEntity(), &first);
    first.IsStep(false);  // what the tutorial does when a step ends
    // The context finds its step through the flag alone. Once that is cleared there is no current
    // step, though the entity lives on with its data. This also makes room for the second step
    // below.
    EXPECT_EQ(tutorial.StepEntity(), nullptr);
    EXPECT_TRUE(first.IsEnabled());
    EXPECT_TRUE(first.HasStepIndex() && first.HasStepName() && first.HasStepBehaviour());

    TutorialEntity& second = makeStep();
    // The same call by name as on the entity, but made on the context it destroys the holder. Code
    // that still needs the step's data has to clear the flag on the entity instead.
    tutorial.IsStep(false);
    EXPECT_FALSE(second.IsEnabled()) << "the whole step entity goes, index, name and tree with it";
    EXPECT_EQ(tutorial.Count(), 1u) << "the first step, which had lost its flag only, stays";
    tutorial.IsStep(false);  // no holder: nothing happens
    EXPECT_EQ(tutorial.Count(), 1u);
}

// The context's accessors look for whichever entity carries the component, no matter how it got
// there. Here the flags and the animal count are put on by hand, and the context still finds them.
TEST(UniqueContexts, TheWorldsUniqueAccessorsFindTheInformationEntity) {
    WorldContext world;
    WorldEntity& panel = world.CreateEntity();  // a listener holder of the information panel
    // Listening for Info does not make an entity the holder of Info. The listener is a component
    // of its own, so the lookup below still finds nothing.
    panel.AddAnyInfoAddedListener(nullptr);
    EXPECT_EQ(world.InfoEntity(), nullptr);
    WorldEntity& info = world.CreateEntity();
    info.IsInfo(true);
    info.IsContextLoaded(true);
    world.IsInfo(true);  // the present state: nothing is made
    EXPECT_EQ(world.Count(), 2u);
    EXPECT_EQ(world.InfoEntity(), &info);
    EXPECT_EQ(world.ContextLoadedEntity(), &info);
    EXPECT_TRUE(world.IsContextLoaded());
    info.AddAnimals(0);
    // The holder already has a count of 0, so the value is replaced there and no second entity is
    // made: 0 becomes 5 and the context stays at two entities.
    world.ReplaceAnimals(5);
    EXPECT_EQ(world.AnimalsEntity(), &info);
    EXPECT_EQ(info.Animals().Value, 5);
    EXPECT_EQ(world.Count(), 2u);
    info.AddDeaths(1);
    world.IsInfo(false);  // destroys the information entity with every figure on it
    EXPECT_FALSE(info.IsEnabled());
    // The panel is what remains. It never carried the flag, so its listener registration outlasts
    // the information entity.
    EXPECT_EQ(world.Count(), 1u);
}

}  // namespace
}  // namespace terrarch::ecs::generated
