// Draws the canvases over the frame, after the world, through the software renderer's drawing calls.
#pragma once

namespace terrarch::engine::render {
class SoftwareRenderer;
}

namespace terrarch::engine::ui {

/// Sets the canvases' screen size to the renderer's, then draws every active canvas in sorting order:
/// its graphics depth first in sibling order, each quad with its picture (or plain colour), tinted by
/// the vertex colour (and the graphic's state tint) and faded by the canvas groups above it, cut to the
/// rectangle masks above it. Quads are drawn upright: a turned quad keeps its size and centre.
void DrawCanvases(render::SoftwareRenderer& renderer);

}  // namespace terrarch::engine::ui
