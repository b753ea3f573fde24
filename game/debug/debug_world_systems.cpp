// The world and state debug systems.
#include "game/debug/debug_world_systems.hpp"

#include "engine/input/input.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/debug_settings.hpp"
#include "game/data/particles.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/progression/tutorial/tutorial_service.hpp"
#include "game/world/tools/contracts/projectile_viewer_service.hpp"

namespace terrarch::debug {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;

// Applies debug settings to saved and world state, and gives keys that act on the running world.
// The initialize systems each read the settings once per world start and write the result into
// state objects shared with the game, so they must run before whatever reads that state. The two
// key systems poll the current input every frame and do nothing without one. The hunger system
// instead reacts to collected entities, passing them through its filter before changing them.
void DebugSlotMachineEnabledWindowSystem::Initialize() {
    state_.WasAutoSpinEnabledShow(!settings_.EnableAutoSpinWindow());
    state_.WasBetMultipliersEnabledShow(!settings_.EnableBetMultipliersWindow());
}

void DebugDailyBonusSystem::Initialize() {
    // The flag is the inverse of the setting and is written in both cases: an enabled bonus stores
    // false, a disabled one true, so an earlier value never survives this call.
    state_.IsBonusTurnOff(!settings_.EnableDailyBonus());
}

void DebugStartCoinsSystem::Initialize() {
    const data::DebugStartCoins& start = settings_.GetDebugStartCoins();
    // With the switch off the balance keeps its value; with it on, the configured amount
    // overwrites the balance and is not added to it.
    if (start.isEnabled) profile_.Balance().Coins().Set(start.coins);
}

void DebugStartEnergySystem::Initialize() {
    const data::DebugStartEnergy& start = settings_.GetDebugStartEnergy();
    if (start.isEnabled) profile_.Balance().Energy().Set(start.energy);
}

void DebugInitializeSettingsSystem::Initialize() {
    // Disabling wins over always starting: with EnableTutorial false and AlwaysStartTutorial true,
    // the tutorial is completed and the second setting is not even read. With the tutorial enabled
    // and not forced, neither store nor flag is touched.
    if (!settings_.EnableTutorial()) {
        tutorialService_.SaveCompleteTutorial();
        tutorialUtils_.IsFirstStart(false);
    } else if (settings_.AlwaysStartTutorial()) {
        tutorialDao_.Remove();
        tutorialUtils_.IsFirstStart(true);
    }
}

void DebugStartManaSystem::Initialize() {
    const data::DebugStartMana& start = settings_.GetDebugStartMana();
    if (start.isEnabled) profile_.Balance().Mana().Set(start.value);
}

void DebugProjectileSystem::Update() {
    const engine::input::Input* input = engine::input::Input::Current();
    // GetKey holds for as long as the key is down, hence one arrow per frame; the cast uses the
    // lowercase letter's character code as the key code.
    if (input == nullptr || !input->GetKey(static_cast<engine::input::KeyCode>('p'))) return;
    const engine::scene::Vector2 pointer = input->PointerPosition();
    const engine::scene::Vector3 world = camera_.ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    viewer_.Play(data::EProjectileType::Arrow, kFrom, {world.x, world.y}, kSpeed);
}

void DebugSettlementSystem::Update() {
    const engine::input::Input* input = engine::input::Input::Current();
    // GetKeyDown reacts to the press alone, so holding the key adds nothing more. With three
    // settlements, one press hands out 5 wood to each, 15 in all.
    if (input == nullptr || !input->GetKeyDown(static_cast<engine::input::KeyCode>('j'))) return;
    auto settlements = settlementUtils_.SettlementsGroup();
    for (ecs::generated::SettlementEntity* settlement : settlements.List())
        items_.AddItems(settlement->Uid().Value, wood_);
}

std::unique_ptr<engine::ecs::Collector> DebugAllEnemiesSpawnHungerSystem::GetTrigger(
    ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector(GameMatcher::Hunger());
}

bool DebugAllEnemiesSpawnHungerSystem::Filter(GameEntity& entity) {
    // An entity can lose its hunger or be destroyed between being collected and being handled, so
    // both are checked again here.
    return entity.HasHunger() && !entity.IsDestroyed();
}

void DebugAllEnemiesSpawnHungerSystem::Execute(std::span<GameEntity* const> entities) {
    // The setting is read for every batch, so a change of it counts from the next batch on.
    if (!settings_.AllEnemiesSpawnHunger()) return;
    for (GameEntity* entity : entities)
        entity->ReplaceHunger(0);
}

}  // namespace terrarch::debug
