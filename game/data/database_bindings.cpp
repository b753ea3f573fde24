// Binding every static table by its interfaces for the whole run.
#include "game/data/database_bindings.hpp"

#include "game/core/bind_extensions.hpp"
#include "game/data/database_set.hpp"

namespace terrarch::data {

void BindDatabases(engine::di::Container& c, StaticDatabases& s) {
    using core::BindDatabase;
    BindDatabase<IGenerationSettingsDatabase>(c, *s.generationSettings);
    BindDatabase<ITileDatabase>(c, *s.tiles);
    BindDatabase<ITileLayersDatabase>(c, *s.tileLayers);
    BindDatabase<ITileFireDistributionDatabase>(c, *s.tileFireDistribution);
    BindDatabase<ITileFireDistributionSettingsDatabase>(c, *s.tileFireDistributionSettings);
    BindDatabase<ITileEatingTransformationDatabase>(c, *s.tileEatingTransformation);
    BindDatabase<ITilePreviewColorDatabase>(c, *s.tilePreviewColors);
    BindDatabase<IMovingLayersDatabase>(c, *s.movingLayers);
    BindDatabase<IMaterialDatabase>(c, *s.materials);
    BindDatabase<IColorsDatabase>(c, *s.colors);
    BindDatabase<ICameraSettingDatabase>(c, *s.cameraSettings);
    BindDatabase<IBrushSettings>(c, *s.gameSettings);
    BindDatabase<IMapSettings>(c, *s.gameSettings);
    BindDatabase<ITutorialSettings>(c, *s.gameSettings);
    BindDatabase<ICloudDatabase>(c, *s.clouds);
    BindDatabase<IMeteoriteDatabase>(c, *s.meteorite);
    BindDatabase<ILaserRayDatabase>(c, *s.laserRay);
    BindDatabase<IObjectParametersDatabase>(c, *s.objectParameters);
    BindDatabase<IPlacementParametersDatabase>(c, *s.placementParameters);
    BindDatabase<IPlantPrefabsDatabase>(c, *s.plantPrefabs);
    BindDatabase<IPlantsParametersDatabase>(c, *s.plantsParameters);
    BindDatabase<IPlantsSpreadDatabase>(c, *s.plantsSpread);
    BindDatabase<IToolsDatabase>(c, *s.tools);
    BindDatabase<IToolsManaPriceDatabase>(c, *s.toolsManaPrice);
    BindDatabase<IToolIconsDatabase>(c, *s.toolIcons);
    BindDatabase<IToolShakingDatabase>(c, *s.toolShaking);
    BindDatabase<IParticleToolSettingsDatabase>(c, *s.particleToolSettings);
    BindDatabase<IExplosionToolSettingsDatabase>(c, *s.explosionToolSettings);
    BindDatabase<ILockedToolsDatabase>(c, *s.lockedTools);
    BindDatabase<IBrushDatabase>(c, *s.brushes);
    BindDatabase<IParticleDatabase>(c, *s.particles);
    BindDatabase<IParticleSystemDatabase>(c, *s.particleSystem);
    BindDatabase<IBallisticParticleSettingsDatabase>(c, *s.ballisticParticleSettings);
    BindDatabase<IDropParticleSettingsDatabase>(c, *s.dropParticlesSettings);
    BindDatabase<IProjectileDatabase>(c, *s.projectiles);
    BindDatabase<INameGeneratorSettingsDatabase>(c, *s.nameGeneratorSettings);
    BindDatabase<IItemIconsDatabase>(c, *s.itemIcons);
    BindDatabase<IEffectVariablesDatabase>(c, *s.effectVariables);
    BindDatabase<IBuildingParametersDatabase>(c, *s.buildingParameters);
    BindDatabase<IBuildingGroupDatabase>(c, *s.buildingGroups);
    BindDatabase<IBuildingBehaviourParametersDatabase>(c, *s.buildingBehaviourParameters);
    BindDatabase<IBuildingPrefabsDatabase>(c, *s.buildingPrefabs);
    BindDatabase<IBuildingTilesDatabase>(c, *s.buildingTiles);
    BindDatabase<IBuildingUpgradeDatabase>(c, *s.buildingUpgrades);
    BindDatabase<IBuildingsAvailableByEraDatabase>(c, *s.buildingsAvailableByEra);
    BindDatabase<IResourceBuildingSettingsDatabase>(c, *s.resourceBuildingSettings);
    BindDatabase<IBuildingRaceDatabase>(c, *s.buildingRaces);
    BindDatabase<IUnitRaceDatabase>(c, *s.unitRaces);
    BindDatabase<IUnitProducingBuildingDatabase>(c, *s.unitProducingBuildings);
    BindDatabase<ISettlementNamesDatabase>(c, *s.settlementNames);
    BindDatabase<ISettlementColorsDatabase>(c, *s.settlementColors);
    BindDatabase<ISettlementGridSettingsDatabase>(c, *s.settlementGridSettings);
    BindDatabase<IItemsCollectWeightDatabase>(c, *s.itemsCollectWeights);
    BindDatabase<IUnitSettingsDatabase>(c, *s.unitSettings);
    BindDatabase<IUnitDatabase>(c, *s.units);
    BindDatabase<IUnitBehaviourParametersDatabase>(c, *s.unitBehaviourParameters);
    BindDatabase<IAnimalsSpawnDatabase>(c, *s.animalsSpawn);
    BindDatabase<IUnitConsumableDatabase>(c, *s.unitConsumables);
    BindDatabase<IUnitSpritePackDatabase>(c, *s.unitSpritePacks);
    BindDatabase<ICombatDatabase>(c, *s.combat);
    BindDatabase<IUnitSkillDatabase>(c, *s.unitSkills);
    BindDatabase<ISkillDatabase>(c, *s.skills);
    BindDatabase<IUnitPricesDatabase>(c, *s.unitPrices);
    BindDatabase<IBrainActionsDatabase>(c, *s.brainActions);
    BindDatabase<IItemsHarvestingActionDatabase>(c, *s.itemsHarvestingActions);
    BindDatabase<IBehaviourTreesDatabase>(c, *s.behaviourTrees);
    BindDatabase<ITechnologyDatabase>(c, *s.technologies);
    BindDatabase<ITechnologyIconDatabase>(c, *s.technologyIcons);
    BindDatabase<ITechnologyTreeDatabase>(c, *s.technologyTrees);
    BindDatabase<IEraTaskDatabase>(c, *s.eraTasks);
    BindDatabase<IEraTaskIconsDatabase>(c, *s.eraTaskIcons);
    BindDatabase<IEraRewardsDatabase>(c, *s.eraRewards);
    BindDatabase<IAchievementDatabase>(c, *s.achievements);
    BindDatabase<ISaveSlotsDatabase>(c, *s.saveSlots);
}

void BindDebugDatabases(engine::di::Container& c, StaticDatabases& s) {
    // bound as it is: the debug settings need no injection and no initialisation
    core::ResourceSubstitute::BindInstanceFromSubstitute<IDebugSettingsDatabase>(c, *s.debugSettings)
        .AsSingle();
}

}  // namespace terrarch::data
