// Every static table of the game, loaded once from the data folder.
#include "game/data/database_set.hpp"

#include "game/data/table_file.hpp"

namespace terrarch::data {

// Locates the table files, builds one object per table and gathers them in a StaticDatabases. Load
// and LoadReporting both run LoadAll and differ only in the fault list they pass: a null pointer
// lets the first error escape, a real list collects errors and leaves the failed slots null. For
// each table LoadInto derives the path from the table's own name, reads the rows and moves them
// into the constructor. InitializeAll is a separate pass for afterwards, since loading only
// constructs the tables.
std::filesystem::path DefaultDataFolder() {
    // The root comes from a macro, so a run that needs other tables passes its own folder to Load.
    return std::filesystem::path(TERRARCH_ASSETS_DIR) / "data";
}

std::filesystem::path TableFile(const std::filesystem::path& folder, std::string_view table) {
    // The extension is appended and not replaced, so folder "data" and table "a.b" give
    // "data/a.b.json". The string_view is turned into a string first because it has no operator+
    // with a literal.
    return folder / (std::string(table) + ".json");
}

namespace {

/// A table's own constructor may refuse its rows with any error: it is a fault of that table, thrown as
/// a DataError naming it when `faults` is null. Out of line: the same for every table.
void OtherTableFault(std::string_view table, const std::exception& e, std::vector<TableLoadFault>* faults) {
    // Turning any standard exception into a DataError leaves callers of Load one type to catch.
    // For table "x" and the message "bad row" the text is "[x] bad row"; the collected form below
    // keeps name and message apart and needs no prefix.
    if (!faults) throw DataError(fmt::format("[{}] {}", table, e.what()));
    faults->push_back({std::string(table), e.what()});
}

/// Loads one table into `slot`; a fault goes to `faults` (or is thrown when `faults` is null).
template <typename Db, typename... Extra>
void LoadInto(std::unique_ptr<Db>& slot, const std::filesystem::path& folder,
              std::vector<TableLoadFault>* faults, Extra&&... extra) {
    // Reading and constructing share one try block, so bad JSON and rows refused by the
    // constructor end up in the same handlers. The slot is assigned only once the object is
    // complete, so a failure leaves it null.
    try {
        auto data = ReadTableFile<typename Db::Data>(TableFile(folder, Db::kTable), Db::kTable);
        // Extra arguments follow the rows in the constructor call; tables without any are built
        // from the rows alone.
        slot = std::make_unique<Db>(std::move(data), std::forward<Extra>(extra)...);
    } catch (const DataError& e) {
        // A bare throw passes on the same exception with its message unchanged. This handler
        // stands before the general one so that a DataError gets no second prefix.
        if (!faults) throw;
        faults->push_back({std::string(Db::kTable), e.what()});
    } catch (const std::exception& e) {
        OtherTableFault(Db::kTable, e, faults);
    }
}

// No table receives another as an argument, so the order of the calls matters only for faults: it
// decides which broken table Load names first, and the order of entries in the list. If an error
// escapes, the tables built so far are destroyed with the set.
std::unique_ptr<StaticDatabases> LoadAll(const std::filesystem::path& folder,
                                         std::vector<TableLoadFault>* faults) {
    auto set = std::make_unique<StaticDatabases>();
    set->folder = folder;
    StaticDatabases& s = *set;
    LoadInto(s.buildSetting, folder, faults);
    LoadInto(s.generationSettings, folder, faults);
    LoadInto(s.tiles, folder, faults);
    LoadInto(s.tileLayers, folder, faults);
    LoadInto(s.tileFireDistribution, folder, faults);
    LoadInto(s.tileFireDistributionSettings, folder, faults);
    LoadInto(s.tileEatingTransformation, folder, faults);
    LoadInto(s.tilePreviewColors, folder, faults);
    LoadInto(s.movingLayers, folder, faults);
    LoadInto(s.materials, folder, faults);
    LoadInto(s.colors, folder, faults);
    LoadInto(s.cameraSettings, folder, faults);
    LoadInto(s.gameSettings, folder, faults);
    LoadInto(s.clouds, folder, faults);
    LoadInto(s.meteorite, folder, faults);
    LoadInto(s.laserRay, folder, faults);
    LoadInto(s.objectParameters, folder, faults);
    LoadInto(s.placementParameters, folder, faults);
    LoadInto(s.plantPrefabs, folder, faults);
    LoadInto(s.plantsParameters, folder, faults);
    LoadInto(s.plantsSpread, folder, faults);
    LoadInto(s.tools, folder, faults);
    LoadInto(s.toolsManaPrice, folder, faults);
    LoadInto(s.toolIcons, folder, faults);
    LoadInto(s.toolShaking, folder, faults);
    LoadInto(s.particleToolSettings, folder, faults);
    LoadInto(s.explosionToolSettings, folder, faults);
    LoadInto(s.lockedTools, folder, faults);
    // The brush table is the one with an extra argument, a mask loader for the "brushes"
    // subfolder. The loader is a temporary that dies at the end of this statement, so the table
    // must take it over and not keep a reference.
    LoadInto(s.brushes, folder, faults, PngMaskLoader(folder / "brushes"));
    LoadInto(s.particles, folder, faults);
    LoadInto(s.particleSystem, folder, faults);
    LoadInto(s.ballisticParticleSettings, folder, faults);
    LoadInto(s.dropParticlesSettings, folder, faults);
    LoadInto(s.projectiles, folder, faults);
    LoadInto(s.nameGeneratorSettings, folder, faults);
    LoadInto(s.itemIcons, folder, faults);
    LoadInto(s.effectVariables, folder, faults);
    LoadInto(s.buildingParameters, folder, faults);
    LoadInto(s.buildingGroups, folder, faults);
    LoadInto(s.buildingBehaviourParameters, folder, faults);
    LoadInto(s.buildingPrefabs, folder, faults);
    LoadInto(s.buildingTiles, folder, faults);
    LoadInto(s.buildingUpgrades, folder, faults);
    LoadInto(s.buildingsAvailableByEra, folder, faults);
    LoadInto(s.resourceBuildingSettings, folder, faults);
    LoadInto(s.buildingRaces, folder, faults);
    LoadInto(s.unitRaces, folder, faults);
    LoadInto(s.unitProducingBuildings, folder, faults);
    LoadInto(s.settlementNames, folder, faults);
    LoadInto(s.settlementColors, folder, faults);
    LoadInto(s.settlementGridSettings, folder, faults);
    LoadInto(s.itemsCollectWeights, folder, faults);
    LoadInto(s.debugSettings, folder, faults);
    LoadInto(s.unitSettings, folder, faults);
    LoadInto(s.units, folder, faults);
    LoadInto(s.unitBehaviourParameters, folder, faults);
    LoadInto(s.animalsSpawn, folder, faults);
    LoadInto(s.unitConsumables, folder, faults);
    LoadInto(s.unitSpritePacks, folder, faults);
    LoadInto(s.combat, folder, faults);
    LoadInto(s.unitSkills, folder, faults);
    LoadInto(s.skills, folder, faults);
    LoadInto(s.unitPrices, folder, faults);
    LoadInto(s.brainActions, folder, faults);
    LoadInto(s.itemsHarvestingActions, folder, faults);
    LoadInto(s.behaviourTrees, folder, faults);
    LoadInto(s.technologies, folder, faults);
    LoadInto(s.technologyIcons, folder, faults);
    LoadInto(s.technologyTrees, folder, faults);
    LoadInto(s.eraTasks, folder, faults);
    LoadInto(s.eraTaskIcons, folder, faults);
    LoadInto(s.tutorialIcons, folder, faults);
    LoadInto(s.eraRewards, folder, faults);
    LoadInto(s.achievements, folder, faults);
    LoadInto(s.slotReels, folder, faults);
    LoadInto(s.slotWinnings, folder, faults);
    LoadInto(s.slotBets, folder, faults);
    LoadInto(s.slotReelChanges, folder, faults);
    LoadInto(s.slotMachineSettings, folder, faults);
    LoadInto(s.slotRewardEffects, folder, faults);
    LoadInto(s.slotReelTimings, folder, faults);
    LoadInto(s.dailyBonuses, folder, faults);
    LoadInto(s.dailyEnergy, folder, faults);
    LoadInto(s.restoreEnergy, folder, faults);
    LoadInto(s.saveSlots, folder, faults);
    LoadInto(s.audioPacks, folder, faults);
    LoadInto(s.audioSetting, folder, faults);
    // Neither function in database_bindings.cpp binds this slot; it is reached through the set
    // itself.
    LoadInto(s.platformSettings, folder, faults);
    return set;
}

}  // namespace

StaticDatabases::StaticDatabases() = default;
// Destroying a unique_ptr needs the complete table type, which this file has. Declaring the
// destructor also suppresses the implicit moves, so the set is handed around by pointer.
StaticDatabases::~StaticDatabases() = default;

std::unique_ptr<StaticDatabases> StaticDatabases::Load(const std::filesystem::path& folder) {
    return LoadAll(folder, nullptr);
}

std::unique_ptr<StaticDatabases> StaticDatabases::LoadReporting(const std::filesystem::path& folder,
                                                                std::vector<TableLoadFault>& faults) {
    // Faults are appended and the list is not cleared, so pass an empty one if emptiness is to
    // mean success.
    return LoadAll(folder, &faults);
}

void StaticDatabases::InitializeAll() {
    ForEachInitializable([](auto& db) {
        // The null check lets a partly loaded set from LoadReporting be initialised. Nothing here
        // remembers an earlier run, so a second call runs Initialize again on each table.
        if (db) db->Initialize();
    });
}

}  // namespace terrarch::data
