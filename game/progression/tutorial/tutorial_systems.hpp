// The Tutorial context's systems: the first-start flag, the profile of a first start, the step runner,
// the clearing of the tutorial world's centre and the saved completion.
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/tutorial_entity.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::data {
class IDailyEnergyDatabase;
}
namespace terrarch::persistence {
class IBalanceState;
class IGameModeService;
class ITechnologiesState;
}  // namespace terrarch::persistence
namespace terrarch::ecs::core {
class IGameUtils;
class IRandomProvider;
class ITutorialUtils;
}  // namespace terrarch::ecs::core
namespace terrarch::world::map {
class IMap;
}

namespace terrarch::progression {

class ITutorialService;

/// The first-start flag of the Tutorial context, from the store.
class InitializeTutorialSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::ITutorialUtils&, ITutorialService&>;
    InitializeTutorialSystem(ecs::core::ITutorialUtils& tutorialUtils, ITutorialService& tutorialService)
        : _tutorialUtils(tutorialUtils), _tutorialService(tutorialService) {}
    void Initialize() override;

  private:
    ecs::core::ITutorialUtils& _tutorialUtils;
    ITutorialService& _tutorialService;
};

/// On a first start, in every mode, the energy is the daily-energy limit of the current era.
class InitializeProfileSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::ITutorialUtils&, persistence::ITechnologiesState&,
                                      const data::IDailyEnergyDatabase&, persistence::IBalanceState&>;
    InitializeProfileSystem(ecs::core::ITutorialUtils& tutorialUtils, persistence::ITechnologiesState& technologies,
                            const data::IDailyEnergyDatabase& dailyEnergy, persistence::IBalanceState& balance)
        : _tutorialUtils(tutorialUtils), _technologies(technologies), _dailyEnergy(dailyEnergy), _balance(balance) {}
    void Initialize() override;

  private:
    ecs::core::ITutorialUtils& _tutorialUtils;
    persistence::ITechnologiesState& _technologies;
    const data::IDailyEnergyDatabase& _dailyEnergy;
    persistence::IBalanceState& _balance;
};

/// Starts the first step of a Classic first start, then each frame moves on from a completed step and
/// ticks the current one.
class TutorialExecuteSystem final : public engine::ecs::IInitializeSystem, public engine::ecs::IUpdateSystem {
  public:
    using Inject =
        engine::di::Inject<ecs::core::ITutorialUtils&, ITutorialService&, const persistence::IGameModeService&>;
    TutorialExecuteSystem(ecs::core::ITutorialUtils& tutorialUtils, ITutorialService& tutorialService,
                          const persistence::IGameModeService& gameMode)
        : _tutorialUtils(tutorialUtils), _tutorialService(tutorialService), _gameMode(gameMode) {}
    void Initialize() override;
    void Update() override;

  private:
    /// The next step's entity, or nullptr after the last one.
    ecs::generated::TutorialEntity* CreateNextStep(ecs::generated::TutorialEntity& step);

    ecs::core::ITutorialUtils& _tutorialUtils;
    ITutorialService& _tutorialService;
    const persistence::IGameModeService& _gameMode;
};

/// On a first start, about nine in ten bushes and trees within 16 tiles of the map's centre go. The
/// generator only asks for its plants in the initialize phase (they are placed in the first update), so the
/// clearing runs in the first update after each initialize phase.
class RemoveTreeForTutorialSystem final : public engine::ecs::IInitializeSystem, public engine::ecs::IUpdateSystem {
  public:
    static constexpr float kRadiusSquared = 256.0f;
    static constexpr float kKeepAbove = 0.9f;
    using Inject = engine::di::Inject<ecs::core::ITutorialUtils&, world::map::IMap&, ecs::core::IGameUtils&,
                                      const ecs::core::IRandomProvider&>;
    RemoveTreeForTutorialSystem(ecs::core::ITutorialUtils& tutorialUtils, world::map::IMap& map,
                                ecs::core::IGameUtils& gameUtils, const ecs::core::IRandomProvider& random)
        : _tutorialUtils(tutorialUtils), _map(map), _gameUtils(gameUtils), _random(random) {}
    void Initialize() override;
    void Update() override;

  private:
    ecs::core::ITutorialUtils& _tutorialUtils;
    world::map::IMap& _map;
    ecs::core::IGameUtils& _gameUtils;
    const ecs::core::IRandomProvider& _random;
    bool _pending = false;
};

/// When the last step completes: the completion is saved, "tutorial" {"finish": ""} is sent and the bonus
/// window opens on its daily tab.
class SaveCompleteTutorialSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::TutorialEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::TutorialEntity>&,
                                      ITutorialService&, engine::di::SignalBus&>;
    SaveCompleteTutorialSystem(ecs::core::ICollectorFactory<ecs::generated::TutorialEntity>& collectorFactory,
                               ITutorialService& tutorialService, engine::di::SignalBus& signalBus)
        : AReactiveSystemWithPool(collectorFactory, &SaveCompleteTutorialSystem::GetTrigger),
          _tutorialService(tutorialService),
          _signalBus(signalBus) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::TutorialEntity>& factory);
    bool Filter(ecs::generated::TutorialEntity& entity) override;
    void Execute(std::span<ecs::generated::TutorialEntity* const> entities) override;

  private:
    ITutorialService& _tutorialService;
    engine::di::SignalBus& _signalBus;
};

}  // namespace terrarch::progression
