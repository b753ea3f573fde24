// The overlay systems.
#include "game/debug/debug_overlay_systems.hpp"

#include "game/core/camera_interfaces.hpp"
#include "game/core/rect_points.hpp"
#include "game/debug/debug_draw.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/fields/building_zone.hpp"
#include "game/world/units/contracts/brain.hpp"

namespace terrarch::debug {

namespace {

using engine::scene::Vector3;

// Puts a whole-number point on the z = 0 plane that the overlays draw in: {3, 7} becomes {3.0,
// 7.0, 0.0}. No half-tile shift is applied here, unlike the zone rectangles, which get theirs
// through `offset`.
Vector3 At(core::Vector2Int point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), 0.0f};
}

// The rectangle is passed as a centre and a full size, so `offset` moves it without resizing it.
// An area centred on {5, 4} drawn with {-0.5, -0.5} ends up around {4.5, 3.5}.
void DrawArea(const core::RectPoints& area, engine::scene::Vector2 offset, engine::render::Color color) {
    const core::Vector2 centre = area.center();
    DebugDraw::WireRect({centre.x + offset.x, centre.y + offset.y, 0.0f},
                        {static_cast<float>(area.width), static_cast<float>(area.height)}, color);
}

}  // namespace

void DebugPathSystem::Gizmo() {
    if (!DebugDraw::IsDrawing()) return;  // no walk over the units when nothing would show
    auto entities = gameUtils_.PathGroup();
    for (ecs::generated::GameEntity* entity : entities.List()) {
        if (!entity->HasPosition()) continue;
        const core::Vector2 position = entity->Position().Value;
        const auto& path = entity->Path().Path;
        // A unit can hold the path component with a null or an empty path. Both are ruled out here
        // because back() and size() - 1 below need at least one point.
        if (path && !path->empty()) {
            DebugDraw::Line({position.x, position.y, 0.0f}, At(path->back()), kPathColor);
            // Walks from the next waypoint at the back towards index 0. Stopping at i > 0 keeps i
            // - 1 in range and the unsigned index from wrapping. Points [A, B, C] give C-B, then
            // B-A; a single point gives no segment here.
            for (std::size_t i = path->size() - 1; i > 0; --i)
                DebugDraw::Line(At((*path)[i]), At((*path)[i - 1]), kPathColor);
        }
        if (entity->HasMoveEndPoint()) {
            const core::Vector2 end = entity->MoveEndPoint().Value;
            DebugDraw::Sphere({end.x, end.y, 0.0f}, kEndPointRadius, kEndPointColor);
        }
    }
}

void DebugDrawBuildingZoneSystem::Gizmo() {
    if (!DebugDraw::IsDrawing()) return;
    auto settlements = settlementUtils_.SettlementsGroup();
    for (ecs::generated::SettlementEntity* settlement : settlements.List()) {
        // The grid component can be present while its value is still null, so both are tested
        // before the dereference.
        if (!settlement->HasGrid() || !settlement->Grid().Value) continue;
        for (const world::settlements::BuildingZone& zone : *settlement->Grid().Value) {
            DrawArea(zone.SettlementArea, kOffset, kSettlementAreaColor);
            DrawArea(zone.OccupiedArea, kOffset, kOccupiedAreaColor);
        }
    }
}

void DebugBrainSystem::Gui() {
    if (!DebugDraw::IsDrawing()) return;
    const float screenHeight = DebugDraw::ScreenHeight();
    auto entities = gameUtils_.BrainGroup();
    for (ecs::generated::GameEntity* entity : entities.List()) {
        const auto& brain = entity->Brain().Value;
        if (!brain || brain->IsStopped() || !entity->HasPosition()) continue;
        const core::Vector2 position = entity->Position().Value;
        const Vector3 screen = camera_.WorldToScreenPoint({position.x, position.y, 0.0f});
        // Turns a height measured from the bottom of the screen into one measured from the top, as
        // the labels use: on a 1080 high screen, 200 becomes 880, and the animation line then goes
        // to 915.
        const float x = screen.x, y = screenHeight - screen.y;
        DebugDraw::Label(x, y, kLabelWidth, kLabelHeight, brain->WorkName(), kFontSize);
        DebugDraw::Label(x, y + kAnimationOffset, kLabelWidth, kLabelHeight,
                         entity->HasCurrentAnimation() ? entity->CurrentAnimation().Value : "None",
                         kFontSize);
    }
}

}  // namespace terrarch::debug
