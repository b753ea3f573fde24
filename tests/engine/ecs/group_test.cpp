// Groups: membership by matcher, events on add, remove and replace, iteration while changing.
#include <gtest/gtest.h>

#include "engine/ecs/errors.hpp"
#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::engine::ecs::test {
namespace {

// Adds one component at a time, so membership can change on the way: under all of position and
// health but not dead, the third list joins with its second component and leaves again with the
// third.
void Give(TestEntity& e, const std::vector<int>& components) {
    for (int i : components) {
        if (i == kHealth) e.AddHealth(1);
        if (i == kPosition) e.AddPosition(0, 0);
        if (i == kName) e.AddName("n");
        if (i == kDead) e.SetDead(true);
    }
}

TEST(Group, MembershipFollowsTheMatcher) {
    struct Case {
        Matcher matcher;
        std::vector<int> components;
        bool member;
    };
    // Being const, this matcher cannot be altered by the NoneOf and AnyOf calls below. Each gives
    // an extended matcher, so the rows do not affect one another.
    const Matcher allPH = AllOf({kPosition, kHealth});
    const std::vector<Case> cases = {
        {allPH, {kPosition}, false},
        {allPH, {kPosition, kHealth}, true},
        {Matcher().AnyOf({kName, kDead}), {kHealth}, false},
        {Matcher().AnyOf({kName, kDead}), {kDead}, true},
        {allPH.NoneOf({kDead}), {kPosition, kHealth}, true},
        {allPH.NoneOf({kDead}), {kPosition, kHealth, kDead}, false},
        {allPH.AnyOf({kName, kDead}), {kPosition, kHealth}, false},
        {allPH.AnyOf({kName, kDead}), {kPosition, kHealth, kName}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matcher.ToString());
        TestContext context;
        // Made before the entity has components, so this group learns of them by following
        // changes. The late context below makes its group afterwards and has to find the entity by
        // searching.
        auto& group = context.GetGroup(c.matcher);
        TestEntity& e = context.CreateEntity();
        Give(e, c.components);
        EXPECT_EQ(group.ContainsEntity(e), c.member);
        // A group made later finds the same members.
        TestContext late;
        TestEntity& f = late.CreateEntity();
        Give(f, c.components);
        EXPECT_EQ(late.GetGroup(c.matcher).ContainsEntity(f), c.member);
    }
}

TEST(Group, ReplaceRaisesRemovedPreviousAddedNewThenUpdated) {
    TestContext context;
    auto& group = context.GetGroup(AllOf({kHealth}));
    Journal journal;
    auto a = group.OnEntityAdded().Add(
        [&](GroupBase&, Entity&, int, IComponent* c) { journal.Add("added " + c->ToString()); });
    auto r = group.OnEntityRemoved().Add(
        [&](GroupBase&, Entity&, int, IComponent* c) { journal.Add("removed " + c->ToString()); });
    auto u = group.OnEntityUpdated().Add([&](GroupBase&, Entity&, int, IComponent* p, IComponent* n) {
        journal.Add("updated " + p->ToString() + " -> " + n->ToString());
    });
    TestEntity& e = context.CreateEntity();
    e.AddHealth(1);
    // A replace gives three events, in this order: removed with the old component, added with the
    // new one, updated with both. A handler on added or removed therefore hears replaces too.
    e.ReplaceHealth(2);
    e.AddName("x");  // not a component of the matcher: no event
    e.Destroy();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"added Health: 1", "removed Health: 1", "added Health: 2",
                                        "updated Health: 1 -> Health: 2", "removed Health: 2"}));
}

TEST(Group, OneGroupPerMatcherWhateverItsNames) {
    TestContext context;
    auto& a = context.GetGroup(AllOf({kHealth, kPosition}));
    // Neither the order of the indices nor their split over two calls matters: both matchers ask
    // for the same set.
    auto& b = context.GetGroup(Matcher().AllOf({kPosition}).AllOf({kHealth}));
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &context.GetGroup(AllOf({kHealth})));
    // A matcher without any condition is refused instead of matching everything.
    EXPECT_THROW(context.GetGroup(Matcher()), std::invalid_argument);
    EXPECT_THROW(context.GetGroup(Matcher().AllOf({kTotal})), std::out_of_range);
}

TEST(Group, IteratesInJoinOrderAndFillsABuffer) {
    TestContext context;
    auto& group = context.GetGroup(AllOf({kHealth}));
    std::vector<TestEntity*> made;
    for (int i = 0; i < 5; ++i)
        made.push_back(&context.CreateEntity());
    // Joins in an order unlike that of creation, and made[2] never joins. After made[1] leaves and
    // comes back the order 3, 1, 4, 0 has become 3, 4, 0, 1.
    for (int i : {3, 1, 4, 0})
        made[static_cast<std::size_t>(i)]->AddHealth(i);
    made[1]->RemoveComponent(kHealth);
    made[1]->AddHealth(1);  // rejoins at the end
    std::vector<TestEntity*> seen;
    for (TestEntity* e : group)
        seen.push_back(e);
    EXPECT_EQ(seen, (std::vector<TestEntity*>{made[3], made[4], made[0], made[1]}));
    // Starts with an entity outside the group, so anything left over from before would show in the
    // comparison.
    std::vector<TestEntity*> buffer{made[2]};
    EXPECT_EQ(group.GetEntities(buffer), seen) << "the buffer is cleared first";
    EXPECT_EQ(group.Count(), 4u);
}

TEST(Group, SingleEntity) {
    TestContext context;
    auto& group = context.GetGroup(AllOf({kName}));
    // No member gives null, one gives that entity, and two are an error, so a caller has to handle
    // both the null and the exception.
    EXPECT_EQ(group.GetSingleEntity(), nullptr);
    TestEntity& one = context.CreateEntity();
    one.AddName("one");
    EXPECT_EQ(group.GetSingleEntity(), &one);
    context.CreateEntity().AddName("two");
    try {
        group.GetSingleEntity();
        FAIL();
    } catch (const GroupSingleEntityException& ex) {
        EXPECT_EQ(ex.Message(),
                  "[Group] Cannot get the single entity from Group(AllOf(Name))! Group contains 2 "
                  "entities: Entity_0(Name: one), Entity_1(Name: two)");
    }
}

TEST(Group, ChangesDuringIterationDoNotInvalidateIt) {
    TestContext context;
    auto& group = context.GetGroup(AllOf({kHealth}));
    std::vector<TestEntity*> made;
    for (int i = 0; i < 40; ++i) {
        made.push_back(&context.CreateEntity());
        // The health equals the index in made, so a value seen in the loop tells which entity was
        // visited.
        made.back()->AddHealth(i);
    }
    std::vector<int> seen;
    for (TestEntity* e : group) {
        // Read before the destroy, which takes the component away.
        const int h = e->Health();
        seen.push_back(h);
        if (h % 2 == 0) {
            e->Destroy();  // the visited member leaves
            // For h = 0, 2, 4, 6, 8 this removes entities 39, 37, 35, 33 and 31. They are odd and
            // still ahead, so they have not been destroyed and their pointers still name the
            // original entities.
            if (h < 10)
                made[static_cast<std::size_t>(39 - h)]->RemoveComponent(kHealth);  // a later one leaves
            context.CreateEntity().AddHealth(100);  // joins, reusing a destroyed object: not visited now
        }
    }
    std::vector<int> expected;
    // The five removed ahead of the loop are missing and the other 35 are seen, the even ones
    // included, since each was visited before it was destroyed.
    for (int i = 0; i < 40; ++i) {
        if (i != 39 && i != 37 && i != 35 && i != 33 && i != 31) expected.push_back(i);
    }
    EXPECT_EQ(seen, expected);
    std::vector<int> after;
    for (TestEntity* e : group)
        after.push_back(e->Health());
    // Each of the 20 even members was replaced by one newcomer with health 100, and a fresh loop
    // finds them all.
    EXPECT_EQ(std::count(after.begin(), after.end(), 100), 20);
}

TEST(Group, EveryGroupKnowsTheChangeBeforeAnyGroupEventRuns) {
    TestContext context;
    auto& withHealth = context.GetGroup(AllOf({kHealth}));
    auto& withoutHealth = context.GetGroup(Matcher().AllOf({kName}).NoneOf({kHealth}));
    // Starts false, so the test also fails if the handler does not run at all.
    bool consistent = false;
    // This group is the one that gains the entity. If groups were updated and raised their events
    // one by one, the handler could still find the entity in the group it is leaving.
    auto c = withHealth.OnEntityAdded().Add(
        [&](GroupBase&, Entity& e, int, IComponent*) { consistent = !withoutHealth.ContainsEntity(e); });
    TestEntity& e = context.CreateEntity();
    e.AddName("n");
    ASSERT_TRUE(withoutHealth.ContainsEntity(e));
    e.AddHealth(1);
    EXPECT_TRUE(consistent);
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
