// The terrarch program: parses the options, opens a window or runs headless, builds the project container
// and starts the scene flow at "Splash", and runs the frame loop.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/app/data_folder.hpp"
#include "engine/app/file_io.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/app/process_memory.hpp"
#include "engine/app/random.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/di/container.hpp"
#include "engine/input/input.hpp"
#include "engine/render/png.hpp"
#include "engine/render/window_renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "game/app/game_host.hpp"
#include "game/app/options.hpp"
#include "game/app/project_context.hpp"
#include "game/app/scene_service.hpp"
#include "game/app/start_up.hpp"
#include "game/data/data_check.hpp"
#include "game/data/static_databases.hpp"
#include "game/platform/shell_services.hpp"
#include "terrarch_version.hpp"

namespace {

constexpr int kScreenWidth = terrarch::app::GameHost::kScreenWidth;
constexpr int kScreenHeight = terrarch::app::GameHost::kScreenHeight;
constexpr std::int64_t kDefaultHeadlessFrames = 300;
constexpr const char* kDefaultHeadlessScreenshot = "terrarch-screenshot.png";

using namespace terrarch;
namespace render = engine::render;
namespace eapp = engine::app;

int Run(const app::Options& options) {
    eapp::AdviseLargeHeapPages();  // before the world fills the heap
    bool headless = options.headless;
    if (!headless && !render::DisplayAvailable()) {
        std::fprintf(stderr, "terrarch: no display found (DISPLAY is not set); running headless.\n");
        headless = true;
    }

    std::unique_ptr<render::SoftwareRenderer> renderer;
    render::WindowRenderer* window = nullptr;
    if (!headless) {
        try {
            auto w = std::make_unique<render::WindowRenderer>("Terrarch", kScreenWidth, kScreenHeight);
            window = w.get();
            renderer = std::move(w);
        } catch (const render::NoDisplayError& e) {
            eapp::Log::Info("[WindowRenderer] {}", e.what());
            std::fprintf(stderr, "terrarch: no display reachable (%s): running headless\n",
                         render::DisplayNames().c_str());
            headless = true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "terrarch: cannot open a window (%s); running headless.\n", e.what());
            headless = true;
        }
    }
    if (!renderer) renderer = std::make_unique<render::SoftwareRenderer>(kScreenWidth, kScreenHeight);

    // one seed makes every draw of the run repeat; without one the generator starts from entropy
    if (options.seed) eapp::Random::InitState(*options.seed);

    const auto dataFolder = eapp::ResolveDataFolder(options.dataDir);
    std::string error;
    if (!eapp::EnsureFolder(dataFolder, &error)) {
        std::fprintf(stderr, "terrarch: cannot create the data folder %s: %s\n", dataFolder.string().c_str(),
                     error.c_str());
        return 1;
    }
    // one program at a time writes a data folder's saves; held until the program ends
    std::optional<eapp::DataFolderLock> lock;
    try {
        lock = eapp::DataFolderLock::TryTake(dataFolder);
    } catch (const eapp::FileError& e) {
        std::fprintf(stderr, "terrarch: cannot lock the data folder %s: %s\n", dataFolder.string().c_str(),
                     e.what());
        return 1;
    }
    if (!lock) {
        std::fprintf(stderr, "terrarch: the data folder %s is in use by another terrarch\n",
                     dataFolder.string().c_str());
        return 1;
    }
    eapp::RemoveStaleTemporaries(dataFolder);  // what a killed run was writing

    std::optional<std::filesystem::path> screenshot = options.screenshot;
    if (headless && !screenshot) screenshot = kDefaultHeadlessScreenshot;
    // refused before any frame runs, not after a long run
    if (screenshot && !render::CheckPngTarget(*screenshot, &error)) {
        std::fprintf(stderr, "terrarch: cannot write the screenshot %s\n", error.c_str());
        return 1;
    }
    std::int64_t frames = options.frames.value_or(headless ? kDefaultHeadlessFrames : -1);

    eapp::FrameLoop loop(headless ? eapp::ClockMode::Virtual : eapp::ClockMode::Real);
    // headless runs stay silent by choice; a window tries the sound device and falls back to silence
    // with a display the desktop's notifications are shown through the program launcher, bound ahead of the
    // project's rows
    const bool hasDisplay = window != nullptr;
    app::GameHost host(loop, {data::DefaultDataFolder(), dataFolder,
                              [hasDisplay](engine::di::Container& c) {
                                  if (hasDisplay)
                                      c.Bind<platform::IProgramLauncher>().To<platform::SpawnProgramLauncher>().AsSingle();
                              },
                              headless ? engine::audio::Backend::Silent : engine::audio::Backend::Auto, headless});
    engine::input::Input& input = host.Input();
    std::vector<eapp::Connection> hooks;
    if (window) {
        // the window's events feed the input, which the UI event system listens to
        hooks.push_back(loop.On(eapp::Phase::BeginFrame, [&] {
            if (!window->PumpEvents([&](const SDL_Event& e) { input.HandleSdlEvent(e); })) loop.RequestQuit();
        }));
    }
    engine::scene::SceneManager& scenes = host.Scenes();
    app::ProjectContext& project = host.Project();
    app::StartUpWatch watch(loop, scenes, project.Container(), input, options.mode);
    host.LoadSplash();
    bool drawn = false;  // the renderer holds the last frame's picture
    hooks.push_back(loop.On(eapp::Phase::Render, [&] {
        // a hidden or minimised window is seen by nobody: the world goes on, the drawing waits
        drawn = !window || window->IsShown();
        if (!drawn) return;
        app::DrawFrame(*renderer, scenes);
        renderer->Present();
    }));

    loop.Run(frames);
    if (screenshot && !drawn) app::DrawFrame(*renderer, scenes);  // what the window would show now

    if (screenshot) {
        if (!renderer->SavePng(*screenshot, &error)) {
            std::fprintf(stderr, "terrarch: cannot write the screenshot %s\n", error.c_str());
            return 1;
        }
        std::printf("terrarch: screenshot written to %s\n", std::filesystem::absolute(*screenshot).string().c_str());
    }
    if (watch.HasFailed()) {
        // a start-up that never reached its scene is not a success, whatever the frames showed
        std::fprintf(stderr, "terrarch: a scene change failed; see the log\n");
        return 1;
    }
    return 0;
}

}  // namespace

// Read by LeakSanitizer at start in the sanitized builds: libdbus keeps the read buffer of the session-bus
// connection that SDL's video start opens until the process ends, and nothing of ours can free it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";  // the table of the leaks passed over would follow every run
}

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "terrarch: %s\nTry 'terrarch --help'.\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("terrarch %s\n", TERRARCH_VERSION);
        return 0;
    }
    try {
        if (const auto& dir = parsed.options.checkData)
            return data::RunDataCheck(dir->empty() ? data::DefaultDataFolder() : *dir, stdout, stderr);
        return Run(parsed.options);
    } catch (const std::exception& e) {
        eapp::Log::Exception(e);
        std::fprintf(stderr, "terrarch: %s\n", e.what());
        return 1;
    }
}
