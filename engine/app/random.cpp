// The engine's random generator: a Mersenne twister with our own mapping to ranges, so the numbers a seed
// gives do not depend on the standard library's distributions.
#include "engine/app/random.hpp"

#include <array>
#include <random>

namespace terrarch::engine::app {
namespace {

/// The 32-bit Mersenne twister (MT19937: the standard's std::mt19937, draw for draw), tempering its state
/// 624 draws at a time into a buffer that a draw then reads: the standard engine's call per draw and its
/// word-at-a-time twist were a sixth of an automaton's tile change.
class Twister {
  public:
    explicit Twister(std::uint32_t seed) { Seed(seed); }
    void Seed(std::uint32_t seed) {
        state_[0] = seed;
        for (std::uint32_t i = 1; i < kN; ++i)
            state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
        next_ = kN;
    }
    std::uint32_t operator()() {
        if (next_ >= kN) Refill();
        return out_[next_++];
    }

  private:
    static constexpr std::uint32_t kN = 624, kM = 397;
    static constexpr std::uint32_t kUpper = 0x80000000u, kLower = 0x7fffffffu, kMatrix = 0x9908b0dfu;
    static std::uint32_t Twist(std::uint32_t current, std::uint32_t following, std::uint32_t far) {
        const std::uint32_t y = (current & kUpper) | (following & kLower);
        return far ^ (y >> 1) ^ (static_cast<std::uint32_t>(-(y & 1u)) & kMatrix);
    }
    void Refill() {
        for (std::uint32_t i = 0; i < kN - kM; ++i)
            state_[i] = Twist(state_[i], state_[i + 1], state_[i + kM]);
        for (std::uint32_t i = kN - kM; i < kN - 1; ++i)
            state_[i] = Twist(state_[i], state_[i + 1], state_[i + kM - kN]);
        state_[kN - 1] = Twist(state_[kN - 1], state_[0], state_[kM - 1]);
        for (std::uint32_t i = 0; i < kN; ++i) {
            std::uint32_t y = state_[i];
            y ^= y >> 11;
            y ^= (y << 7) & 0x9d2c5680u;
            y ^= (y << 15) & 0xefc60000u;
            y ^= y >> 18;
            out_[i] = y;
        }
        next_ = 0;
    }

    std::array<std::uint32_t, kN> state_{};
    std::array<std::uint32_t, kN> out_{};
    std::uint32_t next_ = kN;
};

struct RandomSequence {
    std::uint32_t startSeed;
    Twister generator;
};

RandomSequence& RunSequence() {
    static RandomSequence sequence = [] {
        const std::uint32_t seed = std::random_device{}();
        return RandomSequence{seed, Twister{seed}};
    }();
    return sequence;
}

Twister& Generator() {
    return RunSequence().generator;
}

// 24 bits: every value is exact in a float, and the largest maps to exactly 1.
constexpr std::uint32_t kValueBits = 24;
constexpr float kValueScale = 1.0f / static_cast<float>((1u << kValueBits) - 1u);

// A draw scaled into [0, span) by a 64-bit product; span may be up to 2^32 - 1.
std::uint32_t Below(std::uint64_t span) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Generator()()) * span) >> 32);
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    RunSequence().startSeed = seed;
    Generator().Seed(seed);
}

std::uint32_t Random::StartSeed() {
    return RunSequence().startSeed;
}

std::uint32_t Random::NextUInt() {
    return static_cast<std::uint32_t>(Generator()());
}

float Random::Value() {
    return static_cast<float>(NextUInt() >> (32 - kValueBits)) * kValueScale;
}

std::int32_t Random::Range(std::int32_t min, std::int32_t max) {
    if (max == min) return min;
    if (max > min) {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<std::int32_t>(min + static_cast<std::int64_t>(Below(span)));
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<std::int32_t>(max + 1 + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float min, float max) {
    const float t = Value();
    if (t >= 1.0f) return max;  // exact at the top end whatever the rounding of the product
    return min + (max - min) * t;
}

}  // namespace terrarch::engine::app
