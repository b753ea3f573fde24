// The map overlays in the game scene: a burning, burnt and flashing patch played through the scene's
// particle service on the seed-42 world, drawn over it, the same bytes for the same seed. The picture is
// kept as overlay.png beside the test program for a look.
#include <gtest/gtest.h>

#include "tests/game/app/temp_data_folder.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <string>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/database_set.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"

namespace terrarch::app {
namespace {

namespace render = engine::render;
using data::EParticleEffectType;

engine::app::FrameLoop& OverlayLoop() {
    static engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    return loop;
}

// the screen the game was made for: on a smaller one the HUD's tool panel would cover the patch
constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr int kPatch = 6;  // tiles each side of the camera's centre

/// The seeded world two frames in; with `burning` a patch around the view's centre burns (its inner
/// half also burnt, its middle row just changed) for one more frame.
render::Image Shoot(std::uint32_t seed, bool burning) {
    engine::app::Random::InitState(seed);
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(OverlayLoop(), data::DefaultDataFolder(), prefs);
    OverlayLoop().RunFrame();
    OverlayLoop().RunFrame();
    if (burning) {
        auto& particles = scene.Container().Resolve<world::tools::IParticleEffectService>();
        auto& tiles = scene.Container().Resolve<world::map::IMapEntityHolder>();
        const core::Vector2 centre = scene.Camera().Position();
        const int cx = static_cast<int>(centre.x);
        const int cy = static_cast<int>(centre.y);
        for (int y = cy - kPatch; y <= cy + kPatch; ++y) {
            for (int x = cx - kPatch; x <= cx + kPatch; ++x) {
                const core::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
                if (std::abs(x - cx) <= kPatch / 2 && std::abs(y - cy) <= kPatch / 2) {
                    tiles.GetEntity(x, y).ReplaceBurnt(100 - 10 * std::abs(x - cx));
                    particles.Play(EParticleEffectType::Burnt, at);
                } else {
                    particles.Play(EParticleEffectType::Fire, at);
                }
                if (y == cy) particles.Play(EParticleEffectType::TileChange, at);
            }
        }
    }
    OverlayLoop().RunFrame();
    render::SoftwareRenderer renderer(kWidth, kHeight);
    scene.Render(renderer);
    return renderer.Frame();
}

std::filesystem::path BesideTheProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

TEST(OverlayScreenshot, ABurningPatchShowsOverTheWorldTheSameForTheSameSeed) {
    const render::Image plain = Shoot(42, false);
    const render::Image burning = Shoot(42, true);
    std::string error;
    ASSERT_TRUE(render::SavePng(burning, BesideTheProgram("overlay.png"), &error)) << error;

    const render::Image again = Shoot(42, true);
    EXPECT_TRUE(std::equal(again.Data(), again.Data() + kWidth * kHeight, burning.Data()));  // byte for byte
    // the patch (about 12.8 pixels a tile at size 25) is drawn over the middle; the corners are untouched
    int changed = 0;
    for (int y = kHeight / 2 - 30; y < kHeight / 2 + 30; ++y)
        for (int x = kWidth / 2 - 30; x < kWidth / 2 + 30; ++x)
            changed += plain.At(x, y) != burning.At(x, y) ? 1 : 0;
    EXPECT_GT(changed, 60 * 60 * 3 / 4);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kWidth - 1, kHeight - 1}, std::pair{10, kHeight - 10}})
        EXPECT_EQ(plain.At(x, y), burning.At(x, y));
}

}  // namespace
}  // namespace terrarch::app
