// Text rasterized through SDL2_ttf with the DejaVu font, cached per (text, size, colour).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/color.hpp"
#include "engine/render/image.hpp"

namespace terrarch::engine::render {

/// The font file used for all texts: $TERRARCH_FONT when set, else DejaVu Sans at its Debian path.
std::optional<std::filesystem::path> FindDefaultFont();

/// One glyph's box relative to its origin on the baseline (y up), and how far the pen moves after it.
struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
};

/// A font size's lines: ascent above the baseline, descent below it (negative), line to line distance.
struct FontMetrics {
    int ascent = 0, descent = 0, lineSkip = 0;
};

/// Process-wide text rasterizer. Without a usable font every call yields an empty image and logs once.
class TextRasterizer {
public:
    static TextRasterizer& Instance();

    /// The text as an image of its own size (transparent background); empty for empty text.
    const Image& Render(std::string_view text, int pixelSize, Color color);
    /// Width and height the text would take, in pixels.
    std::pair<int, int> Measure(std::string_view text, int pixelSize);
    bool Available();
    /// The metrics of one character at a size; none without a font or for a character it lacks.
    std::optional<GlyphMetrics> Glyph(char32_t character, int pixelSize);
    /// The line metrics of a size; none without a font.
    std::optional<FontMetrics> Metrics(int pixelSize);

    ~TextRasterizer();

private:
    TextRasterizer();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace terrarch::engine::render
