// The main of the benchmark programs: it runs the benchmarks as Google Benchmark's own main does, then
// prints a closing table of each measured benchmark beside its plain-loop baseline (their ratio) and of
// the figures that have a goal, each beside its goal.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace terrarch::bench {

/// A benchmark measured against its plain loop, by function name ("BM_TileMapFullDraw"): time per item
/// when both report items processed, else time per iteration, for each argument they share. `goal` is
/// the ratio to stay at or under (0: none).
struct RatioLine {
    std::string label;
    std::string measured;
    std::string baseline;
    double goal = 0;
};

/// A figure of one run ("BM_ProgramFrame/512", with its arguments) held against a goal: a user counter,
/// "ns_per_item" for the time per item processed, or with an empty counter the run's time per iteration
/// in its unit. Prefer AtMost and AtLeast.
struct Goal {
    std::string label;
    std::string run;
    std::string counter;
    double goal = 0;
    bool atMost = true;
    std::string unit;

    static Goal AtMost(std::string label, std::string run, std::string counter, double goal, std::string unit) {
        return {std::move(label), std::move(run), std::move(counter), goal, true, std::move(unit)};
    }
    static Goal AtLeast(std::string label, std::string run, std::string counter, double goal, std::string unit) {
        return {std::move(label), std::move(run), std::move(counter), goal, false, std::move(unit)};
    }
};

/// Runs the benchmarks named on the command line, then prints the ratios of `ratios` and the figures of
/// `goals` beside their goals. Built once for every benchmark program (bench/ratio_reporter.cpp).
int RunWithGoals(int argc, char** argv, const std::vector<RatioLine>& ratios, const std::vector<Goal>& goals);

/// The same with ratios only.
inline int RunWithRatios(int argc, char** argv, const std::vector<RatioLine>& ratios) {
    return RunWithGoals(argc, argv, ratios, {});
}

}  // namespace terrarch::bench
