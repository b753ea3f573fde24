// An 8 × 8 map with the Game, Effect, Settlement and World contexts, hand-set game time and the collector
// factories through which the tests build the settlements' systems and update them by hand.
#pragma once

#include <gtest/gtest.h>

#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::settlements::test {

using ecs::generated::EffectEntity;
using ecs::generated::GameEntity;

class SettlementsFixture : public map::test::MapFixture, public ::testing::Test {
  protected:
    static constexpr std::int32_t Side = 8;

    SettlementsFixture() { Build(Side, Side); }

    ecs::core::IGameUtils& GameUtils() { return Get<ecs::core::IGameUtils>(); }
    GameEntity& Unit(data::EObjectType type, core::Vector2Short tile) {
        return GameUtils().CreateUnit(type, {float(tile.x), float(tile.y)}, 0);
    }

    ecs::core::test::ManualTime time;
    ecs::core::Impls::CollectorFactory<GameEntity> gameFactory{contexts.Game()};
    ecs::core::Impls::CollectorFactory<EffectEntity> effectFactory{contexts.Effect()};
    ecs::core::Impls::EffectUtils effectUtils{contexts.Effect()};
    ecs::core::Impls::SettlementUtils settlementUtils{contexts.Settlement()};
    ecs::core::Impls::WorldUtils worldUtils{contexts.World()};
};

}  // namespace terrarch::world::settlements::test
