// The engine's process-wide random generator: one sequence for the whole run, restartable from a seed so
// that a run started with the same seed draws the same numbers.
#pragma once

#include <cstdint>

namespace terrarch::engine::app {

/// Main thread only. Until InitState is called the sequence starts from a seed of the platform's entropy.
class Random {
  public:
    /// Restarts the sequence from `seed`.
    static void InitState(std::uint32_t seed);
    /// The seed the current sequence started from: the last InitState's, or the entropy seed drawn when
    /// the generator was first used. InitState with it gives the same draws again.
    static std::uint32_t StartSeed();
    /// The next raw 32-bit draw.
    static std::uint32_t NextUInt();
    /// Uniform in [0, 1], both ends included.
    static float Value();
    /// Uniform in [min, max), `min` when max equals min; when max is below min, uniform in (max, min].
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    /// Uniform in [min, max], both ends included.
    static float Range(float min, float max);
};

}  // namespace terrarch::engine::app
