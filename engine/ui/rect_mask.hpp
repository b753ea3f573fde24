// Rectangular masks: what lies under a mask is drawn only inside its rectangle and is hit only there.
#pragma once

#include <optional>

#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {

/// Put on a scroll view's viewport: the content scrolled out of it is neither drawn nor hit. Clips the
/// graphics of its own object and of everything below it; masks inside masks clip to their overlap.
class RectMask2D final : public UiBehaviour {
  public:
    /// The overlap of the rectangles (canvas units) of the active, enabled masks at and above `object`;
    /// none when no mask is there. An empty overlap has a zero width or height.
    static std::optional<Rect> ClipOf(const scene::GameObject& object);
    /// False when a mask at or above `object` leaves the canvas point outside.
    static bool Shows(const scene::GameObject& object, scene::Vector2 canvasPoint);
};

}  // namespace terrarch::engine::ui
