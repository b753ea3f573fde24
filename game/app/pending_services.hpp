// Services the game scene binds for subsystems that are not built yet, each doing only what its contract
// can promise without them. Each goes when its subsystem lands.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/balance_state.hpp"
#include "game/core/main_audio_engine.hpp"
#include "game/world/settlements/building_tile_service.hpp"
#include "game/world/settlements/plant_service.hpp"
#include "game/world/settlements/settlement_bot.hpp"
#include "game/world/settlements/settlement_material_service.hpp"
#include "game/world/tools/brush_button_view.hpp"
#include "game/world/tools/particle_effect_service.hpp"
#include "game/world/tools/use_particle_strategy.hpp"

namespace terrarch::data {
class IMaterialDatabase;
}

namespace terrarch::app {

/// Until plants exist, world generation's plant requests are counted and logged once, not placed.
class PendingPlantService final : public world::settlements::IPlantService {
  public:
    void TrySpreadPlant(data::EObjectType plantType, core::Vector2Short placePosition, bool animateAppear,
                        bool isTool) override;
    std::int32_t RequestCount() const { return requests_; }

  private:
    std::int32_t requests_ = 0;
};

/// The per-tile building-layer masks, sized with the map; no building tiles exist yet to set them.
class PendingBuildingTileService final : public world::settlements::IBuildingTileService {
  public:
    void Initialize(std::int32_t width, std::int32_t height) override;
    const std::vector<std::int64_t>& BuildingLayerMasks() const override { return masks_; }

  private:
    std::vector<std::int64_t> masks_;
};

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

/// Until settlements colour their objects, every burning object gets the default "Burning" material.
class PendingSettlementMaterialService final : public world::settlements::ISettlementMaterialService {
  public:
    using Inject = engine::di::Inject<const data::IMaterialDatabase&>;
    using Contracts = engine::di::Contracts<world::settlements::ISettlementMaterialService>;
    explicit PendingSettlementMaterialService(const data::IMaterialDatabase& materials) : materials_(materials) {}
    std::shared_ptr<engine::render::Material> GetFireMaterial(ecs::generated::GameEntity& entity) override;

  private:
    const data::IMaterialDatabase& materials_;
    std::shared_ptr<engine::render::Material> burning_;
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

/// Until every particle strategy exists (the particle effect service refuses a missing type), the bound
/// strategies (the map overlays of Fire, Burnt and TileChange) are played and stopped by type; any other
/// type is logged once and does nothing, its handle never completing.
class PendingParticleEffectService final : public world::tools::IParticleEffectService {
  public:
    using Inject = engine::di::Inject<std::vector<world::tools::IUseParticleStrategy*>>;
    using Contracts = engine::di::Contracts<world::tools::IParticleEffectService>;
    explicit PendingParticleEffectService(std::vector<world::tools::IUseParticleStrategy*> strategies);

    core::ICompletable& Play(data::EParticleEffectType type, engine::scene::Vector2 position) override;
    void Stop(data::EParticleEffectType type, engine::scene::Vector2 position) override;

  private:
    world::tools::IUseParticleStrategy* Find(data::EParticleEffectType type);

    std::vector<world::tools::IUseParticleStrategy*> strategies_;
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
