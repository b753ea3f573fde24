// Entity indices: primary and multi-valued lookups that follow their group.
#include <gtest/gtest.h>

#include "engine/ecs/errors.hpp"
#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::engine::ecs::test {
namespace {

using Primary = PrimaryEntityIndex<TestEntity, int>;
using Multi = EntityIndex<TestEntity, int>;

// Key function shared by both index kinds. When a component is passed, its value is used instead
// of the entity's current one: after a replace of 8 by 9 the old key has to come from the object
// that holds 8, since e.Health() would give 9. With null the entity's present value is the key.
// The cast is unchecked, so this suits only a group whose events carry health components.
int HealthKey(const TestEntity& e, const IComponent* c) {
    return c ? static_cast<const HealthComponent*>(c)->value : e.Health();
}

std::vector<TestEntity*> Members(EntityRange<TestEntity> range) {
    std::vector<TestEntity*> out;
    for (TestEntity* e : range)
        out.push_back(e);
    return out;
}

class EntityIndexTest : public ::testing::Test {
  protected:
    // AddHealth makes the entity join the group, so an index made earlier files it before Make
    // returns, and an index that refuses the key throws out of this call.
    TestEntity& Make(int health) {
        TestEntity& e = context.CreateEntity();
        e.AddHealth(health);
        return e;
    }
    TestContext context;
    // Must stay declared after context, since members are initialised in declaration order and
    // this one is taken from it.
    Group<TestEntity>& group = context.GetGroup(AllOf({kHealth}));
};

TEST_F(EntityIndexTest, PrimaryFindsByKeyAndRefusesADuplicate) {
    TestEntity& existing = Make(7);  // indexed when the index is made
    auto& index =
        static_cast<Primary&>(context.AddEntityIndex(std::make_unique<Primary>("Health", group, HealthKey)));
    EXPECT_EQ(index.GetEntity(7), &existing);
    TestEntity& other = Make(8);
    other.ReplaceHealth(9);
    EXPECT_EQ(index.GetEntity(8), nullptr) << "a replace moves the entity to its new key";
    EXPECT_EQ(index.GetEntity(9), &other);
    try {
        // The throw comes from AddHealth, after the entity was created, while other still holds
        // key 9.
        Make(9);
        FAIL();
    } catch (const EntityIndexException& ex) {
        EXPECT_EQ(ex.Message(), "[PrimaryEntityIndex] Entity for key '9' already exists in index 'Health'!");
    }
    // Leaving the group frees key 9. The null that follows also shows that the refused newcomer
    // was not filed under it.
    other.Destroy();
    EXPECT_EQ(index.GetEntity(9), nullptr);
}

TEST_F(EntityIndexTest, MultiValuedKeepsFilingOrderAndAnEmptySetForUnknownKeys) {
    auto& index =
        static_cast<Multi&>(context.AddEntityIndex(std::make_unique<Multi>("Health", group, HealthKey)));
    EXPECT_TRUE(index.GetEntities(1).Empty());
    TestEntity& a = Make(1);
    TestEntity& b = Make(2);
    TestEntity& c = Make(1);
    // This range is taken once and read again after b has moved, to show that it follows the index
    // and is no snapshot.
    EntityRange<TestEntity> ones = index.GetEntities(1);
    EXPECT_EQ(Members(ones), (std::vector<TestEntity*>{&a, &c}));
    // b was created before c but comes last: the order is that of arrival under the key, not of
    // creation.
    b.ReplaceHealth(1);
    EXPECT_EQ(Members(ones), (std::vector<TestEntity*>{&a, &c, &b})) << "the index's own set, kept current";
    EXPECT_TRUE(index.GetEntities(2).Empty());
    // The two ways out of a key, losing the component and being destroyed, have to leave the same
    // result.
    a.RemoveComponent(kHealth);
    c.Destroy();
    EXPECT_EQ(Members(index.GetEntities(1)), (std::vector<TestEntity*>{&b}));
    context.Reset();
    EXPECT_TRUE(index.GetEntities(1).Empty()) << "an index empties with its context";
}

TEST_F(EntityIndexTest, ALookupOfAnUnknownKeyAddsNoKey) {
    auto& index =
        static_cast<Multi&>(context.AddEntityIndex(std::make_unique<Multi>("Health", group, HealthKey)));
    Make(1);
    for (int key = 100; key < 1100; ++key)
        EXPECT_TRUE(index.GetEntities(key).Empty());
    EXPECT_EQ(index.KeyCount(), 1u);
    TestEntity& later = Make(100);  // a key asked about before is filed as any other
    EXPECT_EQ(Members(index.GetEntities(100)), std::vector<TestEntity*>{&later});
}

TEST_F(EntityIndexTest, AKeyWhoseLastEntityLeavesIsDroppedUnlessALoopRunsOverIt) {
    auto& index =
        static_cast<Multi&>(context.AddEntityIndex(std::make_unique<Multi>("Health", group, HealthKey)));
    TestEntity& stays = Make(1);
    // Each entity is filed under 100 to 199 and then moves to 1100 to 1199, so a hundred old keys
    // become empty and have to go.
    for (int key = 100; key < 200; ++key)
        Make(key).ReplaceHealth(key + 1000);  // each key filed once and left again, as targets turn over
    EXPECT_EQ(index.KeyCount(), 101u) << "the key 1 and the hundred keys now held";
    for (int key = 1100; key < 1200; ++key)
        for (TestEntity* e : Members(index.GetEntities(key)))
            e->Destroy();
    EXPECT_EQ(index.KeyCount(), 1u);

    TestEntity& second = Make(1);
    std::vector<TestEntity*> seen;
    // On the first visit stays leaves and second moves to key 2, so key 1 is empty while its loop
    // still runs. The count of 2 below is the empty key 1 and key 2.
    for (TestEntity* e : index.GetEntities(1)) {  // emptying the set inside the loop over it
        seen.push_back(e);
        stays.RemoveComponent(kHealth);
        second.ReplaceHealth(2);
    }
    EXPECT_EQ(seen, std::vector<TestEntity*>{&stays}) << "a member removed meanwhile is skipped";
    EXPECT_TRUE(index.GetEntities(1).Empty());
    EXPECT_EQ(index.KeyCount(), 2u) << "the set emptied inside the loop stays, so the loop stays valid";
    EXPECT_EQ(Members(index.GetEntities(2)), std::vector<TestEntity*>{&second});
}

TEST_F(EntityIndexTest, ANewKeyTakingADroppedKeysSetHoldsOnlyItsOwnEntities) {
    auto& index =
        static_cast<Multi&>(context.AddEntityIndex(std::make_unique<Multi>("Health", group, HealthKey)));
    std::vector<TestEntity*> many;
    for (int i = 0; i < 40; ++i)  // past the small-set walk, so the dropped set has its id pages
        many.push_back(&Make(5));
    TestEntity& small = Make(6);
    for (TestEntity* e : many)
        e->Destroy();
    small.Destroy();
    EXPECT_EQ(index.KeyCount(), 0u);

    // The two new keys are filled in turns, 20 sevens, 2 eights and 1 more seven, so that mixing
    // between their sets would show.
    std::vector<TestEntity*> sevens, eights;
    for (int i = 0; i < 20; ++i)
        sevens.push_back(&Make(7));
    eights.push_back(&Make(8));
    eights.push_back(&Make(8));
    sevens.push_back(&Make(7));
    EXPECT_EQ(Members(index.GetEntities(7)), sevens);
    EXPECT_EQ(Members(index.GetEntities(8)), eights);
    EXPECT_TRUE(index.GetEntities(5).Empty());
    EXPECT_TRUE(index.GetEntities(6).Empty());
    EXPECT_EQ(index.KeyCount(), 2u);
    // Contains is asked apart from the listing, because a lookup left over from a dropped set
    // could be wrong while the order is right.
    for (TestEntity* e : sevens) {
        EXPECT_TRUE(index.GetEntities(7).Contains(e));
        EXPECT_FALSE(index.GetEntities(8).Contains(e));
    }
    sevens.back()->ReplaceHealth(8);
    // Has to come before pop_back, as sevens.back() still names the moved entity here. It leaves
    // 20 sevens and 3 eights.
    eights.push_back(sevens.back());
    sevens.pop_back();
    EXPECT_EQ(Members(index.GetEntities(7)), sevens);
    EXPECT_EQ(Members(index.GetEntities(8)), eights);
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
