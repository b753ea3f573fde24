// The debug systems that change the world and the player's state: settings applied at every world start,
// keys that fire arrows and hand out wood, and the hunger of every new unit.
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/data/item_vo.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::core {
class ISceneCamera;
}
namespace terrarch::data {
class IDebugSettingsDatabase;
}
namespace terrarch::ecs::core {
class ISettlementUtils;
class ITutorialUtils;
}
namespace terrarch::progression {
class ITutorialDao;
class ITutorialService;
}  // namespace terrarch::progression
namespace terrarch::persistence {
class IDailyBonusState;
class IProfileState;
class ISlotMachineState;
}  // namespace terrarch::persistence
namespace terrarch::world::settlements {
class IItemService;
}
namespace terrarch::world::tools {
class IProjectileViewerService;
}

namespace terrarch::debug {

/// A window switched off in the settings counts as already shown, so it never opens.
class DebugSlotMachineEnabledWindowSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<persistence::ISlotMachineState&, const data::IDebugSettingsDatabase&>;
    DebugSlotMachineEnabledWindowSystem(persistence::ISlotMachineState& state,
                                        const data::IDebugSettingsDatabase& settings)
        : state_(state), settings_(settings) {}
    void Initialize() override;

  private:
    persistence::ISlotMachineState& state_;
    const data::IDebugSettingsDatabase& settings_;
};

/// The daily bonus is turned off unless the settings enable it.
class DebugDailyBonusSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<persistence::IDailyBonusState&, const data::IDebugSettingsDatabase&>;
    DebugDailyBonusSystem(persistence::IDailyBonusState& state, const data::IDebugSettingsDatabase& settings)
        : state_(state), settings_(settings) {}
    void Initialize() override;

  private:
    persistence::IDailyBonusState& state_;
    const data::IDebugSettingsDatabase& settings_;
};

/// The start coins of the settings, when enabled, replace the balance's.
class DebugStartCoinsSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<const data::IDebugSettingsDatabase&, persistence::IProfileState&>;
    DebugStartCoinsSystem(const data::IDebugSettingsDatabase& settings, persistence::IProfileState& profile)
        : settings_(settings), profile_(profile) {}
    void Initialize() override;

  private:
    const data::IDebugSettingsDatabase& settings_;
    persistence::IProfileState& profile_;
};

/// The start energy of the settings, when enabled, replaces the balance's.
class DebugStartEnergySystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<const data::IDebugSettingsDatabase&, persistence::IProfileState&>;
    DebugStartEnergySystem(const data::IDebugSettingsDatabase& settings, persistence::IProfileState& profile)
        : settings_(settings), profile_(profile) {}
    void Initialize() override;

  private:
    const data::IDebugSettingsDatabase& settings_;
    persistence::IProfileState& profile_;
};

/// The tutorial switches of the settings, right after the first-start flag is read: with the tutorial
/// disabled it counts as completed (saved, no first start); else, when it always starts, the store is
/// removed and the start is a first one.
class DebugInitializeSettingsSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<const data::IDebugSettingsDatabase&, progression::ITutorialService&,
                                      progression::ITutorialDao&, ecs::core::ITutorialUtils&>;
    DebugInitializeSettingsSystem(const data::IDebugSettingsDatabase& settings,
                                  progression::ITutorialService& tutorialService,
                                  progression::ITutorialDao& tutorialDao, ecs::core::ITutorialUtils& tutorialUtils)
        : settings_(settings), tutorialService_(tutorialService), tutorialDao_(tutorialDao),
          tutorialUtils_(tutorialUtils) {}
    void Initialize() override;

  private:
    const data::IDebugSettingsDatabase& settings_;
    progression::ITutorialService& tutorialService_;
    progression::ITutorialDao& tutorialDao_;
    ecs::core::ITutorialUtils& tutorialUtils_;
};

/// The start mana of the settings, when enabled, replaces the balance's.
class DebugStartManaSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<const data::IDebugSettingsDatabase&, persistence::IProfileState&>;
    DebugStartManaSystem(const data::IDebugSettingsDatabase& settings, persistence::IProfileState& profile)
        : settings_(settings), profile_(profile) {}
    void Initialize() override;

  private:
    const data::IDebugSettingsDatabase& settings_;
    persistence::IProfileState& profile_;
};

/// While P is held, an arrow flies every frame from the world point (64, 64) to the pointer.
class DebugProjectileSystem final : public engine::ecs::IUpdateSystem {
  public:
    static constexpr core::Vector2 kFrom{64.0f, 64.0f};
    static constexpr float kSpeed = 10.0f;
    using Inject = engine::di::Inject<world::tools::IProjectileViewerService&, core::ISceneCamera&>;
    DebugProjectileSystem(world::tools::IProjectileViewerService& viewer, core::ISceneCamera& camera)
        : viewer_(viewer), camera_(camera) {}
    void Update() override;

  private:
    world::tools::IProjectileViewerService& viewer_;
    core::ISceneCamera& camera_;
};

/// J gives every settlement 5 wood.
class DebugSettlementSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::ISettlementUtils&, world::settlements::IItemService&>;
    DebugSettlementSystem(ecs::core::ISettlementUtils& settlementUtils,
                          world::settlements::IItemService& items)
        : settlementUtils_(settlementUtils), items_(items) {}
    void Update() override;

  private:
    ecs::core::ISettlementUtils& settlementUtils_;
    world::settlements::IItemService& items_;
    const data::ItemVo wood_{data::EItemType::Wood, 5};  // built once
};

/// With the setting on, every unit that gets a hunger starts it at 0.
class DebugAllEnemiesSpawnHungerSystem final
    : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&,
                                      const data::IDebugSettingsDatabase&>;
    DebugAllEnemiesSpawnHungerSystem(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& collectorFactory,
        const data::IDebugSettingsDatabase& settings)
        : AReactiveSystemWithPool(collectorFactory, &DebugAllEnemiesSpawnHungerSystem::GetTrigger),
          settings_(settings) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    const data::IDebugSettingsDatabase& settings_;
};

}  // namespace terrarch::debug
