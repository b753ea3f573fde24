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
#include "game/core/main_audio_engine.hpp"
#include "game/world/settlements/building_tile_service.hpp"
#include "game/world/settlements/plant_service.hpp"
#include "game/world/settlements/settlement_bot.hpp"
#include "game/world/settlements/settlement_material_service.hpp"
#include "game/world/tools/brush_button_view.hpp"
#include "game/world/tools/projectile_viewer_service.hpp"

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

/// Until projectile views exist, a projectile is not drawn; its arrival still fires when the flight
/// (distance over speed, in game time) would end. Logs once that nothing is drawn.
class PendingProjectileViewerService final : public world::tools::IProjectileViewerService,
                                             public engine::di::ITickable {
  public:
    using Inject = engine::di::Inject<ecs::core::ITimeProvider&>;
    using Contracts = engine::di::Contracts<world::tools::IProjectileViewerService>;
    explicit PendingProjectileViewerService(ecs::core::ITimeProvider& time) : time_(time) {}
    core::ICompletable& Play(data::EProjectileType projectileType, core::Vector2 from, core::Vector2 to,
                             float speed) override;
    /// Fires the arrivals that are due, in the order of their throws.
    void Tick() override;
    std::size_t FlightCount() const { return flights_.size(); }

  private:
    struct Flight {
        float arrivalTime;
        std::unique_ptr<core::Completable> arrival;
    };
    ecs::core::ITimeProvider& time_;
    std::vector<Flight> flights_;
    bool noted_ = false;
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
