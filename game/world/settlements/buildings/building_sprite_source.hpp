// Where the sprite and tile ids of the building tables become sprites: the shipped pixel sprites, or, for
// ids whose art is not shipped, a picture drawn from the id.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/di/inject.hpp"
#include "engine/render/sprite.hpp"

namespace terrarch::core {
class PixelSpriteCatalogue;
}

namespace terrarch::world::settlements {

using SpriteRef = std::shared_ptr<const engine::render::Sprite>;

class IBuildingSpriteSource {
  public:
    virtual ~IBuildingSpriteSource() = default;
    /// The sprite of a building picture id; the same id gives the same sprite object.
    virtual SpriteRef BuildingSprite(const std::string& id) = 0;
    /// The sprite of a floor or wall tile id, one tile large.
    virtual SpriteRef TileSprite(const std::string& id) = 0;
};

namespace Impls {

/// A building id missing from the catalogue ("building_human_hut_1_0") takes the sprite of its base id
/// ("building_human_hut"); its "_construction" form the same picture faded to a frame. An id without a
/// base becomes a block coloured from the id. A missing tile id ("tile_wooden_wall_up_left") is drawn as
/// a plank or stone piece with arms toward the sides its name connects.
class BuildingSpriteSource final : public IBuildingSpriteSource {
  public:
    using Inject = engine::di::Inject<const core::PixelSpriteCatalogue&>;
    using Contracts = engine::di::Contracts<IBuildingSpriteSource>;
    explicit BuildingSpriteSource(const core::PixelSpriteCatalogue& sprites) : _sprites(sprites) {}

    SpriteRef BuildingSprite(const std::string& id) override;
    SpriteRef TileSprite(const std::string& id) override;

  private:
    const core::PixelSpriteCatalogue& _sprites;
    std::unordered_map<std::string, SpriteRef> _made;  // by id; lookups only
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
