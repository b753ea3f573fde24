// The stand-in services of the game scene.
#include "game/app/pending_services.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/log.hpp"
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

void PendingActionInitializeService::InitializeDefaultBrain(ecs::generated::GameEntity& entity) {
    NoteOnce(noted_, "[PendingActionInitializeService] Brains get no works yet: no AI installer");
    entity.ReplaceBrain(std::make_shared<world::units::Impls::Brain>(entity, time_));
    entity.ReplaceMemory(std::make_shared<std::vector<std::int32_t>>());
    entity.ReplaceTask(world::units::ETaskType::None);
}

std::string PendingNameGeneratorService::GetName(data::ENameConfig) {
    NoteOnce(noted_, "[PendingNameGeneratorService] No name generator yet: names come from the settlement names");
    return names_.Create();
}

void PendingDestroyingVisualizeService::Destroy(ecs::generated::GameEntity& entity) {
    NoteOnce(noted_, "[PendingDestroyingVisualizeService] No destroy animation yet: objects go at once");
    if (!entity.IsDestroyed()) entity.IsDestroyed(true);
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
