// The use and stop systems of the tool requests.
#include "game/world/tools/flow/use_tool_systems.hpp"

#include <exception>
#include <string>

#include "engine/app/log.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/generated/input_components.hpp"
#include "game/platform/analytics.hpp"

namespace terrarch::world::tools {

using ecs::generated::InputEntity;
using ecs::generated::InputMatcher;

// Carries tool requests from the Input context to the strategies. UseToolSystem turns a request's
// screen position into a world point and calls Use; StopUseToolSystem calls Stop. Both flag the
// request as destroyed first, look the strategy up by tool type in a ToolStrategyTable and run it
// under a guard that logs exceptions.
ToolStrategyTable::ToolStrategyTable(const std::vector<IUseToolStrategy*>& strategies)
    : _useToolStrategies(static_cast<std::size_t>(core::EnumUtils::GetLenght<data::EToolType>()), nullptr) {
    for (IUseToolStrategy* strategy : strategies) {
        // The enum value itself is the slot; a negative one turns into a huge unsigned index and
        // fails the range check below.
        const auto index = static_cast<std::size_t>(strategy->Type());
        if (index >= _useToolStrategies.size())
            throw std::out_of_range("[ToolStrategyTable] Tool type out of range: " + std::to_string(index));
        _useToolStrategies[index] = strategy;  // the last bound of a type wins
    }
}

// Returns nullptr both for a type outside the table and for one with no strategy bound, so callers
// must test the result. Each failed lookup is logged under the requester's name.
IUseToolStrategy* ToolStrategyTable::Find(data::EToolType type, const char* requester) const {
    const auto index = static_cast<std::size_t>(type);
    IUseToolStrategy* strategy = index < _useToolStrategies.size() ? _useToolStrategies[index] : nullptr;
    if (!strategy)
        engine::app::Log::Error("[{}] No strategy for tool {}: request ignored", requester,
                                data::EnumToString(type));
    return strategy;
}

namespace {

/// Runs one call of a strategy: what it throws is logged as an error naming the tool and goes no further,
/// so one broken tool neither ends the frame nor keeps the frame's other requests from their strategies.
template <typename F>
bool GuardedToolCall(const char* system, const char* call, data::EToolType tool, F&& run) {
    // The result lets a caller skip the steps that should follow only a completed call, such as
    // the click analytics in UseToolSystem.
    try {
        run();
        return true;
    } catch (const std::exception& e) {
        engine::app::Log::Error("[{}] {} of tool {} failed: {}", system, call, data::EnumToString(tool), e.what());
        return false;
    }
}

}  // namespace

bool UseToolRequestPending(ecs::core::Contexts& contexts) {
    for (const InputEntity* request : contexts.Input().GetGroup(InputMatcher::UseTool()))
        if (!request->IsDestroyed()) return true;
    return false;
}

// The strategies become the lookup table here, so a tool type out of range throws at construction,
// not at the first request. The pointers are not owned and must outlive the system.
UseToolSystem::UseToolSystem(ecs::core::ICollectorFactory<InputEntity>& collectorFactory,
                             std::vector<IUseToolStrategy*> strategies, core::ISceneCamera& sceneCamera,
                             IBrushService& brushService)
    : AReactiveSystemWithPool(collectorFactory, &UseToolSystem::GetTrigger),
      _useToolStrategies(strategies),
      _sceneCamera(sceneCamera),
      _brushService(brushService) {}

std::unique_ptr<engine::ecs::Collector> UseToolSystem::GetTrigger(
    ecs::core::ICollectorFactory<InputEntity>& factory) {
    return factory.CreateCollector(InputMatcher::UseTool());
}

bool UseToolSystem::Filter(InputEntity& entity) {
    // Checked again at execution, since a collected entity may have lost its component or been
    // flagged in the meantime.
    return entity.HasUseTool() && !entity.IsDestroyed();
}

void UseToolSystem::Execute(std::span<InputEntity* const> entities) {
    for (InputEntity* entity : entities) {
        // flagged first: a strategy that throws does not see the request again
        entity->IsDestroyed(true);
        const data::EToolType tool = entity->UseTool().ToolType;
        const engine::scene::Vector2 screen = entity->UseTool().ScreenPosition;
        // The screen point is given depth 0, and only x and y of the result reach the strategy.
        const engine::scene::Vector3 world = _sceneCamera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        IUseToolStrategy* strategy = _useToolStrategies.Find(tool, "UseToolSystem");
        // The request is already flagged, so without a strategy it is dropped and not tried again
        // next frame.
        if (!strategy) continue;
        if (!GuardedToolCall("UseToolSystem", "Use", tool, [&] { strategy->Use({world.x, world.y}); })) continue;
        // No click event is sent in draw mode. Outside it, the event follows each Use that returns
        // normally, even one the strategy refused for lack of mana.
        if (_brushService.IsDrawModeActive()) continue;
        platform::Analytics::Event("game.tool.mode",
                                   platform::AnalyticsParameters{{"click", std::string(data::EnumName(tool))}});
    }
}

StopUseToolSystem::StopUseToolSystem(ecs::core::ICollectorFactory<InputEntity>& collectorFactory,
                                     std::vector<IUseToolStrategy*> strategies)
    : AReactiveSystemWithPool(collectorFactory, &StopUseToolSystem::GetTrigger),
      _useToolStrategies(strategies) {}

std::unique_ptr<engine::ecs::Collector> StopUseToolSystem::GetTrigger(
    ecs::core::ICollectorFactory<InputEntity>& factory) {
    return factory.CreateCollector(InputMatcher::StopUseTool());
}

bool StopUseToolSystem::Filter(InputEntity& entity) {
    return entity.HasStopUseTool() && !entity.IsDestroyed();
}

void StopUseToolSystem::Execute(std::span<InputEntity* const> entities) {
    for (InputEntity* entity : entities) {
        // Flagged before the call, so a Stop that throws is not repeated.
        entity->IsDestroyed(true);
        const data::EToolType tool = entity->StopUseTool().ToolType;
        IUseToolStrategy* strategy = _useToolStrategies.Find(tool, "StopUseToolSystem");
        // Stop is called whether or not a use came before, for instance when a tool is removed
        // untouched, so strategies must accept a Stop without a stroke.
        if (strategy) GuardedToolCall("StopUseToolSystem", "Stop", tool, [strategy] { strategy->Stop(); });
    }
}

}  // namespace terrarch::world::tools
