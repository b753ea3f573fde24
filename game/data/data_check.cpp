// The data checker: loads every table of a data folder and names the table and row of each fault.
#include "game/data/data_check.hpp"

#include "game/core/pixel_sprites.hpp"
#include "game/data/data_check_rules.hpp"
#include "game/data/database_set.hpp"

namespace terrarch::data {

namespace {

/// The sprite sheets shipped with the game, read once; null (with `error` set) when they cannot be.
const core::PixelSpriteCatalogue* ShippedSprites(std::string* error = nullptr) {
    // Declared before the catalogue because the initialiser below writes to it. Both statics are
    // set up on the first call and kept, so a failed load is not tried again and its message stays
    // available to later callers.
    static std::string failure;
    static const std::unique_ptr<core::PixelSpriteCatalogue> sprites = [] {
        try {
            return std::make_unique<core::PixelSpriteCatalogue>(
                core::PixelSpriteCatalogue::LoadFolder(core::PixelSpriteCatalogue::DefaultFolder()));
        } catch (const std::exception& e) {
            failure = e.what();
            return std::unique_ptr<core::PixelSpriteCatalogue>();
        }
    }();
    // Copied on every call that asks, not just the one that loaded the sheets; after a successful
    // load the text is empty.
    if (error) *error = failure;
    return sprites.get();
}

}  // namespace

void check::CheckSprite(FaultSink& f, const std::string& where, const std::string& id) {
    CheckId(f, where, id);
    const auto* sprites = ShippedSprites();
    // With no catalogue the lookup is skipped, so a failed sheet load gives the one "(sprites)"
    // fault from CheckDataFolder instead of one more for every sprite id.
    if (!id.empty() && sprites && !sprites->Find(id))
        f.At(where, "sprite '{}' is not a shipped sprite", ClipText(id));
}

std::string DataFault::ToString() const {
    if (where.empty()) return fmt::format("{}: {}", table, problem);
    return fmt::format("{}: {}: {}", table, where, problem);
}

std::vector<DataFault> CheckDataFolder(const std::filesystem::path& folder) {
    std::vector<DataFault> faults;
    // Without a folder there is nothing to load, so this fault is returned alone.
    if (!std::filesystem::is_directory(folder)) {
        faults.push_back({"(folder)", folder.string(), "is not a folder"});
        return faults;
    }
    std::string spritesError;
    if (!ShippedSprites(&spritesError))
        faults.push_back({"(sprites)", core::PixelSpriteCatalogue::DefaultFolder().string(), spritesError});
    std::vector<TableLoadFault> loadFaults;
    auto set = StaticDatabases::LoadReporting(folder, loadFaults);
    // A load fault concerns a whole table, so `where` stays empty and ToString prints two parts
    // instead of three.
    for (auto& f : loadFaults)
        faults.push_back({f.table, {}, f.message});

    check::CheckTerrain(*set, faults);
    check::CheckObjects(*set, faults);
    check::CheckTools(*set, faults);
    check::CheckEffectsAndMore(*set, faults);
    check::CheckBuildings(*set, faults);
    check::CheckSettlements(*set, faults);
    check::CheckUnits(*set, faults);
    check::CheckBehaviourTrees(*set, faults);
    check::CheckProgression(*set, faults);
    check::CheckSlotsAndEnergy(*set, faults);
    check::CheckPlatform(*set, folder, faults);

    // the start-up step must succeed as well: it sorts tables and builds arrays indexed by enumeration
    set->ForEachInitializable([&](auto& db) {
        // This runs after the rule checks, so the row indexes in their messages are from before
        // this sorting. Tables that are null are passed over.
        if (!db) return;
        // Caught per table, so one failing start-up step does not hide the faults of the tables
        // after it.
        try {
            db->Initialize();
        } catch (const std::exception& e) {
            faults.push_back({std::string(std::decay_t<decltype(*db)>::kTable), "Initialize", e.what()});
        }
    });
    return faults;
}

int RunDataCheck(const std::filesystem::path& folder, std::FILE* out, std::FILE* err) {
    const auto faults = CheckDataFolder(folder);
    for (const auto& f : faults)
        std::fprintf(err, "terrarch: data fault: %s\n", f.ToString().c_str());
    if (faults.empty()) {
        std::fprintf(out, "terrarch: the %d tables in %s are sound\n", StaticDatabases::kTableCount,
                     folder.string().c_str());
        return 0;
    }
    // Fault lines go to `err` and this summary to `out`, so the two can be redirected apart.
    std::fprintf(out, "terrarch: %zu fault%s in the tables in %s\n", faults.size(),
                 faults.size() == 1 ? "" : "s", folder.string().c_str());
    return 1;
}

}  // namespace terrarch::data
