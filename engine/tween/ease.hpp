// Easing curves: how a tween's progress through its time becomes progress towards its end value.
#pragma once

namespace terrarch::engine::tween {

/// A tween that sets no ease uses OutQuad: fast at first, settling gently.
/// InExpo starts almost still and ends in a rush (2^(10t - 10)).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InExpo };

/// The eased progress for time progress `t` in [0, 1]; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

}  // namespace terrarch::engine::tween
