// Services the game scene binds for subsystems that are not built yet, each doing only what its contract
// can promise without them. Each goes when its subsystem lands.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/persistence/balance_state.hpp"
#include "game/core/main_audio_engine.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/balance_state.hpp"
#include "game/persistence/technologies_state.hpp"
#include "game/world/settlements/settlement_bot.hpp"
#include "game/world/settlements/settlement_caches.hpp"
#include "game/world/tools/brush_button_view.hpp"
#include "game/world/units/action_initialize_service.hpp"
#include "game/world/units/action_library.hpp"

namespace terrarch::app {

/// Until the HUD exists, draw mode has no brush button to show it; logs that once.
class PendingBrushButtonView final : public world::tools::IBrushButtonView {
  public:
    void SetBrushToggle(bool isOn) override;
    void SetDrawModeShown(bool isShown) override;
    std::int32_t ChangeCount() const { return changes_; }

  private:
    void NoteChange();
    std::int32_t changes_ = 0;
};

/// Until settlements track their buildings they know of none: no warehouse, nothing to build. Logs once.
class PendingSettlementBuildingService final : public world::settlements::ISettlementBuildingService,
                                               public world::settlements::ISettlementBuildingGroupCache {
  public:
    using Contracts = engine::di::Contracts<world::settlements::ISettlementBuildingService,
                                            world::settlements::ISettlementBuildingGroupCache>;
    bool CanBuild(ecs::core::Uid, data::EObjectType) override;
    void GetBuildings(ecs::core::Uid, data::EObjectType, world::settlements::GameEntities&) override {}
    world::settlements::GameEntities GetBuildingsForConstruction(ecs::core::Uid) override { return {}; }
    std::optional<core::Vector2Short> GetPositionForBuilding(ecs::core::Uid, data::EObjectType,
                                                             core::Vector2Short) override {
        return std::nullopt;
    }
    std::int32_t GetNotCompletedBuildingCount(ecs::core::Uid) override { return 0; }
    void AddBuilding(ecs::generated::SettlementEntity&, ecs::generated::GameEntity&) override {}
    void RemoveBuilding(ecs::generated::SettlementEntity&, ecs::generated::GameEntity&) override {}
    void GetBuildingsForUpgrade(ecs::core::Uid, world::settlements::GameEntities&) override {}

    void Register(ecs::core::Uid, ecs::generated::GameEntity&) override {}
    world::settlements::GameEntities GetBuildingsGroup(ecs::core::Uid, data::EBuildingGroup) override { return {}; }
    world::settlements::GameEntities GetBuildingsGroupByType(ecs::core::Uid, data::EObjectType) override { return {}; }
    world::settlements::GameEntities GetBuildings(ecs::core::Uid) override { return {}; }
    world::settlements::GameEntities GetWarehouse(ecs::core::Uid) override;

  private:
    void Note();
    bool noted_ = false;
};

/// Until units are filed by profession a settlement has none filed. Logs once.
class PendingSettlementUnitProfessionCache final : public world::settlements::ISettlementUnitProfessionCache {
  public:
    using Contracts = engine::di::Contracts<world::settlements::ISettlementUnitProfessionCache>;
    void AddUnit(ecs::generated::GameEntity&, world::settlements::EUnitProfessionType) override { Note(); }
    void RemoveUnit(ecs::core::Uid, ecs::generated::GameEntity&, world::settlements::EUnitProfessionType) override {}
    world::settlements::GameEntities GetUnitsWithType(ecs::core::Uid,
                                                      world::settlements::EUnitProfessionType) override {
        return {};
    }
    std::int32_t GetSettlementUnitsCount(ecs::core::Uid, world::settlements::EUnitProfessionType) override { return 0; }
    world::settlements::GameEntities GetSettlementUnits(ecs::core::Uid) override;

  private:
    void Note();
    bool noted_ = false;
};

/// Until the settlement bot unlocks buildings none is upgradable. Logs once.
class PendingAvailableBuildingManager final : public world::settlements::IAvailableBuildingManager {
  public:
    using Contracts = engine::di::Contracts<world::settlements::IAvailableBuildingManager>;
    void AddAvailableBuilding(data::EObjectType, std::int32_t) override {}
    bool IsUpgradeAvailable(data::EObjectType, std::int32_t) const override;

  private:
    mutable bool noted_ = false;
};

/// Until profile states are stored the player stays in the first era. Logs once.
class PendingTechnologiesState final : public persistence::ITechnologiesState {
  public:
    using Contracts = engine::di::Contracts<persistence::ITechnologiesState>;
    engine::rx::IReadOnlyReactiveProperty<data::EEraType>& Era() override;

  private:
    engine::rx::ReactiveProperty<data::EEraType> era_{data::EEraType{}};
    bool noted_ = false;
};

/// Until the AI installer is bound there are no unit actions: none is found, none harvests. Logs once.
class PendingActionLibrary final : public world::units::IActionLibrary {
  public:
    using Contracts = engine::di::Contracts<world::units::IActionLibrary>;
    world::units::IAction* Get(world::units::EActionType type) const override;
    world::units::IAction* GetForItemHarvest(data::EItemType) const override { return nullptr; }
    bool IsHarvestingAction(world::units::EActionType) const override { return false; }

  private:
    mutable bool noted_ = false;
};

/// Until the AI installer is bound, a building or unit gets a brain without works. Logs once.
class PendingActionInitializeService final : public world::units::IActionInitializeService {
  public:
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&>;
    using Contracts = engine::di::Contracts<world::units::IActionInitializeService>;
    explicit PendingActionInitializeService(const ecs::core::ITimeProvider& time) : time_(time) {}
    void InitializeDefaultBrain(ecs::generated::GameEntity& entity) override;

  private:
    const ecs::core::ITimeProvider& time_;
    bool noted_ = false;
};

/// Until the world save holds the player's balances, the mana lives in memory for the scene (0 at start)
/// and its changes notify no one; logs that once, at the first change.
class PendingBalanceProperty final : public persistence::IBalanceProperty {
  public:
    std::int32_t Value() const override { return value_; }
    void Set(std::int32_t value) override;
    std::function<void()> Sub(std::int32_t value) override;

  private:
    void Note();
    std::int32_t value_ = 0;
    bool noted_ = false;
};

class PendingBalanceState final : public persistence::IBalanceState {
  public:
    using Contracts = engine::di::Contracts<persistence::IBalanceState>;
    persistence::IBalanceProperty& Mana() override { return mana_; }

  private:
    PendingBalanceProperty mana_;
};

/// Until settlements have bots there are no bot states: no context, none found; logs that once.
class PendingSettlementBotContextsHolder final : public world::settlements::ISettlementBotContextsHolder {
  public:
    using Contracts = engine::di::Contracts<world::settlements::ISettlementBotContextsHolder>;
    std::span<world::settlements::ISettlementBotContext* const> Contexts() const override;
    world::settlements::ISettlementBotContext* Find(ecs::core::Uid settlementUid) const override;

  private:
    void NoteUse() const;
    mutable bool noted_ = false;
};

/// Until settlements have bots, a bot step does nothing; logs that once.
class PendingSettlementBotExecutor final : public world::settlements::ISettlementBotExecutor {
  public:
    using Contracts = engine::di::Contracts<world::settlements::ISettlementBotExecutor>;
    void Execute(std::span<world::settlements::ISettlementBotContext* const> contexts) override;
    std::int32_t StepCount() const { return steps_; }

  private:
    std::int32_t steps_ = 0;
};

/// Until the sound packs are loaded there are none: the first request is logged, then each is silent.
class PendingAudioPacks final : public core::IAudioPacksDatabase {
  public:
    const core::AudioPackVo* Get(const std::string& name) const override;

  private:
    mutable bool logged_ = false;
};

}  // namespace terrarch::app
