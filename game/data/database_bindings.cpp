// Binding every static table by its interfaces for the whole run.
#include "game/data/database_bindings.hpp"

#include "game/core/bind_extensions.hpp"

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
    BindDatabase<IBrushDatabase>(c, *s.brushes);
    BindDatabase<IParticleDatabase>(c, *s.particles);
    BindDatabase<IParticleSystemDatabase>(c, *s.particleSystem);
    BindDatabase<IBallisticParticleSettingsDatabase>(c, *s.ballisticParticleSettings);
    BindDatabase<IDropParticleSettingsDatabase>(c, *s.dropParticlesSettings);
    BindDatabase<IProjectileDatabase>(c, *s.projectiles);
    BindDatabase<INameGeneratorSettingsDatabase>(c, *s.nameGeneratorSettings);
    BindDatabase<IItemIconsDatabase>(c, *s.itemIcons);
    BindDatabase<IEffectVariablesDatabase>(c, *s.effectVariables);
}

}  // namespace terrarch::data
