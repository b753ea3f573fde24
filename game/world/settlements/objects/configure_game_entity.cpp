// The configuration of units, plants and buildings.
#include "game/world/settlements/objects/configure_game_entity.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "game/core/constant_names.hpp"
#include "game/data/building_races.hpp"
#include "game/data/enum_traits.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/plants.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/fields/age_date.hpp"
#include "game/world/map/storage/objects_on_map_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/units/combat/combat_service.hpp"
#include "game/world/units/contracts/action_initialize_service.hpp"
#include "game/world/units/life/name_generator_service.hpp"

namespace terrarch::world::settlements::Impls {

using ecs::generated::GameEntity;

namespace {

/// The item of level entry 0 of the type's object parameters, added to the object's own items.
void AddStartingItem(IItemService& items, const data::IObjectParametersDatabase& parameters, GameEntity& entity,
                     std::int32_t levelIndex) {
    // The entity must already have its object type and uid. A type without a level entry at this
    // index makes at() throw std::out_of_range before any item is added.
    const data::ObjectParametersVo& row = parameters.Get(entity.ObjectType().Value);
    const data::ObjectLevelParametersVo& level = row.levelParameters.at(static_cast<std::size_t>(levelIndex));
    items.AddItems(entity.Uid().Value, data::ItemVo{level.objectItem, level.compositionCount});
}

}  // namespace

void ConfigureGameEntity::Configure(GameEntity& entity) {
    // The return after the first match keeps an entity from being configured twice. Falling out of
    // the loop, also with an empty list, ends in the throw.
    for (IConfigureObjectParametersStrategy* strategy : _configureObjectParameters) {
        if (!strategy->CanConfigure(entity)) continue;
        strategy->ConfigureEntity(entity);
        return;
    }
    throw std::logic_error(fmt::format("[{}] Cannot configure entity: {}", "ConfigureGameEntity", entity.ToString()));
}

void ConfigureBuildingEntityStrategy::ConfigureEntity(GameEntity& entity) {
    // There is no test for a loaded building here: a level that is already present, saved or set
    // by the maker, is simply left alone.
    if (!entity.HasLevel()) entity.AddLevel(0);
    _objectsOnMapService.RegisterEntity(entity);
    entity.ReplaceRace(_buildingRaceDatabase.GetRace(entity.ObjectType().Value));
}

void ConfigurePlantEntityStrategy::ConfigureEntity(GameEntity& entity) {
    const data::PlantParametersVo& p = _plantsParametersDatabase.Get(entity.ObjectType().Value);
    // Both get the same table value, for loaded plants too, so a plant with 40 in the table starts
    // at 40 of 40.
    entity.ReplaceHealth(p.health);
    entity.ReplaceMaxHealth(p.health);
    entity.IsGrowing(true);
    // Spread and kind are independent: a plant may have any spread with either kind. None sets no
    // flag, and a value outside the enum throws before the plant is registered on the map.
    switch (p.spreadType) {
        case data::ESpreadType::None: break;
        case data::ESpreadType::Bush: entity.IsBushSpread(true); break;
        case data::ESpreadType::Sand: entity.IsSandSpread(true); break;
        case data::ESpreadType::Tree: entity.IsForestSpread(true); break;
        case data::ESpreadType::GardenBed: entity.IsGardenBedSpread(true); break;
        case data::ESpreadType::Snow: entity.IsSnowSpread(true); break;
        default:
            throw std::out_of_range(fmt::format("spreadType: {} is no spread type",
                                                static_cast<std::int32_t>(p.spreadType)));
    }
    // Unlike the spread, the kind has no empty choice: each plant must be a tree or a bush.
    switch (p.plantType) {
        case data::EPlantType::Tree: entity.IsTree(true); break;
        case data::EPlantType::Bush: entity.IsBush(true); break;
        default:
            throw std::out_of_range(fmt::format("plantType: {} is no plant type",
                                                static_cast<std::int32_t>(p.plantType)));
    }
    // Run on a loaded plant, this would set its level back to 0 and add the starting item once
    // more.
    if (!entity.IsLoaded()) {
        entity.ReplaceLevel(STARTING_LEVEL_INDEX);
        AddStartingItem(_itemService, _objectParametersDatabase, entity, STARTING_LEVEL_INDEX);
    }
    // Comes last, so the plant reaches the map service with its flags and health set, and one that
    // failed above is never registered.
    _objectsOnMapService.RegisterEntity(entity);
}

void ConfigureUnitEntityStrategy::ConfigureEntity(GameEntity& entity) {
    const data::EObjectType type = entity.ObjectType().Value;
    // The result can be null for a type without settings. The levels must not be empty either, as
    // the first one gives a new unit its hunger.
    const data::UnitSettingVo* settings = _unitSettingsDatabase.Get(type);
    if (!settings || settings->levels.empty())
        throw std::out_of_range(fmt::format("[ConfigureUnitEntityStrategy] No unit settings with levels for {}",
                                            data::EnumName(type)));
    // Saved units skip this block, otherwise their age, experience, kills and name would be
    // overwritten by fresh values and the starting item added again.
    if (!entity.IsLoaded()) {
        // the draws in this order, so that one seed gives the same unit
        entity.ReplaceAge(ecs::core::AgeDate(0, 0, _randomProvider.Range(16, 50)));
        entity.ReplaceExperience(0);
        // A level given before configuration is kept, and the level parameters further down are
        // then looked up for it.
        if (!entity.HasLevel()) entity.AddLevel(0);
        entity.ReplaceKills(0);
        // The literal types matter: integers draw a whole number here, while the floats for
        // accuracy and dodge draw fractions.
        entity.ReplaceDefence(_randomProvider.Range(0, 7));
        entity.ReplaceAccuracy(_randomProvider.Range(0.6f, 1.0f));
        entity.ReplaceDodge(_randomProvider.Range(0.6f, 1.0f));
        entity.ReplaceFriends(0);
        entity.ReplaceName(_nameGeneratorService.GetName(settings->nameConfigType));
        entity.ReplaceHunger(settings->levels.front().hungry);
        AddStartingItem(_itemService, _objectParametersDatabase, entity, STARTING_LEVEL_INDEX);
    }
    // A loaded unit may come without a level. It then takes the values of level 0, but no level is
    // added to it.
    const std::int32_t levelIndex = entity.HasLevel() ? entity.Level().Index : 0;
    // From here on everything runs for new and loaded units alike, so a loaded unit takes maximum
    // hunger and speed from the current table.
    const data::UnitLevelParametersVo level = _unitSettingsDatabase.GetParameters(type, levelIndex);
    entity.ReplaceUnitType(settings->unitType);
    entity.ReplaceUnitSpritePack(data::ESpritePackType::Standard);
    entity.ReplaceRace(_unitRaceDatabase.GetRace(type));
    entity.ReplaceMaxHunger(level.hungry);
    entity.ReplaceSpeed(level.speed);
    entity.ReplaceNextLevelExperience(kNextLevelExperience);
    entity.ReplaceLook(data::ELookDirection::Down);
    entity.ReplaceMoveEndTime(0);
    // Added only when absent, so an animation the unit already has is not replaced by the idle
    // one.
    if (!entity.HasCurrentAnimation()) entity.AddCurrentAnimation(std::string(core::AnimationKeys::IDLE));
    // Any other eating type sets neither flag.
    if (settings->eatingType == data::EUnitEatingType::Predator) entity.IsPredator(true);
    if (settings->eatingType == data::EUnitEatingType::Herbivorous) entity.IsHerbivorous(true);
    // Brain and combat setup receive the whole entity, so they follow the level, race and speed.
    // Moved further up, they would be handed a unit that still lacks them.
    _actionInitializeService.InitializeDefaultBrain(entity);
    _combatService.InitializeCombatParameters(entity);
    // Registered last, so a unit whose setup threw does not reach the map through this call.
    _objectsOnMapService.RegisterEntity(entity);
}

}  // namespace terrarch::world::settlements::Impls
