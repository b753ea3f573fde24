// The world's running figures on its info entity: animals, buildings, people and plague-infected units
// counted as entities come and go, deaths, and the age of the world and of every settlement.
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/effect_entity.hpp"
#include "game/ecs/generated/world_entity.hpp"

namespace terrarch::world::settlements {

/// At start and after every reset: the unsaved figures start from 0 (the counting systems rebuild them
/// from the entities made or loaded); Deaths and Age keep what the info entity holds.
class InitializeWorldSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IWorldUtils&>;
    explicit InitializeWorldSystem(ecs::core::IWorldUtils& worldUtils) : _worldUtils(worldUtils) {}
    void Initialize() override;

  private:
    ecs::core::IWorldUtils& _worldUtils;
};

/// Every 5 s of game time: the world, then each settlement in group order, ages by 10 days.
class AddWorldAgeSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 5.0f;
    static constexpr std::int32_t kDays = 10;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::IWorldUtils&,
                                      ecs::core::ISettlementUtils&>;
    AddWorldAgeSystem(const ecs::core::ITimeProvider& timeProvider, ecs::core::IWorldUtils& worldUtils,
                      ecs::core::ISettlementUtils& settlementUtils)
        : IntervalExecuteSystem(timeProvider, kInterval, "AddWorldAgeSystem"),
          _worldUtils(worldUtils),
          _settlementUtils(settlementUtils) {}

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::IWorldUtils& _worldUtils;
    ecs::core::ISettlementUtils& _settlementUtils;
};

/// The figures of the info entity that the counting systems keep.
enum class EWorldFigure { Animals, Buildings, Population, Deaths, Infected };

/// Adds `change` to the figure in one replace (an absent figure counts as 0).
void AddToWorldFigure(ecs::generated::WorldEntity& info, EWorldFigure figure, std::int32_t change);

/// One counting system: the entities to which the rule's trigger was added and that pass its filter change
/// its figure by their number times its sign, or, when the rule counts them itself, by that count.
template <typename TEntity, typename TRule>
class AWorldCounterSystem : public ecs::core::AReactiveSystemWithPool<TEntity> {
  public:
    using Base = ecs::core::AReactiveSystemWithPool<TEntity>;
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<TEntity>&, ecs::core::IWorldUtils&,
                                      ecs::core::IGameUtils&>;
    AWorldCounterSystem(ecs::core::ICollectorFactory<TEntity>& factory, ecs::core::IWorldUtils& worldUtils,
                        ecs::core::IGameUtils& gameUtils)
        : Base(factory, &TRule::Trigger), _worldUtils(worldUtils), _gameUtils(gameUtils) {}

  protected:
    bool Filter(TEntity& entity) override { return TRule::Filter(entity); }
    void Execute(std::span<TEntity* const> entities) override {
        std::int32_t count = 0;
        if constexpr (requires { TRule::Count(entities, _gameUtils); }) {
            count = TRule::Count(entities, _gameUtils);
        } else {
            count = static_cast<std::int32_t>(entities.size());
        }
        AddToWorldFigure(_worldUtils.InfoEntity(), TRule::Figure, TRule::Sign * count);
    }

  private:
    ecs::core::IWorldUtils& _worldUtils;
    ecs::core::IGameUtils& _gameUtils;
};

/// The rules of the counting systems: trigger, filter, figure, sign (and a count of their own).
namespace WorldCounterRules {

using GameFactory = ecs::core::ICollectorFactory<ecs::generated::GameEntity>;
using EffectFactory = ecs::core::ICollectorFactory<ecs::generated::EffectEntity>;
using GameEntities = std::span<ecs::generated::GameEntity* const>;
using EffectEntities = std::span<ecs::generated::EffectEntity* const>;
using CollectorPtr = std::unique_ptr<engine::ecs::Collector>;

/// A rule's figure and sign.
template <EWorldFigure TFigure, std::int32_t TSign>
struct Rule {
    static constexpr EWorldFigure Figure = TFigure;
    static constexpr std::int32_t Sign = TSign;
};
/// A rule of the Game context: its collector and filter.
#define TERRARCH_GAME_RULE(Name, Figure, Sign)                                \
    struct Name : Rule<EWorldFigure::Figure, Sign> {                          \
        static CollectorPtr Trigger(GameFactory& factory);                    \
        static bool Filter(ecs::generated::GameEntity& entity);               \
    };
/// A rule of the Effect context, which counts the kept effects itself.
#define TERRARCH_EFFECT_RULE(Name, Figure, Sign)                                               \
    struct Name : Rule<EWorldFigure::Figure, Sign> {                                           \
        static CollectorPtr Trigger(EffectFactory& factory);                                   \
        static bool Filter(ecs::generated::EffectEntity& entity);                              \
        static std::int32_t Count(EffectEntities effects, ecs::core::IGameUtils& gameUtils);   \
    };
TERRARCH_GAME_RULE(AddAnimal, Animals, 1)            // units that are not humanoids
TERRARCH_GAME_RULE(RemoveAnimal, Animals, -1)
TERRARCH_GAME_RULE(AddBuilding, Buildings, 1)
TERRARCH_GAME_RULE(RemoveBuilding, Buildings, -1)
TERRARCH_GAME_RULE(AddPopulation, Population, 1)     // units of the human race
TERRARCH_GAME_RULE(RemovePopulation, Population, -1)
TERRARCH_GAME_RULE(AddDeaths, Deaths, 1)
TERRARCH_EFFECT_RULE(AddInfected, Infected, 1)       // applied plague effects whose owner lives
TERRARCH_EFFECT_RULE(RemoveInfected, Infected, -1)   // destroyed ones whose owner is a unit still present
#undef TERRARCH_GAME_RULE
#undef TERRARCH_EFFECT_RULE

}  // namespace WorldCounterRules

#define TERRARCH_WORLD_COUNTER_SYSTEM(Name, Entity, Rule)                                         \
    class Name final : public AWorldCounterSystem<ecs::generated::Entity, WorldCounterRules::Rule> { \
      public:                                                                                     \
        using AWorldCounterSystem::AWorldCounterSystem;                                           \
    };
TERRARCH_WORLD_COUNTER_SYSTEM(AddAnimalInWorldSystem, GameEntity, AddAnimal)
TERRARCH_WORLD_COUNTER_SYSTEM(RemoveAnimalInWorldSystem, GameEntity, RemoveAnimal)
TERRARCH_WORLD_COUNTER_SYSTEM(AddBuildingInWorldSystem, GameEntity, AddBuilding)
TERRARCH_WORLD_COUNTER_SYSTEM(RemoveBuildingInWorldSystem, GameEntity, RemoveBuilding)
TERRARCH_WORLD_COUNTER_SYSTEM(AddPopulationInWorldSystem, GameEntity, AddPopulation)
TERRARCH_WORLD_COUNTER_SYSTEM(RemovePopulationInWorldSystem, GameEntity, RemovePopulation)
TERRARCH_WORLD_COUNTER_SYSTEM(AddDeathsInWorldSystem, GameEntity, AddDeaths)
TERRARCH_WORLD_COUNTER_SYSTEM(AddInfectedInWorldSystem, EffectEntity, AddInfected)
TERRARCH_WORLD_COUNTER_SYSTEM(RemoveInfectedInWorldSystem, EffectEntity, RemoveInfected)
#undef TERRARCH_WORLD_COUNTER_SYSTEM

}  // namespace terrarch::world::settlements
