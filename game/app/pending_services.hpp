// Services the game scene binds for subsystems that are not built yet, each doing only what its contract
// can promise without them. Each goes when its subsystem lands.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/core/main_audio_engine.hpp"
#include "game/world/settlements/cooldown_service.hpp"
#include "game/world/settlements/plant_service.hpp"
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

/// Cooldowns kept in memory by uid and type, until the settlements' cooldown service lands; logs that once.
class PendingCooldownService final : public world::settlements::ICooldownService {
  public:
    using Inject = engine::di::Inject<ecs::core::ITimeProvider&>;
    using Contracts = engine::di::Contracts<world::settlements::ICooldownService>;
    explicit PendingCooldownService(ecs::core::ITimeProvider& time) : time_(time) {}

    bool HasCooldown(ecs::core::Uid uid, world::settlements::ECooldownType type) const override;
    std::optional<float> TryGetExceedTime(ecs::core::Uid uid,
                                          world::settlements::ECooldownType type) const override;
    bool AddCooldown(ecs::core::Uid uid, world::settlements::ECooldownType type, float duration) override;
    void ReplaceCooldown(ecs::core::Uid uid, world::settlements::ECooldownType type, float duration) override;
    void ClearEntityCooldowns(ecs::core::Uid uid) override;

  private:
    using Key = std::pair<std::int32_t, world::settlements::ECooldownType>;
    void NoteUse();

    ecs::core::ITimeProvider& time_;
    std::map<Key, float> endTimes_;  // ordered: no hash order can reach a result
    bool noted_ = false;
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

/// Until the sound packs are loaded there are none: the first request is logged, then each is silent.
class PendingAudioPacks final : public core::IAudioPacksDatabase {
  public:
    const core::AudioPackVo* Get(const std::string& name) const override;

  private:
    mutable bool logged_ = false;
};

}  // namespace terrarch::app
