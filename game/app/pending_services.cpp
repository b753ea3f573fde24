// The stand-in services of the game scene.
#include "game/app/pending_services.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <utility>

#include "engine/app/log.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/units/brain_impl.hpp"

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

namespace {
/// Logs `what` the first time `noted` is false.
void NoteOnce(bool& noted, const char* what) {
    if (std::exchange(noted, true)) return;
    engine::app::Log::Info(what);
}
}  // namespace

void PendingSettlementWalkwayService::Note() {
    NoteOnce(noted_, "[PendingSettlementWalkwayService] Settlements plan no walkways yet: no walkway service");
}

void PendingSettlementBuildingService::Note() {
    NoteOnce(noted_, "[PendingSettlementBuildingService] Settlements know no buildings yet: nothing to build, no "
                     "warehouse");
}

bool PendingSettlementBuildingService::CanBuild(ecs::core::Uid, data::EObjectType) {
    Note();
    return false;
}

world::settlements::GameEntities PendingSettlementBuildingService::GetWarehouse(ecs::core::Uid) {
    Note();
    return {};
}

void PendingSettlementUnitProfessionCache::Note() {
    NoteOnce(noted_, "[PendingSettlementUnitProfessionCache] Units are not filed by profession yet");
}

world::settlements::GameEntities PendingSettlementUnitProfessionCache::GetSettlementUnits(ecs::core::Uid) {
    Note();
    return {};
}

bool PendingAvailableBuildingManager::IsUpgradeAvailable(data::EObjectType, std::int32_t) const {
    NoteOnce(noted_, "[PendingAvailableBuildingManager] No building level is unlocked yet: no settlement bot");
    return false;
}

bool PendingRuleMatcher::Match(std::span<const data::RuleVo>) {
    NoteOnce(noted_, "[PendingRuleMatcher] Rules are not matched yet: no rules engine");
    return false;
}

engine::rx::IReadOnlyReactiveProperty<data::EEraType>& PendingTechnologiesState::Era() {
    NoteOnce(noted_, "[PendingTechnologiesState] Technologies are not stored yet: the first era");
    return era_;
}

persistence::IBalanceProperty& PendingBalanceState::Mana() {
    NoteOnce(noted_, "[PendingBalanceState] The balance is not stored yet: the mana lives for the scene only");
    return *this;
}

std::function<void()> PendingBalanceState::Sub(std::int32_t value) {
    mana_ -= value;
    return [] {};
}

world::units::IAction* PendingActionLibrary::Get(world::units::EActionType type) const {
    NoteOnce(noted_, fmt::format("[PendingActionLibrary] No unit action is bound yet: no AI installer (first: {})",
                                 core::EnumToString(type))
                         .c_str());
    return nullptr;
}

void PendingActionInitializeService::InitializeDefaultBrain(ecs::generated::GameEntity& entity) {
    NoteOnce(noted_, "[PendingActionInitializeService] Brains get no works yet: no AI installer");
    entity.ReplaceBrain(std::make_shared<world::units::Impls::Brain>(entity, time_));
    entity.ReplaceMemory(std::make_shared<std::vector<std::int32_t>>());
    entity.ReplaceTask(world::units::ETaskType::None);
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
