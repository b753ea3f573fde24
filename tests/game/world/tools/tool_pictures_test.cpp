// The ground and drop tools in the seed-42 game scene, driven as a player would through the touch surface in
// draw mode: Sand, Ocean, Up, the mega bomb, the black hole, lava rain and fire, each pressed and released a
// frame later on its own patch of land. Pictures before and 4 s after the last release go to the temp folder
// (their paths are printed); two runs give the same bytes, and the touched tiles show what each tool left.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "tests/game/world/tools/tool_scene.hpp"

namespace terrarch::world::tools::test {
namespace {

namespace render = engine::render;
using data::EToolType;
using data::ETileType;

constexpr int kShotWidth = 480;
constexpr int kShotHeight = 320;


struct ToolPictureSet {
    std::vector<render::Image> shots;
    std::vector<ETileType> targets;  // the tile type under each tool's touch at the end
    std::vector<ETileType> untouched;  // and before
    std::int32_t changed = 0;        // tiles that changed type
    std::int32_t burning = 0;        // tiles on fire at the end
    std::int32_t lava = 0;           // lava tiles at the end
    std::int32_t mana = 0;
};

// The tools in the order they are used, each on its own patch of land.
constexpr EToolType kTools[] = {EToolType::Sand,       EToolType::Ocean,    EToolType::Up,  EToolType::MegaBomb,
                                EToolType::BlackНole, EToolType::LavaRain, EToolType::Fire};
constexpr std::size_t kToolCount = std::size(kTools);

ToolPictureSet PlayTools() {
    ToolScene play("circle", 2);
    auto& c = play.Container();
    const auto& tiles = play.tiles;
    // the camera over the nearest wide patch of land, the patches in two rows across it
    std::vector<core::Vector2Short> spots;
    const auto middle = LandNear(tiles, play.scene.Camera().Position(), spots, 0, 6);
    EXPECT_TRUE(middle) << "the seed-42 world has a wide patch of land";
    if (!middle) return {};
    play.scene.Camera().SetPosition({float(middle->x), float(middle->y)});
    play.loop.RunFrame();
    for (std::size_t k = 0; k < kToolCount; ++k) {
        const float x = float(middle->x) - 12.0f + 8.0f * static_cast<float>(k % 4);
        const float y = float(middle->y) + (k < 4 ? 4.0f : -4.0f);
        const auto spot = LandNear(tiles, {x, y}, spots, 6, 0);
        EXPECT_TRUE(spot) << "the seed-42 world has land in view for tool " << k;
        if (!spot) return {};
        spots.push_back(*spot);
    }

    std::vector<ETileType> before;
    for (const map::MapEntity& t : tiles.Entities())
        before.push_back(t.TileType());
    std::vector<ETileType> untouched;
    for (const core::Vector2Short& p : spots)
        untouched.push_back(tiles.GetEntity(p).TileType());

    auto shoot = [&](ToolPictureSet& out) {
        render::SoftwareRenderer renderer(kShotWidth, kShotHeight);
        play.scene.Render(renderer);
        out.shots.push_back(renderer.Frame());
    };

    ToolPictureSet out;
    out.untouched = untouched;
    shoot(out);
    for (std::size_t k = 0; k < kToolCount; ++k) {
        play.Choose(kTools[k]);
        play.Tap(spots[k]);
    }
    play.Seconds(4);
    shoot(out);

    std::size_t i = 0;
    for (const map::MapEntity& t : tiles.Entities()) {
        out.changed += t.TileType() != before[i++] ? 1 : 0;
        out.burning += t.HasFire() ? 1 : 0;
        out.lava += c.Resolve<map::ITileLayersService>().IsLavaLayer(t.TileType()) ? 1 : 0;
    }
    for (const core::Vector2Short& p : spots)
        out.targets.push_back(tiles.GetEntity(p).TileType());
    out.mana = play.Mana();
    return out;
}

TEST(ToolPictures, EachToolLeavesItsMarkTheSameForTheSameSeed) {
    const ToolPictureSet first = PlayTools();
    ASSERT_EQ(first.shots.size(), 2u);
    const ToolPictureSet second = PlayTools();
    ASSERT_EQ(second.shots.size(), 2u);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const char* names[] = {"tool_pictures_before.png", "tool_pictures_after.png"};
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_TRUE(first.shots[k] == second.shots[k]) << names[k];
        const std::filesystem::path path = folder / names[k];
        std::string error;
        ASSERT_TRUE(render::SavePng(first.shots[k], path, &error)) << error;
        std::printf("%s\n", path.string().c_str());
    }
    EXPECT_FALSE(first.shots[0] == first.shots[1]);
    ASSERT_EQ(first.targets.size(), kToolCount);
    for (std::size_t k = 0; k < kToolCount; ++k)
        std::printf("%s leaves %s\n", std::string(data::EnumName(kTools[k])).c_str(),
                    std::string(data::EnumName(first.targets[k])).c_str());
    EXPECT_EQ(first.targets[0], ETileType::Sand);
    EXPECT_EQ(first.targets[1], ETileType::GroundOcean);
    EXPECT_NE(first.targets[2], first.untouched[2]);  // raised a layer
    EXPECT_NE(first.targets[3], first.untouched[3]);  // the crater
    // sunk 1.3 s after the blast, and filled with water since
    EXPECT_TRUE(first.targets[4] == ETileType::GroundDeepOcean || first.targets[4] == ETileType::DeepOcean);
    EXPECT_GT(first.lava, 0);
    EXPECT_GT(first.burning, 0);
    EXPECT_GT(first.changed, 30);
    EXPECT_LT(first.mana, 1000);
    EXPECT_EQ(first.mana, second.mana);
    EXPECT_EQ(first.changed, second.changed);
    EXPECT_EQ(first.targets, second.targets);
}

}  // namespace
}  // namespace terrarch::world::tools::test
