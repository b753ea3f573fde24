// The tile sprites: small pixel pictures drawn in code for the tile ids of the tile table, in each tile
// type's terrain colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/di/inject.hpp"
#include "engine/render/sprite.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/tile_preview_colors.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::world::map {

using SpriteRef = std::shared_ptr<const engine::render::Sprite>;

/// Where tile ids become sprites.
class ITileSpriteSource {
  public:
    virtual ~ITileSpriteSource() = default;
    /// The sprite of a tile id that draws tiles of `type`; the same id gives the same sprite object.
    virtual SpriteRef TileSprite(const data::TileId& id, data::ETileType type) = 0;
    /// The sprite of the shadow cast onto water and lava below a shore.
    virtual SpriteRef ShadowSprite(const data::TileId& id) = 0;
};

namespace Impls {

/// Paints an 8 x 8 texel picture (one tile, 8 texels per unit) per id: the type's colour from the tile
/// preview colours with a texture of its kind (waves, grass, tree crowns, speckles, cracks), varied by
/// the id so that the variants of a type differ.
class PaintedTileSprites final : public ITileSpriteSource {
  public:
    static constexpr int kTexels = 8;

    using Inject = engine::di::Inject<const data::ITilePreviewColorDatabase&>;
    using Contracts = engine::di::Contracts<ITileSpriteSource>;
    explicit PaintedTileSprites(const data::ITilePreviewColorDatabase& colors) : colors_(colors) {}

    SpriteRef TileSprite(const data::TileId& id, data::ETileType type) override;
    SpriteRef ShadowSprite(const data::TileId& id) override;

  private:
    const data::ITilePreviewColorDatabase& colors_;
    std::unordered_map<std::string, SpriteRef> sprites_;  // by id; lookups only
};

}  // namespace Impls
}  // namespace terrarch::world::map
