// The remote log's cost per line: 10,000 typed lines through the logger's filter and queue to its sender
// (the posting faked), and the encoder alone, beside one fmt::format of the same fields. Allocations per
// line are counted after a warm-up pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "bench/ratio_reporter.hpp"
#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/net/https_post.hpp"
#include "game/platform/remote_log.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace {

using namespace terrarch;

constexpr int kLines = 10'000;
constexpr int kBatch = 128;  // below the queue's 256: no line is dropped

/// Counts what it is given and sends nothing.
class CountingPoster final : public engine::net::IHttpPoster {
  public:
    engine::net::PostResult Post(const std::string&, std::string_view, std::string_view body) override {
        bytes.fetch_add(body.size(), std::memory_order_relaxed);
        posted.fetch_add(1, std::memory_order_release);
        return {true, 200, {}};
    }
    std::atomic<long> posted{0};
    std::atomic<std::size_t> bytes{0};
};

platform::GelfMessage SampleMessage() {
    platform::GelfMessage m;
    m.source = "terrarch-bench";
    m.shortMessage = "[SettlementService] Settlement 12 built a farm at (104, 88) for 3 settlers";
    m.timestamp = 1'798'000'000;
    m.logType = platform::ELogType::Log;
    m.session = "7";
    return m;
}

/// Allocations per line of the timed iterations; made after the benchmark's own warm-up pass.
class AllocationsPerLine {
  public:
    explicit AllocationsPerLine(benchmark::State& state)
        : state_(state), start_(testing::gAllocations.load()) {}
    ~AllocationsPerLine() {
        const double lines =
            static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1)) * kLines;
        state_.counters["allocs/line"] = static_cast<double>(testing::gAllocations.load() - start_) / lines;
    }

  private:
    benchmark::State& state_;
    long start_;
};

void BM_LogLineThroughTheSender(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "terrarch-bench-remote-log";
    engine::app::PlayerPrefsStore prefs(folder);
    auto poster = std::make_shared<CountingPoster>();
    // a sink keeps the lines off standard error: the log's own cost is not the remote log's
    engine::app::Connection quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    platform::Impls::GelfLogger logger({"https://collector.invalid/gelf", "terrarch-bench"}, prefs, poster,
                                       platform::DeviceFacts::Collect("bench"));
    logger.Initialize();
    long sent = 0;
    auto lines = [&] {
        for (int i = 0; i < kLines; i += kBatch) {
            for (int j = 0; j < kBatch && i + j < kLines; ++j)
                engine::app::Log::Info(
                    "[SettlementService] Settlement 12 built a farm at (104, 88) for 3 settlers");
            sent += std::min(kBatch, kLines - i);
            while (poster->posted.load(std::memory_order_acquire) < sent)
                std::this_thread::yield();
        }
    };
    lines();  // the warm-up: the queue and the sender's buffer at their size
    AllocationsPerLine allocations(state);
    for (auto _ : state)
        lines();
    state.counters["dropped"] = static_cast<double>(logger.DroppedLines());
    state.SetItemsProcessed(state.iterations() * kLines);
    logger.Stop();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LogLineThroughTheSender)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodeLine(benchmark::State& state) {
    const platform::GelfMessage message = SampleMessage();
    const platform::DeviceFacts device = platform::DeviceFacts::Collect("bench");
    const platform::LiveFacts live;
    const platform::GelfCustomProperties custom;
    std::string out;
    auto lines = [&] {
        for (int i = 0; i < kLines; ++i) {
            platform::EncodeGelfMessage(message, device, live, custom, out);
            benchmark::DoNotOptimize(out.data());
        }
    };
    lines();
    AllocationsPerLine allocations(state);
    for (auto _ : state)
        lines();
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_EncodeLine)->Unit(benchmark::kMillisecond);

/// The baseline: the same fields put in one text by one format, into a reused buffer, no escaping.
void BM_FormatFields(benchmark::State& state) {
    const platform::GelfMessage m = SampleMessage();
    const platform::DeviceFacts d = platform::DeviceFacts::Collect("bench");
    const platform::LiveFacts l;
    fmt::memory_buffer out;
    auto lines = [&] {
        for (int i = 0; i < kLines; ++i) {
            out.clear();
            fmt::format_to(std::back_inserter(out),
                           "{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", "1.1",
                           m.source, m.shortMessage, m.timestamp, 6, d.platform, d.os, d.osVersion, d.device,
                           d.deviceUid, d.resolution, d.appVersion, d.appId, d.appName, d.cpu, d.opengl,
                           d.memorySize, d.gpuMemorySize, l.battery, l.orientation, l.online, m.session,
                           "Log", m.stackTrace);
            benchmark::DoNotOptimize(out.data());
        }
    };
    lines();
    AllocationsPerLine allocations(state);
    for (auto _ : state)
        lines();
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_FormatFields)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(
        argc, argv,
        {{"LogLineThroughTheSender", "BM_LogLineThroughTheSender", "BM_FormatFields"},
         {"EncodeLine", "BM_EncodeLine", "BM_FormatFields"}});
}
