// The engine's random generator: a Mersenne twister with our own mapping to ranges, so the numbers a seed
// gives do not depend on the standard library's distributions.
#include "engine/app/random.hpp"

#include <random>

namespace terrarch::engine::app {
namespace {

struct RandomSequence {
    std::uint32_t startSeed;
    std::mt19937 generator;
};

RandomSequence& RunSequence() {
    static RandomSequence sequence = [] {
        const std::uint32_t seed = std::random_device{}();
        return RandomSequence{seed, std::mt19937{seed}};
    }();
    return sequence;
}

std::mt19937& Generator() {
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
    Generator().seed(seed);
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
