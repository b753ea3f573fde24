// Binding every static table by its interfaces for the whole run.
#include "game/data/database_bindings.hpp"

#include "game/core/bind_extensions.hpp"
#include "game/data/database_set.hpp"

namespace terrarch::data {

// Hands the loaded tables to the container so that services can ask for an interface and not for a
// concrete table class. Both functions take a set that StaticDatabases::Load has already filled,
// dereference its slots and pass references on, so the set keeps ownership. Each slot bound here
// must be non-null: a set from LoadReporting that recorded faults has empty slots, and
// dereferencing one is undefined behaviour. BindDatabases covers the ordinary tables, while
// BindDebugDatabases adds the debug settings on their own.
void BindDatabases(engine::di::Container& c, StaticDatabases& s) {
    using core::BindDatabase;
    // the project's order: the build setting first, for the installers that read it
    BindDatabase<core::IBuildSetting>(c, *s.buildSetting);
    // This line and the next two pass the same gameSettings object under three interfaces, one for
    // brushes, one for the map and one for the tutorial. It is still one table with one file, so a
    // change to how that slot is loaded reaches the consumers of all three.
    BindDatabase<IBrushSettings>(c, *s.gameSettings);
    BindDatabase<IMapSettings>(c, *s.gameSettings);
    BindDatabase<ITutorialSettings>(c, *s.gameSettings);
    // From here on each slot is bound under one interface. The order need not follow LoadAll,
    // because the whole set exists before the first binding: lockedTools is bound ahead of tiles
    // here but loaded well after it.
    BindDatabase<ILockedToolsDatabase>(c, *s.lockedTools);
    BindDatabase<ITileDatabase>(c, *s.tiles);
    BindDatabase<IBrushDatabase>(c, *s.brushes);
    BindDatabase<IToolsDatabase>(c, *s.tools);
    BindDatabase<IToolsManaPriceDatabase>(c, *s.toolsManaPrice);
    BindDatabase<IParticleDatabase>(c, *s.particles);
    BindDatabase<IUnitSettingsDatabase>(c, *s.unitSettings);
    BindDatabase<IUnitDatabase>(c, *s.units);
    BindDatabase<IPlantPrefabsDatabase>(c, *s.plantPrefabs);
    BindDatabase<IPlantsParametersDatabase>(c, *s.plantsParameters);
    BindDatabase<ITileLayersDatabase>(c, *s.tileLayers);
    BindDatabase<IPlantsSpreadDatabase>(c, *s.plantsSpread);
    BindDatabase<IEffectVariablesDatabase>(c, *s.effectVariables);
    BindDatabase<IBuildingParametersDatabase>(c, *s.buildingParameters);
    BindDatabase<IBuildingPrefabsDatabase>(c, *s.buildingPrefabs);
    BindDatabase<IPlacementParametersDatabase>(c, *s.placementParameters);
    BindDatabase<ISettlementNamesDatabase>(c, *s.settlementNames);
    BindDatabase<IBuildingUpgradeDatabase>(c, *s.buildingUpgrades);
    // The fire distribution and its settings are two tables with two slots and two interfaces. The
    // names differ only by the word Settings, so check both halves of the line when editing.
    BindDatabase<ITileFireDistributionDatabase>(c, *s.tileFireDistribution);
    BindDatabase<ITileFireDistributionSettingsDatabase>(c, *s.tileFireDistributionSettings);
    BindDatabase<IExplosionToolSettingsDatabase>(c, *s.explosionToolSettings);
    BindDatabase<IMaterialDatabase>(c, *s.materials);
    BindDatabase<ITilePreviewColorDatabase>(c, *s.tilePreviewColors);
    BindDatabase<ISaveSlotsDatabase>(c, *s.saveSlots);
    BindDatabase<IAudioPacksDatabase>(c, *s.audioPacks);
    BindDatabase<IAudioSettingDatabase>(c, *s.audioSetting);
    BindDatabase<ICameraSettingDatabase>(c, *s.cameraSettings);
    BindDatabase<ITutorialIconsDatabase>(c, *s.tutorialIcons);
    BindDatabase<IToolIconsDatabase>(c, *s.toolIcons);
    BindDatabase<IBehaviourTreesDatabase>(c, *s.behaviourTrees);
    BindDatabase<IColorsDatabase>(c, *s.colors);
    BindDatabase<IParticleToolSettingsDatabase>(c, *s.particleToolSettings);
    BindDatabase<IItemIconsDatabase>(c, *s.itemIcons);
    BindDatabase<IGenerationSettingsDatabase>(c, *s.generationSettings);
    // Interface and slot names do not always agree in number: IDropParticleSettingsDatabase goes
    // with dropParticlesSettings. Search for both spellings when tracing a table from a service
    // back to its slot.
    BindDatabase<IDropParticleSettingsDatabase>(c, *s.dropParticlesSettings);
    BindDatabase<IToolShakingDatabase>(c, *s.toolShaking);
    BindDatabase<ICloudDatabase>(c, *s.clouds);
    BindDatabase<ISettlementColorsDatabase>(c, *s.settlementColors);
    BindDatabase<IParticleSystemDatabase>(c, *s.particleSystem);
    BindDatabase<ISettlementGridSettingsDatabase>(c, *s.settlementGridSettings);
    BindDatabase<IBallisticParticleSettingsDatabase>(c, *s.ballisticParticleSettings);
    BindDatabase<IMeteoriteDatabase>(c, *s.meteorite);
    BindDatabase<ILaserRayDatabase>(c, *s.laserRay);
    BindDatabase<INameGeneratorSettingsDatabase>(c, *s.nameGeneratorSettings);
    BindDatabase<IMovingLayersDatabase>(c, *s.movingLayers);
    BindDatabase<IBuildingTilesDatabase>(c, *s.buildingTiles);
    BindDatabase<IBrainActionsDatabase>(c, *s.brainActions);
    BindDatabase<IUnitPricesDatabase>(c, *s.unitPrices);
    BindDatabase<IUnitBehaviourParametersDatabase>(c, *s.unitBehaviourParameters);
    BindDatabase<ITechnologyTreeDatabase>(c, *s.technologyTrees);
    BindDatabase<IBuildingBehaviourParametersDatabase>(c, *s.buildingBehaviourParameters);
    BindDatabase<IBuildingRaceDatabase>(c, *s.buildingRaces);
    BindDatabase<IItemsCollectWeightDatabase>(c, *s.itemsCollectWeights);
    BindDatabase<IItemsHarvestingActionDatabase>(c, *s.itemsHarvestingActions);
    BindDatabase<ITechnologyDatabase>(c, *s.technologies);
    BindDatabase<IBuildingGroupDatabase>(c, *s.buildingGroups);
    BindDatabase<IUnitRaceDatabase>(c, *s.unitRaces);
    BindDatabase<IUnitProducingBuildingDatabase>(c, *s.unitProducingBuildings);
    BindDatabase<ITechnologyIconDatabase>(c, *s.technologyIcons);
    BindDatabase<IUnitSpritePackDatabase>(c, *s.unitSpritePacks);
    BindDatabase<IDailyEnergyDatabase>(c, *s.dailyEnergy);
    BindDatabase<IProjectileDatabase>(c, *s.projectiles);
    BindDatabase<ISlotReelDatabase>(c, *s.slotReels);
    BindDatabase<ISlotWinningDatabase>(c, *s.slotWinnings);
    BindDatabase<ISlotBetsDatabase>(c, *s.slotBets);
    BindDatabase<ISlotReelChangeDatabase>(c, *s.slotReelChanges);
    BindDatabase<ISlotMachineSettingsDatabase>(c, *s.slotMachineSettings);
    BindDatabase<ICombatDatabase>(c, *s.combat);
    BindDatabase<IAnimalsSpawnDatabase>(c, *s.animalsSpawn);
    BindDatabase<IDailyBonusDatabase>(c, *s.dailyBonuses);
    BindDatabase<IAchievementDatabase>(c, *s.achievements);
    BindDatabase<IEraTaskDatabase>(c, *s.eraTasks);
    BindDatabase<IEraRewardsDatabase>(c, *s.eraRewards);
    BindDatabase<IEraTaskIconsDatabase>(c, *s.eraTaskIcons);
    BindDatabase<IResourceBuildingSettingsDatabase>(c, *s.resourceBuildingSettings);
    BindDatabase<IBuildingsAvailableByEraDatabase>(c, *s.buildingsAvailableByEra);
    // The skills of units and the skills themselves are separate tables, bound one after the other
    // from unitSkills and skills.
    BindDatabase<IUnitSkillDatabase>(c, *s.unitSkills);
    BindDatabase<ISkillDatabase>(c, *s.skills);
    BindDatabase<IUnitConsumableDatabase>(c, *s.unitConsumables);
    BindDatabase<IObjectParametersDatabase>(c, *s.objectParameters);
    BindDatabase<ITileEatingTransformationDatabase>(c, *s.tileEatingTransformation);
    BindDatabase<IRestoreEnergyDatabase>(c, *s.restoreEnergy);
    BindDatabase<ISlotRewardEffectDatabase>(c, *s.slotRewardEffects);
    // A new table needs a line here as well as a slot in StaticDatabases and a LoadInto call in
    // LoadAll. Nothing ties these lists together, so a table that is loaded but not listed here
    // still compiles and is simply not bound by this function.
    BindDatabase<ISlotReelTimingDatabase>(c, *s.slotReelTimings);
}

// LoadAll reads the debug settings along with all other tables whether or not this function is
// called, so a fault in that table makes Load throw even in a run that never binds it. The slot is
// dereferenced here too and must be filled.
void BindDebugDatabases(engine::di::Container& c, StaticDatabases& s) {
    // bound as it is: the debug settings need no injection and no initialisation
    core::ResourceSubstitute::BindInstanceFromSubstitute<IDebugSettingsDatabase>(c, *s.debugSettings)
        .AsSingle();
}

}  // namespace terrarch::data
