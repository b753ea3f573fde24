// The game scene: a seeded start shows the generated world centred at size 25, the same picture for the
// same seed, in the terrain's colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "game/app/game_scene.hpp"
#include "game/data/static_databases.hpp"
#include "game/world/map/map.hpp"

namespace terrarch::app {
namespace {

namespace render = engine::render;

struct Shot {
    std::vector<render::Color> pixels;
    core::Vector2 cameraPosition;
    float cameraSize;
};

/// One loop for every start, as the program has.
engine::app::FrameLoop& Loop() {
    static engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    return loop;
}

Shot Start(std::uint32_t seed) {
    engine::app::Random::InitState(seed);
    engine::app::FrameLoop& loop = Loop();
    GameScene scene(loop, data::DefaultDataFolder());
    loop.RunFrame();  // frames without ending the run: its end is the quit, which frees the tables
    loop.RunFrame();
    render::SoftwareRenderer renderer(240, 160);
    scene.Render(renderer);
    const render::Image& frame = renderer.Frame();
    Shot shot{{}, scene.Camera().Position(), scene.Camera().Size()};
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            shot.pixels.push_back(frame.At(x, y));
    return shot;
}

/// The share of pixels nearest to each of the given colours.
std::map<int, double> Shares(const std::vector<render::Color>& pixels,
                             const std::vector<render::Color>& palette) {
    std::map<int, double> shares;
    for (const render::Color p : pixels) {
        int best = 0;
        int bestDistance = 1 << 30;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const render::Color c = palette[i];
            const int d = std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b);
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        shares[best] += 1.0 / static_cast<double>(pixels.size());
    }
    return shares;
}

TEST(GameScene, ShowsTheSameGeneratedWorldForTheSameSeed) {
    const Shot a = Start(42);
    const Shot b = Start(42);
    const Shot c = Start(7);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_NE(a.pixels, c.pixels);
    EXPECT_EQ(a.cameraPosition, (core::Vector2{64, 64}));  // the shipped map is 128 x 128
    EXPECT_EQ(a.cameraSize, 25.0f);

    // water, sand and green land all show, each as a fair share of the screen
    const std::vector<render::Color> palette{render::Color::Hex(0x1f5fa8), render::Color::Hex(0xe8d68a),
                                             render::Color::Hex(0x2f7a3a), render::Color::Hex(0x7cc25a)};
    const auto shares = Shares(a.pixels, palette);
    EXPECT_GT(shares.at(0), 0.05);
    EXPECT_GT(shares.at(1), 0.01);
    EXPECT_GT(shares.at(2) + shares.at(3), 0.05);
}

}  // namespace
}  // namespace terrarch::app
