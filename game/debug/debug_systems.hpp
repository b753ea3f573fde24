// Every debug system with the full types of what it is built with, for the registration table that
// binds them.
#pragma once

#include "game/core/camera_interfaces.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/data/debug_settings.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/technology_tables.hpp"
#include "game/debug/debug_overlay_systems.hpp"
#include "game/debug/debug_panel_systems.hpp"
#include "game/debug/debug_view.hpp"
#include "game/debug/debug_world_systems.hpp"
#include "game/debug/log_console.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/tools/contracts/projectile_viewer_service.hpp"
