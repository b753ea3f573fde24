// Data checker rules of the settlement tables: names, colours, grid margins and collect weights.
#include <algorithm>

#include "game/data/building_parameters.hpp"
#include "game/data/data_check_rules.hpp"
#include "game/data/settlement_tables.hpp"

namespace terrarch::data::check {

// Appends the faults of four settlement tables to out. A table whose pointer is null is skipped,
// and each block opens its own FaultSink so that its faults carry that table's name. Nothing
// returns early, so a faulty table does not hide the faults of the next.
void CheckSettlements(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.settlementNames) {
        FaultSink f(out, Impls::SettlementNamesDatabase::kTable);
        try {
            // The names are read from JSON text, which can throw. The catch turns that into one
            // fault, and the later tables are still checked.
            const auto names = s.settlementNames->GetNamesFromJson();
            if (names.empty()) f.At("namesJson", "holds no names");
            if (std::any_of(names.begin(), names.end(), [](const auto& n) { return n.empty(); }))
                f.At("namesJson", "holds an empty name");
        } catch (const std::exception& e) {
            // The message goes in as an argument, not as the format, so braces quoted from the
            // JSON are printed and not read as placeholders.
            f.At("namesJson", "{}", e.what());
        }
    }
    if (s.settlementColors) {
        FaultSink f(out, Impls::SettlementColorsDatabase::kTable);
        CheckId(f, "colorableMaterial", s.settlementColors->GetMaterial());
        CheckId(f, "colorableFireMaterial", s.settlementColors->GetFireMaterial());
        if (s.settlementColors->GetColors().empty())
            f.At("colors", "a settlement needs a colour to be given");
    }
    if (s.settlementGridSettings) {
        FaultSink f(out, Impls::SettlementGridSettingsDatabase::kTable);
        const auto& rows = s.settlementGridSettings->GetData().settings;
        CheckNoDuplicateKeys(f, "settings", rows, [](const auto& r) { return r.type; });
        // Zero margins pass. A row gets one fault however many of its four values are negative.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].occupiedArea.x < 0 || rows[i].occupiedArea.y < 0 || rows[i].settlementArea.x < 0 ||
                rows[i].settlementArea.y < 0)
                f.At(Row("settings", i, rows[i].type), "margins must not be negative");
        // Cross-check between two tables, made only when both are loaded: a building type found in
        // any of the four parameter arrays needs a margins row. The arrays are listed by pointer
        // to avoid copying them.
        if (s.buildingParameters) {
            const auto& d = s.buildingParameters->GetData();
            for (const auto* array :
                 {&d.parametersBuilding, &d.parametersEnvironment, &d.parametersFloor, &d.parametersWall})
                for (const auto& b : *array)
                    if (std::none_of(rows.begin(), rows.end(),
                                     [&](const auto& r) { return r.type == b.type; }))
                        f.At("settings", "has no row for {}", EnumToString(b.type));
        }
    }
    if (s.itemsCollectWeights) {
        FaultSink f(out, Impls::ItemsCollectWeightDatabase::kTable);
        const auto& rows = s.itemsCollectWeights->GetData().weights;
        // None may go without a row, but two rows for None would still be reported as a repeat.
        CheckEachMemberOnce<EItemType>(f, "weights", rows, [](const auto& r) { return r.itemType; },
                                       {EItemType::None});
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!(rows[i].requirementWeight > 0) || rows[i].collectorWeight < 0)
                f.At(Row("weights", i, rows[i].itemType),
                     "requirementWeight must be greater than 0 and collectorWeight not negative");
    }
}

}  // namespace terrarch::data::check
