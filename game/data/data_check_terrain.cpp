// Data checker rules of the terrain tables: generation, tiles, tile sets, fire, eating, preview colours,
// movement, materials, colours, camera, game settings and the flying objects.
#include <algorithm>
#include <cmath>

#include "game/data/brush_database.hpp"
#include "game/data/data_check_rules.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/generation_settings.hpp"
#include "game/data/moving_layers.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/tile_eating.hpp"
#include "game/data/tile_fire.hpp"
#include "game/data/tile_layers.hpp"
#include "game/data/tile_preview_colors.hpp"
#include "game/data/tiles_database.hpp"

namespace terrarch::data::check {

namespace {

// A power of two has a single bit set, so clearing the lowest set bit leaves 0: 32 & 31 is 0, but
// 48 & 47 is 32. The test for v > 0 is needed because 0 & -1 is also 0.
bool IsPowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

// Both 0 and 1 are allowed. Returns at the first channel out of range, so a colour gets one fault
// at most.
void CheckChannels(FaultSink& f, const std::string& where, const ColorF& c) {
    for (float v : {c.r, c.g, c.b, c.a})
        if (v < 0.0f || v > 1.0f) {
            f.At(where, "colour channels must lie in 0..1");
            return;
        }
}

// Checks that the noise thresholds rise and that the ratios lie in their ranges. All of these are
// single settings, so each fault is placed by the field's name and not by a row.
void CheckGeneration(const Impls::GenerationSettingsDatabase& db, FaultSink& f) {
    const GenerationSettings& s = db.Settings();
    // Listed from the lowest band to the highest, because the loop compares neighbours; a new
    // threshold must go in at its height. Equal values fail as well: if noiseForestHigher and
    // noisePlainHigher are both 0.4, the fault is placed at noiseForestHigher and names the other.
    const std::pair<const char*, double> thresholds[] = {
        {"noiseMiddleOceanHigher", s.noiseMiddleOceanHigher},
        {"noiseShallowWaterHigher", s.noiseShallowWaterHigher},
        {"noisePlainHigher", s.noisePlainHigher},
        {"noiseForestHigher", s.noiseForestHigher},
        {"noiseHillHigher", s.noiseHillHigher},
        {"noiseRockHigher", s.noiseRockHigher},
        {"noiseShowHigher", s.noiseShowHigher}};
    // the bands are tested from the top down, so a threshold not above the one below it empties a band
    for (std::size_t i = 1; i < std::size(thresholds); ++i)
        if (!(thresholds[i].second > thresholds[i - 1].second))
            f.At(std::string("settings.") + thresholds[i].first, "must be greater than {} ({} <= {})",
                 thresholds[i - 1].first, thresholds[i].second, thresholds[i - 1].second);
    if (!(s.ratioSand > 0)) f.At("settings.ratioSand", "must be greater than 0");
    // Both ends are included, so 0 and 1 are valid for either plant ratio.
    if (s.forestPlantsRatio < 0 || s.forestPlantsRatio > 1)
        f.At("settings.forestPlantsRatio", "must lie in 0..1");
    if (s.sandPlantsRatio < 0 || s.sandPlantsRatio > 1) f.At("settings.sandPlantsRatio", "must lie in 0..1");
}

// The table stores tile types as text, so the names are parsed first and the key checks then run
// on the parsed values.
void CheckTiles(const Impls::TilesDatabase& db, FaultSink& f) {
    CheckId(f, "shadowTile", db.ShadowTile());
    const auto& list = db.Get();
    // Gets one entry for each row, nullopt included, so index i here is still row i of tileList
    // when a repeat is reported.
    std::vector<std::optional<ETileType>> types;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = Row("tileList", i);
        types.push_back(ParseName<ETileType>(f, where + ".tileType", list[i].tileType));
        if (list[i].tiles.empty()) f.At(where, "has no tile variant");
        for (std::size_t v = 0; v < list[i].tiles.size(); ++v) {
            CheckId(f, where + "." + Row("tiles", v) + ".Tile", list[i].tiles[v].Tile);
            // Tested for each variant, so one with a weight of 0 is a fault even when its
            // neighbours have weight.
            if (list[i].tiles[v].Weight <= 0)
                f.At(where + "." + Row("tiles", v), "weight must be greater than 0");
        }
    }
    // A name that did not parse becomes -1, which gives the helper a plain ETileType to compare.
    // Two such rows therefore count as having the same key.
    CheckNoDuplicateKeys(f, "tileList", types,
                         [](const auto& t) { return t.value_or(static_cast<ETileType>(-1)); });
    // An unparsed name matches no member, so one misspelt type can give two faults: the name
    // itself here in the list, and the type left without a row.
    CheckEveryMemberHasRow<ETileType>(f, "tileList", types,
                                      [](const auto& t) { return t.value_or(static_cast<ETileType>(-1)); });
}

// Checks the ladder by itself first, then how the layer sets fit together, and last that snow has
// a type to melt to.
void CheckTileLayers(const Impls::TileLayersDatabase& db, FaultSink& f) {
    const auto& ladder = db.TileLayers();
    if (ladder.empty()) f.At("tileLayers", "the landscape ladder is empty");
    // Strictly rising neighbours also rule out repeats anywhere in the ladder. An empty or
    // single-entry ladder never enters the loop.
    for (std::size_t i = 1; i < ladder.size(); ++i)
        if (!(ladder[i - 1] < ladder[i]))
            f.At(Row("tileLayers", i, ladder[i]), "the ladder must list tile types in rising order");

    // The terrain services derive related types by arithmetic on the values, so the sets must agree.
    const auto& d = db.GetData();
    // For each type of set that applies accepts, adds offset to its value and requires the result
    // to be a declared type that target contains. With an offset of 2, a type of value 5 in set
    // needs the type of value 7 in target.
    auto related = [&](const char* field, const TileLayers& set, int offset, const TileLayers& target,
                       const char* targetName, auto applies) {
        for (ETileType t : set.layers) {
            if (!applies(t)) continue;
            const int v = static_cast<int>(t) + offset;
            // The sum may be no declared type, in which case FindMember gives null. The null test
            // therefore has to stay ahead of m->value, and the message prints "none".
            const auto* m = FindMember(static_cast<ETileType>(v));
            if (!m || !target.Contains(m->value))
                f.At(field, "{} needs the type {} away ({}) in {}", EnumName(t), offset, m ? m->name : "none",
                     targetName);
        }
    };
    const auto always = [](ETileType) { return true; };
    related("grassGroundLayers", d.grassGroundLayers, 2, d.grassLayers, "grassLayers", always);
    related("waterGroundLayers", d.waterGroundLayers, 1, d.waterLayers, "waterLayers", always);
    // The two allowForSnow rules split the set between them: a type outside grassLayers must have
    // its snow type one value up, while a grass type must first lead two values down to its
    // ground. That step of -2 undoes the +2 of the grass rule above, and the two filters are exact
    // opposites, so no type is skipped or checked twice.
    related("allowForSnow", d.allowForSnow, 1, d.snowLayers, "snowLayers",
            [&](ETileType t) { return !d.grassLayers.Contains(t); });
    related("allowForSnow", d.allowForSnow, -2, d.grassGroundLayers, "grassGroundLayers",
            [&](ETileType t) { return d.grassLayers.Contains(t); });
    // snow other than ice melts one step down the ladder, so the ladder needs a type below it
    for (ETileType t : d.snowLayers.layers)
        if (t != ETileType::Ice &&
            std::none_of(ladder.begin(), ladder.end(), [&](ETileType l) { return l < t; }))
            f.At("snowLayers", "{} has no ladder type below it to melt to", EnumName(t));
}

// Single values of the fire rules. burntForDistribute may be 0, while both maxima and the restore
// coefficient must be above it.
void CheckFire(const Impls::TileFireDistributionDatabase& db, FaultSink& f) {
    if (!(db.BurntRestoreCoeff() > 0)) f.At("burntRestoreCoeff", "must be greater than 0");
    if (db.MaxFire() <= 0) f.At("maxFire", "must be greater than 0");
    if (db.MaxBurnt() <= 0) f.At("maxBurnt", "must be greater than 0");
    if (db.BurntForDistribute() < 0) f.At("burntForDistribute", "must not be negative");
    CheckChannels(f, "burntColor", db.BurntColor());
}

// Rows are read by tile type value, so row i must hold the type of value i; the number ranges are
// checked afterwards, whatever the order turned out to be.
void CheckFireSettings(const Impls::TileFireDistributionSettingsDatabase& db, FaultSink& f) {
    const auto& rows = db.GetData().settings;
    CheckIndexedRows<ETileType>(f, "settings", rows, [](const auto& r) { return r.tileType; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        if (r.fireDistributionThreshold < 0 || r.fireGoesOut < 0 || r.fireBurningCoeff < 0)
            f.At(Row("settings", i, r.tileType), "thresholds and coefficients must not be negative");
        // A fireGoesOut of 0 is accepted only for a tile that does not pass fire on. A negative
        // one on a tile that does is reported by both tests.
        if (r.isCanDistribute && r.fireGoesOut <= 0)
            f.At(Row("settings", i, r.tileType), "a tile that passes fire on must lose fire each step");
    }
}

// A tile type with no strategies passes, since not every tile has to be edible; those that are
// listed need a way of eating and a positive count.
void CheckEating(const Impls::TileEatingTransformationDatabase& db, FaultSink& f) {
    const auto& rows = db.GetData().tileTransformations;
    CheckIndexedRows<ETileType>(f, "tileTransformations", rows, [](const auto& r) { return r.tileType; });
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t s = 0; s < rows[i].strategies.size(); ++s) {
            // Both tests run for each strategy, so one entry can be reported twice at the same
            // place.
            const auto& st = rows[i].strategies[s];
            const std::string where =
                Row("tileTransformations", i, rows[i].tileType) + "." + Row("strategies", s);
            if (st.consumeFoodStrategy == EConsumeFoodStrategy::None) f.At(where, "names no way of eating");
            if (st.compositionCount <= 0) f.At(where, "compositionCount must be greater than 0");
        }
}

// Like CheckTiles, parses the type names into a parallel list before looking for repeats and gaps.
// The colour is checked even when the name beside it does not parse.
void CheckPreviewColors(const Impls::TilePreviewColorDatabase& db, FaultSink& f) {
    const auto& rows = db.GetData().tileColors;
    std::vector<std::optional<ETileType>> types;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        types.push_back(ParseName<ETileType>(f, Row("tileColors", i) + ".type", rows[i].type));
        CheckChannels(f, Row("tileColors", i) + ".color", rows[i].color);
    }
    const auto key = [](const auto& t) { return t.value_or(static_cast<ETileType>(-1)); };
    CheckEachMemberOnce<ETileType>(f, "tileColors", types, key);
}

// Materials are looked up by name, so names must be present and unique. Two rows without a name
// are also reported as repeating each other.
void CheckMaterials(const Impls::MaterialDatabase& db, FaultSink& f) {
    const auto& rows = db.GetData().materials;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name.empty()) f.At(Row("materials", i), "has no name");
        CheckId(f, Row("materials", i) + ".material", rows[i].material);
    }
    CheckNoDuplicateKeys(f, "materials", rows, [](const auto& r) { return r.name; });
    // The comparison is exact, so a row named "burning" does not count.
    bool burning = false;
    for (const auto& r : rows)
        burning = burning || r.name == "Burning";
    if (!burning) f.At("materials", "has no row named \"Burning\", which the burning effect asks for");
}

// Equal sizes are allowed, which fixes the zoom. The lower bound and the order share one fault,
// placed at minCameraSize.
void CheckCamera(const Impls::CameraSettingDatabase& db, FaultSink& f) {
    if (!(db.MinCameraSize() > 0) || db.MaxCameraSize() < db.MinCameraSize())
        f.At("minCameraSize", "camera sizes must satisfy 0 < minCameraSize <= maxCameraSize");
    if (!(db.CameraScalingSpeed() > 0)) f.At("cameraScalingSpeed", "must be greater than 0");
    // An empty curve gets its own fault because the loop below would find nothing to report. A key
    // of 0 is refused like a negative one.
    const auto& keys = db.GetData().scrollSensitivityCurve.keys;
    if (keys.empty()) f.At("scrollSensitivityCurve", "has no keys");
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!(keys[i].value > 0))
            f.At(Row("scrollSensitivityCurve", i), "sensitivity must be greater than 0");
}

// Takes the whole set because the default brush is looked up in another table. It dereferences
// gameSettings without a test, so the caller must make sure it is loaded.
void CheckGameSettings(const StaticDatabases& s, FaultSink& f) {
    // Width and height are judged separately and need not be equal: 64 by 128 passes, provided
    // kMaxSide allows it, while 48 fails as no power of two and 16 as too small.
    const auto& map = s.gameSettings->MapSetting();
    // the generator wraps noise coordinates with a bitwise AND and lays its first samples 32 tiles apart
    for (auto [name, side] :
         {std::pair{"mapSetting.width", map.width}, std::pair{"mapSetting.height", map.height}})
        if (side < 32 || side > MapSetting::kMaxSide || !IsPowerOfTwo(side))
            f.At(name, "a side must be a power of two from 32 to {}, not {}", MapSetting::kMaxSide, side);
    const auto& brush = s.gameSettings->BrushSettings();
    if (s.brushes) {
        // The lookup is made only for its exception, which is how a missing name and size pair
        // shows; the sprite it returns is not used.
        try {
            s.brushes->GetSprite(brush.defaultBrushName, brush.defaultBrushSize);
        } catch (const std::exception&) {
            f.At("brushSettings", "the default brush '{}' size {} is not in the brush table",
                 brush.defaultBrushName, brush.defaultBrushSize);
        }
    }
}

// Covers three tables, so it opens a sink for each and takes the whole set, unlike the checks that
// are handed one table and its sink.
void CheckFlights(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.clouds) {
        FaultSink f(out, Impls::CloudDatabase::kTable);
        CheckId(f, "cloudPrefab", s.clouds->CloudPrefab());
        if (s.clouds->CloudSprites().empty()) f.At("cloudSprites", "has no sprite");
        // the cloud system draws shipped sprites only, and refuses to start without them
        for (std::size_t i = 0; i < s.clouds->CloudSprites().size(); ++i) {
            // The two calls ask different things: CheckId that the id is not empty, CheckSprite
            // that it names a shipped sprite.
            CheckId(f, Row("cloudSprites", i), s.clouds->CloudSprites()[i]);
            CheckSprite(f, Row("cloudSprites", i), s.clouds->CloudSprites()[i]);
        }
        if (!(s.clouds->CloudSpeed() > 0)) f.At("cloudSpeed", "must be greater than 0");
        if (!(s.clouds->NCoefficient() > 0)) f.At("nCoefficient", "must be greater than 0");
    }
    if (s.meteorite) {
        FaultSink f(out, Impls::MeteoriteDatabase::kTable);
        CheckId(f, "meteoritePrefab", s.meteorite->MeteoritePrefab());
        if (!(s.meteorite->Height() > 0)) f.At("height", "must be greater than 0");
        if (!(s.meteorite->Time() > 0)) f.At("time", "must be greater than 0");
        if (s.meteorite->ExplosionRadius() <= 0) f.At("explosionRadius", "must be greater than 0");
    }
    if (s.laserRay) {
        FaultSink f(out, Impls::LaserRayDatabase::kTable);
        CheckId(f, "prefab", s.laserRay->Prefab());
        if (!(s.laserRay->StartHeight() > 0)) f.At("startHeight", "must be greater than 0");
        if (!(s.laserRay->FlightTime() > 0)) f.At("flightTime", "must be greater than 0");
    }
}

}  // namespace

// Runs the rules of all terrain tables. The order of the calls only fixes the order in which
// faults are listed.
void CheckTerrain(const StaticDatabases& s, std::vector<DataFault>& out) {
    // Skips a null table before dereferencing it, opens a sink under the table's name and hands
    // both to check. Dereferencing yields a reference, so decay_t strips that and any const to
    // reach the static kTable of the database type. check can be a function or a lambda taking the
    // database and the sink.
    auto rule = [&](const auto& db, auto check) {
        if (!db) return;
        FaultSink f(out, std::decay_t<decltype(*db)>::kTable);
        check(*db, f);
    };
    rule(s.generationSettings, CheckGeneration);
    rule(s.tiles, CheckTiles);
    rule(s.tileLayers, CheckTileLayers);
    rule(s.tileFireDistribution, CheckFire);
    rule(s.tileFireDistributionSettings, CheckFireSettings);
    rule(s.tileEatingTransformation, CheckEating);
    rule(s.tilePreviewColors, CheckPreviewColors);
    // The tables that need only a few shared checks are written in place as lambdas and not as
    // functions of their own.
    rule(s.movingLayers, [](const auto& db, FaultSink& f) {
        CheckIndexedRows<EMoveType>(f, "movingLayers", db.GetData().movingLayers,
                                    [](const auto& r) { return r.moveType; });
    });
    rule(s.materials, CheckMaterials);
    rule(s.colors, [](const auto& db, FaultSink& f) {
        CheckChannels(f, "defaultColor", db.DefaultColor());
        CheckChannels(f, "plagueColor", db.PlagueColor());
        CheckChannels(f, "damageColor", db.DamageColor());
        CheckChannels(f, "deathColor", db.DeathColor());
    });
    rule(s.cameraSettings, CheckCamera);
    // Does not go through rule, which passes on a single table, because CheckGameSettings also
    // needs the brushes. The null test that rule would make is done here.
    if (s.gameSettings) {
        FaultSink f(out, Impls::GameSettings::kTable);
        CheckGameSettings(s, f);
    }
    CheckFlights(s, out);
}

}  // namespace terrarch::data::check
