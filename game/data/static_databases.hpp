// The set of every static table of the game, loaded once from the data folder (one JSON file per table).
// The tables are only declared here, so that a file pays for the headers of the tables it reads and no
// more; game/data/database_set.hpp includes them all, for the few files that need every one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace terrarch::data {

// The tables, declared only: a file includes the header of each table it reads.
namespace Impls {
class AchievementDatabase;
class AnimalsSpawnDatabase;
class AudioPacksDatabase;
class AudioSettingDatabase;
class BallisticParticleSettingsDatabase;
class BehaviourTreesDatabase;
class BrainActionsDatabase;
class BrushDatabase;
class BuildingBehaviourParametersDatabase;
class BuildingGroupDatabase;
class BuildingParametersDatabase;
class BuildingPrefabsDatabase;
class BuildingRaceDatabase;
class BuildingTilesDatabase;
class BuildingUpgradeDatabase;
class BuildSettingDatabase;
class BuildingsAvailableByEraDatabase;
class CameraSettingDatabase;
class CloudDatabase;
class ColorsDatabase;
class CombatDatabase;
class DailyBonusDatabase;
class DailyEnergyDatabase;
class DebugSettingsDatabase;
class PlatformSettingsDatabase;
class DropParticlesSettingsDatabase;
class EffectVariablesDatabase;
class EraRewardsDatabase;
class EraTaskDatabase;
class EraTaskIconsDatabase;
class TutorialIconsDatabase;
class ExplosionToolSettingsDatabase;
class GameSettings;
class GenerationSettingsDatabase;
class ItemIconsDatabase;
class ItemsCollectWeightDatabase;
class ItemsHarvestingActionDatabase;
class LaserRayDatabase;
class MaterialDatabase;
class MeteoriteDatabase;
class MovingLayersDatabase;
class NameGeneratorSettingsDatabase;
class ObjectParametersDatabase;
class ParticleDatabase;
class ParticleSystemDatabase;
class ParticleToolSettingsDatabase;
class PlacementParametersDatabase;
class PlantPrefabsDatabase;
class PlantsParametersDatabase;
class PlantsSpreadDatabase;
class ProjectileDatabase;
class RestoreEnergyDatabase;
class ResourceBuildingSettingsDatabase;
class SettlementColorsDatabase;
class SettlementGridSettingsDatabase;
class SettlementNamesDatabase;
class SkillDatabase;
class SlotBetsDatabase;
class SlotMachineSettingsDatabase;
class SlotReelChangeDatabase;
class SlotReelDatabase;
class SlotRewardEffectDatabase;
class SlotReelTimingDatabase;
class SlotWinningDatabase;
class TechnologyDatabase;
class TechnologyIconDatabase;
class TechnologyTreeDatabase;
class TileEatingTransformationDatabase;
class TileFireDistributionDatabase;
class TileFireDistributionSettingsDatabase;
class TileLayersDatabase;
class TilePreviewColorDatabase;
class TilesDatabase;
class LockedToolsDatabase;
class SaveSlotsDatabase;
class ToolDatabase;
class ToolIconsDatabase;
class ToolShakingDatabase;
class ToolsManaPriceDatabase;
class UnitBehaviourParametersDatabase;
class UnitConsumableDatabase;
class UnitDatabase;
class UnitPricesDatabase;
class UnitProducingBuildingDatabase;
class UnitRaceDatabase;
class UnitSettingsDatabase;
class UnitSkillDatabase;
class UnitSpritePackDatabase;
}  // namespace Impls

/// The folder of the shipped tables.
std::filesystem::path DefaultDataFolder();

/// The file of a table in a data folder: "<folder>/<table>.json".
std::filesystem::path TableFile(const std::filesystem::path& folder, std::string_view table);

/// One table file that could not be loaded.
struct TableLoadFault {
    std::string table;
    std::string message;
};

/// Owns one object of every table. The tables are bound by their interfaces for the whole run; the
/// initialisable ones are initialised once, before any service reads them.
class StaticDatabases {
  public:
    /// Loads every table from `folder`; throws DataError naming the first table that cannot be loaded.
    static std::unique_ptr<StaticDatabases> Load(const std::filesystem::path& folder);
    /// Loads what can be loaded, reporting each table that cannot; the tables that failed stay null.
    static std::unique_ptr<StaticDatabases> LoadReporting(const std::filesystem::path& folder,
                                                          std::vector<TableLoadFault>& faults);

    StaticDatabases();
    ~StaticDatabases();
    StaticDatabases(const StaticDatabases&) = delete;
    StaticDatabases& operator=(const StaticDatabases&) = delete;

    /// Runs Initialize of every initialisable table (what the container does at start-up).
    void InitializeAll();

    /// Calls `visit` with the slot of every table that has an Initialize step, in start-up order (the
    /// caller includes game/data/database_set.hpp, which defines them all).
    template <typename F>
    void ForEachInitializable(F&& visit) {
        visit(tilePreviewColors);
        visit(plantPrefabs);
        visit(plantsParameters);
        visit(nameGeneratorSettings);
        visit(effectVariables);
        visit(buildingTiles);
        visit(unitSettings);
        visit(behaviourTrees);
        visit(technologyTrees);
        visit(eraTasks);
    }

    /// Number of tables in the set.
    static constexpr int kTableCount = 88;

    std::unique_ptr<Impls::BuildSettingDatabase> buildSetting;  // first: the installers read it
    std::unique_ptr<Impls::GenerationSettingsDatabase> generationSettings;
    std::unique_ptr<Impls::TilesDatabase> tiles;
    std::unique_ptr<Impls::TileLayersDatabase> tileLayers;
    std::unique_ptr<Impls::TileFireDistributionDatabase> tileFireDistribution;
    std::unique_ptr<Impls::TileFireDistributionSettingsDatabase> tileFireDistributionSettings;
    std::unique_ptr<Impls::TileEatingTransformationDatabase> tileEatingTransformation;
    std::unique_ptr<Impls::TilePreviewColorDatabase> tilePreviewColors;
    std::unique_ptr<Impls::MovingLayersDatabase> movingLayers;
    std::unique_ptr<Impls::MaterialDatabase> materials;
    std::unique_ptr<Impls::ColorsDatabase> colors;
    std::unique_ptr<Impls::CameraSettingDatabase> cameraSettings;
    std::unique_ptr<Impls::GameSettings> gameSettings;
    std::unique_ptr<Impls::CloudDatabase> clouds;
    std::unique_ptr<Impls::MeteoriteDatabase> meteorite;
    std::unique_ptr<Impls::LaserRayDatabase> laserRay;
    std::unique_ptr<Impls::ObjectParametersDatabase> objectParameters;
    std::unique_ptr<Impls::PlacementParametersDatabase> placementParameters;
    std::unique_ptr<Impls::PlantPrefabsDatabase> plantPrefabs;
    std::unique_ptr<Impls::PlantsParametersDatabase> plantsParameters;
    std::unique_ptr<Impls::PlantsSpreadDatabase> plantsSpread;
    std::unique_ptr<Impls::ToolDatabase> tools;
    std::unique_ptr<Impls::ToolsManaPriceDatabase> toolsManaPrice;
    std::unique_ptr<Impls::ToolIconsDatabase> toolIcons;
    std::unique_ptr<Impls::ToolShakingDatabase> toolShaking;
    std::unique_ptr<Impls::ParticleToolSettingsDatabase> particleToolSettings;
    std::unique_ptr<Impls::ExplosionToolSettingsDatabase> explosionToolSettings;
    std::unique_ptr<Impls::LockedToolsDatabase> lockedTools;
    std::unique_ptr<Impls::BrushDatabase> brushes;
    std::unique_ptr<Impls::ParticleDatabase> particles;
    std::unique_ptr<Impls::ParticleSystemDatabase> particleSystem;
    std::unique_ptr<Impls::BallisticParticleSettingsDatabase> ballisticParticleSettings;
    std::unique_ptr<Impls::DropParticlesSettingsDatabase> dropParticlesSettings;
    std::unique_ptr<Impls::ProjectileDatabase> projectiles;
    std::unique_ptr<Impls::NameGeneratorSettingsDatabase> nameGeneratorSettings;
    std::unique_ptr<Impls::ItemIconsDatabase> itemIcons;
    std::unique_ptr<Impls::EffectVariablesDatabase> effectVariables;
    std::unique_ptr<Impls::BuildingParametersDatabase> buildingParameters;
    std::unique_ptr<Impls::BuildingGroupDatabase> buildingGroups;
    std::unique_ptr<Impls::BuildingBehaviourParametersDatabase> buildingBehaviourParameters;
    std::unique_ptr<Impls::BuildingPrefabsDatabase> buildingPrefabs;
    std::unique_ptr<Impls::BuildingTilesDatabase> buildingTiles;
    std::unique_ptr<Impls::BuildingUpgradeDatabase> buildingUpgrades;
    std::unique_ptr<Impls::BuildingsAvailableByEraDatabase> buildingsAvailableByEra;
    std::unique_ptr<Impls::ResourceBuildingSettingsDatabase> resourceBuildingSettings;
    std::unique_ptr<Impls::BuildingRaceDatabase> buildingRaces;
    std::unique_ptr<Impls::UnitRaceDatabase> unitRaces;
    std::unique_ptr<Impls::UnitProducingBuildingDatabase> unitProducingBuildings;
    std::unique_ptr<Impls::SettlementNamesDatabase> settlementNames;
    std::unique_ptr<Impls::SettlementColorsDatabase> settlementColors;
    std::unique_ptr<Impls::SettlementGridSettingsDatabase> settlementGridSettings;
    std::unique_ptr<Impls::ItemsCollectWeightDatabase> itemsCollectWeights;
    std::unique_ptr<Impls::DebugSettingsDatabase> debugSettings;
    std::unique_ptr<Impls::UnitSettingsDatabase> unitSettings;
    std::unique_ptr<Impls::UnitDatabase> units;
    std::unique_ptr<Impls::UnitBehaviourParametersDatabase> unitBehaviourParameters;
    std::unique_ptr<Impls::AnimalsSpawnDatabase> animalsSpawn;
    std::unique_ptr<Impls::UnitConsumableDatabase> unitConsumables;
    std::unique_ptr<Impls::UnitSpritePackDatabase> unitSpritePacks;
    std::unique_ptr<Impls::CombatDatabase> combat;
    std::unique_ptr<Impls::UnitSkillDatabase> unitSkills;
    std::unique_ptr<Impls::SkillDatabase> skills;
    std::unique_ptr<Impls::UnitPricesDatabase> unitPrices;
    std::unique_ptr<Impls::BrainActionsDatabase> brainActions;
    std::unique_ptr<Impls::ItemsHarvestingActionDatabase> itemsHarvestingActions;
    std::unique_ptr<Impls::BehaviourTreesDatabase> behaviourTrees;
    std::unique_ptr<Impls::TechnologyDatabase> technologies;
    std::unique_ptr<Impls::TechnologyIconDatabase> technologyIcons;
    std::unique_ptr<Impls::TechnologyTreeDatabase> technologyTrees;
    std::unique_ptr<Impls::EraTaskDatabase> eraTasks;
    std::unique_ptr<Impls::EraTaskIconsDatabase> eraTaskIcons;
    std::unique_ptr<Impls::TutorialIconsDatabase> tutorialIcons;
    std::unique_ptr<Impls::EraRewardsDatabase> eraRewards;
    std::unique_ptr<Impls::AchievementDatabase> achievements;
    std::unique_ptr<Impls::SlotReelDatabase> slotReels;
    std::unique_ptr<Impls::SlotWinningDatabase> slotWinnings;
    std::unique_ptr<Impls::SlotBetsDatabase> slotBets;
    std::unique_ptr<Impls::SlotReelChangeDatabase> slotReelChanges;
    std::unique_ptr<Impls::SlotMachineSettingsDatabase> slotMachineSettings;
    std::unique_ptr<Impls::SlotRewardEffectDatabase> slotRewardEffects;
    std::unique_ptr<Impls::SlotReelTimingDatabase> slotReelTimings;
    std::unique_ptr<Impls::DailyBonusDatabase> dailyBonuses;
    std::unique_ptr<Impls::DailyEnergyDatabase> dailyEnergy;
    std::unique_ptr<Impls::RestoreEnergyDatabase> restoreEnergy;
    std::unique_ptr<Impls::SaveSlotsDatabase> saveSlots;
    std::unique_ptr<Impls::AudioPacksDatabase> audioPacks;
    std::unique_ptr<Impls::AudioSettingDatabase> audioSetting;
    std::unique_ptr<Impls::PlatformSettingsDatabase> platformSettings;
    std::filesystem::path folder;  // where the tables were read from
};

}  // namespace terrarch::data
