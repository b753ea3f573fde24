// Page arithmetic of the tool panel's paged grid.
#include "game/ui/framework/pages_utils.hpp"

#include <stdexcept>

namespace terrarch::ui::framework {

PageContent PagesUtils::CalculatePages(engine::scene::Vector2 viewport, engine::scene::Vector2 element,
                                       float minSpacing, EScrollDirection scrollDirection) {
    float length = 0.0f;
    float e = 0.0f;
    switch (scrollDirection) {
        case EScrollDirection::Horizontal: length = viewport.x; e = element.x; break;
        case EScrollDirection::Vertical: length = viewport.y; e = element.y; break;
        default: throw std::out_of_range("[PagesUtils] Unknown scroll direction");
    }
    const float m = minSpacing;
    // no progress per element: the count would never end
    if (e < 0.0f || e + m <= 0.0f)
        throw std::invalid_argument("[PagesUtils] The element length and the spacing must add up to more than 0");
    if (length < e) return {1, 0.0f};
    int count = 0;
    while (true) {
        length -= e;
        ++count;
        if (length < e + m) {
            // one element and no gap: the grid still needs a finite spacing
            if (count == 1) return {1, m};
            return {count, length / static_cast<float>(count - 1) + m};
        }
        length -= m;
        if (!(length > e)) return {count, length / static_cast<float>(count) + m};
    }
}

}  // namespace terrarch::ui::framework
