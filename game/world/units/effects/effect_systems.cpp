// The four systems of the effect pipeline.
#include "game/world/units/effects/effect_systems.hpp"

#include "game/data/effect_variables_database.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/effects/effect_bases.hpp"
#include "game/world/units/effects/effect_impl_repository.hpp"

namespace terrarch::world::units {

namespace {
/// The owner of the effect, or nullptr when the effect names none or its owner no longer exists.
GameEntity* OwnerOf(const EffectEntity& effect, ecs::core::IGameUtils& gameUtils) {
    // HasOwner is tested first so that Owner() is read only on an effect that carries the
    // component.
    return effect.HasOwner() ? gameUtils.GetEntityWithUid(effect.Owner().Uid) : nullptr;
}
}  // namespace

void ApplyEffectSystem::Update() {
    auto effects = effectUtils_.NotAppliedGroup();
    for (EffectEntity* effect : effects.List()) {
        // An effect without an owner is passed over, not destroyed, and one already marked
        // Destroyed must not be applied any more.
        if (!effect->HasOwner() || effect->IsDestroyed()) continue;
        GameEntity* owner = OwnerOf(*effect, gameUtils_);
        // The null test comes first, so the rule is asked only about effects whose owner still
        // exists.
        if (!owner || !rules_.Match(*effect)) {
            effect->IsDestroyed(true);
            return;
        }
        // Applied is set before the event and before the implementation runs. RemoveEffectSystem
        // relies on this mark to decide whether an effect has something to end.
        effect->IsApplied(true);
        // Uid and type are copied into locals so that the event callback captures plain values and
        // holds no reference to the effect entity.
        const ecs::core::Uid ownerUid = effect->Owner().Uid;
        const EEffectType type = effect->EffectType().Value;
        progression::GameEventService::Push<progression::Events::UnitHasEffectEvent>(
            [ownerUid, type](progression::Events::UnitHasEffectEvent& e) { e.Set(ownerUid, type); });
        // A flag effect is complete once it is marked and announced: no implementation is fetched
        // for it here, and RemoveEffectSystem skips flags in the same way, so Apply and End stay
        // paired.
        if (effects_.IsFlag(type)) return;
        IEffect& impl = repository_.Get(type);
        impl.Apply(*effect, *owner);
        // Only an implementation with a per-frame part gets the Executable mark, which keeps the
        // others out of the work of ExecuteEffectSystem.
        if (impl.Executable()) effect->IsExecutable(true);
    }
}

void UniqueEffectFilterSystem::Update() {
    auto effects = effectUtils_.NotApplyGroup();
    for (EffectEntity* effect : effects.List()) {
        if (!effect->HasOwner() || effect->IsDestroyed()) continue;
        const EEffectType type = effect->EffectType().Value;
        // The isUnique test comes first, so stackable types never cost a lookup. Since the Apply
        // mark is what makes an effect count as present, the second of two equal unique effects
        // met in one pass finds the first and is destroyed.
        if (effects_.Get(type).isUnique && effectService_.HasEffect(effect->Owner().Uid, type)) {
            effect->IsDestroyed(true);
        } else {
            effect->IsApply(true);
        }
    }
}

void ExecuteEffectSystem::Update() {
    auto effects = effectUtils_.ExecutableGroup();
    // effects of one type mostly come in runs: their implementation is looked up once a run
    bool known = false;
    // The value-initialised type may equal a real one, so `known` and not this value tells whether
    // a lookup has been made.
    EEffectType knownType{};
    IEffectExecutable* executable = nullptr;
    for (EffectEntity* effect : effects.List()) {
        if (!effect->IsApplied() || effect->IsDestroyed()) continue;
        // The owner is looked up for each effect, outside the run cache, because neighbouring
        // effects of one type can belong to different owners.
        GameEntity* owner = effect->HasOwner() ? game_.GetEntityWithUid(effect->Owner().Uid) : nullptr;
        if (!owner) {
            effect->IsDestroyed(true);  // orphaned: its owner went without taking it along
            continue;
        }
        const EEffectType type = effect->EffectType().Value;
        // For effects of types A, A, B, A this makes three lookups: one for the first A, one for B
        // and one for the last A. Order affects only the cost, not the result.
        if (!known || type != knownType) {
            executable = repository_.Get(type).Executable();
            knownType = type;
            known = true;
        }
        // A null result is cached like any other, so a run of effects without a per-frame part is
        // skipped without asking the repository again.
        if (executable) executable->Execute(*effect, *owner);
    }
}

void RemoveEffectSystem::Update() {
    auto effects = effectUtils_.DestroyedGroup();
    for (EffectEntity* effect : effects.List()) {
        // An effect destroyed before it was applied, such as a duplicate stopped by the uniqueness
        // filter or one refused by the apply rule, never had Apply called and so must not get End.
        if (!effect->IsApplied() || !effect->HasOwner()) continue;
        const EEffectType type = effect->EffectType().Value;
        if (effects_.IsFlag(type)) continue;
        if (GameEntity* owner = OwnerOf(*effect, gameUtils_)) repository_.Get(type).End(*effect, *owner);
    }
}

}  // namespace terrarch::world::units
