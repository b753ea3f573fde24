// ToolService: the player's tool choice over the Input context and the tools' table (its contract:
// game/world/tools/contracts/tool_service.hpp).
#pragma once

#include <optional>

#include "engine/di/inject.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_command.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/generated/input_context.hpp"
#include "game/world/tools/contracts/tool_service.hpp"

namespace terrarch::data {
// Declares the service that keeps the player's tool category and tool as optionals, with the
// tool's table record beside them. The getters read these fields, the mutating calls change them
// along with the Input context, and OnToolChange exposes the command that SetTool and RemoveTool
// fire.
class IToolsDatabase;
struct ToolVo;
}  // namespace terrarch::data

namespace terrarch::world::tools {

namespace Impls {

class ToolService final : public IToolService, public ecs::core::IContextAccess<ecs::generated::InputContext> {
  public:
    using Inject = engine::di::Inject<ecs::generated::InputContext&, const data::IToolsDatabase&>;
    using Contracts = engine::di::Contracts<IToolService>;
    ToolService(ecs::generated::InputContext& input, const data::IToolsDatabase& toolsDatabase)
        : _input(input), _toolsDatabase(toolsDatabase) {}

    std::optional<data::EToolCategory> CurrentToolCategory() const override { return currentToolCategory_; }
    std::optional<data::EToolType> CurrentTool() const override { return currentTool_; }
    // Empty only until the first tool is set; after a removal it still gives the last tool's
    // event.
    std::optional<data::ETouchState> CurrentToolExecutionEvent() const override;
    // An empty optional in the stream means that the tool was removed.
    engine::rx::Observable<std::optional<data::EToolType>> OnToolChange() const override {
        return _onToolChange.AsObservable();
    }
    // False, with nothing written or signalled, when no category is selected or the tool is
    // already current.
    bool SetTool(data::EToolType toolType) override;
    // Acts only on the current tool, and only while the Input context holds one.
    bool RemoveTool(data::EToolType toolType) override;
    bool CanUseTool(data::ETouchState touchState) const override;
    bool IsStopUseTool(data::ETouchState touchState) const override;
    void RemoveCurrentTool() override;
    bool SelectToolCategory(data::EToolCategory category) override;
    bool IsToolUseBrush(data::EToolType toolType) const override;

  private:
    // The context and the database are held by reference, so both must outlive the service.
    ecs::generated::InputContext& _input;
    const data::IToolsDatabase& _toolsDatabase;
    // Points at the record the database returned, which must keep its address while the service is
    // in use.
    const data::ToolVo* _tool = nullptr;  // the record of the last tool set; kept when it is removed
    std::optional<data::EToolCategory> currentToolCategory_;
    std::optional<data::EToolType> currentTool_;
    engine::rx::ReactiveCommand<std::optional<data::EToolType>> _onToolChange;
};

}  // namespace Impls
}  // namespace terrarch::world::tools
