// The stand-in services of the game scene.
#include "game/app/pending_services.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "engine/render/material.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/core/constant_values.hpp"
#include "game/data/render_settings.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::app {

void PendingPlantService::TrySpreadPlant(data::EObjectType, core::Vector2Short, bool, bool) {
    if (requests_++ == 0)
        engine::app::Log::Info("[PendingPlantService] Plants are not placed yet: no plant service");
}

void PendingBuildingTileService::Initialize(std::int32_t width, std::int32_t height) {
    masks_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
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

void PendingSettlementBotContextsHolder::NoteUse() const {
    if (!std::exchange(noted_, true))
        engine::app::Log::Info("[PendingSettlementBotContextsHolder] No settlement has a bot yet: no bot contexts");
}

std::span<world::settlements::ISettlementBotContext* const> PendingSettlementBotContextsHolder::Contexts() const {
    NoteUse();
    return {};
}

world::settlements::ISettlementBotContext* PendingSettlementBotContextsHolder::Find(ecs::core::Uid) const {
    NoteUse();
    return nullptr;
}

void PendingSettlementBotExecutor::Execute(std::span<world::settlements::ISettlementBotContext* const>) {
    if (steps_++ == 0)
        engine::app::Log::Info("[PendingSettlementBotExecutor] Settlement bots do not run yet: no settlement bot");
}

PendingParticleEffectService::PendingParticleEffectService(
    std::vector<world::tools::IUseParticleStrategy*> strategies)
    : strategies_(std::move(strategies)) {}

world::tools::IUseParticleStrategy* PendingParticleEffectService::Find(data::EParticleEffectType type) {
    for (world::tools::IUseParticleStrategy* strategy : strategies_)
        if (strategy->ParticleType() == type) return strategy;
    if (!std::exchange(noted_, true))
        engine::app::Log::Info(fmt::format(
            "[PendingParticleEffectService] Particle effects without a strategy are not drawn yet (first: {})",
            core::EnumToString(type)));
    return nullptr;
}

core::ICompletable& PendingParticleEffectService::Play(data::EParticleEffectType type,
                                                       engine::scene::Vector2 position) {
    world::tools::IUseParticleStrategy* strategy = Find(type);
    return strategy ? strategy->Play(position) : core::Completable::Empty();
}

void PendingParticleEffectService::Stop(data::EParticleEffectType type, engine::scene::Vector2 position) {
    if (world::tools::IUseParticleStrategy* strategy = Find(type)) strategy->Stop(position);
}

const core::AudioPackVo* PendingAudioPacks::Get(const std::string& name) const {
    if (!logged_) {
        logged_ = true;
        engine::app::Log::Info("[PendingAudioPacks] Sounds are silent: no sound packs yet (asked for " + name + ")");
    }
    return nullptr;
}

}  // namespace terrarch::app
