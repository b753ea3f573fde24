// The program's parts as main.cpp makes them for a headless run (the heap's page advice, the frame loop, the input, the UI events,
// silent audio, the scenes and the project container, the start-up watch and the drawing of every frame),
// for the benchmarks that run the program's own frame; and the shipped tables with another map size.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/frame_loop.hpp"
#include "engine/app/process_memory.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/di/container.hpp"
#include "engine/di/scene_context.hpp"
#include "engine/input/input.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "game/app/options.hpp"
#include "game/app/project_context.hpp"
#include "game/app/scene_service.hpp"
#include "game/app/start_up.hpp"
#include "game/data/static_databases.hpp"
#include "game/platform/shell_services.hpp"
#include "game/ui/shell/loading_window.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::bench {

using Clock = std::chrono::steady_clock;

inline constexpr int kScreenWidth = 960, kScreenHeight = 640;  // the program's screen
inline constexpr std::int32_t kSeed = 42;
inline constexpr int kStartFrameLimit = 600;  // the splash, the menu and the loading chain end well before

/// The shipped tables with the map's sides set to `side`, in a scratch folder.
inline std::filesystem::path TablesOfSide(int side) {
    if (side == 128) return data::DefaultDataFolder();
    const auto folder = std::filesystem::temp_directory_path() / ("terrarch-bench-tables-" + std::to_string(side));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(data::DefaultDataFolder(), folder, std::filesystem::copy_options::recursive);
    const auto file = folder / "game_settings.json";
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(file));
    settings["mapSetting"]["width"] = side;
    settings["mapSetting"]["height"] = side;
    std::ofstream(file) << settings.dump(2);
    return folder;
}

/// A private data folder without an autosave, which would replace the seeded world.
inline std::filesystem::path EmptyPrivateFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "terrarch-bench-game-frame";
    std::filesystem::remove_all(folder);
    app::testing::WritePastTutorial(folder);  // the world of the seed, not the tutorial's
    return folder;
}

/// Bytes of the heap in use.
inline double HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

/// The resident set of the process, in bytes.
inline double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

/// The program's parts as main.cpp makes them for a headless run, with its drawing timed apart.
class Program {
  public:
    Program(const std::filesystem::path& tables, std::optional<app::PlayMode> mode)
        : heapAdvised_(engine::app::AdviseLargeHeapPages()),
          input_(kScreenWidth, kScreenHeight, &loop_),
          events_(&input_),
          audio_(&loop_, engine::audio::Backend::Silent),
          scenes_(std::make_unique<engine::scene::SceneManager>(loop_)),
          project_(loop_, *scenes_, tables, EmptyPrivateFolder(),
                   [](engine::di::Container& c) {
                       c.Bind<platform::IUrlOpener>()
                           .FromMethod([](engine::di::Container&) {
                               return std::make_unique<platform::SystemUrlOpener>(true);
                           })
                           .AsSingle();
                   }),
          screen_(kScreenWidth, kScreenHeight) {
        app::RegisterScenes(*scenes_, project_.Container());
        watch_.emplace(loop_, *scenes_, project_.Container(), input_, mode);
        scenes_->LoadSceneAsync(app::SceneService::kSplash, engine::scene::LoadSceneMode::Single);
        draw_ = loop_.On(engine::app::Phase::Render, [this] {
            const Clock::time_point t0 = Clock::now();
            const terrarch::testing::ThreadAllocationScope drawing;
            app::DrawFrame(screen_, *scenes_);
            screen_.Present();
            drawAllocations_ += drawing.Count();
            drawSeconds_ += std::chrono::duration<double>(Clock::now() - t0).count();
        });
    }
    ~Program() {
        draw_ = {};
        watch_.reset();
        scenes_.reset();  // the scenes' containers are children of the project's: the scenes go first
    }

    /// Runs frames until `scene` is loaded and the loading window closed; false when that never came.
    bool RunUntil(const char* scene) {
        auto& loading = project_.Container().Resolve<ui::framework::FullScreenView>().GetGameObject();
        for (int i = 0; i < kStartFrameLimit; ++i) {
            if (watch_->HasFailed()) return false;
            if (scenes_->GetSceneByName(scene) && !loading.ActiveSelf()) return true;
            loop_.RunFrame();
        }
        return false;
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) loop_.RunFrame();
    }
    engine::app::FrameLoop& Loop() { return loop_; }
    /// The running container of the scene context called `name` ("GameContext"), or nullptr.
    engine::di::Container* ContextContainer(const std::string& name) {
        for (engine::di::SceneContext* context : engine::di::FindSceneContexts(*scenes_))
            if (context->Name() == name && context->GetContainer()) return context->GetContainer();
        return nullptr;
    }
    bool HasFailed() const { return watch_->HasFailed(); }
    double DrawSeconds() const { return drawSeconds_; }
    long DrawAllocations() const { return drawAllocations_; }
    const engine::render::SoftwareRenderer& Screen() const { return screen_; }

  private:
    bool heapAdvised_;  // as main.cpp does first
    engine::app::FrameLoop loop_{engine::app::ClockMode::Virtual};
    engine::input::Input input_;
    engine::ui::EventSystem events_;
    engine::audio::AudioSystem audio_;
    std::unique_ptr<engine::scene::SceneManager> scenes_;
    app::ProjectContext project_;
    engine::render::SoftwareRenderer screen_;
    std::optional<app::StartUpWatch> watch_;
    engine::app::Connection draw_;
    double drawSeconds_ = 0;
    long drawAllocations_ = 0;
};

/// Steady frames of a started program after `warmUpFrames`: counters for the frame's parts (ms), the
/// allocations per frame (main thread, the drawing's alone, the work threads'), the share of frames that
/// allocated, and the share of a core a frame every 1/30 s takes.
inline void MeasureFrames(benchmark::State& state, Program& program, int warmUpFrames) {
    program.RunFrames(warmUpFrames);
    const double drawBefore = program.DrawSeconds();
    const long drawAllocationsBefore = program.DrawAllocations();
    double frameSeconds = 0;
    long frameAllocations = 0, allocatingFrames = 0;
    const terrarch::testing::AllocationScope everyThread;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const terrarch::testing::ThreadAllocationScope frame;
        terrarch::testing::tTraceAllocations = true;  // the frame's own allocations, for a debugger's trace
        program.Loop().RunFrame();
        terrarch::testing::tTraceAllocations = false;
        frameAllocations += frame.Count();
        allocatingFrames += frame.Count() > 0 ? 1 : 0;
        frameSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        benchmark::DoNotOptimize(program.Screen().Frame().Data());
    }
    if (program.HasFailed()) state.SkipWithError("a scene change failed");
    const double frames = static_cast<double>(state.iterations());
    const double drawSeconds = program.DrawSeconds() - drawBefore;
    state.counters["frame_ms"] = frameSeconds * 1e3 / frames;
    state.counters["systems_ms"] = (frameSeconds - drawSeconds) * 1e3 / frames;
    state.counters["draw_ms"] = drawSeconds * 1e3 / frames;
    state.counters["allocs"] = static_cast<double>(frameAllocations) / frames;
    state.counters["draw_allocs"] = static_cast<double>(program.DrawAllocations() - drawAllocationsBefore) / frames;
    state.counters["alloc_frames"] = static_cast<double>(allocatingFrames) / frames;
    state.counters["worker_allocs"] = static_cast<double>(everyThread.Count() - frameAllocations) / frames;
    state.counters["core_share_at_30fps"] = frameSeconds * 30.0 / frames;
}

}  // namespace terrarch::bench
