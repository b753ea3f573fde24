// How many equal elements fit on one page of a scroll view, and the spacing that spreads them over it.
#pragma once

#include <cstdint>

#include "engine/scene/vector.hpp"

namespace terrarch::ui::framework {

enum class EScrollDirection : std::int32_t { Horizontal = 0, Vertical = 1 };

struct PageContent {
    int ElementsOnPage = 0;
    float Spacing = 0.0f;
};

namespace PagesUtils {
/// Fills the viewport's length along the axis with elements and gaps of at least `minSpacing`; when
/// exactly one element fits, one element with `minSpacing` as the spacing. Throws std::out_of_range for an
/// unknown direction, std::invalid_argument for a negative element or a zero element plus spacing.
PageContent CalculatePages(engine::scene::Vector2 viewport, engine::scene::Vector2 element, float minSpacing,
                           EScrollDirection scrollDirection);
}  // namespace PagesUtils

}  // namespace terrarch::ui::framework
