// Services the game scene binds for subsystems that are not built yet, each doing only what its contract
// can promise without them. Each goes when its subsystem lands.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/main_audio_engine.hpp"
#include "game/world/settlements/building_tile_service.hpp"
#include "game/world/settlements/plant_service.hpp"
#include "game/world/tools/brush_service.hpp"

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
    const std::vector<std::int64_t>& BuildingLayerMasks() const { return masks_; }

  private:
    std::vector<std::int64_t> masks_;
};

/// Where a brush lands around a tile, until the tools' brush service exists.
class BrushWorldRect final : public world::tools::IBrushService {
  public:
    core::RectPoints GetBrushWorldRect(core::Vector2Short position, const data::Brush& brush) const override;
};

/// Until the sound packs are loaded there are none: the first request is logged, then each is silent.
class PendingAudioPacks final : public core::IAudioPacksDatabase {
  public:
    const core::AudioPackVo* Get(const std::string& name) const override;

  private:
    mutable bool logged_ = false;
};

}  // namespace terrarch::app
