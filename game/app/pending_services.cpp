// The stand-in services of the game scene.
#include "game/app/pending_services.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/log.hpp"
#include "engine/render/material.hpp"
#include "game/data/render_settings.hpp"

namespace terrarch::app {

void PendingPlantService::TrySpreadPlant(data::EObjectType, core::Vector2Short, bool, bool) {
    if (requests_++ == 0)
        engine::app::Log::Info("[PendingPlantService] Plants are not placed yet: no plant service");
}

void PendingBrushButtonView::NoteChange() {
    if (changes_++ == 0)
        engine::app::Log::Info("[PendingBrushButtonView] Draw mode is not shown yet: no brush button view");
}

void PendingBrushButtonView::SetBrushToggle(bool) {
    NoteChange();
}

void PendingBrushButtonView::SetDrawModeShown(bool) {
    NoteChange();
}

void PendingCooldownService::NoteUse() {
    if (std::exchange(noted_, true)) return;
    engine::app::Log::Info(
        "[PendingCooldownService] Cooldowns are kept in memory only: no settlements' cooldown service yet");
}

bool PendingCooldownService::HasCooldown(ecs::core::Uid uid, world::settlements::ECooldownType type) const {
    return TryGetExceedTime(uid, type).has_value();
}

std::optional<float> PendingCooldownService::TryGetExceedTime(ecs::core::Uid uid,
                                                              world::settlements::ECooldownType type) const {
    const auto it = endTimes_.find({static_cast<std::int32_t>(uid), type});
    if (it == endTimes_.end() || it->second <= time_.Time()) return std::nullopt;
    return it->second;
}

bool PendingCooldownService::AddCooldown(ecs::core::Uid uid, world::settlements::ECooldownType type,
                                         float duration) {
    NoteUse();
    if (HasCooldown(uid, type)) return false;
    endTimes_[{static_cast<std::int32_t>(uid), type}] = time_.Time() + duration;
    return true;
}

void PendingCooldownService::ReplaceCooldown(ecs::core::Uid uid, world::settlements::ECooldownType type,
                                             float duration) {
    NoteUse();
    endTimes_[{static_cast<std::int32_t>(uid), type}] = time_.Time() + duration;
}

void PendingCooldownService::ClearEntityCooldowns(ecs::core::Uid uid) {
    const auto id = static_cast<std::int32_t>(uid);
    std::erase_if(endTimes_, [id](const auto& entry) { return entry.first.first == id; });
}

std::shared_ptr<engine::render::Material> PendingSettlementMaterialService::GetFireMaterial(
    ecs::generated::GameEntity&) {
    if (!burning_) {
        engine::app::Log::Info(
            "[PendingSettlementMaterialService] Settlements do not colour burning objects yet: default material");
        burning_ = std::make_shared<engine::render::Material>(materials_.Get("Burning"));
    }
    return burning_;
}

core::ICompletable& PendingProjectileViewerService::Play(data::EProjectileType, core::Vector2 from,
                                                         core::Vector2 to, float speed) {
    if (!std::exchange(noted_, true))
        engine::app::Log::Info("[PendingProjectileViewerService] Projectiles are not drawn yet: no projectile viewer");
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float flightTime = speed > 0.0f ? std::sqrt(dx * dx + dy * dy) / speed : 0.0f;
    flights_.push_back({time_.Time() + flightTime, std::make_unique<core::Completable>()});
    return *flights_.back().arrival;
}

void PendingProjectileViewerService::Tick() {
    // take the due flights out first: an arrival may throw another projectile
    std::vector<Flight> due;
    const float now = time_.Time();
    for (auto it = flights_.begin(); it != flights_.end();) {
        if (it->arrivalTime <= now) {
            due.push_back(std::move(*it));
            it = flights_.erase(it);
        } else {
            ++it;
        }
    }
    for (Flight& flight : due)
        flight.arrival->Invoke();
}

const core::AudioPackVo* PendingAudioPacks::Get(const std::string& name) const {
    if (!logged_) {
        logged_ = true;
        engine::app::Log::Info("[PendingAudioPacks] Sounds are silent: no sound packs yet (asked for " + name + ")");
    }
    return nullptr;
}

}  // namespace terrarch::app
