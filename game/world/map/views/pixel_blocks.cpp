// The overlay blocks' per-tile passes.
#include "game/world/map/views/pixel_blocks.hpp"

#include <algorithm>
#include <random>

#include "game/ecs/core/providers.hpp"

namespace terrarch::world::map {

namespace {

std::int32_t BlockCount(std::int32_t width, std::int32_t height) {
    return width > 0 && height > 0 ? width * height : 0;
}

std::uint32_t Word(const std::vector<std::int32_t>& words, std::size_t k) {
    return static_cast<std::uint32_t>(words[k]);
}

}  // namespace

BurstHelper::RandomArray BurstHelper::MakeRandomArray(std::int32_t seed) {
    // a standard engine, so every platform draws the same table for a seed
    std::mt19937 generator(static_cast<std::uint32_t>(seed));
    RandomArray array{};
    for (std::uint32_t& value : array)
        value = generator() >> 1;  // non-negative 31-bit values
    return array;
}

FirePixelBlockSingle::FirePixelBlockSingle(std::int32_t width, std::int32_t height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _blocks(BlockCount(width, height)),
      _addedBits(_blocks),
      _removedBits(_blocks) {}

void FirePixelBlockSingle::Add(std::int32_t x, std::int32_t y) {
    const std::int32_t index = x + y * _width;
    _addedBits.Set(index, true);
    _removedBits.Set(index, false);
}

void FirePixelBlockSingle::Remove(std::int32_t x, std::int32_t y) {
    const std::int32_t index = x + y * _width;
    _addedBits.Set(index, false);
    _removedBits.Set(index, true);
}

void FirePixelBlockSingle::Process(std::span<engine::render::Color> texels, const BurstHelper::RandomArray& random) {
    std::vector<std::int32_t>& added = _addedBits.GetArray();
    std::vector<std::int32_t>& removed = _removedBits.GetArray();
    const std::size_t count = std::min(static_cast<std::size_t>(_blocks), texels.size());
    // a word at a time: a frame touches only the words that hold a change
    for (std::size_t k = 0; k < added.size(); ++k) {
        const std::uint32_t addedWord = Word(added, k);
        const std::uint32_t removedWord = Word(removed, k);
        if ((addedWord | removedWord) == 0) continue;
        const std::size_t first = k * core::Bits::INT_BIT_SIZE;
        const std::size_t last = std::min(first + core::Bits::INT_BIT_SIZE, count);
        for (std::size_t i = first; i < last; ++i) {
            const std::uint32_t bit = 1u << (i - first);
            engine::render::Color& texel = texels[i];
            if ((removedWord & bit) != 0) {
                texel.g = 0;
            } else if ((addedWord & bit) != 0) {
                const std::uint64_t r = BurstHelper::Get(random, static_cast<std::int32_t>(i));
                texel.g = static_cast<std::uint8_t>(5 + ((r * 250u) >> 32));
            }
        }
        added[k] = 0;
        removed[k] = 0;
    }
}

void FirePixelBlockSingle::Dispose() {
    _addedBits = core::Bits(0);
    _removedBits = core::Bits(0);
    _blocks = 0;
}

BurntPixelBlockSingle::BurntPixelBlockSingle(std::int32_t width, std::int32_t height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _blocks(BlockCount(width, height)),
      _bytesArray(static_cast<std::size_t>(_blocks), 0),
      _gradientArray(static_cast<std::size_t>(_blocks), 0) {}

void BurntPixelBlockSingle::Set(std::int32_t x, std::int32_t y, std::uint8_t value,
                                const ecs::core::IRandomProvider& random) {
    const std::size_t index = Index(x, y);
    // the darkness scale is drawn once per burn, so a fading burn keeps its shade
    if (value != 0 && _bytesArray[index] == 0) _gradientArray[index] = static_cast<std::uint8_t>(random.Range(64, 128));
    _bytesArray[index] = value;
    if (_wholePass) return;
    // a pass over every texel of a 512² map each frame cost a tenth of the frame; burns come a few a frame
    if (_changed.size() >= static_cast<std::size_t>(_blocks) / 16) {
        _wholePass = true;
        _changed.clear();
    } else {
        _changed.push_back(static_cast<std::uint32_t>(index));
    }
}

void BurntPixelBlockSingle::Process(std::span<engine::render::Color> texels) {
    const std::size_t count = std::min(static_cast<std::size_t>(_blocks), texels.size());
    const auto shade = [&](std::size_t i) {
        const float darkness = static_cast<float>(_bytesArray[i]) / 255.0f * static_cast<float>(_gradientArray[i]);
        texels[i].r = static_cast<std::uint8_t>(darkness);
    };
    if (_wholePass || texels.data() != _lastTexels || count != _lastCount) {
        for (std::size_t i = 0; i < count; ++i)
            shade(i);
    } else {
        for (const std::uint32_t i : _changed)
            if (i < count) shade(i);
    }
    _changed.clear();
    _wholePass = false;
    _lastTexels = texels.data();
    _lastCount = count;
}

void BurntPixelBlockSingle::Dispose() {
    _bytesArray = {};
    _gradientArray = {};
    _changed = {};
    _wholePass = true;
    _lastTexels = nullptr;
    _lastCount = 0;
    _blocks = 0;
}

BlinkPixelBlockSingle::BlinkPixelBlockSingle(std::int32_t width, std::int32_t height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _blocks(BlockCount(width, height)), _bits(_blocks) {}

void BlinkPixelBlockSingle::Set(std::int32_t x, std::int32_t y) {
    _bits.Set(x + y * _width, true);
    _invoked = true;
}

void BlinkPixelBlockSingle::Process(std::span<engine::render::Color> texels) {
    if (_invoked) {
        _invoked = false;
        _currentValue = 255;
    } else if (_currentValue == 0) {
        return;
    }
    _currentValue = static_cast<std::uint8_t>(std::max(_currentValue - FADE_VALUE, 0));
    // 255 is no multiple of the fade step: the pass that spends the counter clears what is left, so no
    // faint flash stays on the map after the passes stop
    const bool last = _currentValue == 0;
    std::vector<std::int32_t>& words = _bits.GetArray();
    const std::size_t count = std::min(static_cast<std::size_t>(_blocks), texels.size());
    constexpr std::size_t kWordBits = core::Bits::INT_BIT_SIZE;
    const auto faded = [last](std::uint8_t a) {
        return last ? std::uint8_t{0} : static_cast<std::uint8_t>(a > FADE_VALUE ? a - FADE_VALUE : 0);
    };
    // a word at a time: most words hold no flash, and their texels only fade (a run the compiler widens)
    for (std::size_t first = 0; first < count; first += kWordBits) {
        const std::size_t k = first / kWordBits;
        const std::size_t end = std::min(first + kWordBits, count);
        std::uint32_t word = Word(words, k);
        if (word == 0) {
            for (std::size_t i = first; i < end; ++i)
                texels[i].a = faded(texels[i].a);
            continue;
        }
        for (std::size_t i = first; i < end; ++i) {
            const std::uint32_t bit = 1u << (i - first);
            if ((word & bit) != 0) {
                word &= ~bit;
                texels[i].a = 255;
            } else {
                texels[i].a = faded(texels[i].a);
            }
        }
        words[k] = static_cast<std::int32_t>(word);  // the flashes shown are spent; bits past the texels stay
    }
}

void BlinkPixelBlockSingle::Dispose() {
    _bits = core::Bits(0);
    _blocks = 0;
    _invoked = false;
    _currentValue = 0;
}

}  // namespace terrarch::world::map
