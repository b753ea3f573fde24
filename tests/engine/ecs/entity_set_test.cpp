// The insertion-ordered entity set: order, lookups, compaction and changes during iteration.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/ecs/entity_set.hpp"
#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::engine::ecs::test {
namespace {

class EntitySetTest : public ::testing::Test {
  protected:
    void Make(int n) {
        for (int i = 0; i < n; ++i)
            entities.push_back(&context.CreateEntity());
    }
    std::vector<Entity*> Members() const {
        std::vector<Entity*> out;
        for (Entity* e : set)
            out.push_back(e);
        return out;
    }
    TestContext context;
    std::vector<Entity*> entities;
    EntitySet set;
};

TEST_F(EntitySetTest, MatchesAnOrderedReferenceUnderRandomChanges) {
    Make(300);
    std::vector<Entity*> reference;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        Entity* e = entities[random() % entities.size()];
        auto it = std::find(reference.begin(), reference.end(), e);
        if (random() % 3 != 0) {
            EXPECT_EQ(set.Add(e), it == reference.end());
            if (it == reference.end()) reference.push_back(e);
        } else {
            EXPECT_EQ(set.Remove(e), it != reference.end());
            if (it != reference.end()) reference.erase(it);
        }
        if (step % 1000 == 0) {
            ASSERT_EQ(Members(), reference) << "step " << step;
            for (Entity* x : entities) {
                ASSERT_EQ(set.Contains(x),
                          std::find(reference.begin(), reference.end(), x) != reference.end());
            }
        }
    }
    EXPECT_EQ(Members(), reference);
    EXPECT_EQ(set.Count(), reference.size());
    set.Clear();
    EXPECT_TRUE(Members().empty());
    EXPECT_FALSE(set.Contains(entities[0]));
}

TEST_F(EntitySetTest, IterationSkipsRemovedMembersAndLeavesNewOnesForLater) {
    Make(100);
    for (int i = 0; i < 50; ++i)
        set.Add(entities[static_cast<std::size_t>(i)]);
    std::vector<Entity*> seen;
    for (Entity* e : set) {
        seen.push_back(e);
        if (seen.size() == 1) {
            for (int i = 1; i < 40; ++i)
                set.Remove(entities[static_cast<std::size_t>(i)]);  // enough to compact
            for (int i = 50; i < 100; ++i)
                set.Add(entities[static_cast<std::size_t>(i)]);
        }
    }
    std::vector<Entity*> expected{entities[0]};
    for (int i = 40; i < 50; ++i)
        expected.push_back(entities[static_cast<std::size_t>(i)]);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Members().size(), 61u);
    EXPECT_EQ(Members().back(), entities[99]);
}

TEST_F(EntitySetTest, ClearDuringIterationEndsIt) {
    Make(5);
    for (Entity* e : entities)
        set.Add(e);
    int visits = 0;
    for (Entity* e : set) {
        (void)e;
        ++visits;
        set.Clear();
        set.Add(entities[4]);
    }
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(Members(), (std::vector<Entity*>{entities[4]}));
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
