// The production providers: the frame clock, the seedable engine generator and the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "game/ecs/core/providers.hpp"

namespace terrarch::ecs::core {
namespace {

// Checks the providers against the engine state they read: a frame loop's clock, the one global
// generator behind engine::app::Random, and the system clock. The random tests share that
// generator, so each of them seeds it before its first draw and depends on no other test. The
// clock tests cannot fix the time, so they compare readings taken in a known order and allow a few
// seconds between them.
TEST(TimeProvider, ReadsTheFrameClock) {
    {
        // The loop lives in this inner block so that it is gone before the last expectation, which
        // needs a moment without a running loop.
        engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
        loop.SetVirtualFrameSeconds(0.5);
        loop.GetClock().SetTimeScale(2.0f);
        // Two frames of 0.5 s make 1.0 s unscaled; the scale of 2 turns that into 2.0 s in all and
        // 1.0 s per frame. The fixed step stays 0.02 whatever the scale.
        loop.Run(2);
        const Impls::MirelTimeProvider current;  // the loop running at each read
        const Impls::MirelTimeProvider given(loop.GetClock());
        for (const ITimeProvider* p : std::vector<const ITimeProvider*>{&current, &given}) {
            EXPECT_FLOAT_EQ(p->Time(), 2.0f);
            EXPECT_FLOAT_EQ(p->UnscaledTime(), 1.0f);
            EXPECT_FLOAT_EQ(p->DeltaTime(), 1.0f);
            EXPECT_FLOAT_EQ(p->UnscaledDeltaTime(), 0.5f);
            EXPECT_FLOAT_EQ(p->FixedDeltaTime(), 0.02f);
        }
    }
    // A provider made without a clock looks for the running loop, and with none left the
    // expression throws instead of giving zero.
    EXPECT_THROW((void)Impls::MirelTimeProvider().Time(), std::logic_error);
}

TEST(RandomProvider, ASeedRepeatsEveryDraw) {
    const Impls::MirelRandomProvider random;
    const Impls::MirelSeedProvider seeds;
    // Each round mixes five kinds of draw from both providers, 100 values in all, so a provider
    // with state of its own outside the seeded generator would break the equality below.
    auto draws = [&] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(random.Value());
            out.push_back(static_cast<float>(random.Range(3, 9)));
            out.push_back(random.Range(4.0f));
            out.push_back(random.GetVector2().x);
            out.push_back(static_cast<float>(seeds.Seed()));
        }
        return out;
    };
    engine::app::Random::InitState(2024);
    const auto first = draws();
    engine::app::Random::InitState(2024);
    EXPECT_EQ(draws(), first);
}

TEST(WorldSeedNotes, OnlyTheFirstWorldOfARunIsToldWithItsSeed) {
    engine::app::Random::InitState(77);
    (void)engine::app::Random::NextUInt();  // draws since the start leave the starting seed
    EXPECT_EQ(engine::app::Random::StartSeed(), 77u);
    const std::string seeded = "terrarch: world seed 77 (--seed 77 gives this world again)";
    const std::string later =
        "terrarch: this world cannot be replayed by --seed (only the first world of a run can)";
    const struct {
        const char* name;
        std::vector<bool> starts;  // generated or loaded, in order
        std::vector<std::string> lines;
    } cases[] = {
        {"a new world, then another", {true, true}, {seeded, later}},
        {"a saved world, then a new one", {false, true}, {later}},
        {"a new world, a saved one, a new one", {true, false, true}, {seeded, later}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        // A new object for each case stands for a new run. It is given no seed, so the 77 in the
        // expected line has to come from the generator.
        Impls::WorldSeedNotes notes([&lines](const std::string& line) { lines.push_back(line); });
        for (const bool generated : c.starts)
            notes.OnWorldStart(generated);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(RandomProvider, RangesKeepTheirEnds) {
    const Impls::MirelRandomProvider random;
    const Impls::MirelSeedProvider seeds;
    engine::app::Random::InitState(5);
    for (int i = 0; i < 3000; ++i) {
        const std::int32_t r = random.Range(5);
        ASSERT_TRUE(r >= 0 && r < 5) << r;
        // The typed argument picks the 16-bit overload; a plain 3 would test the int one again.
        const std::int16_t s = random.Range(std::int16_t{3});
        ASSERT_TRUE(s >= 0 && s < 3) << s;
        // Float ranges may return both ends, while the integer ranges above exclude the upper one.
        const float f = random.Range(-1.5f, 1.5f);
        ASSERT_TRUE(f >= -1.5f && f <= 1.5f) << f;
        const auto v = random.GetVector2();
        ASSERT_LE(v.x * v.x + v.y * v.y, 1.0f);
        ASSERT_NE(seeds.Seed(), INT_MAX);
    }
    // An empty integer range gives its lower end, although the upper end is otherwise excluded.
    EXPECT_EQ(random.Range(7, 7), 7);
}

TEST(DateTimeProvider, TodayIsTheMidnightOfNowAndNowIsUtcMovedByTheZone) {
    const Impls::DateTimeProvider clock;
    const auto utc = clock.UtcNow();
    const auto now = clock.Now();
    const auto today = clock.Today();
    const auto later = clock.Now();
    EXPECT_LE(std::chrono::abs(utc - std::chrono::system_clock::now()), std::chrono::seconds(5));
    // read between two readings of now, today is the midnight of one of them
    EXPECT_GE(today, std::chrono::floor<std::chrono::days>(now));
    // If midnight falls between the readings, say now at 23:59:59.9 and today at 00:00:00.1, today
    // is already the next day, which the midnight of the later reading still allows.
    EXPECT_LE(today, std::chrono::floor<std::chrono::days>(later));
    // a zone is within 14 hours of universal time
    const auto offset = now.time_since_epoch() - utc.time_since_epoch();
    // The extra five seconds cover the time between the two separate clock readings.
    EXPECT_LE(std::chrono::abs(offset), std::chrono::hours(14) + std::chrono::seconds(5));
}

}  // namespace
}  // namespace terrarch::ecs::core
