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
#include "game/core/main_audio_engine.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/settlements/items_manager.hpp"
#include "game/world/settlements/settlement_bot.hpp"
#include "game/world/settlements/settlement_caches.hpp"
#include "game/world/tools/brush_button_view.hpp"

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

/// Until the settlement bot unlocks buildings none is upgradable. Logs once.
class PendingAvailableBuildingManager final : public world::settlements::IAvailableBuildingManager {
  public:
    using Contracts = engine::di::Contracts<world::settlements::IAvailableBuildingManager>;
    void AddAvailableBuilding(data::EObjectType, std::int32_t) override {}
    bool IsUpgradeAvailable(data::EObjectType, std::int32_t) const override;
    std::span<const world::settlements::AvailableBuilding> GetAvailableTechnologies(data::ERaceType) const override;

  private:
    mutable bool noted_ = false;
};

/// Until settlements have bots there are no bot states: no context, none found; logs that once.
class PendingSettlementBotContextsHolder final : public world::settlements::ISettlementBotContextsHolder {
  public:
    using Contracts = engine::di::Contracts<world::settlements::ISettlementBotContextsHolder>;
    std::span<world::settlements::ISettlementBotContext* const> Contexts() const override;
    world::settlements::ISettlementBotContext* Find(ecs::core::Uid settlementUid) const override;
    /// No bot keeps a context yet: what is added is dropped.
    void Add(std::unique_ptr<world::settlements::ISettlementBotContext> context) override;
    std::unique_ptr<world::settlements::ISettlementBotContext> Remove(ecs::core::Uid settlementUid) override;
    void Clear() override;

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

/// Until the settlement bot lands, a settlement gets no bot and a leaving unit has none to leave; logs once.
class PendingSettlementBotManager final : public world::settlements::ISettlementBotManager {
  public:
    using Contracts = engine::di::Contracts<world::settlements::ISettlementBotManager>;
    void AddBotFor(ecs::generated::SettlementEntity& settlement) override;
    void RemoveBotFor(ecs::generated::SettlementEntity& settlement) override;
    void RemoveUnitFromSettlement(ecs::generated::SettlementEntity& settlement,
                                  ecs::generated::GameEntity& unit) override;

  private:
    void NoteUse();
    bool noted_ = false;
};

/// Until the settlement bot lands nobody harvests for a settlement: no collector, no harvest; logs once.
class PendingItemsManager final : public world::settlements::IItemsManager {
  public:
    using Contracts = engine::di::Contracts<world::settlements::IItemsManager>;
    bool IsUnitHarvestItem(const ecs::generated::GameEntity& worker) override;
    bool CollectItem(world::settlements::ISettlementBotContext& context, ecs::generated::GameEntity& worker,
                     data::EItemType itemType) override;
    void RemoveCollect(world::settlements::ISettlementBotContext& context, ecs::generated::GameEntity& worker) override;
    void RemoveCollect(world::settlements::ISettlementBotContext& context, ecs::generated::GameEntity& worker,
                       data::EItemType itemType) override;
    std::pair<data::EItemType, ecs::generated::GameEntity*> GetFreeCollector(
        world::settlements::ISettlementBotContext& context) override;
    void Release(world::settlements::ISettlementBotContext& context) override;

  private:
    void NoteUse();
    bool noted_ = false;
};

/// Until the sound packs are loaded there are none: the first request is logged, then each is silent.
class PendingAudioPacks final : public core::IAudioPacksDatabase {
  public:
    const core::AudioPackVo* Get(const std::string& name) const override;

  private:
    mutable bool logged_ = false;
};

}  // namespace terrarch::app
