// The contexts holder and the entity indices it registers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/errors.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/map_position_mirror.hpp"

namespace terrarch::ecs::core {
namespace {

using generated::GameEntity;

// Collects addresses as untyped pointers, so that entities of different contexts can be compared
// through one vector type. It copies them, so a result is not affected when the index changes
// later.
template <typename Range>
std::vector<const void*> Members(const Range& range) {
    std::vector<const void*> out;
    for (auto* e : range)
        out.push_back(e);
    return out;
}

TEST(Contexts, HoldsNineContextsInNameOrder) {
    Contexts contexts;
    std::vector<std::string> names;
    for (engine::ecs::ContextBase* c : contexts.AllContexts())
        names.push_back(c->ToString());
    // The order is alphabetical, and code that walks AllContexts sees the contexts in this
    // sequence.
    EXPECT_EQ(names, (std::vector<std::string>{"DailyEnergy", "Effect", "Game", "Input", "Item", "Settlement",
                                               "Skill", "Tutorial", "World"}));
    EXPECT_EQ(&Contexts::SharedInstance(), &Contexts::SharedInstance());
}

// The game context keeps each entity's MapPosition in a dense array beside the component: every way of
// changing it is read back alike, the coordinate pair whose word is the array's "none" included.
TEST(Contexts, TheGameContextsMapPositionsAreReadAlikeFromTheirArrayAndTheirComponents) {
    Contexts contexts;
    GameEntity& e = contexts.Game().CreateEntity();
    EXPECT_THROW(MapPositionOf(e), engine::ecs::EntityDoesNotHaveComponentException);
    // The tiles include both limits of a 16-bit coordinate, alone and combined, and (-1, -1), in
    // which every bit is set. Negative values show whether one coordinate spills into the other
    // when the pair is packed in a word.
    const std::vector<terrarch::core::Vector2Short> tiles = {
        {3, 4}, {-1, -1}, {-32768, 0}, {0, -32768}, {32767, -32768}, {-32768, -32768}};
    for (const terrarch::core::Vector2Short tile : tiles) {
        // The first pass adds the component, as the entity has none yet, and the later passes
        // overwrite it, so both routes into the array are covered.
        e.ReplaceMapPosition(tile);
        EXPECT_EQ(MapPositionOf(e), tile) << tile.x << "," << tile.y;
    }
    GameEntity& other = contexts.Game().CreateEntity();
    other.AddMapPosition({9, 8});
    // The receiver is the target here: e takes over the value of the component passed in, so it
    // ends at (9, 8) and other keeps its own.
    e.CopyMapPositionTo(other.MapPosition());
    EXPECT_EQ(MapPositionOf(e), (terrarch::core::Vector2Short{9, 8}));
    e.RemoveMapPosition();
    // Removal has to clear the array entry too, or the old tile would still be read for an entity
    // without a position.
    EXPECT_THROW(MapPositionOf(e), engine::ecs::EntityDoesNotHaveComponentException);
    EXPECT_EQ(MapPositionOf(other), (terrarch::core::Vector2Short{9, 8}));
    other.Destroy();
    // An entity created after another was destroyed must not inherit that one's array entry, here
    // the (9, 8) of other.
    GameEntity& reused = contexts.Game().CreateEntity();
    EXPECT_THROW(MapPositionOf(reused), engine::ecs::EntityDoesNotHaveComponentException);
    terrarch::core::Vector2Short tile{1, 1};
    EXPECT_FALSE(TryGetMapPosition(reused, tile));
    // On failure the output argument keeps its previous value, so a caller may preset a default
    // but must look at the result to know whether a position was found.
    EXPECT_EQ(tile, (terrarch::core::Vector2Short{1, 1}));
}

TEST(Contexts, RegistersTheIndicesOfEachContext) {
    Contexts contexts;
    const std::vector<std::string_view> game = {Contexts::InSettlement, Contexts::Inside,
                                                Contexts::Owner,        Contexts::Target,
                                                Contexts::Uid,          Contexts::UnitGroup};
    for (std::string_view name : game)
        EXPECT_TRUE(contexts.Game().HasEntityIndex(name)) << name;
    // The casts give the list a single element type, as the three contexts are different classes
    // that share only their base.
    for (engine::ecs::ContextBase* c : {static_cast<engine::ecs::ContextBase*>(&contexts.Effect()),
                                        static_cast<engine::ecs::ContextBase*>(&contexts.Item()),
                                        static_cast<engine::ecs::ContextBase*>(&contexts.Skill())}) {
        EXPECT_TRUE(c->HasEntityIndex(Contexts::Owner) && c->HasEntityIndex(Contexts::Uid)) << c->ToString();
    }
    EXPECT_TRUE(contexts.Settlement().HasEntityIndex(Contexts::Uid));
    // Not every context has every index: settlements can be found by identity but not by owner,
    // and the two contexts checked below have no identity index at all.
    EXPECT_FALSE(contexts.Settlement().HasEntityIndex(Contexts::Owner));
    EXPECT_FALSE(contexts.World().HasEntityIndex(Contexts::Uid));
    EXPECT_FALSE(contexts.Input().HasEntityIndex(Contexts::Uid));
}

TEST(Contexts, PrimaryIndexFindsByIdentityUntilTheEntityGoes) {
    Contexts contexts;
    auto& game = contexts.Game();
    GameEntity& unit = game.CreateEntity();
    unit.AddUid(Uid{3});
    EXPECT_EQ(game.GetEntityWithUid(Uid{3}), &unit);
    // Looking up an identity that no entity holds gives a null pointer, not an error, so callers
    // have to check for it.
    EXPECT_EQ(game.GetEntityWithUid(Uid::Empty), nullptr);
    // Replacing must drop the old key as well as add the new one; otherwise 3 would still lead to
    // a unit that now calls itself 4.
    unit.ReplaceUid(Uid{4});
    EXPECT_EQ(game.GetEntityWithUid(Uid{3}), nullptr);
    EXPECT_EQ(game.GetEntityWithUid(Uid{4}), &unit);
    // Destroying the entity is enough to take it out of the index; no separate removal of the Uid
    // is needed.
    unit.Destroy();
    EXPECT_EQ(game.GetEntityWithUid(Uid{4}), nullptr);

    auto& settlement = contexts.Settlement().CreateEntity();
    settlement.AddUid(Uid{3});
    EXPECT_EQ(contexts.Settlement().GetEntityWithUid(Uid{3}), &settlement);
    EXPECT_EQ(contexts.Item().GetEntityWithUid(Uid{3}), nullptr);  // one index per context
}

// Each row wraps the calls for one component behind the same three functions, so one sequence of
// steps checks every index alike. A new index of this kind needs only a new row.
TEST(Contexts, MultiValuedIndicesMoveAnEntityWhenItsKeyIsReplaced) {
    struct Case {
        const char* index;
        std::function<void(GameEntity&, Uid)> replace;
        std::function<void(GameEntity&)> remove;
        std::function<std::vector<const void*>(generated::GameContext&, Uid)> get;
    };
    using generated::GameContext;
    const std::vector<Case> cases = {
        {"Owner", [](GameEntity& e, Uid u) { e.ReplaceOwner(u); }, [](GameEntity& e) { e.RemoveOwner(); },
         [](GameContext& g, Uid u) { return Members(g.GetEntitiesWithOwner(u)); }},
        {"InSettlement", [](GameEntity& e, Uid u) { e.ReplaceInSettlement(u); },
         [](GameEntity& e) { e.RemoveInSettlement(); },
         [](GameContext& g, Uid u) { return Members(g.GetEntitiesWithInSettlement(u)); }},
        {"Inside", [](GameEntity& e, Uid u) { e.ReplaceInside(u); }, [](GameEntity& e) { e.RemoveInside(); },
         [](GameContext& g, Uid u) { return Members(g.GetEntitiesWithInside(u)); }},
        {"Target",
         [](GameEntity& e, Uid u) {
             // The task and target types are fixed because the lookup takes only the Uid; they
             // have no part in the key.
             e.ReplaceTarget(u, world::units::ETaskType::Attacking, world::units::ETargetType::GameEntity);
         },
         [](GameEntity& e) { e.RemoveTarget(); },
         [](GameContext& g, Uid u) { return Members(g.GetEntitiesWithTarget(u)); }},
        {"UnitGroup", [](GameEntity& e, Uid u) { e.ReplaceUnitGroup(u); },
         [](GameEntity& e) { e.RemoveUnitGroup(); },
         [](GameContext& g, Uid u) { return Members(g.GetEntitiesWithUnitGroup(u)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Fresh contexts for each row keep entities and keys from one index out of the next.
        Contexts contexts;
        auto& game = contexts.Game();
        GameEntity& a = game.CreateEntity();
        GameEntity& b = game.CreateEntity();
        // Replace is called on entities that lack the component, so it also has to work as an add
        // and enter them in the index.
        c.replace(a, Uid{1});
        c.replace(b, Uid{1});
        // Two entities share key 1 and are listed in the order they were entered. Moving a to key
        // 2 below must leave b in place under key 1.
        EXPECT_EQ(c.get(game, Uid{1}), (std::vector<const void*>{&a, &b}));
        c.replace(a, Uid{2});
        EXPECT_EQ(c.get(game, Uid{1}), (std::vector<const void*>{&b}));
        EXPECT_EQ(c.get(game, Uid{2}), (std::vector<const void*>{&a}));
        c.remove(b);
        EXPECT_TRUE(c.get(game, Uid{1}).empty());
        // b left the index through removal of its component and a leaves it through destruction,
        // so both ways out are covered.
        a.Destroy();
        EXPECT_TRUE(c.get(game, Uid{2}).empty());
        EXPECT_TRUE(c.get(game, Uid{9}).empty());  // a key nobody has: an empty set
    }
}

// All three entities have owner 5, yet each lookup returns only the entity of its own context,
// since the indices are not shared.
TEST(Contexts, OwnerIndicesOfTheOtherContexts) {
    Contexts contexts;
    auto& effect = contexts.Effect().CreateEntity();
    auto& item = contexts.Item().CreateEntity();
    auto& skill = contexts.Skill().CreateEntity();
    effect.AddOwner(Uid{5});
    item.AddOwner(Uid{5});
    skill.AddOwner(Uid{5});
    EXPECT_EQ(Members(contexts.Effect().GetEntitiesWithOwner(Uid{5})), std::vector<const void*>{&effect});
    EXPECT_EQ(Members(contexts.Item().GetEntitiesWithOwner(Uid{5})), std::vector<const void*>{&item});
    EXPECT_EQ(Members(contexts.Skill().GetEntitiesWithOwner(Uid{5})), std::vector<const void*>{&skill});
}

TEST(Contexts, ResetEmptiesEveryContextAndKeepsTheIndices) {
    Contexts contexts;
    contexts.Game().CreateEntity().AddUid(Uid{1});
    contexts.World().CreateEntity();
    contexts.Reset();
    for (engine::ecs::ContextBase* c : contexts.AllContexts()) {
        EXPECT_EQ(c->Count(), 0u) << c->ToString();
        // The creation counter also restarts, so entities made after a reset are numbered from 0
        // as in new contexts.
        EXPECT_EQ(c->CreationIndex(), 0) << c->ToString();
    }
    EXPECT_EQ(contexts.Game().GetEntityWithUid(Uid{1}), nullptr);
    // Uid 1 is used again on purpose: it shows that the index dropped its old entry and still
    // follows entities made after the reset.
    GameEntity& again = contexts.Game().CreateEntity();
    again.AddUid(Uid{1});
    EXPECT_EQ(contexts.Game().GetEntityWithUid(Uid{1}), &again);
}

}  // namespace
}  // namespace terrarch::ecs::core
