// The utilities of the Settlement, Effect, Item, Skill, Tutorial, World and Input contexts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/player_context_utils.hpp"

namespace terrarch::ecs::core {
namespace {

using terrarch::core::RectPoints;
using terrarch::core::Vector2Short;
using world::settlements::GardenBedArea;

// The contexts come first because each utility is built on a reference to one of them. The
// utilities keep working on the same contexts that the tests inspect directly, so effects can be
// checked from both sides.
struct ContextUtilsFixture : ::testing::Test {
    Contexts contexts;
    Impls::SettlementUtils settlements{contexts.Settlement()};
    Impls::EffectUtils effects{contexts.Effect()};
    Impls::ItemUtils items{contexts.Item()};
    Impls::SkillUtils skills{contexts.Skill()};
    Impls::TutorialUtils tutorial{contexts.Tutorial()};
    Impls::WorldUtils world{contexts.World()};
    Impls::InputUtils input{contexts.Input()};
};

TEST_F(ContextUtilsFixture, GardenBedsContainTheirEdgesAndNothingBeyond) {
    generated::SettlementEntity& settlement = settlements.Create();
    // A settlement without the garden bed component simply contains no bed; the question must not
    // fail on it.
    EXPECT_FALSE(SettlementEntityExtensions::IsPointOnGardenBed(settlement, {10, 20}));
    settlement.AddGardenBed(std::make_shared<std::vector<std::shared_ptr<GardenBedArea>>>(
        std::vector<std::shared_ptr<GardenBedArea>>{
            std::make_shared<GardenBedArea>(RectPoints(10, 20, 3, 2))}));
    // The bed starts at (10, 20), is 3 wide and 2 high, so it covers x from 10 to 12 and y from 20
    // to 21. (12, 21) is its last tile, and the points after it step just past the right, lower
    // and left edges.
    const std::vector<std::pair<Vector2Short, bool>> cases = {
        {{10, 20}, true}, {{12, 21}, true}, {{13, 21}, false}, {{12, 22}, false}, {{9, 20}, false}};
    for (auto [point, inside] : cases)
        EXPECT_EQ(SettlementEntityExtensions::IsPointOnGardenBed(settlement, point), inside)
            << point.ToString();
}

TEST_F(ContextUtilsFixture, SettlementsAreMadeWithAnIdentityAndListedWhileLive) {
    generated::SettlementEntity& young = settlements.Create();
    generated::SettlementEntity& aged = settlements.Create();
    generated::SettlementEntity& gone = settlements.Create();
    std::vector<int> indices;
    young.GetComponentIndices(indices);
    // Create adds the Uid and nothing else, so a caller has to add an age itself before the
    // settlement is listed.
    EXPECT_EQ(indices, std::vector<int>{generated::SettlementComponentsLookup::Uid});
    aged.AddAge(AgeDate{});
    gone.AddAge(AgeDate{});
    gone.IsDestroyed(true);
    // The group needs an age and excludes destroyed entities: young fails the first condition,
    // gone the second, which leaves aged.
    EXPECT_EQ(settlements.SettlementsGroup().List(), std::vector<generated::SettlementEntity*>{&aged});
    EXPECT_EQ(settlements.GetEntityWithUid(aged.Uid().Value), &aged);
}

TEST_F(ContextUtilsFixture, AnEffectMovesThroughItsGroups) {
    effects.CreateEffect(data::EEffectType{}, Uid{7});
    // The new effect is looked up through the owner index, which also shows that it was given its
    // owner at creation.
    generated::EffectEntity* effect = *effects.GetEntitiesWithOwner(Uid{7}).begin();
    // Reads the live groups again on each call, in the order not apply, not applied, executable,
    // destroyed. Every expected row has a single 1, so an effect is never processed by two stages
    // at once.
    auto sizes = [&] {
        return std::vector<std::size_t>{effects.NotApplyGroup()->size(), effects.NotAppliedGroup()->size(),
                                        effects.ExecutableGroup()->size(), effects.DestroyedGroup()->size()};
    };
    EXPECT_EQ(sizes(), (std::vector<std::size_t>{1, 0, 0, 0}));
    effect->IsApply(true);
    EXPECT_EQ(sizes(), (std::vector<std::size_t>{0, 1, 0, 0}));
    effect->IsApplied(true);
    effect->IsExecutable(true);
    EXPECT_EQ(sizes(), (std::vector<std::size_t>{0, 0, 1, 0}));
    // The earlier flags are still set, so it is the Destroyed flag alone that takes the effect out
    // of the executable group.
    effect->IsDestroyed(true);
    EXPECT_EQ(sizes(), (std::vector<std::size_t>{0, 0, 0, 1}));
}

TEST_F(ContextUtilsFixture, ItemsAndSkillsAreMadeInTheirComponentOrder) {
    std::vector<int> order;
    // CreateItem adds its components before returning, too early for a test to subscribe to the
    // entity. The listener is therefore attached as soon as the context reports the entity as
    // created. Release lets that inner subscription outlast the handler, where it would otherwise
    // end with the temporary handle.
    auto c = contexts.Item().OnEntityCreated().Add([&](engine::ecs::ContextBase&, engine::ecs::Entity& e) {
        static_cast<void>(
            e.OnComponentAdded()
                .Add([&](engine::ecs::Entity&, int i, engine::ecs::IComponent*) { order.push_back(i); })
                .Release());
    });
    generated::ItemEntity& item = items.CreateItem(Uid{3}, data::EItemType::Wood, 5);
    using L = generated::ItemComponentsLookup;
    // Component order is observable by listeners, so reordering the additions in CreateItem would
    // break this check even though the finished item would look the same.
    EXPECT_EQ(order, (std::vector<int>{L::Uid, L::Owner, L::ItemType, L::Amount}));
    EXPECT_EQ(item.Amount().Value, 5);
    EXPECT_EQ(items.GetEntitiesWithOwner(Uid{3}).Count(), 1u);

    // Create takes this local type, so it does not depend on one particular parameter class, but
    // on members with these names.
    struct SkillParameter {
        data::ESkillType skillType;
        std::int32_t skillLevelIndex;
    };
    skills.Create(Uid{3}, SkillParameter{data::ESkillType::Healing, 2});
    generated::SkillEntity* skill = *skills.GetEntitiesWithOwner(Uid{3}).begin();
    EXPECT_EQ(skill->SkillType().Value, data::ESkillType::Healing);
    EXPECT_EQ(skills.GetEntityWithUid(skill->Uid().Value), skill);
    // A new skill is ready at once: it joins the cooldown group only when a cooldown is added.
    EXPECT_TRUE(skills.CooldownGroup()->empty());
    skill->AddCooldown(3.0f);
    EXPECT_EQ(skills.CooldownGroup()->size(), 1u);
}

TEST_F(ContextUtilsFixture, TheWorldInformationEntityIsMadeOnce) {
    // The first call makes the entity and later calls return the same one, so its address may be
    // kept and the context still counts 1.
    generated::WorldEntity& info = world.InfoEntity();
    EXPECT_EQ(&world.InfoEntity(), &info);
    EXPECT_EQ(contexts.World().Count(), 1u);
    EXPECT_TRUE(info.IsInfo());
    EXPECT_EQ(info.Deaths().Value, 0);
    EXPECT_EQ(info.Age().Value, AgeDate{});
    EXPECT_FALSE(world.IsLoaded());
    // The loaded state is a flag on the information entity, so setting it there is what changes
    // the answer of the utility.
    info.IsContextLoaded(true);
    EXPECT_TRUE(world.IsLoaded());
}

TEST_F(ContextUtilsFixture, InputChoicesAndRequests) {
    EXPECT_EQ(input.GetCurrentUnit(), std::nullopt);
    // Clearing a choice that was never made must not leave an empty entity behind.
    input.CurrentUnit(std::nullopt);
    EXPECT_EQ(contexts.Input().Count(), 0u);
    input.CurrentUnit(Uid{4});
    // A second choice replaces the first instead of adding to it, so with the settlement the
    // context holds 2 entities, one per kind of choice.
    input.CurrentUnit(Uid{5});
    EXPECT_EQ(input.GetCurrentUnit(), Uid{5});
    input.CurrentSettlement(Uid{6});
    EXPECT_EQ(contexts.Input().Count(), 2u);
    input.CurrentUnit(std::nullopt);
    EXPECT_EQ(input.CurrentUnit(), std::nullopt);
    EXPECT_EQ(input.CurrentSettlement(), Uid{6});

    // Unlike the current choices, each request gets an entity of its own, so two uses of the same
    // tool are both kept, in the order they were made.
    input.UseTool(data::EToolType{}, {1, 2});
    input.UseTool(data::EToolType{}, {3, 4});
    input.StopUseTool(data::EToolType{});
    std::vector<generated::InputEntity*> all;
    contexts.Input().GetEntities(all);
    // Clearing the unit removed its entity, which leaves the settlement choice at index 0,
    // followed by the two uses and the stop: 1 + 2 + 1 = 4.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1]->UseTool().ScreenPosition, (terrarch::core::Vector2{1, 2}));
    EXPECT_EQ(all[2]->UseTool().ScreenPosition, (terrarch::core::Vector2{3, 4}));
    EXPECT_TRUE(all[3]->HasStopUseTool());
}

// Remembers the entity it was asked to build for and returns no tree, which is enough to check the
// wiring of a step without running any behaviour.
class StepFactory final : public progression::ITutorialStepFactory {
  public:
    std::int32_t Index() const override { return index; }
    void SetIndex(std::int32_t i) override { index = i; }
    const std::string& Name() const override { return name; }
    std::shared_ptr<engine::bt::BehaviourTree> Create(generated::TutorialEntity& entity) override {
        madeFor = &entity;
        return nullptr;
    }
    std::int32_t index = 3;
    std::string name = "Hello";
    generated::TutorialEntity* madeFor = nullptr;
};

TEST_F(ContextUtilsFixture, ATutorialStepIsTheCurrentOne) {
    EXPECT_EQ(tutorial.StepEntity(), nullptr);
    StepFactory factory;
    generated::TutorialEntity& step = tutorial.CreateTutorialStep(factory);
    EXPECT_EQ(tutorial.StepEntity(), &step);
    EXPECT_EQ(factory.madeFor, &step);
    EXPECT_EQ(step.StepIndex().Value, 3);
    EXPECT_EQ(step.StepName().Name, "Hello");
    // The component is present even though the factory returned null, so having it does not prove
    // that there is a tree to run.
    EXPECT_TRUE(step.HasStepBehaviour());
    tutorial.IsFirstStart(true);
    tutorial.IsFirstStart(true);
    EXPECT_TRUE(tutorial.IsFirstStart());
    // One entity is the step and one holds the first-start flag; setting the flag a second time
    // adds none.
    EXPECT_EQ(contexts.Tutorial().Count(), 2u);
}

}  // namespace
}  // namespace terrarch::ecs::core
