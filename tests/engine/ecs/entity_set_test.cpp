// The insertion-ordered entity set: order, lookups, compaction and changes during iteration.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/ecs/entity_set.hpp"
#include "tests/engine/ecs/test_model.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::ecs::test {
namespace {

class EntitySetTest : public ::testing::Test {
  protected:
    // Appends to the list, so repeated calls in one test keep the earlier entities and their
    // places.
    void Make(int n) {
        for (int i = 0; i < n; ++i)
            entities.push_back(&context.CreateEntity());
    }
    // Reads the set by iterating it, so the result shows both the order and that removed members
    // are left out.
    std::vector<Entity*> Members() const {
        std::vector<Entity*> out;
        for (Entity* e : set)
            out.push_back(e);
        return out;
    }
    /// Random adds and removes over `pool` entities `stride` ids apart, checked against an ordered list.
    void CheckAgainstReference(EntitySet& target, std::size_t pool, std::size_t stride);
    // Declared first and therefore destroyed last, after the list and the set that hold pointers
    // to its entities.
    TestContext context;
    std::vector<Entity*> entities;
    EntitySet set;
};

TEST_F(EntitySetTest, MatchesAnOrderedReferenceUnderRandomChanges) {
    // 12 entities keep the set small (walked); 300 take it past that into the hash table; 3,000 past the
    // table into pages; 100 entities 29 ids apart keep a table over ids of a dozen pages.
    struct Case {
        std::size_t pool, stride;
    };
    for (const Case c : {Case{12, 1}, Case{300, 1}, Case{3000, 1}, Case{100, 29}}) {
        SCOPED_TRACE(::testing::Message() << c.pool << " every " << c.stride);
        // Each case starts with an empty set, while the fixture's entities are kept from one case
        // to the next.
        EntitySet local;
        CheckAgainstReference(local, c.pool, c.stride);
    }
}

TEST_F(EntitySetTest, GrowingPastSmallDuringAnIterationKeepsTheIteration) {
    Make(40);
    for (int i = 0; i < 10; ++i)
        set.Add(entities[static_cast<std::size_t>(i)]);
    std::vector<Entity*> seen;
    for (Entity* e : set) {
        seen.push_back(e);
        // On the second visit one unvisited member goes and thirty join, which takes the set past
        // its small form with the loop still open. The loop has to finish the ten it began with,
        // less entities[5], so it sees nine. The full set then holds 39.
        if (seen.size() == 2) {
            set.Remove(entities[5]);
            for (int i = 10; i < 40; ++i)
                set.Add(entities[static_cast<std::size_t>(i)]);
        }
    }
    std::vector<Entity*> expected(entities.begin(), entities.begin() + 10);
    expected.erase(expected.begin() + 5);
    EXPECT_EQ(seen, expected);
    expected.insert(expected.end(), entities.begin() + 10, entities.end());
    EXPECT_EQ(Members(), expected);
    EXPECT_TRUE(set.Contains(entities[39]));
    EXPECT_FALSE(set.Contains(entities[5]));
    // Removes a member filed while the set was small, so its place must be found after the change
    // of form too.
    EXPECT_TRUE(set.Remove(entities[0]));
    EXPECT_FALSE(set.Contains(entities[0]));
}

void EntitySetTest::CheckAgainstReference(EntitySet& target, std::size_t pool, std::size_t stride) {
    // Tops the list up only as far as needed. Over the four cases it grows to 12, 300 and 3,000,
    // and the last case needs 100 * 29 = 2,900, so it creates nothing.
    if (entities.size() < pool * stride) Make(static_cast<int>(pool * stride - entities.size()));
    std::vector<Entity*> reference;
    // The fixed seed gives the same sequence of steps on each run, so a failing step number can be
    // reached again.
    std::mt19937 random(7);
    auto members = [&] {
        std::vector<Entity*> out;
        for (Entity* e : target)
            out.push_back(e);
        return out;
    };
    for (int step = 0; step < 20000; ++step) {
        // With a stride of 29 the candidates are entities 0, 29, 58 and so on, which spreads few
        // members over many ids.
        Entity* e = entities[(random() % pool) * stride];
        auto it = std::find(reference.begin(), reference.end(), e);
        // Two steps in three add, so the set settles near two thirds of the pool, about 200 of
        // 300. Adds of present members and removes of absent ones therefore both occur often, and
        // their false results are checked too.
        if (random() % 3 != 0) {
            EXPECT_EQ(target.Add(e), it == reference.end());
            if (it == reference.end()) reference.push_back(e);
        } else {
            EXPECT_EQ(target.Remove(e), it != reference.end());
            if (it != reference.end()) reference.erase(it);
        }
        // The full comparison is costly, so it runs on every thousandth step. It asks about all
        // entities, including those between strides that are not members. A failing ASSERT returns
        // from this helper only, and the caller goes on to its next case.
        if (step % 1000 == 0) {
            ASSERT_EQ(members(), reference) << "step " << step;
            for (Entity* x : entities) {
                ASSERT_EQ(target.Contains(x),
                          std::find(reference.begin(), reference.end(), x) != reference.end());
            }
        }
    }
    EXPECT_EQ(members(), reference);
    EXPECT_EQ(target.Count(), reference.size());
    target.Clear();
    EXPECT_TRUE(members().empty());
    EXPECT_FALSE(target.Contains(entities[0]));
    EXPECT_TRUE(target.Add(entities[0])) << "a cleared set takes members again";
    EXPECT_EQ(members(), std::vector<Entity*>{entities[0]});
}

TEST_F(EntitySetTest, IterationSkipsRemovedMembersAndLeavesNewOnesForLater) {
    Make(100);
    for (int i = 0; i < 50; ++i)
        set.Add(entities[static_cast<std::size_t>(i)]);
    std::vector<Entity*> seen;
    for (Entity* e : set) {
        seen.push_back(e);
        // All changes happen on the first visit: 39 unvisited members leave and 50 join. The loop
        // then sees entity 0 and entities 40 to 49, eleven in all, and the set ends with 50 - 39 +
        // 50 = 61 members.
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

TEST_F(EntitySetTest, IterationSkipsHolesAtTheStartInRunsAndAtTheEnd) {
    // 8 places stay walked; 40 use the pages. Removing fewer than 16 leaves every hole in place.
    for (const int n : {8, 40}) {
        SCOPED_TRACE(n);
        EntitySet local;
        Make(n);
        // Make appends, so this round's entities are the last n: the second round starts at 48 -
        // 40 = 8.
        const auto first = entities.size() - static_cast<std::size_t>(n);
        for (std::size_t i = first; i < entities.size(); ++i)
            local.Add(entities[i]);
        std::vector<Entity*> expected;
        for (int i = 0; i < n; ++i) {
            // Six places become holes. With 40 places, 0 and 1 open the set, 4 and 5 form a run
            // and 38 and 39 close it. With 8 places, 4 to 7 join into one run up to the end and
            // only 2 and 3 remain.
            const bool removed = i < 2 || i == 4 || i == 5 || i >= n - 2;
            Entity* e = entities[first + static_cast<std::size_t>(i)];
            if (removed) {
                local.Remove(e);
            } else {
                expected.push_back(e);
            }
        }
        std::vector<Entity*> seen;
        for (Entity* e : local)
            seen.push_back(e);
        EXPECT_EQ(seen, expected);
    }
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
        // This entity was an unvisited member before the clear. Added again it counts as new, so
        // the running loop must end without visiting it.
        set.Add(entities[4]);
    }
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(Members(), (std::vector<Entity*>{entities[4]}));
}

TEST_F(EntitySetTest, AListRefilledAsTheSetGrowsKeepsItsRoom) {
    Make(256);
    std::vector<TestEntity*> out;
    // Summed over all refills. Room that doubles from one goes through 1, 2, 4, 8, 16, 32, 64, 128
    // and 256, which is nine allocations.
    long refillAllocations = 0;
    for (Entity* e : entities) {
        set.Add(e);
        out.clear();  // a caller's reused list, as a system refills it each frame
        // Opened after the add and the clear, so that only what CopyTo allocates is counted and
        // not the growth of the set itself.
        const terrarch::testing::AllocationScope scope;
        set.CopyTo(out);
        refillAllocations += scope.Count();
    }
    ASSERT_EQ(out.size(), 256u);
    EXPECT_EQ(out.back(), entities.back());
    // room doubling: nine moves for 256 refills, where a room of the exact count moves at every one
    EXPECT_LE(refillAllocations, 9);
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
