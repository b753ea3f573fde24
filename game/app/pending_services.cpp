// The stand-in services of the game scene.
#include "game/app/pending_services.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/log.hpp"
#include "game/data/particle_effect_type.hpp"

namespace terrarch::app {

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

bool PendingAvailableBuildingManager::IsUpgradeAvailable(data::EObjectType, std::int32_t) const {
    NoteOnce(noted_, "[PendingAvailableBuildingManager] No building level is unlocked yet: no settlement bot");
    return false;
}

std::span<const world::settlements::AvailableBuilding> PendingAvailableBuildingManager::GetAvailableTechnologies(
    data::ERaceType) const {
    NoteOnce(noted_, "[PendingAvailableBuildingManager] No building level is unlocked yet: no settlement bot");
    return {};
}

void PendingSettlementBotContextsHolder::NoteUse() const {
    NoteOnce(noted_, "[PendingSettlementBotContextsHolder] No settlement has a bot yet: no bot contexts");
}

std::span<world::settlements::ISettlementBotContext* const> PendingSettlementBotContextsHolder::Contexts() const {
    NoteUse();
    return {};
}

world::settlements::ISettlementBotContext* PendingSettlementBotContextsHolder::Find(ecs::core::Uid) const {
    NoteUse();
    return nullptr;
}

void PendingSettlementBotContextsHolder::Add(std::unique_ptr<world::settlements::ISettlementBotContext>) {
    NoteUse();
}

std::unique_ptr<world::settlements::ISettlementBotContext> PendingSettlementBotContextsHolder::Remove(ecs::core::Uid) {
    NoteUse();
    return nullptr;
}

void PendingSettlementBotContextsHolder::Clear() {}

void PendingSettlementBotExecutor::Execute(std::span<world::settlements::ISettlementBotContext* const>) {
    if (steps_++ == 0)
        engine::app::Log::Info("[PendingSettlementBotExecutor] Settlement bots do not run yet: no settlement bot");
}

void PendingSettlementBotManager::NoteUse() {
    NoteOnce(noted_, "[PendingSettlementBotManager] Settlements get no bot yet: no settlement bot manager");
}

void PendingSettlementBotManager::AddBotFor(ecs::generated::SettlementEntity&) {
    NoteUse();
}

void PendingSettlementBotManager::RemoveBotFor(ecs::generated::SettlementEntity&) {
    NoteUse();
}

void PendingSettlementBotManager::RemoveUnitFromSettlement(ecs::generated::SettlementEntity&,
                                                           ecs::generated::GameEntity&) {
    NoteUse();
}

void PendingItemsManager::NoteUse() {
    NoteOnce(noted_, "[PendingItemsManager] Nobody harvests for a settlement yet: no items manager");
}

bool PendingItemsManager::IsUnitHarvestItem(const ecs::generated::GameEntity&) {
    NoteUse();
    return false;
}

bool PendingItemsManager::CollectItem(world::settlements::ISettlementBotContext&, ecs::generated::GameEntity&,
                                      data::EItemType) {
    NoteUse();
    return false;
}

void PendingItemsManager::RemoveCollect(world::settlements::ISettlementBotContext&, ecs::generated::GameEntity&) {
    NoteUse();
}

void PendingItemsManager::RemoveCollect(world::settlements::ISettlementBotContext&, ecs::generated::GameEntity&,
                                        data::EItemType) {
    NoteUse();
}

std::pair<data::EItemType, ecs::generated::GameEntity*> PendingItemsManager::GetFreeCollector(
    world::settlements::ISettlementBotContext&) {
    NoteUse();
    return {data::EItemType::None, nullptr};
}

void PendingItemsManager::Release(world::settlements::ISettlementBotContext&) {
    NoteUse();
}

const core::AudioPackVo* PendingAudioPacks::Get(const std::string& name) const {
    if (!logged_) {
        logged_ = true;
        engine::app::Log::Info("[PendingAudioPacks] Sounds are silent: no sound packs yet (asked for " + name + ")");
    }
    return nullptr;
}

}  // namespace terrarch::app
