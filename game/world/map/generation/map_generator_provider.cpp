// The terrain generator.
#include "game/world/map/generation/map_generator_provider.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "game/world/map/storage/map_state.hpp"

namespace terrarch::world::map::Impls {

using data::ETileType;

// Turns one seed into an array of tile types through an ordered set of calls: ConfigureMap fixes
// the sides, the generator and both noise fields, GenerateMap fills the tiles from them, and Clear
// frees the noise. A single SeededRandom feeds it all: the noise draws first, the sand blobs read
// on from there, and Random() hands out the same stream, so an added or reordered draw changes the
// world a seed gives. Clear keeps the tiles, the sides and the generator.
MapGeneratorProvider::MapGeneratorProvider(const data::IGenerationSettingsDatabase& settings)
    : settings_(settings.Settings()) {
    // The negated comparison refuses NaN too, which a plain "<= 0" would let through to the
    // division in SandBlobs.
    if (!(settings_.ratioSand > 0)) {
        throw std::invalid_argument(fmt::format(
            "[MapGeneratorProvider] ratioSand must be greater than 0, not {}", settings_.ratioSand));
    }
}

SeededRandom& MapGeneratorProvider::Random() {
    if (!random_) throw std::logic_error("[MapGeneratorProvider] No generation is configured");
    return *random_;
}

void MapGeneratorProvider::ConfigureMap(const ecs::core::ISeedProvider& seedProvider, std::int32_t width,
                                        std::int32_t height) {
    // Checked before any member changes, so a throw leaves the previous generation whole.
    if (!IsPowerOfTwo(width) || !IsPowerOfTwo(height)) {
        throw std::invalid_argument(fmt::format(
            "[MapGeneratorProvider] Map width:{} and height:{} must be powers of two", width, height));
    }
    width_ = width;
    height_ = height;
    const std::int32_t seed = seedProvider.Seed();
    engine::app::Log::Info("[{0}] Seed: {1}", "MapGeneratorProvider", seed);
    random_.emplace(seed);
    // Each field takes 11 job seeds (1 for the lattice, 2 for each of the steps 32, 16, 8, 4 and
    // 2); the second draws on where the first stopped, which makes the two differ.
    noise1_ = std::make_unique<SampleGenerator>(width, height, *random_, kStepSize);
    noise2_ = std::make_unique<SampleGenerator>(width, height, *random_, kStepSize);
}

std::vector<ETileType>& MapGeneratorProvider::GenerateMap() {
    if (!noise1_ || !noise2_)
        throw std::logic_error("[MapGeneratorProvider] GenerateMap before ConfigureMap");
    // Callers hold a reference to this member, so a later generation rewrites the tiles they see.
    map_.assign(static_cast<std::size_t>(width_) * height_, ETileType::DeepOcean);
    GroundPass();
    SandBlobs();
    return map_;
}

// An island: the falloff 20 m^16 is about 0 inside and 20 at the border, which sinks into the ocean.
void MapGeneratorProvider::GroundPass() {
    const std::vector<double>& u = noise1_->Values();
    const std::vector<double>& v = noise2_->Values();
    // m is a column's distance or a row's: their powers are taken once, not once a tile
    std::vector<double> dx(static_cast<std::size_t>(width_)), dxPower(dx.size());
    for (std::int32_t x = 0; x < width_; ++x) {
        // Distance from the centre column: with width 256, x = 0 and x = 255 give 1 and x = 127
        // gives about 0.004.
        dx[x] = std::abs(static_cast<double>(x) / (width_ - 1) * 2.0 - 1.0);
        dxPower[x] = std::pow(dx[x], 16.0);
    }
    for (std::int32_t y = 0; y < height_; ++y) {
        const double dy = std::abs(static_cast<double>(y) / (height_ - 1) * 2.0 - 1.0);
        const double dyPower = std::pow(dy, 16.0);
        for (std::int32_t x = 0; x < width_; ++x) {
            const double power = dx[x] >= dy ? dxPower[x] : dyPower;  // the power of max(dx, dy)
            const std::size_t i = static_cast<std::size_t>(x) + static_cast<std::size_t>(width_) * y;
            // With |u - v| = 0.5 the value is 0.5 near the centre, but about -3.2 at distance 0.9,
            // where the falloff is already 3.7.
            const double value = (3.0 * std::abs(u[i] - v[i]) - 2.0) + 1.0 - 20.0 * power;
            map_[i] = settings_.GroundTileFor(value);
        }
    }
}

void MapGeneratorProvider::SandBlobs() {
    SeededRandom& random = *random_;
    const double blobs = static_cast<double>(width_) * height_ / settings_.ratioSand;
    // The bound stays fractional, so the count rounds up: 256 x 256 tiles at a ratio of 10000 give
    // 6.55 and thus 7 blobs.
    for (std::int32_t i = 0; i < blobs; ++i) {
        const std::int32_t ax = random.Next(width_);
        const std::int32_t ay = random.Next(height_);
        for (int patch = 0; patch < 10; ++patch) {
            const std::int32_t cx = random.Next(21);
            const std::int32_t cy = random.Next(21);
            for (int stamp = 0; stamp < 100; ++stamp) {
                // One draw per statement fixes their order; C++ leaves the order of calls inside
                // one expression open.
                const std::int32_t e = random.Next(5);
                const std::int32_t f = random.Next(5);
                const std::int32_t g = random.Next(5);
                const std::int32_t h = random.Next(5);
                // The offset from ax runs from -14 to 14, and e - f favours 0, so stamps crowd
                // around the patch centre.
                const std::int32_t sx = ax + cx + e - f - 10;
                const std::int32_t sy = ay + cy + g - h - 10;
                for (std::int32_t y = sy - 1; y <= sy + 1; ++y) {
                    if (y < 0 || y >= height_) continue;
                    for (std::int32_t x = sx - 1; x <= sx + 1; ++x) {
                        if (x < 0 || x >= width_) continue;
                        ETileType& tile =
                            map_[static_cast<std::size_t>(x) + static_cast<std::size_t>(width_) * y];
                        // Water and forest stay as they are, and the draws above do not depend on
                        // the tiles hit.
                        if (tile == ETileType::Plain) tile = ETileType::Sand;
                    }
                }
            }
        }
    }
}

void MapGeneratorProvider::Clear() {
    // The null checks let Clear run twice or before ConfigureMap; afterwards GenerateMap throws
    // until the next ConfigureMap.
    if (noise1_) noise1_->Dispose();
    if (noise2_) noise2_->Dispose();
    noise1_.reset();
    noise2_.reset();
}

}  // namespace terrarch::world::map::Impls
