// The tool service: the panel's choice mirrored in the Input context, with analytics of each change.
#include "game/world/tools/flow/tool_service_impl.hpp"

#include <string>

#include "game/data/tools_database.hpp"
#include "game/platform/analytics.hpp"

namespace terrarch::world::tools::Impls {

using data::EToolCategory;
using data::EToolType;
using data::ETouchState;
using platform::Analytics;
using platform::AnalyticsParameters;

// Holds the chosen category and tool, writes each new choice to the Input context and reports it
// to analytics. A category must be selected before SetTool accepts a tool. The record in _tool
// answers the touch queries and survives removal, so a touch that ends afterwards is still judged
// by the last tool.
std::optional<ETouchState> ToolService::CurrentToolExecutionEvent() const {
    if (!_tool) return std::nullopt;
    return _tool->executionEvent;
}

bool ToolService::SetTool(EToolType toolType) {
    if (!currentToolCategory_) return false;
    // An empty optional equals no tool type, so the first choice always passes.
    if (currentTool_ == toolType) return false;
    _input.ReplaceTool(toolType);
    currentTool_ = toolType;
    Analytics::Event("game.tool", AnalyticsParameters{{std::string(data::EnumName(*currentToolCategory_)),
                                                       std::string(data::EnumName(toolType))}});
    // Set before the signal, so a subscriber that calls CanUseTool is answered from the new tool's
    // record.
    _tool = &_toolsDatabase.GetTool(toolType);
    _onToolChange.Execute(currentTool_);
    return true;
}

bool ToolService::RemoveTool(EToolType toolType) {
    if (!currentToolCategory_ || !currentTool_ || *currentTool_ != toolType || !_input.HasTool()) return false;
    _input.RemoveTool();
    // The stop travels as a request entity of its own, which StopUseToolSystem turns into the
    // strategy's Stop.
    _input.CreateEntity().AddStopUseTool(toolType);
    currentTool_.reset();
    _onToolChange.Execute(currentTool_);
    return true;
}

bool ToolService::CanUseTool(ETouchState touchState) const {
    // One shared bit is enough here, while IsStopUseTool needs the exact state.
    return _tool && static_cast<std::int32_t>(touchState & _tool->executionEvent) != 0;
}

bool ToolService::IsStopUseTool(ETouchState touchState) const {
    return _tool && touchState == _tool->stopEvent;
}

void ToolService::RemoveCurrentTool() {
    if (!currentTool_) return;
    // Must come before the category is cleared, because RemoveTool refuses to act without one.
    RemoveTool(*currentTool_);
    currentToolCategory_.reset();
}

bool ToolService::SelectToolCategory(EToolCategory category) {
    if (currentToolCategory_ == category) return false;
    _input.ReplaceToolCategory(category);
    currentToolCategory_ = category;
    Analytics::Event("game.tool", AnalyticsParameters{{"category", std::string(data::EnumName(category))}});
    return true;
}

bool ToolService::IsToolUseBrush(EToolType toolType) const {
    return _toolsDatabase.GetTool(toolType).useBrush;
}

}  // namespace terrarch::world::tools::Impls
