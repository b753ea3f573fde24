// Every static table of the game, loaded once from the data folder (one JSON file per table).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/brush_database.hpp"
#include "game/data/effect_variables_database.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/generation_settings.hpp"
#include "game/data/moving_layers.hpp"
#include "game/data/name_and_icons.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/particles.hpp"
#include "game/data/plants.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/tile_eating.hpp"
#include "game/data/tile_fire.hpp"
#include "game/data/tile_layers.hpp"
#include "game/data/tile_preview_colors.hpp"
#include "game/data/tiles_database.hpp"
#include "game/data/tool_settings.hpp"
#include "game/data/tools_database.hpp"

namespace terrarch::data {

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

    /// Runs Initialize of every initialisable table (what the container does at start-up).
    void InitializeAll();

    /// Number of tables in the set.
    static constexpr int kTableCount = 35;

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
    std::unique_ptr<Impls::BrushDatabase> brushes;
    std::unique_ptr<Impls::ParticleDatabase> particles;
    std::unique_ptr<Impls::ParticleSystemDatabase> particleSystem;
    std::unique_ptr<Impls::BallisticParticleSettingsDatabase> ballisticParticleSettings;
    std::unique_ptr<Impls::DropParticlesSettingsDatabase> dropParticlesSettings;
    std::unique_ptr<Impls::ProjectileDatabase> projectiles;
    std::unique_ptr<Impls::NameGeneratorSettingsDatabase> nameGeneratorSettings;
    std::unique_ptr<Impls::ItemIconsDatabase> itemIcons;
    std::unique_ptr<Impls::EffectVariablesDatabase> effectVariables;
    std::filesystem::path folder;  // where the tables were read from
};

}  // namespace terrarch::data
