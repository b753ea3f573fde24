// The production providers: the frame clock, the engine's random generator and the platform's clock.
#include "game/ecs/core/providers.hpp"

#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/app/clock.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"

namespace terrarch::ecs::core::Impls {

using engine::app::Random;

// The loop's clock is not stored in clock_, so a provider built before the loop starts works as
// soon as one runs.
const engine::app::Clock& MirelTimeProvider::Clock() const {
    if (clock_) return *clock_;
    engine::app::FrameLoop* loop = engine::app::FrameLoop::Current();
    if (!loop) throw std::logic_error("[MirelTimeProvider] No frame loop is running");
    return loop->GetClock();
}

float MirelTimeProvider::Time() const {
    return Clock().Time();
}
float MirelTimeProvider::UnscaledTime() const {
    return Clock().UnscaledTime();
}
float MirelTimeProvider::DeltaTime() const {
    return Clock().DeltaTime();
}
float MirelTimeProvider::UnscaledDeltaTime() const {
    return Clock().UnscaledDeltaTime();
}
float MirelTimeProvider::FixedDeltaTime() const {
    return Clock().FixedDeltaTime();
}

float MirelRandomProvider::Value() const {
    return Random::Value();
}
std::int32_t MirelRandomProvider::Range(std::int32_t min, std::int32_t max) const {
    return Random::Range(min, max);
}
std::int32_t MirelRandomProvider::Range(std::int32_t max) const {
    return Random::Range(0, max);
}
// The cast to 32 bits picks the integer overload of the generator. For a positive max the draw
// lies in 0 to max - 1, so narrowing it back loses nothing.
std::int16_t MirelRandomProvider::Range(std::int16_t max) const {
    return static_cast<std::int16_t>(Random::Range(0, static_cast<std::int32_t>(max)));
}
float MirelRandomProvider::Range(float min, float max) const {
    return Random::Range(min, max);
}
float MirelRandomProvider::Range(float max) const {
    return Random::Range(0.0f, max);
}
engine::scene::Vector2 MirelRandomProvider::GetVector2() const {
    // rejection from the enclosing square keeps the points uniform over the disc
    for (;;) {
        // The point (0.9, 0.9) has squared length 1.62 and is drawn again; (0.6, 0.6) has 0.72 and
        // is kept. About 79% of the draws pass, so the number of values taken from the generator
        // varies from call to call, which shifts what later draws return.
        const engine::scene::Vector2 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (v.x * v.x + v.y * v.y <= 1.0f) return v;
    }
}

// Each call uses up a draw, so a caller that needs the same seed twice must keep the result.
std::int32_t MirelSeedProvider::Seed() const {
    return Random::Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

WorldSeedNotes::WorldSeedNotes(Line line) : line_(std::move(line)) {
    // An empty function is replaced here, which lets OnWorldStart call line_ without a check.
    if (!line_) line_ = [](const std::string& text) { std::printf("%s\n", text.c_str()); };
}

void WorldSeedNotes::OnWorldStart(bool generated) {
    const bool first = !started_;
    // Set before the early return, so that a loaded world counts too: loading a save and then
    // starting a new world reports that the new one cannot be replayed.
    started_ = true;
    if (!generated) return;
    if (first) {
        const std::uint32_t seed = Random::StartSeed();
        line_(fmt::format("terrarch: world seed {0} (--seed {0} gives this world again)", seed));
    } else {
        line_("terrarch: this world cannot be replayed by --seed (only the first world of a run can)");
    }
}

LocalDateTime DateTimeProvider::Now() const {
    const UtcDateTime now = UtcNow();
    // The whole seconds serve only to look up the zone offset. The result is built from the full
    // time point and keeps its fraction of a second.
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // Fills the local buffer, where plain localtime would return a shared static one.
    localtime_r(&t, &local);
    // tm_gmtoff is the zone's offset at that instant, summer time included
    return LocalDateTime{now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)};
}
UtcDateTime DateTimeProvider::UtcNow() const {
    return std::chrono::system_clock::now();
}
LocalDateTime DateTimeProvider::Today() const {
    // Flooring the local time, not the universal one, makes the day change at local midnight. At
    // an offset of +2 hours, 22:30 universal time is 00:30 local, and the result is 00:00 of that
    // new local day.
    return std::chrono::floor<std::chrono::days>(Now());
}

}  // namespace terrarch::ecs::core::Impls
