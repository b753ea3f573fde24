// Text rasterized through SDL2_ttf.
#include "engine/render/text.hpp"

#include <cstdlib>
#include <list>
#include <map>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/app/log.hpp"

namespace terrarch::engine::render {

// Finds a font file, opens it once per pixel size and turns UTF-8 text into RGBA images kept in a
// cache. Render, Measure, Glyph and Metrics get their font from Impl::Font, which runs Init first,
// so SDL_ttf starts at the first use that needs it. The cache drops the least recently used text
// when full, so a reference returned by Render holds only until its entry is evicted. Where no
// font can be had, the calls return empty results and do not throw.
std::optional<std::filesystem::path> FindDefaultFont() {
    if (const char* env = std::getenv("TERRARCH_FONT"); env && *env) {
        if (std::filesystem::exists(env)) return std::filesystem::path(env);
    }
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/TTF/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"}) {
        if (std::filesystem::exists(p)) return std::filesystem::path(p);
    }
    return std::nullopt;
}

struct TextRasterizer::Impl {
    static constexpr std::size_t kCacheLimit = 512;  // texts; a frame rarely shows more than a few dozen

    bool initTried = false;
    bool ok = false;
    std::filesystem::path fontPath;
    // Failed sizes are kept too, as null, so a size that cannot be opened is tried and logged
    // once.
    std::map<int, TTF_Font*> fonts;
    using Key = std::string;
    std::list<Key> order;  // least recently used first
    struct Entry {
        Image image;
        // The entry's own place in `order`, which lets a cache hit move it without searching the
        // list.
        std::list<Key>::iterator pos;
    };
    std::unordered_map<Key, Entry> cache;
    Image empty;

    bool Init() {
        // The first outcome stands for the life of the object: after a failure, setting the
        // variable or installing a font has no effect.
        if (initTried) return ok;
        initTried = true;
        auto path = FindDefaultFont();
        if (!path) {
            app::Log::Error("[TextRasterizer] No font found (install fonts-dejavu-core or set TERRARCH_FONT)");
            return false;
        }
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            app::Log::Error("[TextRasterizer] TTF_Init failed: {}", TTF_GetError());
            return false;
        }
        fontPath = *path;
        ok = true;
        return true;
    }

    TTF_Font* Font(int size) {
        if (!Init()) return nullptr;
        if (auto it = fonts.find(size); it != fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(fontPath.string().c_str(), size);
        if (!f) app::Log::Error("[TextRasterizer] Cannot open {}: {}", fontPath.string(), TTF_GetError());
        fonts[size] = f;
        return f;
    }

    ~Impl() {
        // Fonts are closed before TTF_Quit, since SDL_ttf must still be running to close them.
        for (auto& [size, f] : fonts) {
            if (f) TTF_CloseFont(f);
        }
        if (ok && TTF_WasInit()) TTF_Quit();
    }
};

TextRasterizer::TextRasterizer() : impl_(std::make_unique<Impl>()) {}
TextRasterizer::~TextRasterizer() = default;

TextRasterizer& TextRasterizer::Instance() {
    static TextRasterizer instance;
    return instance;
}

bool TextRasterizer::Available() { return impl_->Init(); }

const Image& TextRasterizer::Render(std::string_view text, int pixelSize, Color color) {
    Impl& m = *impl_;
    if (text.empty() || pixelSize <= 0) return m.empty;
    // The key joins text, size and the raw bytes of the colour, so one text in two colours takes
    // two entries.
    Impl::Key key = std::string(text);
    key += '\0';
    key += std::to_string(pixelSize);
    key += '\0';
    key.append(reinterpret_cast<const char*>(&color), sizeof(color));
    if (auto it = m.cache.find(key); it != m.cache.end()) {
        // Moves the node to the most recently used end; splice keeps list iterators valid, so
        // `pos` stays right.
        m.order.splice(m.order.end(), m.order, it->second.pos);
        return it->second.image;
    }
    TTF_Font* font = m.Font(pixelSize);
    if (!font) return m.empty;
    const std::string str(text);
    // Rendered at full alpha; the colour's own alpha is multiplied in while the pixels are copied
    // below.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, str.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!rendered) return m.empty;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return m.empty;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width *
        // 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + x * 4;
            // Glyph coverage times the colour's alpha: coverage 200 at alpha 128 gives 200 * 128 /
            // 255 = 100.
            image.At(x, y) = Color{p[0], p[1], p[2], static_cast<std::uint8_t>(p[3] * color.a / 255)};
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);

    if (m.cache.size() >= Impl::kCacheLimit) {
        // Erase comes before pop_front because the key it is given lives in that list node.
        m.cache.erase(m.order.front());
        m.order.pop_front();
    }
    m.order.push_back(key);
    // The list node was pushed just before, so the last position is this entry's; unordered_map
    // leaves references to its elements valid when it rehashes.
    auto [it, inserted] = m.cache.emplace(key, Impl::Entry{std::move(image), std::prev(m.order.end())});
    return it->second.image;
}

std::pair<int, int> TextRasterizer::Measure(std::string_view text, int pixelSize) {
    TTF_Font* font = impl_->Font(pixelSize);
    if (!font || text.empty()) return {0, 0};
    int w = 0, h = 0;
    const std::string str(text);
    TTF_SizeUTF8(font, str.c_str(), &w, &h);
    return {w, h};
}

std::optional<GlyphMetrics> TextRasterizer::Glyph(char32_t character, int pixelSize) {
    TTF_Font* font = pixelSize > 0 ? impl_->Font(pixelSize) : nullptr;
    // Checked first so that a character the font lacks gives no metrics instead of those of a
    // substitute glyph.
    if (!font || !TTF_GlyphIsProvided32(font, character)) return std::nullopt;
    GlyphMetrics m;
    if (TTF_GlyphMetrics32(font, character, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0) return std::nullopt;
    return m;
}

std::optional<FontMetrics> TextRasterizer::Metrics(int pixelSize) {
    TTF_Font* font = pixelSize > 0 ? impl_->Font(pixelSize) : nullptr;
    if (!font) return std::nullopt;
    return FontMetrics{TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

}  // namespace terrarch::engine::render
