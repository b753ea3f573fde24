// Sprites.
#include "engine/render/sprite.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::engine::render {

// Makes immutable sprites, refusing bad arguments before an object exists, so a sprite from Create
// has a texture, a rect inside it and a positive density. The overload without a rect works one
// out and passes it to this one, which does all the checking. Key is private to Sprite, which lets
// make_shared reach the public constructor while outside code cannot name the tag.
std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, RectI rect,
                                             scene::Vector2 pivot, float pixelsPerUnit, std::string name) {
    if (!texture) throw std::invalid_argument(fmt::format("[Sprite] {} has no texture", name));
    // With both sizes positive, two opposite corners inside the texture prove the whole rect
    // inside.
    if (rect.w <= 0 || rect.h <= 0 || !texture->Contains(rect.x, rect.y) ||
        !texture->Contains(rect.x + rect.w - 1, rect.y + rect.h - 1)) {
        throw std::invalid_argument(
            fmt::format("[Sprite] {}: rect ({}, {}, {}, {}) is not inside the {} x {} texture", name, rect.x,
                        rect.y, rect.w, rect.h, texture->Width(), texture->Height()));
    }
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(pixelsPerUnit > 0)) {
        throw std::invalid_argument(
            fmt::format("[Sprite] {}: pixels per unit must be above 0, not {}", name, pixelsPerUnit));
    }
    return std::make_shared<const Sprite>(Key{}, std::move(texture), rect, pivot, pixelsPerUnit,
                                          std::move(name));
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, scene::Vector2 pivot,
                                             float pixelsPerUnit, std::string name) {
    // Read before the texture is moved away; a null texture gives an empty rect, and the other
    // Create reports the missing texture before it looks at the rect.
    const RectI whole{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit, std::move(name));
}

}  // namespace terrarch::engine::render
