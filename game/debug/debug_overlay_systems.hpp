// The overlay systems: unit paths (bound in every build), settlement building zones and the brains' work
// and animation labels. They draw through DebugDraw, so only inside an overlay pass.
#pragma once

#include "engine/di/inject.hpp"
#include "engine/render/color.hpp"
#include "engine/scene/vector.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::core {
class ISceneCamera;
}
namespace terrarch::ecs::core {
class IGameUtils;
class ISettlementUtils;
}  // namespace terrarch::ecs::core

namespace terrarch::debug {

/// Each moving unit's path: a cyan line from the unit to its next waypoint (the path's last point), then
/// from each point to the one before it; a red dot at its move end point.
class DebugPathSystem final : public ecs::core::IGizmoSystem {
  public:
    static constexpr engine::render::Color kPathColor{0, 255, 255, 255};
    static constexpr engine::render::Color kEndPointColor{255, 0, 0, 255};
    static constexpr float kEndPointRadius = 0.25f;
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit DebugPathSystem(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    void Gizmo() override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

/// Every building zone of every settlement grid: its settlement area in green, its occupied area in
/// yellow, each centred half a tile down and left of the area's centre, where the tiles are drawn.
class DebugDrawBuildingZoneSystem final : public ecs::core::IGizmoSystem {
  public:
    static constexpr engine::scene::Vector2 kOffset{-0.5f, -0.5f};
    static constexpr engine::render::Color kSettlementAreaColor{0, 255, 0, 255};
    static constexpr engine::render::Color kOccupiedAreaColor{255, 235, 4, 255};
    using Inject = engine::di::Inject<ecs::core::ISettlementUtils&>;
    explicit DebugDrawBuildingZoneSystem(ecs::core::ISettlementUtils& settlementUtils)
        : settlementUtils_(settlementUtils) {}
    void Gizmo() override;

  private:
    ecs::core::ISettlementUtils& settlementUtils_;
};

/// Over each running brain: its current work and, 35 pixels lower, its unit's animation ("None" without).
class DebugBrainSystem final : public ecs::core::IGuiSystem {
  public:
    static constexpr int kFontSize = 20;
    static constexpr float kLabelWidth = 300;
    static constexpr float kLabelHeight = 30;
    static constexpr float kAnimationOffset = 35;
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, core::ISceneCamera&>;
    DebugBrainSystem(ecs::core::IGameUtils& gameUtils, core::ISceneCamera& camera)
        : gameUtils_(gameUtils), camera_(camera) {}
    void Gui() override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    core::ISceneCamera& camera_;
};

}  // namespace terrarch::debug
