// The building sprite source.
#include "game/world/settlements/buildings/building_sprite_source.hpp"

#include <cstdint>

#include "engine/render/texture.hpp"
#include "game/core/pixel_sprites.hpp"

namespace terrarch::world::settlements::Impls {

using engine::render::Color;
using engine::render::Texture;

namespace {

// Resolves a building or tile id in three steps: the catalogue is asked first, then the _made
// cache, and only when both miss is a sprite produced, from the art of the base id or drawn texel
// by texel. The result is stored under the full id, so asking again gives the same object.
// Catalogue hits are returned without being stored. Both lookups share the one cache.
constexpr int kTileTexels = 8;       // the tile map's texels per tile
constexpr int kBuildingTexels = 16;  // the building sheets' texels per tile
constexpr std::string_view kConstruction = "_construction";

// FNV-1a in 32 bits; unsigned overflow wraps by definition. Unlike std::hash, the result is fixed
// by the text alone, so an id keeps its colours from run to run. The cast to a byte stops a
// negative char from spreading its sign into the upper bits.
std::uint32_t HashText(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return hash;
}

// The size test has to come first: with a shorter text the subtraction would wrap and substr would
// throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

/// "building_human_hut_1_0" and "building_human_hut_1_construction" -> "building_human_hut".
std::string BaseId(std::string_view id) {
    std::string_view rest = id;
    if (EndsWith(rest, kConstruction)) {
        // Only the suffix goes here, leaving "building_human_hut_1"; the shared cut below then
        // takes the level off.
        rest.remove_suffix(kConstruction.size());
    } else if (const auto cut = rest.find_last_of('_'); cut != std::string_view::npos) {
        rest = rest.substr(0, cut);
    }
    // Runs for both forms. An id with too few underscores just stops shrinking: "hut_1" gives
    // "hut".
    if (const auto cut = rest.find_last_of('_'); cut != std::string_view::npos) rest = rest.substr(0, cut);
    return std::string(rest);
}

// Expects a percent from 0 to 100. The product is computed as int, so it cannot overflow a byte,
// and the division rounds down: 128 darkened by 40 gives 7680 / 100 = 76. Alpha is kept.
Color Darker(Color c, int percent) {
    const auto scale = [percent](std::uint8_t v) { return static_cast<std::uint8_t>(v * (100 - percent) / 100); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

/// A picture under construction: the outline and every third row of the finished one, the rest faded.
SpriteRef Scaffold(const engine::render::Sprite& finished, const std::string& id) {
    const Texture& source = finished.GetTexture();
    const auto rect = finished.Rect();
    // The copy is only as large as the sprite's rectangle, so reads are offset by rect.x and
    // rect.y while writes start at 0.
    auto texture = std::make_shared<Texture>(rect.w, rect.h, engine::render::colors::Transparent, id);
    for (int y = 0; y < rect.h; ++y) {
        for (int x = 0; x < rect.w; ++x) {
            Color c = source.GetPixel(rect.x + x, rect.y + y);
            // Empty texels stay empty, so the frame rows follow the building's shape instead of
            // filling its rectangle.
            if (c.a == 0) continue;
            const bool frame = y % 3 == 0 || x == 0 || x == rect.w - 1;
            c = frame ? Darker(c, 35) : Color{c.r, c.g, c.b, static_cast<std::uint8_t>(c.a / 4)};
            texture->SetPixel(x, y, c);
        }
    }
    return engine::render::Sprite::Create(std::move(texture), finished.Pivot(), kBuildingTexels, id);
}

/// A hut-sized block in a colour of the id, with a darker roof and outline; hollow under construction.
SpriteRef Block(const std::string& id, bool construction) {
    constexpr int w = 24, h = 20;
    // Hashing the base id gives every level and the construction form of one building the same
    // wall colour.
    const std::uint32_t seed = HashText(BaseId(id));
    // Each channel uses other bits of the seed and stays below 256, so the casts lose nothing: red
    // 120 to 219, green 90 to 169, blue 60 to 119.
    const Color wall{static_cast<std::uint8_t>(120 + seed % 100), static_cast<std::uint8_t>(90 + (seed >> 8) % 80),
                     static_cast<std::uint8_t>(60 + (seed >> 16) % 60), 255};
    auto texture = std::make_shared<Texture>(w, h, engine::render::colors::Transparent, id);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            // Rows count upwards from the ground, so with h = 20 the roof is rows 13 to 19.
            const bool roof = y >= h * 2 / 3;
            // Besides the outline, rows 4, 8, 12 and 16 remain as crossbars.
            if (construction && !edge && y % 4 != 0) continue;
            texture->SetPixel(x, y, edge ? Darker(wall, 50) : roof ? Darker(wall, 30) : wall);
        }
    }
    return engine::render::Sprite::Create(std::move(texture), {0.5f, 0.0f}, kBuildingTexels, id);
}

// Matches a whole word after an underscore: "_up" is found in "wall_up_left" but not in
// "wall_upper". A partial match does not end the search, as a later one may be whole.
bool Names(std::string_view id, std::string_view side) {
    const std::string word = "_" + std::string(side);
    for (auto at = id.find(word); at != std::string_view::npos; at = id.find(word, at + 1)) {
        const auto end = at + word.size();
        if (end == id.size() || id[end] == '_') return true;
    }
    return false;
}

}  // namespace

SpriteRef BuildingSpriteSource::BuildingSprite(const std::string& id) {
    if (SpriteRef shipped = _sprites.Find(id)) return shipped;
    if (const auto found = _made.find(id); found != _made.end()) return found->second;
    const bool construction = EndsWith(id, kConstruction);
    SpriteRef sprite;
    if (SpriteRef base = _sprites.Find(BaseId(id))) {
        // A finished form shares the base sprite object itself; only the construction form gets a
        // texture of its own.
        sprite = construction ? Scaffold(*base, id) : base;
    } else {
        sprite = Block(id, construction);
    }
    _made.emplace(id, sprite);
    return sprite;
}

SpriteRef BuildingSpriteSource::TileSprite(const std::string& id) {
    if (SpriteRef shipped = _sprites.Find(id)) return shipped;
    if (const auto found = _made.find(id); found != _made.end()) return found->second;
    constexpr int N = kTileTexels;
    const bool wall = id.find("wall") != std::string::npos;
    const Color body = wall ? Color{128, 124, 118, 255} : Color{150, 104, 58, 255};
    const Color line = Darker(body, 40);
    const bool cross = Names(id, "cross");
    const bool up = cross || Names(id, "up"), down = cross || Names(id, "down");
    const bool left = cross || Names(id, "left"), right = cross || Names(id, "right");
    auto texture = std::make_shared<Texture>(N, N, engine::render::colors::Transparent, id);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const bool centre = x >= 2 && x < 6 && y >= 2 && y < 6;
            // Arms are as wide as the 4 by 4 centre and reach the tile's edge, so connected
            // neighbours meet without a gap.
            const bool arm = (up && y >= 6 && x >= 2 && x < 6) || (down && y < 2 && x >= 2 && x < 6) ||
                             (left && x < 2 && y >= 2 && y < 6) || (right && x >= 6 && y >= 2 && y < 6);
            if (!centre && !arm) continue;
            // Modulo 4, a factor of 3 acts as -1, so stone lines slant the opposite way to wood
            // lines. Both patterns repeat every 4 texels and a tile has 8, so they run on across
            // neighbouring tiles.
            texture->SetPixel(x, y, (x + y * (wall ? 3 : 1)) % 4 == 0 ? line : body);
        }
    }
    SpriteRef sprite = engine::render::Sprite::Create(std::move(texture), {0.5f, 0.5f}, N, id);
    _made.emplace(id, sprite);
    return sprite;
}

}  // namespace terrarch::world::settlements::Impls
