// The building, building sprite and building initialize services.
#include "game/world/settlements/buildings/building_service.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "game/core/list_extensions.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/rules/rule_matcher.hpp"
#include "game/world/units/combat/combat_service.hpp"
#include "game/world/units/contracts/action_initialize_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::world::settlements::Impls {

using data::EObjectType;
using ecs::generated::GameEntity;

// Turns a building's type and level into entity state, with numbers from the parameters table and
// pictures from a sprite cache. InitializeBuilding sets the work left, CompleteBuilding follows
// once that work is done, and UpgradeBuilding leads back into InitializeBuilding one level higher.
// Each of these steps redraws through SetSprite, and the stored SpriteIndex keeps the variant the
// same until an upgrade drops it. Initialize has to fill the cache before GetSprite is used, or no
// type has a row.
void BuildingSpriteService::Initialize() {
    _sprites.clear();
    for (const data::BuildingSpritesVo& row : _buildingPrefabsDatabase.Get())
        _sprites.push_back(row.Cache());
}

BuildingSpriteChoice BuildingSpriteService::GetSprite(EObjectType type, std::int32_t level, bool isCompleted,
                                                      std::int32_t index) {
    const data::BuildingSpritesVo* row = nullptr;
    // The first row of the type wins; a second row for it would not be reached.
    for (const data::BuildingSpritesVo& candidate : _sprites) {
        if (candidate.type == type) {
            row = &candidate;
            break;
        }
    }
    if (!row) throw std::runtime_error(fmt::format("[{} No sprite for {}]", "BuildingSpriteService", data::EnumToString(type)));
    // Levels count from 0: a row with 3 levels serves 0 to 2, and level 3 throws.
    if (level < 0 || static_cast<std::size_t>(level) >= row->levels.size())
        throw std::out_of_range(fmt::format("[BuildingSpriteService] No sprites of level {} for {}", level,
                                            data::EnumToString(type)));
    const std::vector<data::WeightBuildingSprite>& sprites = row->levels[static_cast<std::size_t>(level)].sprites;
    // With no variants no index is valid and the draw below would have nothing to choose from.
    if (sprites.empty())
        throw std::out_of_range(fmt::format("[BuildingSpriteService] No sprites of level {} for {}", level,
                                            data::EnumToString(type)));
    // a stored variant past the level's list (another table, another level) is drawn anew
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size())
        index = core::WeightedRandomExtension::GetWeightedRandomIndex(_randomProvider, sprites);
    const data::WeightBuildingSprite& variant = sprites[static_cast<std::size_t>(index)];
    // The index goes back with the sprite so the caller can store a fresh draw. Both pictures
    // belong to one variant, so the same index later gives the matching completed one.
    return {_spriteSource.BuildingSprite(isCompleted ? variant.completed : variant.construction), index};
}

void BuildingSpriteService::SetSprite(GameEntity& building) {
    const EObjectType type = building.ObjectType().Value;
    // Tile buildings leave here, so their SpriteIndex is neither read nor written.
    if (IsTileBuilding(type)) {
        _buildingTileService.UpdateTileSprite(building);
        return;
    }
    // -1 is outside every list and makes GetSprite draw a new variant.
    const std::int32_t index = building.HasSpriteIndex() ? building.SpriteIndex().Value : -1;
    const std::int32_t progress = building.HasProgress() ? building.Progress().Value : 0;
    // Progress is the work still to do: 0, or no progress at all, gives the completed picture, 1
    // or more the construction one.
    const BuildingSpriteChoice choice = GetSprite(type, building.Level().Index, progress < 1, index);
    building.ReplaceSpriteIndex(choice.index);
    building.ReplaceSprite(choice.sprite);
}

const data::BuildingParametersLevelVo& BuildingService::Level(EObjectType type, std::int32_t level) const {
    if (!_buildingParametersDatabase.HasLevel(type, level))
        throw std::out_of_range(fmt::format("[BuildingService] No level {} for {}", level, data::EnumToString(type)));
    return _buildingParametersDatabase.GetBuildingLevel(type, level);
}

void BuildingService::InitializeBuilding(GameEntity& entity, std::int32_t level, bool isCompleted) {
    const EObjectType type = entity.ObjectType().Value;
    const data::BuildingParametersVo& parameters = _buildingParametersDatabase.Get(type);
    // Fetched before the first write, so a missing level throws while the entity is still
    // unchanged.
    const data::BuildingParametersLevelVo& levelRecord = Level(type, level);
    // a loaded building keeps the work it still had when saved
    if (!entity.IsLoaded()) entity.ReplaceProgress(isCompleted ? 0 : levelRecord.buildingConstructionWork);
    entity.ReplaceMaxHealth(levelRecord.health);
    entity.ReplaceLevel(level);
    entity.IsTileCover(parameters.isTileCover);
    // Tells only that the table has a next level; CanUpgrade also asks about construction and the
    // unlock.
    entity.IsUpgradable(_buildingParametersDatabase.HasLevel(type, level + 1));
    // SetSprite reads progress and level from the entity, so both must be written before it.
    _buildingSpriteService.SetSprite(entity);
    // Cleared only after the progress test above, so saved work is spared once and a later call
    // sets it anew.
    entity.IsLoaded(false);
    if (parameters.hasBrain) _actionInitializeService.InitializeDefaultBrain(entity);
    _combatService.InitializeCombatParameters(entity);
}

// Leaves progress alone: the caller must have brought it to 0 first, or SetSprite picks the
// construction picture again.
void BuildingService::CompleteBuilding(GameEntity& building) {
    const EObjectType type = building.ObjectType().Value;
    const data::BuildingParametersLevelVo& levelRecord = Level(type, building.Level().Index);
    _buildingSpriteService.SetSprite(building);
    _effectService.AddEffect(building.Uid().Value, levelRecord.effectType);
    progression::GameEventService::Push<progression::Events::SettlementCompleteBuildingEvent>(
        [type](progression::Events::SettlementCompleteBuildingEvent& e) { e.Set(type); });
}

bool BuildingService::CanUpgrade(GameEntity& buildingEntity) {
    if (buildingEntity.HasProgress() && buildingEntity.Progress().Value != 0) return false;
    const EObjectType type = buildingEntity.ObjectType().Value;
    const std::int32_t next = buildingEntity.Level().Index + 1;
    if (!_buildingParametersDatabase.HasLevel(type, next)) return false;
    return _availableBuildingManager.IsUpgradeAvailable(type, next);
}

// The next level must exist, which CanUpgrade tells; otherwise Level throws.
void BuildingService::UpgradeBuilding(GameEntity& building) {
    const EObjectType type = building.ObjectType().Value;
    const std::int32_t level = building.Level().Index;
    // The effect is looked up by the old level, so it has to go before InitializeBuilding raises
    // the level.
    _effectService.RemoveEffect(building.Uid().Value, Level(type, level).effectType);
    // Without a stored index SetSprite draws among the next level's variants; an old index of 1
    // would be kept wherever that level has two or more.
    if (building.HasSpriteIndex()) building.RemoveSpriteIndex();
    // InitializeBuilding skips progress on an entity still marked loaded, so the new level's work
    // is also written here.
    building.ReplaceProgress(Level(type, level + 1).buildingConstructionWork);
    InitializeBuilding(building, level + 1, false);
}

void BuildingInitializeService::InitializeBuilding(ecs::core::Impls::BuildingView& view, GameEntity& entity) {
    const EObjectType type = entity.ObjectType().Value;
    for (IInitializeBuildingEffectStrategy* strategy : _initializeBuildingEffectStrategies) {
        // The loop goes on after a match, so several strategies may serve one type; with none,
        // nothing happens.
        if (strategy->ObjectType() == type) strategy->InitializeBuilding(view, entity);
    }
}

}  // namespace terrarch::world::settlements::Impls
