// The brush service.
#include "game/world/tools/flow/brush_service_impl.hpp"

#include <cmath>
#include <string>

#include "game/data/brush_database.hpp"
#include "game/platform/analytics.hpp"

namespace terrarch::world::tools::Impls {

using platform::AnalyticsMap;
using platform::AnalyticsParameters;

void BrushService::IsDrawModeActive(bool value) {
    if (value == _isDrawModeActive) return;
    _isDrawModeActive = value;
    _brushButtonView.SetBrushToggle(value);
    _brushButtonView.SetDrawModeShown(value);
    const auto tool = _toolService.CurrentTool();
    const std::string toolName = tool ? std::string(data::EnumName(*tool)) : std::string("null");
    platform::Analytics::Event(
        "game.tool.mode", AnalyticsParameters{{"brush", AnalyticsMap{{value ? "enter" : "exit", toolName}}}});
}

core::RectPoints BrushService::GetBrushRect(const data::Brush& brush) const {
    // std::round takes halves away from zero: an odd side sits one cell further down and to the left
    const auto x = static_cast<std::int32_t>(std::round(-brush.Width() * 0.5));
    const auto y = static_cast<std::int32_t>(std::round(-brush.Height() * 0.5));
    return {x, y, brush.Width(), brush.Height()};
}

core::RectPoints BrushService::GetBrushWorldRect(core::Vector2Short position, const data::Brush& brush) const {
    const core::RectPoints rect = GetBrushRect(brush);
    return {position.x + rect.x, position.y + rect.y, rect.width, rect.height};
}

bool BrushService::IsCurrentBrush(std::string_view name, std::int32_t size) const {
    return currentBrushName_ == name && currentBrushSize_.Value() == size;
}

void BrushService::ReplaceBrush(const std::string& name, std::int32_t size) {
    // the brush first: a pair the database lacks throws before anything is replaced
    const data::Brush& brush = _brushDatabase.GetBrush(name, size);
    currentBrushName_ = name;
    currentBrush_ = &brush;
    currentBrushSize_.Set(size);  // last: its subscribers read the new brush
}

}  // namespace terrarch::world::tools::Impls
