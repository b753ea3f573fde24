// The settlement tables.
#include "game/data/settlement_tables.hpp"
#include "game/data/json_fields.hpp"

#include <stdexcept>

namespace terrarch::data {

// Answers the settlement lookups: grown building footprints, the pool of names, grid margins by
// building type and collect weights by item. GetNames keeps what GetNamesFromJson parses in
// mutable members, while the row lookups scan in order and return references into data_.
core::RectPoints GridSettingsVo::Grow(const core::RectPoints& footprint, core::Vector2Short margin) {
    // The size grows by twice the margin because both sides move: (5, 5, 2, 3) with margin (1, 2)
    // becomes (4, 3, 4, 7).
    return core::RectPoints(footprint.x - margin.x, footprint.y - margin.y, footprint.width + 2 * margin.x,
                            footprint.height + 2 * margin.y);
}

namespace Impls {

std::vector<std::string> SettlementNamesDatabase::GetNamesFromJson() const {
    NamesJson parsed;
    // Returns before parsing, so an empty text means no names and not a malformed document.
    if (data_.namesJson.text.empty()) return parsed.names;
    const nlohmann::json j = ParseJsonText(data_.namesJson.text, "namesJson");
    // Variables mode lets the text carry keys other than "names".
    JsonReadContext ctx(JsonReadMode::Variables, "namesJson");
    ReadJsonRecord(j, parsed, ctx);
    return parsed.names;
}

const std::vector<std::string>& SettlementNamesDatabase::GetNames() const {
    // a text without names is read once too: the settlement factories ask on every founding
    if (!namesRead_) {
        names_ = GetNamesFromJson();
        // Set after the assignment, so a read that throws leaves the flag off and the next call
        // tries again.
        namesRead_ = true;
    }
    return names_;
}

const GridSettingsVo& SettlementGridSettingsDatabase::Get(EObjectType type) const {
    for (const auto& row : data_.settings)
        if (row.type == type) return row;
    throw std::runtime_error(fmt::format("GridSettingsVo for {} is not found", EnumToString(type)));
}

const ResourceCollectWeight& ItemsCollectWeightDatabase::GetWeight(EItemType itemType) const {
    for (const auto& row : data_.weights)
        if (row.itemType == itemType) return row;
    throw std::runtime_error("[ItemsCollectWeightDatabase] No weight for item " + EnumToString(itemType));
}

}  // namespace Impls
}  // namespace terrarch::data
