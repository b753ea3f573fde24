// The two Input-context systems that turn tool requests into strategy calls: all uses of a frame's
// requests, then all stops (UseToolSystem is bound directly before StopUseToolSystem).
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/core/enum_utils.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/input_entity.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/flow/use_tool_strategy.hpp"

namespace terrarch::ecs::core {
class Contexts;
}

namespace terrarch::world::tools {

/// Whether a use-tool request of the Input context still waits for `UseToolSystem` to apply it (a tap is
/// handed over at the end of the frame of its release and applied in the next frame).
bool UseToolRequestPending(ecs::core::Contexts& contexts);

/// One slot per tool type; a later strategy of a type replaces an earlier one, a type without one stays
/// empty (nullptr).
class ToolStrategyTable {
  public:
    explicit ToolStrategyTable(const std::vector<IUseToolStrategy*>& strategies);
    /// The strategy of the type, or nullptr (an error is logged) when its slot is empty.
    IUseToolStrategy* Find(data::EToolType type, const char* requester) const;

  private:
    std::vector<IUseToolStrategy*> _useToolStrategies;
};

class UseToolSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::InputEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::InputEntity>&,
                                      std::vector<IUseToolStrategy*>, core::ISceneCamera&, IBrushService&>;
    UseToolSystem(ecs::core::ICollectorFactory<ecs::generated::InputEntity>& collectorFactory,
                  std::vector<IUseToolStrategy*> strategies, core::ISceneCamera& sceneCamera,
                  IBrushService& brushService);

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::InputEntity>& factory);
    bool Filter(ecs::generated::InputEntity& entity) override;
    void Execute(std::span<ecs::generated::InputEntity* const> entities) override;

  private:
    ToolStrategyTable _useToolStrategies;
    core::ISceneCamera& _sceneCamera;
    IBrushService& _brushService;
};

class StopUseToolSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::InputEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::InputEntity>&,
                                      std::vector<IUseToolStrategy*>>;
    StopUseToolSystem(ecs::core::ICollectorFactory<ecs::generated::InputEntity>& collectorFactory,
                      std::vector<IUseToolStrategy*> strategies);

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::InputEntity>& factory);
    bool Filter(ecs::generated::InputEntity& entity) override;
    void Execute(std::span<ecs::generated::InputEntity* const> entities) override;

  private:
    ToolStrategyTable _useToolStrategies;
};

}  // namespace terrarch::world::tools
