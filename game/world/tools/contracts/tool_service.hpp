// IToolService: the category and tool the player picked on the tool panel, and which touch phases use it.
#pragma once

#include <optional>

#include "engine/di/inject.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_command.hpp"
#include "game/data/tool_type.hpp"
#include "game/data/touch_state.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/generated/input_context.hpp"

namespace terrarch::data {
class IToolsDatabase;
struct ToolVo;
}  // namespace terrarch::data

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

namespace Impls {

class ToolService final : public IToolService, public ecs::core::IContextAccess<ecs::generated::InputContext> {
  public:
    using Inject = engine::di::Inject<ecs::generated::InputContext&, const data::IToolsDatabase&>;
    using Contracts = engine::di::Contracts<IToolService>;
    ToolService(ecs::generated::InputContext& input, const data::IToolsDatabase& toolsDatabase)
        : _input(input), _toolsDatabase(toolsDatabase) {}

    std::optional<data::EToolCategory> CurrentToolCategory() const override { return currentToolCategory_; }
    std::optional<data::EToolType> CurrentTool() const override { return currentTool_; }
    std::optional<data::ETouchState> CurrentToolExecutionEvent() const override;
    engine::rx::Observable<std::optional<data::EToolType>> OnToolChange() const override {
        return _onToolChange.AsObservable();
    }
    bool SetTool(data::EToolType toolType) override;
    bool RemoveTool(data::EToolType toolType) override;
    bool CanUseTool(data::ETouchState touchState) const override;
    bool IsStopUseTool(data::ETouchState touchState) const override;
    void RemoveCurrentTool() override;
    bool SelectToolCategory(data::EToolCategory category) override;
    bool IsToolUseBrush(data::EToolType toolType) const override;

  private:
    ecs::generated::InputContext& _input;
    const data::IToolsDatabase& _toolsDatabase;
    const data::ToolVo* _tool = nullptr;  // the record of the last tool set; kept when it is removed
    std::optional<data::EToolCategory> currentToolCategory_;
    std::optional<data::EToolType> currentTool_;
    engine::rx::ReactiveCommand<std::optional<data::EToolType>> _onToolChange;
};

}  // namespace Impls
}  // namespace terrarch::world::tools
