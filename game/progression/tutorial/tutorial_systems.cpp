// The Tutorial context's systems.
#include "game/progression/tutorial/tutorial_systems.hpp"

#include "engine/bt/behaviour_tree.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/energy_tables.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/tutorial_entity.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/platform/analytics_events.hpp"
#include "game/progression/contracts/tutorial_service.hpp"
#include "game/progression/contracts/tutorial_step_factory.hpp"
#include "game/ui/screens/bonus_types.hpp"
#include "game/world/map/storage/map.hpp"

namespace terrarch::progression {

using ecs::generated::TutorialEntity;

// Copies the stored answer into the Tutorial context. The Initialize methods of the profile, step
// and clearing systems read that copy, so this system has to be initialised before them.
void InitializeTutorialSystem::Initialize() {
    _tutorialUtils.IsFirstStart(_tutorialService.IsFirstStart());
}

void InitializeProfileSystem::Initialize() {
    if (!_tutorialUtils.IsFirstStart()) return;
    // Set replaces the energy instead of adding to it, so with a limit of 50 the player starts
    // with 50 whatever was there before.
    _balance.Energy().Set(_dailyEnergy.Get(_technologies.Era().Value()).limit);
}

void TutorialExecuteSystem::Initialize() {
    // Sandbox skips the steps, while the starting energy and the clearing of plants test the
    // first-start flag alone and still take place there.
    if (!_tutorialUtils.IsFirstStart() || _gameMode.GameMode() == persistence::EGameMode::Sandbox) return;
    ITutorialStepFactory* first = _tutorialService.GetFirstTutorialStep();
    if (!first) return;
    _tutorialUtils.CreateTutorialStep(*first);
    platform::AnalyticsEvents::Tutorial(true);
}

void TutorialExecuteSystem::Update() {
    TutorialEntity* step = _tutorialUtils.StepEntity();
    if (!step) return;
    // A step completed during Tick is noticed in the next Update, which then creates, starts and
    // ticks its successor in the same call.
    if (step->IsCompleted()) {
        step = CreateNextStep(*step);
        if (!step) return;
    }
    // The flag makes the start event go out once per step, although this method runs every frame.
    if (!step->IsStarted()) {
        step->IsStarted(true);
        platform::AnalyticsEvents::TutorialStep(step->StepIndex().Value, step->StepName().Name, true);
    }
    step->StepBehaviour().Tree->Tick();
}

TutorialEntity* TutorialExecuteSystem::CreateNextStep(TutorialEntity& step) {
    step.IsStep(false);  // the unique flag is free for the next step
    platform::AnalyticsEvents::TutorialStep(step.StepIndex().Value, step.StepName().Name, false);
    // Index and last-step flag are read before the entity is marked destroyed, so nothing is read
    // from it afterwards.
    const std::int32_t previousIndex = step.StepIndex().Value;
    const bool wasLast = step.IsLastStep();
    step.IsDestroyed(true);
    if (wasLast) return nullptr;
    ITutorialStepFactory& factory = _tutorialService.GetNextTutorialStepFactory(previousIndex);
    TutorialEntity& next = _tutorialUtils.CreateTutorialStep(factory);
    next.IsLastStep(_tutorialService.IsLastStep(factory.Index()));
    return &next;
}

void RemoveTreeForTutorialSystem::Initialize() {
    _pending = _tutorialUtils.IsFirstStart();
}

void RemoveTreeForTutorialSystem::Update() {
    if (!_pending) return;
    // Cleared before the work, so one Initialize leads to at most one clearing.
    _pending = false;
    const core::Rect rect = _map.Rect();
    const float centreX = rect.x + rect.width * 0.5f;
    const float centreY = rect.y + rect.height * 0.5f;
    auto plants = _gameUtils.PlantGroup();
    for (ecs::generated::GameEntity* plant : plants.List()) {
        if (!plant->HasPosition() || !plant->HasObjectType()) continue;
        const float dx = plant->Position().Value.x - centreX;
        const float dy = plant->Position().Value.y - centreY;
        // Squared distances avoid a square root: offsets 10 and 12 give 244, inside 256, while 12
        // and 12 give 288 and the plant stays.
        if (dx * dx + dy * dy > kRadiusSquared) continue;
        // Drawn before the type test, so plants of other types in range also use up a random
        // number; moving the line changes the random sequence.
        if (_random.Value() > kKeepAbove) continue;
        const data::EObjectType type = plant->ObjectType().Value;
        if (type != data::EObjectType::Bush && type != data::EObjectType::Tree) continue;
        // The map position goes first, while the entity is still live; plants without one are just
        // marked destroyed.
        if (plant->HasMapPosition()) plant->RemoveMapPosition();
        plant->IsDestroyed(true);
    }
}

std::unique_ptr<engine::ecs::Collector> SaveCompleteTutorialSystem::GetTrigger(
    ecs::core::ICollectorFactory<TutorialEntity>& factory) {
    return factory.CreateCollector(ecs::generated::TutorialMatcher::Completed());
}

bool SaveCompleteTutorialSystem::Filter(TutorialEntity& entity) {
    // The trigger reacts to every completed step, so the last-step test is what keeps the saving
    // to the end of the tutorial.
    return entity.IsCompleted() && entity.IsLastStep();
}

// The entities are ignored, since the work is done once for the whole tutorial.
void SaveCompleteTutorialSystem::Execute(std::span<TutorialEntity* const>) {
    _tutorialService.SaveCompleteTutorial();
    platform::AnalyticsEvents::Tutorial(false);
    _signalBus.Fire(core::SignalOpenBonusWindow{ui::screens::EBonusType::DailyBonus});
}

}  // namespace terrarch::progression
