// Where people may stand in a running game scene (the first tile from the map's centre outwards with land
// for a row of them), and putting them there with the Human tool as a player taps.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/frame_loop.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/core/spatial_types.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "tests/game/app/game_scene_fixture.hpp"

namespace terrarch::app::testing {

/// The first tile from the map's centre outwards where a human may stand on it and on the `count` - 1
/// tiles east of it.
inline core::Vector2Short FindLandEastward(world::units::IAllowForMovingService& moving,
                                           const core::RectPoints& map, int count) {
    using core::Vector2Short;
    const Vector2Short centre(map.x + map.width / 2, map.y + map.height / 2);
    for (int radius = 0; radius < map.width / 2 - count - 1; ++radius)
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const Vector2Short p = centre + Vector2Short(dx, dy);
                bool fits = true;
                for (int east = 0; east < count && fits; ++east)
                    fits = moving.CanMove(data::EObjectType::Human, p + Vector2Short(east, 0));
                if (fits) return p;
            }
    ADD_FAILURE() << "no land for " << count << " people";
    return centre;
}

/// Centres the camera on the first land for `count` people in a row and taps the Human tool once on each
/// of those tiles, west to east, a frame after each tap (the mana must pay for them).
inline void SpawnPeopleEastward(GameSceneFixture& scene, engine::app::FrameLoop& loop, int count) {
    engine::di::Container& c = scene.Container();
    const core::Vector2Short land = FindLandEastward(c.Resolve<world::units::IAllowForMovingService>(),
                                                     c.Resolve<world::map::IMap>().RectPoints(), count);
    core::ISceneCamera& camera = scene.Camera();
    camera.SetPosition({static_cast<float>(land.x + (count - 1) / 2), static_cast<float>(land.y)});
    camera.SetSize(static_cast<float>(count + 3));
    loop.RunFrame();
    auto& input = c.Resolve<ecs::core::IInputUtils>();
    for (int east = 0; east < count; ++east) {
        const engine::scene::Vector3 screen =
            camera.WorldToScreenPoint({static_cast<float>(land.x + east), static_cast<float>(land.y), 0.0f});
        input.UseTool(data::EToolType::Human, {screen.x, screen.y});
        input.StopUseTool(data::EToolType::Human);
        loop.RunFrame();
    }
}

}  // namespace terrarch::app::testing
