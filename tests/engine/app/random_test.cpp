// The engine's random generator: repeatable from a seed, and every range keeps its ends.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "engine/app/random.hpp"

namespace terrarch::engine::app {
namespace {

std::vector<float> Draws(std::uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Value());
        out.push_back(static_cast<float>(Random::Range(-1000, 1000)));
        out.push_back(Random::Range(-2.0f, 3.0f));
    }
    return out;
}

TEST(Random, TheSameSeedRepeatsTheSequence) {
    const auto first = Draws(42);
    EXPECT_EQ(Draws(42), first);
    EXPECT_NE(Draws(43), first);
}

TEST(Random, IntegerRangesKeepTheirEnds) {
    struct Case {
        std::int32_t min, max;
        std::set<std::int32_t> values;  // every value the range may give
    };
    const std::vector<Case> cases = {
        {0, 5, {0, 1, 2, 3, 4}},
        {-2, 1, {-2, -1, 0}},
        {3, 3, {3}},
        {5, 2, {3, 4, 5}},  // reversed: above the lower bound, up to the first argument
    };
    Random::InitState(7);
    for (const Case& c : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.values) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 2000; ++i)
        EXPECT_NE(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatDrawsStayInsideTheirClosedRange) {
    Random::InitState(11);
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = Random::Range(-0.5f, 0.25f);
        ASSERT_GE(r, -0.5f);
        ASSERT_LE(r, 0.25f);
    }
}

// Saved seeds and replays rely on the raw sequence being the 32-bit Mersenne twister's; its 10,000th draw
// from the default seed is the standard's own check value.
TEST(Random, RawDrawsAreTheMersenneTwistersAcrossRefills) {
    for (const std::uint32_t seed : {0u, 1u, 5489u, 42u, 0x80000000u, 0xffffffffu}) {
        Random::InitState(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i)  // three refills of its 624 words
            ASSERT_EQ(Random::NextUInt(), static_cast<std::uint32_t>(reference()))
                << "seed " << seed << " draw " << i;
    }
    Random::InitState(5489u);
    std::uint32_t last = 0;
    for (int i = 0; i < 10000; ++i)
        last = Random::NextUInt();
    EXPECT_EQ(last, 4123659995u);
    // a restart in the middle of a buffer begins the new sequence at once
    Random::InitState(7);
    (void)Random::NextUInt();
    Random::InitState(9);
    std::mt19937 restarted(9);
    EXPECT_EQ(Random::NextUInt(), static_cast<std::uint32_t>(restarted()));
}

}  // namespace
}  // namespace terrarch::engine::app
