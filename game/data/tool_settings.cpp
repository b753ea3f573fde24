// Per-tool settings lookups.
#include "game/data/tool_settings.hpp"

#include "game/data/table_file.hpp"

namespace terrarch::data {

namespace {
/// The first row whose key (read by `key`) equals `value`, or nullptr.
template <typename Row, typename Key>
const Row* FindFirst(const std::vector<Row>& rows, EToolType value, Key key) {
    // `key` is a pointer to member, which lets one scan serve row types that name their tool field
    // differently. The result points into `rows`, so it is valid only while that vector is
    // unchanged.
    for (const auto& row : rows)
        if (row.*key == value) return &row;
    // Null leaves the meaning of a missing row to the caller: LockedToolsDatabase passes it on,
    // while the other lookups here throw.
    return nullptr;
}
}  // namespace

std::int32_t ManaPriceForBrushSize(const std::vector<std::int32_t>& usingPrice, int brushSize) {
    // A single entry is a flat price for every brush size: {5} with size 3 gives 5. With more
    // entries the size is a zero-based index, so {5, 8, 12} with size 2 gives 12. An empty list
    // also takes this branch and asks for index 0.
    if (usingPrice.size() < 2) return CheckedAt(usingPrice, 0, "ToolsManaPriceDatabase");
    return CheckedAt(usingPrice, brushSize, "ToolsManaPriceDatabase");
}

namespace Impls {

// Callers must test the result for null, which means the table has no row for the tool.
const UnlockToolSetting* LockedToolsDatabase::Get(EToolType toolType) const {
    return FindFirst(data_.lockedTools, toolType, &UnlockToolSetting::toolType);
}

const std::vector<std::int32_t>& ToolsManaPriceDatabase::GetToolManaPrice(EToolType type) const {
    if (const auto* row = FindFirst(data_.toolManaPrices, type, &ToolManaPriceVo::type))
        return row->usingPrice;
    throw std::runtime_error(
        fmt::format("[{}] Not mana price for: {}", "ToolsManaPriceDatabase", EnumToString(type)));
}

const SpriteId& ToolIconsDatabase::Get(EToolType toolType) const {
    if (const auto* row = FindFirst(data_.tools, toolType, &ToolIconVo::toolType)) return row->sprite;
    throw std::runtime_error(
        fmt::format("[{}] No sprite for tool {}", "ToolIconsDatabase", EnumToString(toolType)));
}

const ToolShakingVo& ToolShakingDatabase::GetToolShaking(EToolType type) const {
    if (const auto* row = FindFirst(data_.settings, type, &ToolShakingVo::toolType)) return *row;
    throw std::runtime_error(
        fmt::format("[{}] No shaking settings for {}", "ToolShakingDatabase", EnumToString(type)));
}

const ParticleToolVo& ParticleToolSettingsDatabase::Find(EToolType type) const {
    if (const auto* row = FindFirst(data_.toolSettings, type, &ParticleToolVo::toolType)) return *row;
    throw std::runtime_error(
        fmt::format("[{}] Not tool settings for: {}", "ParticleToolSettingsDatabase", EnumToString(type)));
}

// The tool is resolved first, so one without a row throws before `size` is considered. Here `size`
// is always the index into the chances; a one-entry list gets no flat-value treatment as in
// ManaPriceForBrushSize.
float ParticleToolSettingsDatabase::GetChance(EToolType type, std::int32_t size) const {
    return CheckedAt(Find(type).chances, size, "ParticleToolSettingsDatabase");
}

const ExplosionToolSettingVo& ExplosionToolSettingsDatabase::GetSettingVo(EToolType toolType) const {
    if (const auto* row = FindFirst(data_.settingVos, toolType, &ExplosionToolSettingVo::toolType))
        return *row;
    throw std::runtime_error(fmt::format("[{}] No settings for tool type {}", "ExplosionToolSettingsDatabase",
                                         EnumToString(toolType)));
}

}  // namespace Impls
}  // namespace terrarch::data
