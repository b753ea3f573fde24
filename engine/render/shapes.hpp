// Outlines and dots on an RGBA frame: the thin shapes of debug drawing, blended by their colour's alpha.
#pragma once

#include "engine/render/color.hpp"
#include "engine/render/image.hpp"

namespace terrarch::engine::render {

/// A one-pixel line from (x0, y0) to (x1, y1), both ends included, in frame pixels (origin top-left);
/// the part outside the frame is skipped.
void DrawLine(Image& frame, int x0, int y0, int x1, int y1, Color color);
/// The outline of the rectangle with corners (x0, y0) and (x1, y1), in frame pixels.
void DrawRectOutline(Image& frame, int x0, int y0, int x1, int y1, Color color);
/// A filled disc of `radius` pixels around (cx, cy); a radius below 1 draws the centre pixel alone.
void FillCircle(Image& frame, int cx, int cy, int radius, Color color);

}  // namespace terrarch::engine::render
