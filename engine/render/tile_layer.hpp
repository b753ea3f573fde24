// Tile layers: a grid of one-unit cells, each holding a tile sprite and a colour, and the renderer that draws
// it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace terrarch::engine::render {

/// Cell (x, y) covers [x, x + 1) x [y, y + 1) of the layer object's space; its tile is drawn with the
/// sprite's pivot at the cell's centre. Cells are stored in blocks made on first use, so a layer costs
/// memory only where it holds tiles.
class TileLayer : public scene::Component {
  public:
    static constexpr int kBlockBits = 5;
    static constexpr int kBlockSize = 1 << kBlockBits;  // cells per block side

    /// Puts `tile` into the cell; null empties it. A new or emptied cell's colour is white.
    void SetTile(int x, int y, std::shared_ptr<const Sprite> tile);
    /// The cell's tile, or null.
    const std::shared_ptr<const Sprite>& GetTile(int x, int y) const;
    bool HasTile(int x, int y) const { return GetTile(x, y) != nullptr; }
    /// Sets the colour that tints the cell's tile; a cell without a tile keeps none.
    void SetColor(int x, int y, Color color);
    /// The cell's colour; white for a cell without a tile or colour.
    Color GetColor(int x, int y) const;
    /// Empties every cell.
    void ClearAllTiles();
    /// Cells holding a tile.
    std::size_t TileCount() const { return tileCount_; }

    struct Block {
        std::array<std::uint16_t, kBlockSize * kBlockSize> cells{};          // palette index; 0 is empty
        std::unique_ptr<std::array<Color, kBlockSize * kBlockSize>> colors;  // made on the first colour
        int count = 0;                                                       // cells holding a tile
    };
    /// The block of block coordinates (bx, by), or null when no tile was ever put there.
    const Block* FindBlock(int bx, int by) const;
    /// The sprites that block cells index into; entry 0 (empty cells) is null.
    const std::vector<std::shared_ptr<const Sprite>>& Palette() const { return palette_; }
    /// The smallest and largest cell coordinates that ever held a tile since the last clear.
    struct CellBounds {
        int minX, minY, maxX, maxY;
    };
    CellBounds Bounds() const { return bounds_; }

  private:
    static std::uint64_t Key(int bx, int by) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(bx)) << 32) |
               static_cast<std::uint32_t>(by);
    }
    static int Cell(int x, int y) { return (y & (kBlockSize - 1)) * kBlockSize + (x & (kBlockSize - 1)); }
    Block* Lookup(int x, int y) const;
    std::uint16_t PaletteIndex(const std::shared_ptr<const Sprite>& tile);

    // lookups only: drawing walks blocks by coordinates, never in the map's order
    std::unordered_map<std::uint64_t, std::unique_ptr<Block>> blocks_;
    std::vector<std::shared_ptr<const Sprite>> palette_{nullptr};
    std::unordered_map<const Sprite*, std::uint16_t> paletteIndex_;
    std::size_t tileCount_ = 0;
    CellBounds bounds_{0, 0, -1, -1};
    mutable std::uint64_t lastKey_ = ~0ull;  // the block of the last lookup: neighbours come in runs
    mutable Block* lastBlock_ = nullptr;
};

/// Draws the TileLayer of its own object. Only the object's world position and scale apply (no rotation).
class TileLayerRenderer : public Renderer {
  public:
    void Draw(const DrawContext& context) const override;
};

}  // namespace terrarch::engine::render
