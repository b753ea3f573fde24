// Listener subscriptions as disposables: the disposal takes off only its own listener, from its own
// entity, and only while that entity lives.
#include <gtest/gtest.h>

#include <vector>

#include "game/ecs/core/entity_extensions.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/ecs/generated/settlement_context.hpp"

namespace terrarch::ecs::core {
namespace {

using generated::GameEntity;
using generated::SettlementEntity;

class NameListener final : public generated::IGameNameAddedListener {
  public:
    void OnNameAdded(GameEntity&, const std::string&) override {}
};

class PopulationListener final : public generated::ISettlementPopulationAddedListener {
  public:
    void OnPopulationAdded(SettlementEntity&, std::int32_t) override {}
};

rx::Disposable SubscribeName(GameEntity& entity, NameListener& listener) {
    return EntityExtensions::Subscribe(entity, &listener, &GameEntity::AddGameNameAddedListener,
                                       &GameEntity::RemoveGameNameAddedListener);
}

TEST(EntityExtensions, DisposalRemovesItsOwnListenerAndTheComponentWithTheLast) {
    generated::GameContext game;
    GameEntity& unit = game.CreateEntity();
    NameListener a, b;
    rx::Disposable first = SubscribeName(unit, a);
    rx::Disposable second = SubscribeName(unit, b);
    EXPECT_EQ(unit.GameNameAddedListener().value.size(), 2u);
    first.Dispose();
    EXPECT_EQ(unit.GameNameAddedListener().value, std::vector<generated::IGameNameAddedListener*>{&b});
    first.Dispose();  // a second disposal does nothing
    EXPECT_EQ(unit.GameNameAddedListener().value, std::vector<generated::IGameNameAddedListener*>{&b});
    second.Dispose();
    EXPECT_FALSE(unit.HasGameNameAddedListener());

    // another context's registration pair, through the same call
    generated::SettlementContext settlements;
    SettlementEntity& village = settlements.CreateEntity();
    PopulationListener p;
    rx::Disposable population =
        EntityExtensions::Subscribe(village, &p, &SettlementEntity::AddSettlementPopulationAddedListener,
                                    &SettlementEntity::RemoveSettlementPopulationAddedListener);
    EXPECT_TRUE(village.HasSettlementPopulationAddedListener());
    population.Dispose();
    EXPECT_FALSE(village.HasSettlementPopulationAddedListener());
}

TEST(EntityExtensions, AfterADestructionOrAResetTheObjectsNextEntityKeepsItsListeners) {
    generated::GameContext game;
    NameListener mine, theirs;
    // destroyed by the game, then its object handed to the next entity
    GameEntity& unit = game.CreateEntity();
    rx::Disposable stale = SubscribeName(unit, mine);
    unit.Destroy();
    GameEntity& reused = game.CreateEntity();
    ASSERT_EQ(&reused, &unit);
    reused.AddGameNameAddedListener(&mine);  // even the same listener, registered anew by someone else
    reused.AddGameNameAddedListener(&theirs);
    stale.Dispose();
    EXPECT_EQ(reused.GameNameAddedListener().value,
              (std::vector<generated::IGameNameAddedListener*>{&mine, &theirs}));

    // a world reset (a load, a new world): every entity goes and the creation index starts again, so the
    // next world's first entity has the object and the creation index of the one subscribed to
    game.Reset();
    GameEntity& before = game.CreateEntity();
    rx::Disposable beforeReset = SubscribeName(before, mine);
    const int creationIndex = before.CreationIndex();
    game.Reset();
    GameEntity& after = game.CreateEntity();
    ASSERT_EQ(&after, &before);
    ASSERT_EQ(after.CreationIndex(), creationIndex);
    after.AddGameNameAddedListener(&mine);
    beforeReset.Dispose();
    EXPECT_EQ(after.GameNameAddedListener().value, std::vector<generated::IGameNameAddedListener*>{&mine});
}

}  // namespace
}  // namespace terrarch::ecs::core
