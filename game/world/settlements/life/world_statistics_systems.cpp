// The world-statistics systems: the rules of the counters, the first figures and the ageing.
#include "game/world/settlements/life/world_statistics_systems.hpp"

#include "game/data/object_enums.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"

namespace terrarch::world::settlements {

using ecs::generated::EffectEntity;
using ecs::generated::EffectMatcher;
using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;
using ecs::generated::WorldEntity;

// Adds a signed change to one counter of the world entity: a Population of 12 with a change of -2
// becomes 10. A counter whose component is absent is read as 0, so the first change also works
// before anything has set it. The sum is written as it comes, with no lower bound, and a figure
// without a case here changes nothing.
void AddToWorldFigure(WorldEntity& info, EWorldFigure figure, std::int32_t change) {
    switch (figure) {
        case EWorldFigure::Animals:
            info.ReplaceAnimals((info.HasAnimals() ? info.Animals().Value : 0) + change);
            break;
        case EWorldFigure::Buildings:
            info.ReplaceBuildings((info.HasBuildings() ? info.Buildings().Value : 0) + change);
            break;
        case EWorldFigure::Population:
            info.ReplacePopulation((info.HasPopulation() ? info.Population().Value : 0) + change);
            break;
        case EWorldFigure::Deaths:
            // The fallback to 0 matters here, since InitializeWorldSystem sets no Deaths: without
            // the component, two deaths give 0 + 2 = 2.
            info.ReplaceDeaths((info.HasDeaths() ? info.Deaths().Value : 0) + change);
            break;
        case EWorldFigure::Infected:
            info.ReplaceInfected((info.HasInfected() ? info.Infected().Value : 0) + change);
            break;
    }
}

// Zeroes the four figures that the add and remove rules keep up to date, so it has to run before
// those rules count anything, or their first results are lost. Deaths and Age are left alone, and
// values already on the world entity survive.
void InitializeWorldSystem::Initialize() {
    WorldEntity& info = _worldUtils.InfoEntity();
    info.ReplacePopulation(0);
    info.ReplaceInfected(0);
    info.ReplaceBuildings(0);
    info.ReplaceAnimals(0);
}

// The world and every settlement in the group age by the same kDays per interval and so stay in
// step. Age is read without a Has test, so the world entity and each settlement must already carry
// one.
void AddWorldAgeSystem::UpdateInterval() {
    WorldEntity& info = _worldUtils.InfoEntity();
    info.ReplaceAge(info.Age().Value.AddDays(kDays));
    auto settlements = _settlementUtils.SettlementsGroup();
    for (ecs::generated::SettlementEntity* settlement : settlements.List())
        settlement->ReplaceAge(settlement->Age().Value.AddDays(kDays));
}

namespace WorldCounterRules {

namespace {

// An animal is any unit whose type is not Humanoid. HasUnitType comes before the read, so a unit
// without a type is no animal instead of a failed access.
bool IsAnimal(const GameEntity& entity) {
    return entity.IsUnit() && entity.HasUnitType() && entity.UnitType().Value != data::EUnitType::Humanoid;
}

// People are recognised by race, animals by unit type, so the two tests are not opposites: a
// Humanoid of a race other than Human counts in neither figure. ObjectType only has to be present;
// its value is not looked at.
bool IsPerson(const GameEntity& entity) {
    return entity.IsUnit() && entity.HasObjectType() && entity.HasRace() &&
           entity.Race().Value == data::ERaceType::Human;
}

bool IsAppliedEffect(const EffectEntity& effect) {
    return effect.IsApplied() && effect.HasEffectType();
}

// Needs an effect that has an EffectType, which both filters ensure through IsAppliedEffect. The
// HasOwner test in turn lets the Count methods read Owner() directly.
bool IsPlague(const EffectEntity& effect) {
    return effect.EffectType().Value == data::EEffectType::Plague && effect.HasOwner();
}

}  // namespace

CollectorPtr AddAnimal::Trigger(GameFactory& factory) {
    return factory.CreateCollector(GameMatcher::Unit());
}
// The collector reports that the Unit flag was involved; the filter looks at the entity as it is
// now, so an animal already flagged Destroyed is not added.
bool AddAnimal::Filter(GameEntity& entity) {
    return IsAnimal(entity) && !entity.IsDestroyed();
}

CollectorPtr RemoveAnimal::Trigger(GameFactory& factory) {
    return factory.CreateCollector(GameMatcher::Destroyed());
}
// Uses the same test as AddAnimal, so what is counted in is also what is counted out. The entity
// must still have its UnitType when this runs.
bool RemoveAnimal::Filter(GameEntity& entity) {
    return IsAnimal(entity) && entity.IsDestroyed();
}

CollectorPtr AddBuilding::Trigger(GameFactory& factory) {
    return factory.CreateCollector(GameMatcher::Building());
}
// No settlement is asked for, so a building that belongs to none counts in the world figure too.
bool AddBuilding::Filter(GameEntity& entity) {
    return entity.IsBuilding() && !entity.IsDestroyed();
}

CollectorPtr RemoveBuilding::Trigger(GameFactory& factory) {
    return factory.CreateCollector(GameMatcher::Destroyed());
}
bool RemoveBuilding::Filter(GameEntity& entity) {
    return entity.IsBuilding() && entity.IsDestroyed();
}

CollectorPtr AddPopulation::Trigger(GameFactory& factory) {
    return factory.CreateCollector(GameMatcher::Unit());
}
// Race and ObjectType must be on the unit by the time this runs, because the trigger watches the
// Unit flag and not those components.
bool AddPopulation::Filter(GameEntity& entity) {
    return IsPerson(entity) && !entity.IsDestroyed();
}

CollectorPtr RemovePopulation::Trigger(GameFactory& factory) {
    return factory.CreateCollector(GameMatcher::Destroyed());
}
// Population falls on Destroyed, while Deaths rises on Dead. With 10 people, one who dies adds a
// death at once, but Population stays 10 until that unit is flagged Destroyed, then becomes 9.
bool RemovePopulation::Filter(GameEntity& entity) {
    return IsPerson(entity) && entity.IsDestroyed();
}

CollectorPtr AddDeaths::Trigger(GameFactory& factory) {
    return factory.CreateCollector(GameMatcher::Dead());
}
// Any unit counts, animals included. Destroyed is not tested, so a unit that is both dead and
// destroyed by now still counts as a death.
bool AddDeaths::Filter(GameEntity& entity) {
    return entity.IsUnit() && entity.IsDead();
}

CollectorPtr AddInfected::Trigger(EffectFactory& factory) {
    return factory.CreateCollector(EffectMatcher::Applied());
}
// Lets every kind of applied effect through; Count picks out the plague, because that also needs
// the owner looked up.
bool AddInfected::Filter(EffectEntity& entity) {
    return IsAppliedEffect(entity) && !entity.IsDestroyed();
}
// Counts effects, not entities of the game: a plague on a living owner, a plague on a dead one and
// an effect of another type give 1.
std::int32_t AddInfected::Count(EffectEntities effects, ecs::core::IGameUtils& gameUtils) {
    std::int32_t count = 0;
    for (EffectEntity* effect : effects) {
        if (!IsPlague(*effect)) continue;
        // a living owner: present, neither dead nor on its way out
        const GameEntity* owner = gameUtils.GetEntityWithUid(effect->Owner().Uid);
        if (owner != nullptr && !owner->IsDead() && !owner->IsDestroyed()) ++count;
    }
    return count;
}

CollectorPtr RemoveInfected::Trigger(EffectFactory& factory) {
    return factory.CreateCollector(EffectMatcher::Destroyed());
}
// An effect destroyed before it was ever applied is passed over, which matches AddInfected, whose
// trigger waits for Applied.
bool RemoveInfected::Filter(EffectEntity& entity) {
    return IsAppliedEffect(entity) && entity.IsDestroyed();
}
// The owner only has to be found as a unit; IsDead and IsDestroyed are not tested here. An
// infected unit that has died since is therefore still taken off, as long as the lookup succeeds.
// The result is the number to take off, never negative.
std::int32_t RemoveInfected::Count(EffectEntities effects, ecs::core::IGameUtils& gameUtils) {
    std::int32_t count = 0;
    for (EffectEntity* effect : effects)
        if (IsPlague(*effect) && gameUtils.GetUnitEntity(effect->Owner().Uid).ok) ++count;
    return count;
}

}  // namespace WorldCounterRules
}  // namespace terrarch::world::settlements
