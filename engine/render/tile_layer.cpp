// Tile layers and their drawing.
#include "engine/render/tile_layer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/raster.hpp"
#include "engine/scene/game_object.hpp"

namespace terrarch::engine::render {

namespace {

// Stores a layer's tiles as 16-bit palette indices in square blocks of cells, and draws those in
// view onto the frame. The blocks hang in a dense grid of pointers that MakeBlock enlarges on
// demand; index 0 means an empty cell, and palette entry 0 is the matching null sprite.
// TileLayerRenderer::Draw turns the view into a cell range and the cells' edges into frame
// positions. It then draws by frame rows if the palette's tiles all fit their cells with one texel
// size, and cell by cell otherwise. Its work vectors are members, so their storage is reused from
// one draw to the next.
const std::shared_ptr<const Sprite> kNoTile;

}  // namespace

const TileLayer::Block* TileLayer::FindBlock(int bx, int by) const {
    return FindSlot(bx, by);
}

TileLayer::Block& TileLayer::MakeBlock(int bx, int by) {
    // An empty grid has width and height 0, so this holds for whatever block comes first.
    if (bx < gridX_ || by < gridY_ || bx >= gridX_ + gridW_ || by >= gridY_ + gridH_) {
        // The first block becomes a 1 x 1 grid at its own place, not one stretching from (0, 0).
        // If that was block (40, 5), adding (42, 4) gives x 40 to 42 and y 4 to 5: 3 x 2 slots.
        const int x0 = gridW_ == 0 ? bx : std::min(gridX_, bx), y0 = gridH_ == 0 ? by : std::min(gridY_, by);
        const int x1 = gridW_ == 0 ? bx : std::max(gridX_ + gridW_ - 1, bx);
        const int y1 = gridH_ == 0 ? by : std::max(gridY_ + gridH_ - 1, by);
        // Widened before subtracting, as two far apart int coordinates can differ by more than an
        // int holds.
        const long long w = static_cast<long long>(x1) - x0 + 1, h = static_cast<long long>(y1) - y0 + 1;
        // The grid has a slot for each block position between the tiles, used or not, so one
        // distant tile could ask for a huge array. The throw comes before any member changes,
        // leaving the layer as it was.
        if (w * h > kMaxGridBlocks) {
            throw std::length_error(fmt::format(
                "[TileLayer] Cell ({}, {}) is too far from the other tiles of {}: the layer would span {} x {} "
                "cells",
                bx * kBlockSize, by * kBlockSize, GetGameObject().Name(), w * kBlockSize, h * kBlockSize));
        }
        std::vector<std::unique_ptr<Block>> grown(static_cast<std::size_t>(w * h));
        for (int y = 0; y < gridH_; ++y) {
            for (int x = 0; x < gridW_; ++x) {
                // Shifts each block by the distance the origin moved: growing from (40, 5) alone
                // to 3 x 2 at (40, 4) puts the old block in slot 1 * 3 + 0 = 3. Only the owning
                // pointers move, so the blocks keep their addresses.
                grown[static_cast<std::size_t>(y + gridY_ - y0) * static_cast<std::size_t>(w) +
                      static_cast<std::size_t>(x + gridX_ - x0)] =
                    std::move(blocks_[static_cast<std::size_t>(y) * static_cast<std::size_t>(gridW_) +
                                      static_cast<std::size_t>(x)]);
            }
        }
        blocks_ = std::move(grown);
        gridX_ = x0;
        gridY_ = y0;
        gridW_ = static_cast<int>(w);
        gridH_ = static_cast<int>(h);
    }
    auto& slot = blocks_[static_cast<std::size_t>(by - gridY_) * static_cast<std::size_t>(gridW_) +
                         static_cast<std::size_t>(bx - gridX_)];
    // A slot inside the grid stays null until something is put in its block.
    if (!slot) slot = std::make_unique<Block>();
    return *slot;
}

std::uint16_t TileLayer::PaletteIndex(const std::shared_ptr<const Sprite>& tile) {
    // Painting tends to repeat one tile, so the last answer is tried first. The tile must not be
    // null here; SetTileInNewBlock turns null away before asking.
    if (palette_[lastIndex_] == tile) return lastIndex_;
    // a layer holds a few variants of its tiles: a short scan beats hashing
    if (palette_.size() <= kScannedPalette) {
        for (std::size_t n = 1; n < palette_.size(); ++n)
            if (palette_[n] == tile) return lastIndex_ = static_cast<std::uint16_t>(n);
    } else if (auto it = paletteIndex_.find(tile.get()); it != paletteIndex_.end()) {
        // The map is keyed by the sprite's address, which cannot be reused for another sprite
        // while palette_ shares ownership of this one.
        return lastIndex_ = it->second;
    }
    // Indices up to 65535 fit the cells. Entry 0 is the null sprite, so 65535 different tiles are
    // accepted and the next one throws.
    if (palette_.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error(fmt::format("[TileLayer] More than {} different tiles on {}",
                                            std::numeric_limits<std::uint16_t>::max(),
                                            GetGameObject().Name()));
    }
    const auto index = static_cast<std::uint16_t>(palette_.size());
    palette_.push_back(tile);
    // Recorded even while the palette is small enough to scan, so the map is complete once the
    // lookup switches to it.
    paletteIndex_.emplace(tile.get(), index);
    return lastIndex_ = index;
}

void TileLayer::SetTileInNewBlock(int x, int y, const std::shared_ptr<const Sprite>& tile) {
    // A block that does not exist has nothing to erase, so clearing a cell there makes no block.
    if (!tile) return;
    Block& block = MakeBlock(x >> kBlockBits, y >> kBlockBits);
    SetCell(block, x, y, PaletteIndex(tile));
}

// Returns a reference into palette_, or to kNoTile where there is no block. Adding a tile can
// reallocate the palette and ClearAllTiles empties it, so a caller that changes the layer should
// copy the pointer first.
const std::shared_ptr<const Sprite>& TileLayer::GetTile(int x, int y) const {
    const Block* block = Lookup(x, y);
    return block ? palette_[block->cells[Cell(x, y)]] : kNoTile;
}

void TileLayer::SetColor(int x, int y, Color color) {
    Block* block = Lookup(x, y);
    const int cell = Cell(x, y);
    // A colour belongs to a tile: on an empty cell the call does nothing, and the colour is not
    // kept for a tile placed there later.
    if (!block || block->cells[cell] == 0) return;
    if (!block->colors) {
        block->colors = std::make_unique<std::array<Color, kBlockSize * kBlockSize>>();
        // The array is made at a block's first tint, so the block's other cells must start at
        // white, the value GetColor reports when there is no array.
        block->colors->fill(colors::White);
        hasColors_ = true;
    }
    (*block->colors)[cell] = color;
}

Color TileLayer::GetColor(int x, int y) const {
    const Block* block = Lookup(x, y);
    const int cell = Cell(x, y);
    if (!block || block->cells[cell] == 0 || !block->colors) return colors::White;
    return (*block->colors)[cell];
}

void TileLayer::ClearAllTiles() {
    blocks_.clear();
    gridX_ = gridY_ = gridW_ = gridH_ = 0;
    // Entry 0 must exist even in an empty layer, because empty cells look it up.
    palette_.assign(1, nullptr);
    paletteIndex_.clear();
    // The palette now has one entry, and PaletteIndex uses lastIndex_ without a range check.
    lastIndex_ = 0;
    hasColors_ = false;
    tileCount_ = 0;
    // Maximum below minimum marks bounds that hold no cell.
    bounds_ = {0, 0, -1, -1};
}

void TileLayerRenderer::Draw(const DrawContext& ctx) const {
    const TileLayer* layer = GetGameObject().GetComponent<TileLayer>();
    if (!layer || layer->TileCount() == 0) return;
    const scene::Matrix4x4 world = GetTransform().LocalToWorldMatrix();
    // Only the translation and the two diagonal scales are used, so a turn of the object does not
    // turn its tiles.
    const float ox = world.m[0][3], oy = world.m[1][3];
    const float sx = world.m[0][0], sy = world.m[1][1];
    // Mirrored and zero scales draw nothing, and neither does NaN. The code below divides by the
    // scales and relies on edges that rise with the cell number.
    if (!(sx > 0) || !(sy > 0)) return;

    // one cell of margin for tiles whose sprites reach past their cell
    const TileLayer::CellBounds b = layer->Bounds();
    // Converting a float outside int's range is undefined, so it is limited first, with room left
    // for the margin of one.
    const auto clampCell = [](float v) { return static_cast<int>(std::clamp(v, -2.0e9f, 2.0e9f)); };
    // With the layer at 0 and scale 1, a view from x = 3.4 to 10.2 gives cells 3 - 1 = 2 to 10 + 1
    // = 11, then cut to the cells in use.
    const int i0 = std::max(b.minX, clampCell(std::floor((ctx.minX - ox) / sx)) - 1);
    const int i1 = std::min(b.maxX, clampCell(std::floor((ctx.maxX - ox) / sx)) + 1);
    const int j0 = std::max(b.minY, clampCell(std::floor((ctx.minY - oy) / sy)) - 1);
    const int j1 = std::min(b.maxY, clampCell(std::floor((ctx.maxY - oy) / sy)) + 1);
    if (i0 > i1 || j0 > j1) return;

    // cell edges in the frame, shared by neighbours so that cells meet without gaps
    std::vector<float>& colEdge = colEdge_;
    std::vector<float>& rowEdge = rowEdge_;
    // One edge more than there are cells: cells 5 to 7 need 4 edges, and cell i lies between
    // entries i - i0 and i - i0 + 1.
    colEdge.resize(static_cast<std::size_t>(i1 - i0) + 2);
    rowEdge.resize(static_cast<std::size_t>(j1 - j0) + 2);
    for (std::size_t n = 0; n < colEdge.size(); ++n)
        colEdge[n] = ctx.FrameX(ox + (i0 + static_cast<int>(n)) * sx);
    // World y goes up while frame y goes down, so a cell's top edge is the entry after its bottom
    // edge.
    for (std::size_t n = 0; n < rowEdge.size(); ++n)
        rowEdge[n] = ctx.FrameY(oy + (j0 + static_cast<int>(n)) * sy);

    const auto& palette = layer->Palette();
    std::vector<Entry>& entries = entries_;
    entries.resize(palette.size());
    // Entry 0 is the null sprite and must not be dereferenced. The rest are worked out anew at
    // each draw, because a texture's texels may have changed since the last one.
    for (std::size_t n = 1; n < palette.size(); ++n) {
        const Sprite& s = *palette[n];
        const scene::Vector2 size = s.Size(), pivot = s.Pivot();
        // One unit square with a centred pivot covers its cell exactly, such as 16 x 16 texels at
        // 16 per unit.
        const bool fits = std::fabs(size.x - 1) < 1e-4f && std::fabs(size.y - 1) < 1e-4f &&
                          std::fabs(pivot.x - 0.5f) < 1e-4f && std::fabs(pivot.y - 0.5f) < 1e-4f;
        const TexelView texels = s.Texels();
        entries[n] = {texels, fits, raster::IsOpaque(texels), &s};
    }

    Image& frame = ctx.target.MutableFrame();
    const int frameW = frame.Width(), frameH = frame.Height();
    // Cell-sized tiles of the first texel size met are drawn through one mapping of frame pixels to texels,
    // worked out once for the whole view with the same arithmetic as BlitSpan's, so the pixels are the same.
    int mappedW = 0, mappedH = 0;
    const auto mapTexels = [&](int w, int h) {
        mappedW = w;
        mappedH = h;
        texelColumn_.resize(static_cast<std::size_t>(frameW));
        texelRow_.resize(static_cast<std::size_t>(frameH));
        for (std::size_t n = 0; n + 1 < colEdge.size(); ++n) {
            const float left = colEdge[n], right = colEdge[n + 1];
            // Texels per frame pixel, sampled at pixel centres. For 16 texels between 10 and 42
            // this is 0.5: pixel 10 reads texel 0 (0.25), pixel 13 texel 1 (1.75) and pixel 41
            // texel 15 (15.75). The clamp catches rounding at the edges. Columns under no cell are
            // left unset, so the tables may be read only inside cells.
            const float su = w / (right - left);
            const int x1 = std::min(raster::FirstPixel(right), frameW);
            for (int x = std::max(raster::FirstPixel(left), 0); x < x1; ++x)
                texelColumn_[static_cast<std::size_t>(x)] =
                    std::clamp(static_cast<int>((x + 0.5f - left) * su), 0, w - 1);
        }
        for (std::size_t n = 0; n + 1 < rowEdge.size(); ++n) {
            const float top = rowEdge[n + 1], bottom = rowEdge[n];
            const float sv = h / (bottom - top);
            const int y1 = std::min(raster::FirstPixel(bottom), frameH);
            for (int y = std::max(raster::FirstPixel(top), 0); y < y1; ++y)
                texelRow_[static_cast<std::size_t>(y)] =
                    std::clamp(static_cast<int>((y + 0.5f - top) * sv), 0, h - 1);
        }
    };
    const Material* material = GetMaterial().get();
    const int k = TileLayer::kBlockSize, bits = TileLayer::kBlockBits;

    // A layer whose tiles all fit their cells with one texel size (the map's ground) is drawn a frame row at
    // a time through the one mapping, neighbouring cells of one tile and colour as one span; such tiles
    // never overlap, so the order of the cells does not matter.
    int tileW = 0, tileH = 0;
    bool uniform = true;
    // Looks at the whole palette, not just the tiles in view, so a single tile of another size or
    // pivot sends the layer down the cell-by-cell path. Tiles without texels have no say, as
    // nothing is drawn for them.
    for (std::size_t n = 1; n < entries.size() && uniform; ++n) {
        const Entry& e = entries[n];
        if (e.texels.Empty()) continue;
        if (!e.fitsCell) {
            uniform = false;
        } else if (tileW == 0) {
            tileW = e.texels.width;
            tileH = e.texels.height;
        } else {
            uniform = e.texels.width == tileW && e.texels.height == tileH;
        }
    }
    if (uniform) {
        if (tileW == 0) return;  // no tile has texels
        mapTexels(tileW, tileH);
        // Without a shader, an untinted opaque texel can be written to the frame as it is.
        const bool plain = !material || !material->GetShader();
        // Cells whose frame columns show the same texel columns share a pattern (at one zoom there are a
        // few, repeating across the view). An opaque tile is scaled once per pattern it shows in, and its
        // cells then copy whole rows of that.
        constexpr std::size_t kMaxPatterns = 16;  // cells of further patterns look their texels up one by one
        constexpr int kMinScaledWidth = 8;        // narrower cells are cheaper as spans of neighbours
        patterns_.clear();
        cellPattern_.resize(static_cast<std::size_t>(i1 - i0) + 1);
        for (int i = i0; i <= i1; ++i) {
            const int x0 = std::max(raster::FirstPixel(colEdge[static_cast<std::size_t>(i - i0)]), 0);
            const int x1 =
                std::min(raster::FirstPixel(colEdge[static_cast<std::size_t>(i - i0) + 1]), frameW);
            int id = -1;
            if (x1 - x0 >= kMinScaledWidth) {
                const int* columns = texelColumn_.data() + x0;
                for (std::size_t p = 0; p < patterns_.size() && id < 0; ++p) {
                    const Pattern& q = patterns_[p];
                    // A pattern keeps only its first column and width; the texel columns are read
                    // back from texelColumn_, so the mapping must not change after this point.
                    // Fractional zoom makes cells differ by a pixel, and cells cut by the frame's
                    // side usually have a width of their own.
                    if (q.width == x1 - x0 &&
                        std::equal(columns, columns + q.width, texelColumn_.data() + q.x0))
                        id = static_cast<int>(p);
                }
                if (id < 0 && patterns_.size() < kMaxPatterns) {
                    id = static_cast<int>(patterns_.size());
                    patterns_.push_back({x0, x1 - x0});
                }
            }
            // -1 marks a cell that is too narrow or came after the pattern table was full.
            cellPattern_[static_cast<std::size_t>(i - i0)] = id;
        }
        scaled_.clear();
        // One slot per tile and pattern, -1 until scaled: tile 3 under pattern 2 uses slot 3 * 16
        // + 2 = 50.
        scaledAt_.assign(entries.size() * kMaxPatterns, -1);
        // the offset in scaled_ of the tile's texels under the pattern, made on first use
        const auto scaledOffset = [&](std::uint16_t index, int id) {
            int& at = scaledAt_[index * kMaxPatterns + static_cast<std::size_t>(id)];
            if (at < 0) {
                // Kept as an offset because scaled_ may reallocate as further tiles are appended,
                // which would leave pointers dangling.
                at = static_cast<int>(scaled_.size());
                const Pattern& q = patterns_[static_cast<std::size_t>(id)];
                const TexelView& texels = entries[index].texels;
                for (int v = 0; v < texels.height; ++v) {
                    const Color* row = texels.Row(v);
                    for (int c = 0; c < q.width; ++c)
                        scaled_.push_back(row[texelColumn_[static_cast<std::size_t>(q.x0 + c)]]);
                }
            }
            return at;
        };
        std::vector<Span>& spans = spans_;
        for (int j = j0; j <= j1; ++j) {
            const int y0 = std::max(raster::FirstPixel(rowEdge[static_cast<std::size_t>(j - j0) + 1]), 0);
            const int y1 = std::min(raster::FirstPixel(rowEdge[static_cast<std::size_t>(j - j0)]), frameH);
            if (y0 >= y1) continue;
            // The spans are gathered once per row of cells and replayed for each frame row that it
            // covers.
            spans.clear();
            const int by = j >> bits;
            for (int bx = i0 >> bits; bx <= i1 >> bits; ++bx) {
                const TileLayer::Block* block = layer->FindBlock(bx, by);
                if (!block || block->count == 0) continue;
                const int cx0 = std::max(i0, bx * k), cx1 = std::min(i1, bx * k + k - 1);
                // The cell's row inside its block, also for negative j: j = -1 lies in block row
                // -1, and -1 + k is its last row.
                const int rowBase = (j - by * k) * k;
                for (int i = cx0; i <= cx1; ++i) {
                    const int cell = rowBase + (i - bx * k);
                    const std::uint16_t index = block->cells[cell];
                    if (index == 0 || entries[index].texels.Empty()) continue;
                    const Color tint = block->colors ? (*block->colors)[cell] : colors::White;
                    const int x0 = std::max(raster::FirstPixel(colEdge[static_cast<std::size_t>(i - i0)]), 0);
                    const int x1 =
                        std::min(raster::FirstPixel(colEdge[static_cast<std::size_t>(i - i0) + 1]), frameW);
                    if (x0 >= x1) continue;
                    // Opaque and untinted with no shader: no blending or colour arithmetic is
                    // needed, just the texels.
                    const bool copies = plain && tint == colors::White && entries[index].opaque;
                    const int id = cellPattern_[static_cast<std::size_t>(i - i0)];
                    if (copies && id >= 0) {
                        // Scaled cells stay separate spans, as the prepared rows are exactly one
                        // cell wide.
                        spans.push_back({index, tint, x0, x1, true, scaledOffset(index, id)});
                    } else if (!spans.empty() && spans.back().index == index && spans.back().tint == tint &&
                               spans.back().scaled < 0 && spans.back().x1 == x0) {
                        // Touching cells of one tile and tint join: pixels 10 to 14 and 14 to 18,
                        // ends excluded, become 10 to 18. Texels are still right, since
                        // texelColumn_ starts again at each cell.
                        spans.back().x1 = x1;
                    } else {
                        spans.push_back({index, tint, x0, x1, copies, -1});
                    }
                }
            }
            for (int y = y0; y < y1; ++y) {
                Color* out = &frame.At(0, y);
                const int texelRow = texelRow_[static_cast<std::size_t>(y)];
                for (const Span& span : spans) {
                    const Entry& e = entries[span.index];
                    if (span.scaled >= 0) {
                        const int width = span.x1 - span.x0;
                        // The scaled copy holds the tile's rows one after another, each as wide as
                        // the span, so texelRow * width finds the row.
                        raster::CopyPixels(out + span.x0, scaled_.data() + span.scaled + texelRow * width,
                                           width);
                        continue;
                    }
                    if (span.copies) {
                        const Color* texels = e.texels.Row(texelRow);
                        const int* columns = texelColumn_.data();
#pragma GCC unroll 4
                        for (int x = span.x0; x < span.x1; ++x)
                            out[x] = texels[columns[x]];
                        continue;
                    }
                    raster::WithOp(material, span.tint, [&](const auto& op) {
                        // The general case for tints, shaders and transparency, limited to the
                        // single frame row y.
                        raster::BlitMapped(frame, e.texels, texelColumn_.data(), texelRow_.data(), span.x0,
                                           span.x1, y, y + 1, op, e.opaque);
                    });
                }
            }
        }
        return;
    }

    // block coordinates as the layer makes them: the shift rounds negative cells down too
    for (int by = j0 >> bits; by <= j1 >> bits; ++by) {
        for (int bx = i0 >> bits; bx <= i1 >> bits; ++bx) {
            const TileLayer::Block* block = layer->FindBlock(bx, by);
            if (!block || block->count == 0) continue;
            const int cy0 = std::max(j0, by * k), cy1 = std::min(j1, by * k + k - 1);
            const int cx0 = std::max(i0, bx * k), cx1 = std::min(i1, bx * k + k - 1);
            // Sprites may reach into neighbouring cells here, so order shows: blocks, and the
            // cells in each block, go from the bottom up and from left to right, with later ones
            // drawn over earlier ones.
            for (int j = cy0; j <= cy1; ++j) {
                const float top = rowEdge[static_cast<std::size_t>(j - j0) + 1];
                const float bottom = rowEdge[static_cast<std::size_t>(j - j0)];
                const int py0 = raster::FirstPixel(top), py1 = raster::FirstPixel(bottom);
                const int clippedY0 = std::max(py0, 0), clippedY1 = std::min(py1, frameH);
                const int rowBase = (j - by * k) * k;
                for (int i = cx0; i <= cx1; ++i) {
                    const int cell = rowBase + (i - bx * k);
                    const std::uint16_t index = block->cells[cell];
                    if (index == 0) continue;
                    const Entry& e = entries[index];
                    const Color tint = block->colors ? (*block->colors)[cell] : colors::White;
                    const float left = colEdge[static_cast<std::size_t>(i - i0)];
                    const float right = colEdge[static_cast<std::size_t>(i - i0) + 1];
                    raster::WithOp(material, tint, [&](const auto& op) {
                        if (e.fitsCell && !e.texels.Empty()) {
                            // The first fitting tile met sets the mapping for the rest of this
                            // draw; fitting tiles of other texel sizes go through BlitSpan.
                            if (mappedW == 0) mapTexels(e.texels.width, e.texels.height);
                            if (e.texels.width == mappedW && e.texels.height == mappedH) {
                                // The range must be cut to the frame first, because the mapping
                                // tables have entries for frame pixels only.
                                const int x0 = std::max(raster::FirstPixel(left), 0);
                                const int x1 = std::min(raster::FirstPixel(right), frameW);
                                if (x0 < x1 && clippedY0 < clippedY1) {
                                    raster::BlitMapped(frame, e.texels, texelColumn_.data(), texelRow_.data(),
                                                       x0, x1, clippedY0, clippedY1, op, e.opaque);
                                }
                                // Leaves the lambda only, and the loop goes on with the next cell.
                                return;
                            }
                        }
                        if (e.fitsCell) {
                            raster::BlitSpan(
                                frame, e.texels, raster::FirstPixel(left), raster::FirstPixel(right), py0,
                                py1, {left, top, right - left, bottom - top}, false, false, op, e.opaque);
                            return;
                        }
                        const scene::Vector2 size = e.sprite->Size(), pivot = e.sprite->Pivot();
                        // World size to frame pixels: units times the layer's scale times pixels
                        // per unit.
                        const float w = size.x * sx * ctx.pixelsPerUnit, h = size.y * sy * ctx.pixelsPerUnit;
                        const float cx = (left + right) * 0.5f, cy = (top + bottom) * 0.5f;
                        // Puts the sprite's pivot on the cell's centre, with 1 - pivot.y because
                        // frame y goes down. A sprite of 1 x 2 units with pivot (0.5, 0.25), at 16
                        // pixels per unit and scale 1, is 16 x 32 and runs from cy - 24 to cy + 8.
                        raster::BlitRect(frame, e.texels, {cx - pivot.x * w, cy - (1 - pivot.y) * h, w, h},
                                         false, false, op, e.opaque);
                    });
                }
            }
        }
    }
}

}  // namespace terrarch::engine::render
