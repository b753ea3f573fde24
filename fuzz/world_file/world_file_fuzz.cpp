// Fuzz target of the world file as a slot load reads it into a running game scene: any bytes are refused
// with the world left as it was, or read, checked, applied, and played for a few frames, in which the
// loaded values reach the tables, the map and the settlements' bots. Nothing crashes, hangs or throws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/app/random.hpp"
#include "engine/app/work_threads.hpp"
#include "game/data/static_databases.hpp"
#include "game/persistence/world/progress_interfaces.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace {

using namespace terrarch;

constexpr int kFramesPerWorld = 6;  // the plants' sprites, the buildings' levels, a bot's first plans

/// One game scene for the whole run, as the game keeps one while the player loads slot after slot.
struct Scene {
    Scene() {
        engine::app::Random::InitState(42);
        std::filesystem::create_directories(folder.Path());
        scene = std::make_unique<app::testing::GameSceneFixture>(loop, data::DefaultDataFolder(), folder);
        loop.RunFrame();
    }
    engine::app::Connection quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    app::testing::TempDataFolder folder;
    std::unique_ptr<app::testing::GameSceneFixture> scene;
};

Scene* run = nullptr;  // lives to the end of the process, as the game's scene does

}  // namespace

// the scene is made before the first input, outside the time an input may take
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    run = new Scene;
    std::atexit([] {  // the scene is left to the process's end; its data folder is not
        std::error_code ignored;
        std::filesystem::remove_all(run->folder.Path(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& container = run->scene->Container();
    // a migration's write-back of the last input may still be queued for this name
    container.Resolve<engine::app::FileWorkQueue>().WaitIdle();
    {
        std::ofstream file(run->folder.Path() / "wdf0", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    container.Resolve<persistence::ISaveOrLoadWorldService>().LoadProgress(0, nullptr);
    for (int i = 0; i < kFramesPerWorld; ++i)
        run->loop.RunFrame();
    return 0;
}
