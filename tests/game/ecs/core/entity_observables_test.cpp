// Streams of one entity's component events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ecs/core/entity_observables.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/generated/game_context.hpp"

namespace terrarch::ecs::core {
namespace {

using generated::GameComponentsLookup;
using generated::GameEntity;

// Collects lines of text in the order the stream callbacks write them, so that one comparison
// checks events, completions and their order across several streams. The tests subscribe to the
// add, remove and replace streams of one entity, change its components and then destroy it or
// dispose the subscription. A stream carries events while the entity lives and completes when the
// entity is destroyed, unless it was disposed first.
struct Log {
    std::vector<std::string> lines;
    void operator()(const std::string& s) { lines.push_back(s); }
};

TEST(EntityObservables, TypedStreamsSeeOnlyTheirComponent) {
    generated::GameContext game;
    GameEntity& unit = game.CreateEntity();
    std::vector<std::pair<short, short>> moves;
    rx::Disposable sub =
        GameEntityExtensions::ReplaceComponentObservable<generated::MapPositionComponent>(unit).Subscribe(
            [&](const auto& e) {
                EXPECT_EQ(e.Entity, &unit);
                EXPECT_EQ(e.Index, GameComponentsLookup::MapPosition);
                // Old and new values come with the same event: going from x 1 to x 2 gives the
                // pair {1, 2}.
                moves.emplace_back(e.PreviousComponent->Value.x, e.NewComponent->Value.x);
            });
    unit.AddMapPosition({1, 0});  // an add is no replacement
    unit.ReplaceMapPosition({2, 0});
    // A change of another component must leave no pair in moves.
    unit.ReplacePosition({5, 5});
    unit.ReplaceMapPosition({3, 0});
    EXPECT_EQ(moves, (std::vector<std::pair<short, short>>{{1, 2}, {2, 3}}));
}

TEST(EntityObservables, DestructionRemovesFirstThenCompletes) {
    generated::GameContext game;
    GameEntity& unit = game.CreateEntity();
    Log log;
    rx::Disposable added = AddComponentObservable(unit).Subscribe(
        [&](const AddComponentEvent<>& e) { log("added " + std::to_string(e.Index)); }, rx::RethrowError{},
        [&] { log("added done"); });
    rx::Disposable removed = RemoveComponentObservable(unit).Subscribe(
        [&](const RemoveComponentEvent<>& e) { log("removed " + std::to_string(e.Index)); },
        rx::RethrowError{}, [&] { log("removed done"); });
    unit.AddHealth(1);
    unit.IsDead(true);  // flags too
    // The removals of the components still reach the stream, and only then do both streams
    // complete. Completing first would lose the two "removed" lines.
    unit.Destroy();
    const std::string health = std::to_string(GameComponentsLookup::Health);
    const std::string dead = std::to_string(GameComponentsLookup::Dead);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added " + health, "added " + dead, "removed " + dead,
                                                   "removed " + health, "added done", "removed done"}));
}

TEST(EntityObservables, ADisposedStreamNeitherEmitsNorCompletes) {
    generated::GameContext game;
    GameEntity& unit = game.CreateEntity();
    Log log;
    rx::Disposable sub = ReplaceComponentObservable(unit).Subscribe(
        [&](const ReplaceComponentEvent<>&) { log("next"); }, rx::RethrowError{}, [&] { log("done"); });
    unit.AddHealth(1);
    unit.ReplaceHealth(2);
    // Disposed twice on purpose. Afterwards neither the replacement nor the destruction may add a
    // line, so "done" is absent too.
    sub.Dispose();
    sub.Dispose();
    unit.ReplaceHealth(3);
    unit.Destroy();
    EXPECT_EQ(log.lines, std::vector<std::string>{"next"});
}

}  // namespace
}  // namespace terrarch::ecs::core
