// The scene shown until the game scene exists: the title and a frame counter.
#pragma once

#include <cstdint>

#include "engine/render/software_renderer.hpp"

namespace terrarch::app {

/// Draws the title and the frame number, centred.
void DrawTitleScene(engine::render::SoftwareRenderer& renderer, std::int64_t frame);

}  // namespace terrarch::app
