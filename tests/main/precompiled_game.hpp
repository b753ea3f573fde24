// The game's test programs share, besides the test framework, the scene, the container, the entity
// contexts and the static tables: the headers most of their batches spend their parsing time on.
#pragma once

#include "tests/main/precompiled_engine.hpp"

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
