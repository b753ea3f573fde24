// Tile layers: a grid of one-unit cells, each holding a tile sprite and a colour, and the renderer that draws
// it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texel_view.hpp"
#include "engine/scene/component.hpp"

namespace terrarch::engine::render {

/// Cell (x, y) covers [x, x + 1) x [y, y + 1) of the layer object's space; its tile is drawn with the
/// sprite's pivot at the cell's centre. Cells are stored in blocks made on first use, so a layer costs
/// memory only where it holds tiles; a flat grid of block slots, grown to cover every block made, finds a
/// cell's block without hashing. The grid spans at most kMaxGridBlocks slots: a tile that would stretch it
/// further throws std::length_error.
class TileLayer : public scene::Component {
  public:
    static constexpr int kBlockBits = 5;
    static constexpr int kBlockSize = 1 << kBlockBits;  // cells per block side
    static constexpr long long kMaxGridBlocks = 1 << 20;  // 32,768 cells a side when square

    /// Puts `tile` into the cell; null empties it. A new or emptied cell's colour is white.
    [[gnu::always_inline]] void SetTile(int x, int y, const std::shared_ptr<const Sprite>& tile) {
        // inline for a cell of a block already made: the map's tile changes come here three times each
        Block* block = Lookup(x, y);
        if (block == nullptr) return SetTileInNewBlock(x, y, tile);
        const std::uint16_t index = tile == nullptr                ? 0
                                    : palette_[lastIndex_] == tile ? lastIndex_
                                                                   : PaletteIndex(tile);
        SetCell(*block, x, y, index);
    }
    /// SetTile with null.
    [[gnu::always_inline]] void ClearTile(int x, int y) {
        if (Block* block = Lookup(x, y)) SetCell(*block, x, y, 0);
    }
    /// The cell's tile, or null.
    const std::shared_ptr<const Sprite>& GetTile(int x, int y) const;
    bool HasTile(int x, int y) const { return GetTile(x, y) != nullptr; }
    /// Sets the colour that tints the cell's tile; a cell without a tile keeps none.
    void SetColor(int x, int y, Color color);
    /// The cell's colour; white for a cell without a tile or colour.
    Color GetColor(int x, int y) const;
    /// Whether any cell was given a colour since the last clear (a cheap test before GetColor).
    bool HasColors() const { return hasColors_; }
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
    static int Cell(int x, int y) { return (y & (kBlockSize - 1)) * kBlockSize + (x & (kBlockSize - 1)); }
    Block* Lookup(int x, int y) const { return FindSlot(x >> kBlockBits, y >> kBlockBits); }
    [[gnu::always_inline]] Block* FindSlot(int bx, int by) const {
        const unsigned ix = static_cast<unsigned>(bx - gridX_), iy = static_cast<unsigned>(by - gridY_);
        if (ix >= static_cast<unsigned>(gridW_) || iy >= static_cast<unsigned>(gridH_)) return nullptr;
        return blocks_[static_cast<std::size_t>(iy) * static_cast<unsigned>(gridW_) + ix].get();
    }
    /// Stores palette entry `index` (0: empty) in the cell of `block`, keeping the counts and bounds.
    [[gnu::always_inline]] void SetCell(Block& block, int x, int y, std::uint16_t index) {
        const int cell = Cell(x, y);
        std::uint16_t& slot = block.cells[cell];
        if (slot == index) return;
        if (slot == 0) {
            ++block.count;
            ++tileCount_;
            GrowBounds(x, y);
        } else if (index == 0) {
            --block.count;
            --tileCount_;
        }
        if (block.colors) (*block.colors)[cell] = colors::White;
        slot = index;
    }
    void GrowBounds(int x, int y) {
        if (bounds_.minX > bounds_.maxX) {
            bounds_ = {x, y, x, y};
        } else {
            bounds_ = {std::min(bounds_.minX, x), std::min(bounds_.minY, y), std::max(bounds_.maxX, x),
                       std::max(bounds_.maxY, y)};
        }
    }
    /// SetTile where the cell's block is not made yet.
    void SetTileInNewBlock(int x, int y, const std::shared_ptr<const Sprite>& tile);
    /// The block of (bx, by), made (and the grid grown) when missing.
    Block& MakeBlock(int bx, int by);
    std::uint16_t PaletteIndex(const std::shared_ptr<const Sprite>& tile);

    // blocks_[(by - gridY_) * gridW_ + (bx - gridX_)] is block (bx, by); null where none was made
    std::vector<std::unique_ptr<Block>> blocks_;
    int gridX_ = 0, gridY_ = 0, gridW_ = 0, gridH_ = 0;
    std::vector<std::shared_ptr<const Sprite>> palette_{nullptr};
    std::unordered_map<const Sprite*, std::uint16_t> paletteIndex_;  // lookups only
    static constexpr std::size_t kScannedPalette = 16;  // palettes up to this size are searched in order
    std::uint16_t lastIndex_ = 0;  // the palette entry of the last tile put: neighbours come in runs
    bool hasColors_ = false;
    std::size_t tileCount_ = 0;
    CellBounds bounds_{0, 0, -1, -1};
};

/// Draws the TileLayer of its own object. Only the object's world position and scale apply (no rotation).
class TileLayerRenderer : public Renderer {
  public:
    void Draw(const DrawContext& context) const override;

  private:
    struct Entry {
        TexelView texels;
        bool fitsCell;  // one unit square with a centred pivot: drawn exactly over its cell
        bool opaque;    // no texel lets the pixels under it show
        const Sprite* sprite;
    };
    // scratch of each draw, kept so that a steady frame allocates nothing
    mutable std::vector<float> colEdge_, rowEdge_;
    mutable std::vector<Entry> entries_;
    // the texel column and row under each frame column and row, for cell-sized tiles of one texel size
    mutable std::vector<int> texelColumn_, texelRow_;
    // frame columns [x0, x1) of one frame row that show one tile in one colour
    struct Span {
        std::uint16_t index;  // into the palette
        Color tint;
        int x0, x1;
        bool copies;  // an opaque tile, no tint, no shader: its texels are copied
        int scaled;   // where in scaled_ its rows are, scaled for its cell; -1: looked up texel by texel
    };
    mutable std::vector<Span> spans_;
    // frame columns [x0, x0 + width) of one cell, whose texel columns other cells of that width share
    struct Pattern {
        int x0, width;
    };
    mutable std::vector<Pattern> patterns_;
    mutable std::vector<int> cellPattern_;  // the pattern of each cell column in view, -1 for none
    mutable std::vector<Color> scaled_;     // tiles scaled to patterns: texel rows of pattern width
    mutable std::vector<int> scaledAt_;     // [palette index * patterns + pattern]: offset in scaled_ or -1
};

}  // namespace terrarch::engine::render
