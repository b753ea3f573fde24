// Entity links hold their entity while linked.
#include <gtest/gtest.h>

#include "engine/ecs/entity_link.hpp"
#include "engine/ecs/errors.hpp"
#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::engine::ecs::test {
namespace {

TEST(EntityLink, HoldsTheEntityUntilUnlinked) {
    TestContext context;
    TestEntity& e = context.CreateEntity();
    {
        EntityLink link;
        link.Link(e);
        EXPECT_EQ(link.GetEntity(), &e);
        // A link holds one entity at a time, so a second one is refused and e stays linked.
        EXPECT_THROW(link.Link(context.CreateEntity()), EcsException);
        // The link's hold outlasts the destroy, so the context counts the entity as retained until
        // Unlink gives it back.
        e.Destroy();
        EXPECT_EQ(context.RetainedEntitiesCount(), 1);
        link.Unlink();
        EXPECT_FALSE(link.IsLinked());
        // An unlink without a link is an error, so the two calls have to be paired.
        EXPECT_THROW(link.Unlink(), EcsException);
        EXPECT_EQ(context.RetainedEntitiesCount(), 0);
        link.Link(context.CreateEntity());
    }  // the link's end releases its entity
    TestEntity* last = *context.Entities().begin();
    EXPECT_EQ(last->RetainCount(), 1);
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
