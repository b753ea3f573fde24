// The headers most benchmark programs parse: Google Benchmark, the closing table and the game's scene,
// container, entity contexts and static tables, compiled once for all of them (cmake/Terrarch.cmake).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
