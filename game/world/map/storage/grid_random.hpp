// The randomness of the map's grid passes: a 32-bit xorshift generator per job, seeded per job or, per
// tile index, through Thomas Wang's integer hash; and the seeded generator of one world generation.
#pragma once

#include <bit>
#include <cstdint>

namespace terrarch::world::map {

/// Marsaglia's xorshift with the shifts 13, 17, 5.
class XorShift32 {
  public:
    /// The state is `seed` advanced by one step.
    explicit XorShift32(std::uint32_t seed) : state_(Step(seed)) {}

    static constexpr std::uint32_t Step(std::uint32_t s) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    std::uint32_t NextUInt() {
        const std::uint32_t t = state_;
        state_ = Step(state_);
        return t;
    }
    /// In [0, 1): two draws t1, t2 make the 52-bit fraction (t1 << 20) ^ t2 of a double in [1, 2), less 1.
    double NextDouble() {
        const std::uint64_t t1 = NextUInt();
        const std::uint64_t t2 = NextUInt();
        const std::uint64_t bits = 0x3FF0000000000000ull | (((t1 << 20) ^ t2) & 0xFFFFFFFFFFFFFull);
        return std::bit_cast<double>(bits) - 1.0;
    }
    /// In [-1, 1).
    double NextSigned() { return 2.0 * NextDouble() - 1.0; }
    /// In [min, max): min + (max − min) × s >> 32, one draw, the product in 64 bits.
    std::int32_t NextInt(std::int32_t min, std::int32_t max) {
        const std::uint64_t range = static_cast<std::uint32_t>(max - min);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) +
                                         static_cast<std::uint32_t>((range * NextUInt()) >> 32));
    }
    /// In [0, 1): the upper 23 bits of one draw as the mantissa of a float in [1, 2), less 1.
    float NextFloat() { return std::bit_cast<float>(0x3F800000u | (NextUInt() >> 9)) - 1.0f; }
    /// In [-1, 1).
    float NextFloatSigned() { return NextFloat() * 2.0f - 1.0f; }
    std::uint32_t State() const { return state_; }

  private:
    std::uint32_t state_;
};

/// Thomas Wang's 32-bit integer hash.
constexpr std::uint32_t WangHash(std::uint32_t n) {
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27D4EB2Du;
    n ^= n >> 15;
    return n;
}

/// The generator of tile index `index` of a per-tile pass drawn from `seed`.
inline XorShift32 TileGenerator(std::int32_t seed, std::int32_t index) {
    return XorShift32(WangHash(static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(index) + 62u));
}

/// The seeded generator of one world generation (PCG32): the same seed gives the same draws.
class SeededRandom {
  public:
    explicit SeededRandom(std::int32_t seed) {
        state_ = 0;
        NextUInt();
        state_ += static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
        NextUInt();
    }
    /// In [0, 2^31 - 1).
    std::int32_t Next() {
        std::uint32_t v;
        do {
            v = NextUInt() >> 1;
        } while (v == 0x7FFFFFFFu);
        return static_cast<std::int32_t>(v);
    }
    /// In [0, max); 0 when max is not above 0.
    std::int32_t Next(std::int32_t max) {
        if (max <= 0) return 0;
        return static_cast<std::int32_t>(
            (static_cast<std::uint64_t>(NextUInt()) * static_cast<std::uint64_t>(max)) >> 32);
    }

  private:
    std::uint32_t NextUInt() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ull + kIncrement;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    static constexpr std::uint64_t kIncrement = 1442695040888963407ull;
    std::uint64_t state_;
};

}  // namespace terrarch::world::map
