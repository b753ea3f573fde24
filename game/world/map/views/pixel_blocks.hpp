// The per-tile state of the three map overlays (fire, burnt darkening, blink), each kept in flat arrays
// and written into its own channel of the shared overlay texture once per frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/color.hpp"
#include "game/core/bits.hpp"

namespace terrarch::ecs::core {
class IRandomProvider;
}

namespace terrarch::world::map {

/// A fixed table of 128 values below 2^31 that the fire overlay picks its per-tile shades from.
class BurstHelper {
  public:
    static constexpr std::size_t kLength = 128;
    using RandomArray = std::array<std::uint32_t, kLength>;

    /// The table drawn from `seed`: the same seed gives the same table, so a world's fire pattern repeats.
    static RandomArray MakeRandomArray(std::int32_t seed);
    /// Entry `index` mod 128.
    static std::uint32_t Get(const RandomArray& array, std::int32_t index) {
        return array[static_cast<std::size_t>(index) % kLength];
    }
};

/// Tiles that caught fire or went out since the last pass; removal wins over addition within one pass.
class FirePixelBlockSingle {
  public:
    FirePixelBlockSingle(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return _width; }
    std::int32_t Height() const { return _height; }
    void Add(std::int32_t x, std::int32_t y);
    void Remove(std::int32_t x, std::int32_t y);
    /// Writes G of every marked texel (5 + r * 250 / 2^32 for an added tile, 0 for a removed one) and
    /// clears the marks.
    void Process(std::span<engine::render::Color> texels, const BurstHelper::RandomArray& random);
    void Dispose();

  private:
    std::int32_t _width;
    std::int32_t _height;
    std::int32_t _blocks;
    core::Bits _addedBits;
    core::Bits _removedBits;
};

/// The burnt value of each tile as a byte, and the darkness scale drawn for it when it first burnt.
class BurntPixelBlockSingle {
  public:
    BurntPixelBlockSingle(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return _width; }
    std::int32_t Height() const { return _height; }
    /// A first non-zero value of a tile draws its gradient byte from [64, 128) of `random`.
    void Set(std::int32_t x, std::int32_t y, std::uint8_t value, const ecs::core::IRandomProvider& random);
    std::uint8_t Value(std::int32_t x, std::int32_t y) const { return _bytesArray[Index(x, y)]; }
    std::uint8_t Gradient(std::int32_t x, std::int32_t y) const { return _gradientArray[Index(x, y)]; }
    /// R of every texel = burnt byte / 255 * gradient byte. The first pass over a texture writes every
    /// texel; later passes over the same texels write only the tiles set since.
    void Process(std::span<engine::render::Color> texels);
    void Dispose();

  private:
    std::size_t Index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
    }

    std::int32_t _width;
    std::int32_t _height;
    std::int32_t _blocks;
    std::vector<std::uint8_t> _bytesArray;
    std::vector<std::uint8_t> _gradientArray;
    // the tiles set since the last pass; a whole pass when they grow past a share of the map
    std::vector<std::uint32_t> _changed;
    bool _wholePass = true;
    const engine::render::Color* _lastTexels = nullptr;
    std::size_t _lastCount = 0;
};

/// Tiles that just changed flash to full alpha in the next pass, then every alpha fades by FADE_VALUE a
/// pass; passes stop once the fade counter is spent, and the pass that spends it leaves no alpha behind.
class BlinkPixelBlockSingle {
  public:
    static constexpr std::uint8_t FADE_VALUE = 25;

    BlinkPixelBlockSingle(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return _width; }
    std::int32_t Height() const { return _height; }
    void Set(std::int32_t x, std::int32_t y);
    void Process(std::span<engine::render::Color> texels);
    void Dispose();
    std::uint8_t CurrentValue() const { return _currentValue; }

  private:
    std::int32_t _width;
    std::int32_t _height;
    std::int32_t _blocks;
    core::Bits _bits;
    bool _invoked = false;
    std::uint8_t _currentValue = 0;
};

}  // namespace terrarch::world::map
