// Easing curves.
#include "engine/tween/ease.hpp"

#include <cmath>
#include <stdexcept>

namespace terrarch::engine::tween {

// Maps time progress to eased progress with one formula per ease, after pinning both ends.
float Evaluate(Ease ease, float t) {
    // InExpo's formula alone would give 2^-10 at 0, so this makes it start at exactly 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
    }
    throw std::out_of_range("[Ease] Unknown ease");
}

}  // namespace terrarch::engine::tween
