// Painting the tile sprites.
#include "game/world/map/storage/tile_sprites.hpp"

#include <algorithm>

#include "engine/render/texture.hpp"

namespace terrarch::world::map::Impls {

namespace {

using data::ETileType;
using engine::render::Color;
// Other code leans on the value 8: the tree crowns sit at fixed heights 1 and 5, and the shadow's
// alpha, 20 + 30 * y, fits a byte only up to y = 7 (230).
constexpr int N = PaintedTileSprites::kTexels;

// Each step can be undone, so different inputs give different results. The shifts fold high bits
// into the low ones, which matters because Pattern takes small remainders of the result.
std::uint32_t Hash(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Going through an unsigned byte gives the same hash whether char is signed or not, so an id's
// picture doesn't depend on the platform.
std::uint32_t HashText(const std::string& text) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (const char c : text)
        h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}

/// The colour scaled by `factor` (1 keeps it), each channel clamped.
Color Shade(Color c, float factor) {
    // The clamp must come before the cast, since converting a float beyond the byte's range is
    // undefined: 230 * 1.25 = 287.5 becomes 255. Fractions are cut off.
    auto channel = [factor](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * factor, 0.0f, 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

enum class Kind { Water, Grass, Trees, Grain, Rough, Rock, Snow, Lava, Flat };

// A type without a case falls through to Flat, which Pattern leaves in the plain base colour.
Kind KindOf(ETileType type) {
    switch (type) {
        case ETileType::DeepOcean:
        case ETileType::Ocean:
        case ETileType::ShallowWater:
        case ETileType::Acid:
            return Kind::Water;
        case ETileType::Plain:
        case ETileType::GardenBed:
            return Kind::Grass;
        case ETileType::Forest:
            return Kind::Trees;
        case ETileType::Sand:
        case ETileType::GroundPlain:
        case ETileType::GroundForest:
        case ETileType::Road:
        case ETileType::GroundDeepOcean:
        case ETileType::GroundOcean:
        case ETileType::GroundShallowWater:
            return Kind::Grain;
        case ETileType::Hill:
            return Kind::Rough;
        case ETileType::Rock:
            return Kind::Rock;
        case ETileType::SnowSand:
        case ETileType::SnowGroundPlain:
        case ETileType::SnowGroundForest:
        case ETileType::SnowHill:
        case ETileType::SnowRock:
        case ETileType::Ice:
            return Kind::Snow;
        case ETileType::RedLava:
        case ETileType::OrangeLava:
        case ETileType::YellowLava:
            return Kind::Lava;
    }
    return Kind::Flat;
}

/// The shade factor of texel (x, y), y counted up from the bottom; `seed` varies the picture by id.
float Pattern(Kind kind, int x, int y, std::uint32_t seed) {
    // x * 31 is at most 217, less than one step of y, so no two texels of a picture share a hash.
    // The jitter runs from -0.03 to 0.03.
    const std::uint32_t r = Hash(seed ^ static_cast<std::uint32_t>(x * 31 + y * 977));
    const float jitter = static_cast<float>(r % 7) * 0.01f - 0.03f;
    switch (kind) {
        case Kind::Water: {
            // one short lighter crest per two rows, placed by the variant
            const int row = static_cast<int>((seed >> 3) % 2);
            const int start = static_cast<int>((seed >> 5) % N);
            // Row 0 lights y = 1 and 5, row 1 lights y = 3 and 7. Adding N keeps the remainder
            // from going negative and lets a crest wrap round the edge: start 6 covers x = 6, 7
            // and 0.
            const bool crest = y % 4 == row * 2 + 1 && ((x - start + N) % N) < 3;
            return crest ? 1.18f : 1.0f + jitter * 0.5f;
        }
        case Kind::Grass:
            return r % 9 == 0 ? 1.16f : (r % 11 == 0 ? 0.86f : 1.0f + jitter);
        case Kind::Trees: {
            // two crowns per tile, each a lit upper half and a shaded lower half, on darker ground
            const int cx = static_cast<int>((seed >> 2) % 3) + (y >= N / 2 ? 1 : 4);
            const int cy = y >= N / 2 ? 5 : 1;
            const int dx = x - cx;
            const int dy = y - cy;
            // A squared distance of up to 2 is a 3 x 3 block. Centres at x = 1 to 3 above and 4 to
            // 6 below keep both crowns whole inside the picture.
            if (dx * dx + dy * dy <= 2) return dy >= 0 ? 1.22f : 1.02f;
            return 0.78f + jitter;
        }
        case Kind::Grain:
            return r % 6 == 0 ? 0.9f : (r % 13 == 0 ? 1.1f : 1.0f + jitter);
        // The slope adds at most 0.035 either way, brightest at x = 0, y = 7, and about one texel
        // in ten is darkened as a speckle.
        case Kind::Rough:
            // light from the upper left
            return 1.0f + 0.04f * static_cast<float>(y - x) / N + jitter + (r % 10 == 0 ? -0.12f : 0.0f);
        case Kind::Rock: {
            // Cracks follow falling diagonals five apart: with seed % 4 = 1 they lie where x + y
            // is 4, 9 or 14. The test on r leaves out about a third of the texels, so the lines
            // look broken.
            const bool crack = (x + y + static_cast<int>(seed % 4)) % 5 == 0 && r % 3 != 0;
            return crack ? 0.72f : 1.04f + jitter;
        }
        case Kind::Snow:
            return r % 10 == 0 ? 0.93f : 1.0f + jitter * 0.3f;
        case Kind::Lava:
            return r % 5 == 0 ? 1.25f : 1.0f + jitter * 2.0f;
        case Kind::Flat:
            break;
    }
    return 1.0f;
}

}  // namespace

SpriteRef PaintedTileSprites::TileSprite(const data::TileId& id, ETileType type) {
    // The id alone is the key, so `type` counts only on an id's first call. ShadowSprite uses the
    // same map, so a tile and a shadow need different ids.
    if (const auto found = sprites_.find(id); found != sprites_.end()) return found->second;
    const Color base = data::ToColor32(colors_.GetTileColor(type));
    const Kind kind = KindOf(type);
    const std::uint32_t seed = HashText(id);
    auto texture = std::make_shared<engine::render::Texture>(N, N, base, id);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            texture->SetPixel(x, y, Shade(base, Pattern(kind, x, y, seed)));
    // The texture is moved into the sprite, so all painting has to be finished by here.
    SpriteRef sprite = engine::render::Sprite::Create(std::move(texture), {0.5f, 0.5f}, N, id);
    sprites_.emplace(id, sprite);
    return sprite;
}

SpriteRef PaintedTileSprites::ShadowSprite(const data::TileId& id) {
    if (const auto found = sprites_.find(id); found != sprites_.end()) return found->second;
    // darkest at the top, where it meets the shore that casts it; the view shows the lower half
    auto texture = std::make_shared<engine::render::Texture>(N, N, engine::render::colors::Transparent, id);
    // Alpha rises by 30 a row, from 20 at the bottom to 230 at the top.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            texture->SetPixel(x, y, Color{8, 16, 28, static_cast<std::uint8_t>(20 + 30 * y)});
    SpriteRef sprite = engine::render::Sprite::Create(std::move(texture), {0.5f, 0.5f}, N, id);
    sprites_.emplace(id, sprite);
    return sprite;
}

}  // namespace terrarch::world::map::Impls
