// Data checker rules of the object tables: object parameters, placement and the plant tables.
#include "game/core/general_utils.hpp"
#include "game/data/data_check_rules.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/plants.hpp"

namespace terrarch::data::check {

namespace {

/// The group an object type's block implies.
EObjectGroup GroupOfBlock(EObjectType t) {
    // The tests run in order and the first match wins. A type that is neither plant, unit nor
    // building ends as None, so its row must name the group None to pass.
    if (IsPlantType(t)) return EObjectGroup::Plant;
    if (core::ObjectUtils::IsUnit(t)) return EObjectGroup::Unit;
    if (core::ObjectUtils::IsBuilding(t)) return EObjectGroup::Building;
    return EObjectGroup::None;
}

// The rules run row by row and keep going after a fault, so one run lists everything wrong with a
// row. A row without levels gets its own fault, because the loop over its levels would pass it in
// silence.
void CheckObjectParameters(const Impls::ObjectParametersDatabase& db, FaultSink& f) {
    const auto& rows = db.GetData().parameters;
    const auto key = [](const auto& r) { return r.type; };
    CheckEachMemberOnce<EObjectType>(f, "parameters", rows, key, {EObjectType::None});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const std::string where = Row("parameters", i, r.type);
        // The group is stored in the row although it follows from the type, so the two can drift
        // apart. A plant type stored with the group Building is reported with both group names.
        if (r.group != GroupOfBlock(r.type))
            f.At(where, "group {} does not match the object's block ({})", EnumToString(r.group),
                 EnumToString(GroupOfBlock(r.type)));
        if (r.levelParameters.empty()) f.At(where, "has no level");
        for (std::size_t l = 0; l < r.levelParameters.size(); ++l) {
            const auto& level = r.levelParameters[l];
            // The stored level must equal its index, counted from 0. The third entry has l = 2, so
            // a row numbering its levels 1, 2, 3 is reported at all three entries.
            if (level.level != static_cast<int>(l))
                f.At(where + "." + Row("levelParameters", l), "level must be {}", l);
            if (level.compositionCount < 0)
                f.At(where + "." + Row("levelParameters", l), "compositionCount must not be negative");
        }
    }
}

void CheckPlacement(const Impls::PlacementParametersDatabase& db, FaultSink& f) {
    const auto& rows = db.GetData().parameters;
    const auto key = [](const auto& r) { return r.type; };
    CheckEachMemberOnce<EObjectType>(f, "parameters", rows, key, {EObjectType::None});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const std::string where = Row("parameters", i, r.type);
        // An empty mask needs its own test because the subset test below lets it through: 0 &
        // ~exist is 0. For a filled mask, placed 0b0110 against exist 0b0010 leaves 0b0100, a tile
        // where the object could be placed but not stay.
        if (r.mayPlacedOnTiles.Flags() == 0) f.At(where, "mayPlacedOnTiles is empty");
        // an object placed where it may not stay would be removed at once
        if ((r.mayPlacedOnTiles.Flags() & ~r.mayExistOnTiles.Flags()) != 0)
            f.At(where, "mayPlacedOnTiles holds tiles that mayExistOnTiles lacks");
    }
}

/// Rows sorted by Initialize must then hold plant type i + 1 at index i.
template <typename Rows>
void CheckOnePerPlant(FaultSink& f, std::string_view field, const Rows& rows) {
    // The counters are indexed by the plant type's own value, which runs from 1 to
    // kPlantTypeCount. Slot 0 stays unused, hence the extra element.
    std::vector<int> seen(kPlantTypeCount + 1, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // This must come before the counting: the value of any other object type could index
        // outside the counters. Such a row is reported and left out of the count.
        if (!IsPlantType(rows[i].type)) {
            f.At(Row(field, i, rows[i].type), "is not a plant type");
            continue;
        }
        // Comparing with exactly 2 reports a repeated type once, at its second row. A third or
        // fourth row of the same type adds no further fault.
        if (++seen[static_cast<int>(rows[i].type)] == 2)
            f.At(Row(field, i, rows[i].type), "repeats a plant type");
    }
    // A missing type has no row to point at, so the fault is placed on the field. With no fault
    // from either loop, the table holds exactly kPlantTypeCount rows, one for each plant type.
    for (int t = 1; t <= kPlantTypeCount; ++t)
        if (seen[t] == 0)
            f.At(std::string(field), "has no row for {}; rows are read by plant type",
                 EnumToString(static_cast<EObjectType>(t)));
}

// Takes the fault list instead of a sink because it opens one sink per table. A null table skips
// its own rules and also the comparisons that other tables make with it.
void CheckPlants(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.plantPrefabs) {
        FaultSink f(out, Impls::PlantPrefabsDatabase::kTable);
        CheckId(f, "plantView", s.plantPrefabs->PlantView());
        const auto& rows = s.plantPrefabs->GetData().plants;
        CheckOnePerPlant(f, "plants", rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Empty lists are reported here and for the variants below, since the loops over them
            // would run zero times and find nothing wrong.
            if (rows[i].sprites.empty()) f.At(Row("plants", i, rows[i].type), "has no level sprites");
            for (std::size_t l = 0; l < rows[i].sprites.size(); ++l) {
                const std::string where = Row("plants", i, rows[i].type) + "." + Row("sprites", l);
                if (rows[i].sprites[l].variants.empty()) f.At(where, "has no sprite variant");
                for (const auto& id : rows[i].sprites[l].variants)
                    CheckSprite(f, where, id);
            }
        }
    }
    if (s.plantsParameters) {
        FaultSink f(out, Impls::PlantsParametersDatabase::kTable);
        const auto& rows = s.plantsParameters->GetData().plants;
        CheckOnePerPlant(f, "plants", rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string where = Row("plants", i, r.type);
            if (r.health <= 0) f.At(where, "health must be greater than 0");
            if (r.maxLevel < 0) f.At(where, "maxLevel must not be negative");
            // The negated form also rejects NaN, which a test for <= 0 would let pass.
            if (!(r.levelChangeTime > 0)) f.At(where, "levelChangeTime must be greater than 0");
            // maxLevel is an index, so the plant needs maxLevel + 1 sprites: with maxLevel 3,
            // three sprites are reported (3 <= 3) and four pass. A plant without a prefab row
            // matches nothing here; CheckOnePerPlant has already reported it above.
            if (s.plantPrefabs && IsPlantType(r.type)) {
                for (const auto& p : s.plantPrefabs->GetData().plants)
                    if (p.type == r.type && static_cast<int>(p.sprites.size()) <= r.maxLevel)
                        f.At(where, "grows to level index {} but plant_prefabs has {} level sprites",
                             r.maxLevel, p.sprites.size());
            }
            // The same index rule holds for the object's levels: maxLevel 3 needs four entries in
            // levelParameters. The fault goes to the plants' table, although either table could be
            // the one to change.
            if (s.objectParameters && IsPlantType(r.type)) {
                for (const auto& o : s.objectParameters->GetData().parameters)
                    if (o.type == r.type && static_cast<int>(o.levelParameters.size()) <= r.maxLevel)
                        f.At(where, "grows to level index {} but object_parameters has {} levels", r.maxLevel,
                             o.levelParameters.size());
            }
            // A plant with the spread type None needs no spread row, so only the other types are
            // looked up.
            if (s.plantsSpread && r.spreadType != ESpreadType::None) {
                bool found = false;
                for (const auto& sp : s.plantsSpread->GetData().plantSpreads)
                    found = found || sp.spreadType == r.spreadType;
                if (!found)
                    f.At(where, "spread group {} has no row in plants_spread", EnumToString(r.spreadType));
            }
        }
    }
    if (s.plantsSpread) {
        FaultSink f(out, Impls::PlantsSpreadDatabase::kTable);
        const auto& rows = s.plantsSpread->GetData().plantSpreads;
        // Only repeats are looked for here. A missing group is reported from the plant row that
        // names it, so a group that no plant uses may be absent.
        CheckNoDuplicateKeys(f, "plantSpreads", rows, [](const auto& r) { return r.spreadType; });
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string where = Row("plantSpreads", i, r.spreadType);
            // Equal times are allowed: 5 and 5 pass, while 0 and 5 or 5 and 3 are reported.
            if (!(r.minSpreadTime > 0) || r.maxSpreadTime < r.minSpreadTime)
                f.At(where, "spread times must satisfy 0 < minSpreadTime <= maxSpreadTime");
            if (!(r.plantingsArea > 0)) f.At(where, "plantingsArea must be greater than 0");
            if (r.density <= 0) f.At(where, "density must be greater than 0");
        }
    }
}

}  // namespace

// Each sink is opened with the name of the table it checks, so its faults are filed under that
// table. CheckPlants is called without a condition because it tests its own pointers.
void CheckObjects(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.objectParameters) {
        FaultSink f(out, Impls::ObjectParametersDatabase::kTable);
        CheckObjectParameters(*s.objectParameters, f);
    }
    if (s.placementParameters) {
        FaultSink f(out, Impls::PlacementParametersDatabase::kTable);
        CheckPlacement(*s.placementParameters, f);
    }
    CheckPlants(s, out);
}

}  // namespace terrarch::data::check
