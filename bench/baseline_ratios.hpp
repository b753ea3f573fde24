// A main for benchmark programs that set some benchmarks beside a plain-loop baseline: it runs them as
// Google Benchmark's own main does, then prints each benchmark's time as a multiple of its baseline's, per
// argument (the median when repetitions are asked for).
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace terrarch::bench {

/// A benchmark and the plain loop it is measured against, by function name ("BM_TileMapFullDraw").
struct BaselinePair {
    std::string benchmark;
    std::string baseline;
};

namespace detail {

/// Seconds per iteration of each run, by function name and then argument.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // colours only on a terminal, as the library's own main does by default
    RatioReporter() : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            Seconds& s = seconds[run.run_name.function_name][run.run_name.args];
            const double value = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median) {
                s.median = value;
                s.hasMedian = true;
            } else {
                s.sum += value;
                ++s.count;
            }
        }
    }

    struct Seconds {
        double sum = 0, median = 0;
        int count = 0;
        bool hasMedian = false;
        double Value() const { return hasMedian ? median : sum / count; }
        bool Known() const { return hasMedian || count > 0; }
    };
    std::map<std::string, std::map<std::string, Seconds>> seconds;
};

}  // namespace detail

/// Runs the benchmarks named on the command line, then prints the ratios of `pairs`.
inline int RunWithBaselines(int argc, char** argv, const std::vector<BaselinePair>& pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    detail::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool header = false;
    for (const BaselinePair& pair : pairs) {
        const auto measured = reporter.seconds.find(pair.benchmark);
        const auto base = reporter.seconds.find(pair.baseline);
        if (measured == reporter.seconds.end() || base == reporter.seconds.end()) continue;
        for (const auto& [args, s] : measured->second) {
            const auto b = base->second.find(args);
            if (b == base->second.end() || !s.Known() || !b->second.Known() || b->second.Value() <= 0) continue;
            if (!header) std::printf("\nTime as a multiple of the plain-loop baseline:\n");
            header = true;
            const std::string suffix = args.empty() ? "" : "/" + args;
            std::printf("  %-40s %8.1fx  %s\n", (pair.benchmark + suffix).c_str(), s.Value() / b->second.Value(),
                        (pair.baseline + suffix).c_str());
        }
    }
    return 0;
}

}  // namespace terrarch::bench
