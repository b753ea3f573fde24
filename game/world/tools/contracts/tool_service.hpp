// IToolService: the category and tool the player picked on the tool panel, and which touch phases use it.
#pragma once

#include <optional>

#include "engine/rx/observable.hpp"
#include "game/data/tool_type.hpp"
#include "game/data/touch_state.hpp"

namespace terrarch::world::tools {

class IToolService {
  public:
    virtual ~IToolService() = default;
    virtual std::optional<data::EToolCategory> CurrentToolCategory() const = 0;
    virtual std::optional<data::EToolType> CurrentTool() const = 0;
    /// The execution phases of the last tool set; nothing before the first SetTool.
    virtual std::optional<data::ETouchState> CurrentToolExecutionEvent() const = 0;
    /// The new current tool after each SetTool and RemoveTool that changed it.
    virtual engine::rx::Observable<std::optional<data::EToolType>> OnToolChange() const = 0;
    /// Selects a tool; false (and nothing else) without a category or when it is current already.
    virtual bool SetTool(data::EToolType toolType) = 0;
    /// Deselects the current tool and asks its strategy to stop in the next update; false otherwise.
    virtual bool RemoveTool(data::EToolType toolType) = 0;
    /// Whether a touch in this phase applies the last tool set (any shared bit of its execution phases).
    virtual bool CanUseTool(data::ETouchState touchState) const = 0;
    /// Whether a touch in this phase ends the last tool set's use (equal to its stop phase).
    virtual bool IsStopUseTool(data::ETouchState touchState) const = 0;
    /// Deselects tool and category when a tool is set; nothing otherwise.
    virtual void RemoveCurrentTool() = 0;
    /// Selects a category; false when it is current already. The tool stays.
    virtual bool SelectToolCategory(data::EToolCategory category) = 0;
    /// Whether the tool draws with the current brush.
    virtual bool IsToolUseBrush(data::EToolType toolType) const = 0;
};

}  // namespace terrarch::world::tools
