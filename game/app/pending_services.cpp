// The stand-in services of the game scene.
#include "game/app/pending_services.hpp"

#include <cmath>

#include "engine/app/log.hpp"

namespace terrarch::app {

void PendingPlantService::TrySpreadPlant(data::EObjectType, core::Vector2Short, bool, bool) {
    if (requests_++ == 0)
        engine::app::Log::Info("[PendingPlantService] Plants are not placed yet: no plant service");
}

void PendingBuildingTileService::Initialize(std::int32_t width, std::int32_t height) {
    masks_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

core::RectPoints BrushWorldRect::GetBrushWorldRect(core::Vector2Short position,
                                                   const data::Brush& brush) const {
    // halves away from zero: an odd brush sits one tile down and to the left
    const auto dx = static_cast<std::int32_t>(std::round(-brush.Width() * 0.5));
    const auto dy = static_cast<std::int32_t>(std::round(-brush.Height() * 0.5));
    return {position.x + dx, position.y + dy, brush.Width(), brush.Height()};
}

const core::AudioPackVo* PendingAudioPacks::Get(const std::string& name) const {
    if (!logged_) {
        logged_ = true;
        engine::app::Log::Info("[PendingAudioPacks] Sounds are silent: no sound packs yet (asked for " + name + ")");
    }
    return nullptr;
}

}  // namespace terrarch::app
