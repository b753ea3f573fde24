// Where game code reads time, randomness, a world seed and the wall clock: never from the engine directly,
// so that scenarios can put fakes in their place.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/di/inject.hpp"
#include "engine/scene/vector.hpp"

namespace terrarch::engine::app {
class Clock;
}

namespace terrarch::ecs::core {

/// A local wall-clock date and time (no zone attached).
using LocalDateTime = std::chrono::local_time<std::chrono::system_clock::duration>;
/// A point in universal time.
using UtcDateTime = std::chrono::system_clock::time_point;

/// Game time; the only source of time for game code.
class ITimeProvider {
  public:
    virtual ~ITimeProvider() = default;
    /// Scaled game seconds at the start of the current frame since the application started.
    virtual float Time() const = 0;
    /// The same in real seconds, independent of the time scale.
    virtual float UnscaledTime() const = 0;
    /// Scaled seconds of the current frame.
    virtual float DeltaTime() const = 0;
    /// Real seconds of the current frame.
    virtual float UnscaledDeltaTime() const = 0;
    /// The fixed step in seconds.
    virtual float FixedDeltaTime() const = 0;
};

/// Uniform random values; the only source of randomness for game code apart from seeded generators.
class IRandomProvider {
  public:
    virtual ~IRandomProvider() = default;
    /// In [0, 1], both ends included.
    virtual float Value() const = 0;
    /// In [min, max), max excluded; min when max equals min.
    virtual std::int32_t Range(std::int32_t min, std::int32_t max) const = 0;
    /// Range(0, max).
    virtual std::int32_t Range(std::int32_t max) const = 0;
    /// Range(0, max) narrowed to 16 bits.
    virtual std::int16_t Range(std::int16_t max) const = 0;
    /// In [min, max], both ends included.
    virtual float Range(float min, float max) const = 0;
    /// Range(0, max) on floats.
    virtual float Range(float max) const = 0;
    /// Uniform inside or on the circle of radius 1 around the origin.
    virtual engine::scene::Vector2 GetVector2() const = 0;
};

/// The seed of world generation.
class ISeedProvider {
  public:
    virtual ~ISeedProvider() = default;
    virtual std::int32_t Seed() const = 0;
};

/// What the run tells the player about the seeds of its worlds, one line a world start (see Impls).
class IWorldSeedNotes {
  public:
    virtual ~IWorldSeedNotes() = default;
    /// A world starts: a new one when `generated`, else one loaded from a save.
    virtual void OnWorldStart(bool generated) = 0;
};

/// The wall clock, for daily and timed features.
class IDateTimeProvider {
  public:
    virtual ~IDateTimeProvider() = default;
    /// The local date and time.
    virtual LocalDateTime Now() const = 0;
    /// The current universal time.
    virtual UtcDateTime UtcNow() const = 0;
    /// The local date at midnight.
    virtual LocalDateTime Today() const = 0;
};

namespace Impls {

/// Reads the frame clock: the one it was given, else that of the frame loop running at each read.
class MirelTimeProvider final : public ITimeProvider {
  public:
    MirelTimeProvider() = default;
    /// Reads `clock`, which must outlive the provider.
    explicit MirelTimeProvider(const engine::app::Clock& clock) : clock_(&clock) {}

    float Time() const override;
    float UnscaledTime() const override;
    float DeltaTime() const override;
    float UnscaledDeltaTime() const override;
    float FixedDeltaTime() const override;

  private:
    /// Throws std::logic_error when no clock was given and no frame loop runs.
    const engine::app::Clock& Clock() const;
    const engine::app::Clock* clock_ = nullptr;
};

/// Draws from the engine's random generator (engine::app::Random), so seeding that repeats a run.
class MirelRandomProvider final : public IRandomProvider {
  public:
    float Value() const override;
    std::int32_t Range(std::int32_t min, std::int32_t max) const override;
    std::int32_t Range(std::int32_t max) const override;
    std::int16_t Range(std::int16_t max) const override;
    float Range(float min, float max) const override;
    float Range(float max) const override;
    engine::scene::Vector2 GetVector2() const override;
};

/// A fresh draw of the engine's generator at each read: every 32-bit value but the largest.
class MirelSeedProvider final : public ISeedProvider {
  public:
    std::int32_t Seed() const override;
};

/// The same seed at every read: a world that must come out the same each time.
class FixedSeedProvider final : public ISeedProvider {
  public:
    explicit FixedSeedProvider(std::int32_t seed = 0) : seed_(seed) {}
    std::int32_t Seed() const override { return seed_; }
    void SetSeed(std::int32_t seed) { seed_ = seed; }

  private:
    std::int32_t seed_;
};

/// The first world a run starts is drawn from the engine generator's starting seed, so `--seed` with that
/// seed gives it again: a new first world is told with its seed. A new world after any other world (new
/// or loaded) follows draws of the run that no seed repeats, and is told so; a loaded world is not told.
/// One per run (the project container's).
class WorldSeedNotes final : public IWorldSeedNotes {
  public:
    using Line = std::function<void(const std::string&)>;
    using Contracts = engine::di::Contracts<IWorldSeedNotes>;
    /// Each line goes to `line` (by default the standard output).
    explicit WorldSeedNotes(Line line = {});
    void OnWorldStart(bool generated) override;

  private:
    Line line_;
    bool started_ = false;  // a world of this run started before
};

/// The platform's wall clock.
class DateTimeProvider final : public IDateTimeProvider {
  public:
    LocalDateTime Now() const override;
    UtcDateTime UtcNow() const override;
    LocalDateTime Today() const override;
};

}  // namespace Impls
}  // namespace terrarch::ecs::core
