// A console reporter that, after the runs, prints each measured benchmark's time per item beside the time
// of its plain-loop baseline, and their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace terrarch::bench {

/// One line of the closing table: `measured` against `baseline` (benchmark function names).
struct RatioLine {
    std::string label;
    std::string measured;
    std::string baseline;
};

/// Prints every run as usual and remembers the nanoseconds per item of each benchmark (the median when
/// the runs are repeated), then `PrintRatios` prints the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<RatioLine> lines) : lines_(std::move(lines)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const auto rate = r.counters.find("items_per_second");
            if (rate == r.counters.end() || rate->second.value <= 0) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            const std::string& name = r.run_name.function_name;
            if (median || !medians_.count(name)) nsPerItem_[name] = 1e9 / rate->second.value;
            if (median) medians_[name] = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        for (const RatioLine& line : lines_) {
            const auto m = nsPerItem_.find(line.measured);
            const auto b = nsPerItem_.find(line.baseline);
            if (m == nsPerItem_.end() || b == nsPerItem_.end()) continue;
            std::printf("%-18s %8.2f ns per item, baseline %6.2f ns, ratio %6.1f\n", line.label.c_str(),
                        m->second, b->second, m->second / b->second);
        }
    }

  private:
    std::vector<RatioLine> lines_;
    std::map<std::string, double> nsPerItem_;
    std::map<std::string, bool> medians_;
};

/// The body of a benchmark program's main: runs the registered benchmarks, then prints the ratios.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioLine> lines) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(lines));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

}  // namespace terrarch::bench
