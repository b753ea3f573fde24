// Hunger, plague, burning and lava burning.
#include "game/world/units/effects/effect_impls_damage.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/material.hpp"
#include "game/core/tile_math.hpp"
#include "game/data/render_settings.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/grid/settlement_material_service.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::world::units {

// Hurts owners through the tickable base, which turns frame time into whole periods and hands them
// to Tick as `steps`. A Tick makes at most one Damage call for all its steps, so a long frame
// gives one larger hit. OnApply and End handle the colour, the material and the settlement's
// infected count; lava burning also starts a separate Burning effect.
void HungerEffectImpl::Tick(EffectEntity&, GameEntity& owner, std::int32_t steps) {
    if (!owner.HasHunger()) return;
    const data::HungerVariables& v = Variables();
    const std::int32_t hunger = owner.Hunger().Value;
    if (hunger > 0) {
        // the whole periods that the reserve still covers
        const auto covered = static_cast<std::int32_t>(std::floor(static_cast<float>(hunger) / v.rate));
        // With hunger 5, rate 2 and 3 steps, covered is 2: 4 is eaten, 1 stays, and the one step
        // left over deals damage. With fewer steps than covered, steps ends below zero and no
        // damage follows.
        const std::int32_t eaten = RoundToEven(v.rate * static_cast<float>(std::min(steps, covered)));
        owner.ReplaceHunger(std::max(hunger - eaten, 0));
        steps -= covered;
    }
    if (steps > 0) damage_.Damage(&owner, v.damage * steps);
}

void PlagueEffectImpl::OnApply(EffectEntity&, GameEntity& owner) {
    owner.ReplaceColor(colors_.PlagueColor());
    AddInfected(owner, 1);
}

void PlagueEffectImpl::Execute(EffectEntity& effect, GameEntity& owner) {
    // Returning before the base call also leaves NextTick unchanged, so a plant's delay does not
    // run down.
    if (owner.IsPlant()) return;  // plants carry the colour but take no damage
    ATickableEffectWithVariables::Execute(effect, owner);
}

void PlagueEffectImpl::Tick(EffectEntity&, GameEntity& owner, std::int32_t steps) {
    damage_.Damage(&owner, Variables().damage * steps);
}

void PlagueEffectImpl::End(EffectEntity&, GameEntity& owner) {
    if (owner.HasColor()) owner.RemoveColor();
    AddInfected(owner, -1);
}

// OnApply passes 1 and End -1, each looking up the owner's settlement at that moment; a missing
// Infected counts as 0.
void PlagueEffectImpl::AddInfected(GameEntity& owner, std::int32_t delta) {
    if (!owner.HasInSettlement()) return;
    ecs::generated::SettlementEntity* settlement = settlements_.GetEntityWithUid(owner.InSettlement().Uid);
    if (!settlement) return;
    settlement->ReplaceInfected((settlement->HasInfected() ? settlement->Infected().Value : 0) + delta);
}

void BurningEffectImpl::OnApply(EffectEntity&, GameEntity& owner) {
    if (owner.IsUnit() || owner.IsBuilding()) {
        owner.ReplaceMaterial(settlementMaterials_.GetFireMaterial(owner));
        return;
    }
    if (!burning_) burning_ = std::make_shared<engine::render::Material>(materials_.Get(MaterialName));
    owner.ReplaceMaterial(burning_);
}

void BurningEffectImpl::Tick(EffectEntity&, GameEntity& owner, std::int32_t steps) {
    if (owner.IsDead() || !owner.HasHealth() || !owner.HasMaxHealth()) return;
    // The share is rounded up once for the whole call: 0.25 of 10 is 2.5 and takes 3, while two
    // steps take 5, not 6.
    const float share = Variables().damage * static_cast<float>(steps) * static_cast<float>(owner.MaxHealth().Value);
    damage_.Damage(&owner, core::tile_math::TruncateToInt32(std::ceil(share)));
}

void BurningEffectImpl::End(EffectEntity&, GameEntity& owner) {
    if (owner.HasMaterial()) owner.RemoveMaterial();
}

void LavaBurningEffectImpl::OnApply(EffectEntity&, GameEntity& owner) {
    const ecs::core::Uid uid = owner.Uid().Value;
    // An immune owner skips both the Burning effect and the first hit, yet this effect stays on it
    // and keeps ticking.
    if (effects_.HasEffect(uid, EEffectType::LavaImmune)) return;
    effects_.AddEffect(uid, EEffectType::Burning);
    damage_.Damage(&owner, core::tile_math::TruncateToInt32(Variables().damage));
}

void LavaBurningEffectImpl::Tick(EffectEntity&, GameEntity& owner, std::int32_t steps) {
    const ecs::core::Uid uid = owner.Uid().Value;
    // Tested before the immunity, so that the effect also ends for immune owners. Only LavaBurning
    // is marked here; the Burning effect started by OnApply is left alone.
    if (owner.IsDead() || owner.HasDestroyAfterTime() || !StandsOnLava(owner)) {
        effects_.RemoveEffect(uid, EEffectType::LavaBurning);
        return;
    }
    if (!effects_.HasEffect(uid, EEffectType::LavaImmune))
        damage_.Damage(&owner, core::tile_math::TruncateToInt32(Variables().damage * static_cast<float>(steps)));
}

bool LavaBurningEffectImpl::StandsOnLava(const GameEntity& owner) const {
    if (!owner.HasMapPosition()) return false;
    const map::MapEntity tile = tiles_.GetEntityOrEmpty(owner.MapPosition().Value);
    // The Empty test comes first so that the type is read only from a real tile.
    return !(tile == map::MapEntity::Empty) && tileLayers_.IsLavaLayer(tile.TileType());
}

}  // namespace terrarch::world::units
