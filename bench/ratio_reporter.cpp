// The closing table of the benchmark programs, compiled once for all of them.
#include "bench/ratio_reporter.hpp"

#include <unistd.h>

#include <cstdio>
#include <map>

namespace terrarch::bench {

namespace {

/// What the closing table needs of each run, by function name and then argument: the median of
/// repeated runs, else the mean of the runs.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // colours only on a terminal, as the library's own main does by default
    RatioReporter() : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    // With runs of 10, 12 and 17 alone Value gives 13; once their median arrives it gives 12, and
    // the sum no longer counts.
    struct Figure {
        double sum = 0, median = 0;
        int count = 0;
        bool hasMedian = false;
        void Add(double value, bool isMedian) {
            if (isMedian) {
                median = value;
                hasMedian = true;
            } else {
                sum += value;
                ++count;
            }
        }
        // Must be checked before Value: with no median and no runs, Value divides 0 by 0 and
        // yields NaN.
        bool Known() const { return hasMedian || count > 0; }
        double Value() const { return hasMedian ? median : sum / count; }
    };
    struct RunFigures {
        Figure seconds;    // per iteration
        Figure nsPerItem;  // when items are reported
        Figure unitTime;   // per iteration in the run's own time unit
        std::map<std::string, Figure> counters;
    };

    // Called by the library as results come in, so the figures build up over many calls, and
    // repeated runs of one benchmark land in the same entry.
    void ReportRuns(const std::vector<Run>& runs) override {
        // The base class prints the usual console rows; without this call only the closing tables
        // would appear.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Other aggregates, such as the mean or the standard deviation, would be summed as if
            // they were further runs.
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            // A benchmark without arguments is stored under the empty string.
            RunFigures& f = figures[run.run_name.function_name][run.run_name.args];
            const double unitTime = run.GetAdjustedRealTime();
            f.unitTime.Add(unitTime, median);
            // The multiplier is units per second, so 250 ns becomes 250 / 1e9 = 2.5e-7 s, and runs
            // in different units can be compared.
            f.seconds.Add(unitTime / benchmark::GetTimeUnitMultiplier(run.time_unit), median);
            for (const auto& [name, counter] : run.counters) {
                if (name == "items_per_second") {
                    // Turns a rate into a cost: 4,000,000 items per second is 250 ns per item. A
                    // zero rate is left out, as it has no finite cost.
                    if (counter.value > 0) f.nsPerItem.Add(1e9 / counter.value, median);
                } else {
                    f.counters[name].Add(counter.value, median);
                }
            }
        }
    }

    /// The figures of a run named as the console shows it: "BM_Name" or "BM_Name/args".
    const RunFigures* Find(const std::string& run) const {
        // Splits at the first slash only, so "BM_Name/8/64" looks up the arguments "8/64". Without
        // a slash, substr takes the whole name.
        const std::size_t slash = run.find('/');
        const auto byArgs = figures.find(run.substr(0, slash));
        if (byArgs == figures.end()) return nullptr;
        const auto found = byArgs->second.find(slash == std::string::npos ? "" : run.substr(slash + 1));
        return found == byArgs->second.end() ? nullptr : &found->second;
    }

    // Both keys sort as text, so the ratio lines list argument "16" before "5".
    std::map<std::string, std::map<std::string, RunFigures>> figures;
};

void PrintRatios(const RatioReporter& reporter, const std::vector<RatioLine>& lines) {
    bool header = false;
    for (const RatioLine& line : lines) {
        const auto measured = reporter.figures.find(line.measured);
        const auto base = reporter.figures.find(line.baseline);
        // A benchmark left out by a command-line filter has no entry, and its line is skipped.
        if (measured == reporter.figures.end() || base == reporter.figures.end()) continue;
        for (const auto& [args, m] : measured->second) {
            const auto b = base->second.find(args);
            if (b == base->second.end()) continue;
            // Both sides must use the same measure, since one is in nanoseconds and the other in
            // seconds.
            const bool items = m.nsPerItem.Known() && b->second.nsPerItem.Known();
            const auto& mine = items ? m.nsPerItem : m.seconds;
            const auto& theirs = items ? b->second.nsPerItem : b->second.seconds;
            if (!mine.Known() || !theirs.Known() || theirs.Value() <= 0) continue;
            // Printed with the first usable line, so a run with no ratios shows no empty table.
            if (!header) {
                std::printf("\nTime as a multiple of the plain-loop baseline (per item where both count items):\n");
                std::printf("  %-40s %9s  %-12s %s\n", "", "ratio", "goal", "baseline");
            }
            header = true;
            const std::string suffix = args.empty() ? "" : "/" + args;
            const double ratio = mine.Value() / theirs.Value();
            std::string goal = "-";
            if (line.goal > 0) {
                char text[32];
                // The test uses the unrounded ratio: 2.04 against a goal of 2 prints as 2.0x and
                // still reads NOT MET.
                std::snprintf(text, sizeof text, "<= %gx %s", line.goal, ratio <= line.goal ? "met" : "NOT MET");
                goal = text;
            }
            std::printf("  %-40s %8.1fx  %-12s %s%s\n", (line.label + suffix).c_str(), ratio, goal.c_str(),
                        line.baseline.c_str(), suffix.c_str());
        }
    }
}

void PrintGoals(const RatioReporter& reporter, const std::vector<Goal>& goals) {
    bool header = false;
    for (const Goal& goal : goals) {
        const RatioReporter::RunFigures* run = reporter.Find(goal.run);
        if (!run) continue;
        // An empty counter name keeps this default. Nothing converts it, so the goal must be given
        // in the run's own time unit.
        const RatioReporter::Figure* figure = &run->unitTime;
        if (goal.counter == "ns_per_item") {
            figure = &run->nsPerItem;
        } else if (!goal.counter.empty()) {
            // "items_per_second" is never stored among the counters, so a goal naming it prints
            // nothing.
            const auto found = run->counters.find(goal.counter);
            if (found == run->counters.end()) continue;
            figure = &found->second;
        }
        if (!figure->Known()) continue;
        if (!header) std::printf("\nFigures beside their goals:\n");
        header = true;
        const double value = figure->Value();
        // Both bounds are inclusive: a goal of at most 0 is met by exactly 0.
        const bool met = goal.atMost ? value <= goal.goal : value >= goal.goal;
        char target[48];
        std::snprintf(target, sizeof target, "%s %g %s", goal.atMost ? "<=" : ">=", goal.goal, goal.unit.c_str());
        std::printf("  %-48s %12.4g %-4s goal %-16s %s\n", goal.label.c_str(), value, goal.unit.c_str(), target,
                    met ? "met" : "NOT MET");
    }
}

}  // namespace

int RunWithGoals(int argc, char** argv, const std::vector<RatioLine>& ratios, const std::vector<Goal>& goals) {
    // Takes the library's own flags out of argv, so whatever remains is unrecognized and ends the
    // program with 1 before any benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Both tables read what the reporter gathered, so they must follow the runs.
    PrintRatios(reporter, ratios);
    PrintGoals(reporter, goals);
    std::fflush(stdout);
    // A missed goal shows only in the printed text; the exit code stays 0.
    return 0;
}

}  // namespace terrarch::bench
