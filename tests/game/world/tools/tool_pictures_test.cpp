// The ground and drop tools in the seed-42 game scene, driven as a player would through the touch surface in
// draw mode: Sand, Ocean, Up, the mega bomb, the black hole, lava rain and fire, each pressed and released a
// frame later on its own patch of land. Pictures before and 4 s after the last release go to the temp folder
// (their paths are printed); two runs give the same bytes, and the touched tiles show what each tool left.
#include <gtest/gtest.h>

#include "tests/game/app/temp_data_folder.hpp"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/app/game_scene.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/database_set.hpp"
#include "game/persistence/balance_state.hpp"
#include "game/world/map/draw_view.hpp"
#include "game/world/map/map_entity.hpp"
#include "game/world/map/tile_layers_service.hpp"
#include "game/world/tools/brush_service.hpp"
#include "game/data/tools_database.hpp"
#include "game/world/tools/tool_service.hpp"

namespace terrarch::world::tools::test {
namespace {

namespace render = engine::render;
using data::EToolType;
using data::ETileType;
using engine::input::EventKind;

constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr int kFramesPerSecond = 30;  // the virtual clock


struct Pictures {
    std::vector<render::Image> shots;
    std::vector<ETileType> targets;  // the tile type under each tool's touch at the end
    std::vector<ETileType> untouched;  // and before
    std::int32_t changed = 0;        // tiles that changed type
    std::int32_t burning = 0;        // tiles on fire at the end
    std::int32_t lava = 0;           // lava tiles at the end
    std::int32_t mana = 0;
};

bool IsGreen(ETileType t) {
    return t == ETileType::GroundPlain || t == ETileType::GroundForest || t == ETileType::Plain ||
           t == ETileType::Forest;
}
bool IsLand(ETileType t) { return t == ETileType::Sand || IsGreen(t); }

bool IsLandAround(const map::IMapEntityHolder& tiles, core::Vector2Short p, int around) {
    if (!IsGreen(tiles.GetEntity(p).TileType())) return false;  // so that the sand tool changes it too
    const core::RectPoints rect = tiles.MapRect();
    for (int dy = -around; dy <= around; ++dy) {
        for (int dx = -around; dx <= around; ++dx) {
            const core::Vector2Short q(static_cast<std::int16_t>(p.x + dx), static_cast<std::int16_t>(p.y + dy));
            if (!rect.Contains(q) || !IsLand(tiles.GetEntity(q).TileType())) return false;
        }
    }
    return true;
}

/// The nearest tile to `from`, searched outwards, that is land `around` tiles about it and lies at least
/// `gap` tiles (by x or y) from every tile taken.
std::optional<core::Vector2Short> LandNear(const map::IMapEntityHolder& tiles, core::Vector2 from,
                                           const std::vector<core::Vector2Short>& taken, int gap, int around) {
    const core::RectPoints rect = tiles.MapRect();
    for (int r = 0; r < 64; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                const core::Vector2Short p(static_cast<std::int16_t>(from.x + dx),
                                           static_cast<std::int16_t>(from.y + dy));
                if (!rect.Contains(p) || !IsLandAround(tiles, p, around)) continue;
                bool apart = true;
                for (const core::Vector2Short& t : taken)
                    apart = apart && (std::abs(t.x - p.x) >= gap || std::abs(t.y - p.y) >= gap);
                if (apart) return p;
            }
        }
    }
    return std::nullopt;
}

// The tools in the order they are used, each on its own patch of land.
constexpr EToolType kTools[] = {EToolType::Sand,       EToolType::Ocean,    EToolType::Up,  EToolType::MegaBomb,
                                EToolType::BlackНole, EToolType::LavaRain, EToolType::Fire};
constexpr std::size_t kToolCount = std::size(kTools);

Pictures Play() {
    engine::app::Random::InitState(42);
    // a loop of its own: the world's timers start at 0 in both runs, as they do in the game
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    app::testing::TempDataFolder prefs;
    app::GameScene scene(loop, data::DefaultDataFolder(), prefs);
    loop.RunFrame();
    loop.RunFrame();
    auto& c = scene.Container();
    c.Resolve<persistence::IBalanceState>().Mana().Set(1000);
    auto& brushes = c.Resolve<IBrushService>();
    brushes.IsDrawModeActive(true);
    brushes.ReplaceBrush("circle", 2);
    auto& toolService = c.Resolve<IToolService>();
    const auto& toolsDatabase = c.Resolve<data::IToolsDatabase>();
    auto& view = c.Resolve<map::DrawView>();
    view.Show();  // what the HUD window will do
    loop.RunFrame();

    const auto& tiles = c.Resolve<map::IMapEntityHolder>();
    // the camera over the nearest wide patch of land, the patches in two rows across it
    std::vector<core::Vector2Short> spots;
    const auto middle = LandNear(tiles, scene.Camera().Position(), spots, 0, 6);
    EXPECT_TRUE(middle) << "the seed-42 world has a wide patch of land";
    if (!middle) return {};
    scene.Camera().SetPosition({float(middle->x), float(middle->y)});
    loop.RunFrame();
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

    engine::input::SyntheticInput synthetic;
    auto send = [&](EventKind kind, core::Vector2Short at) {
        const engine::scene::Vector3 screen =
            scene.Camera().WorldToScreenPoint({float(at.x), float(at.y), 0.0f});
        auto data = engine::input::SyntheticInput::MakeEvent({screen.x, screen.y}, 1);
        EXPECT_TRUE(synthetic.Deliver(view.GetGameObject(), kind, data));
        loop.RunFrame();
    };
    auto shoot = [&](Pictures& out) {
        render::SoftwareRenderer renderer(kWidth, kHeight);
        scene.Render(renderer);
        out.shots.push_back(renderer.Frame());
    };

    Pictures out;
    out.untouched = untouched;
    shoot(out);
    for (std::size_t k = 0; k < kToolCount; ++k) {
        toolService.SelectToolCategory(toolsDatabase.GetToolCategory(kTools[k]));
        toolService.SetTool(kTools[k]);
        send(EventKind::PointerDown, spots[k]);  // a press, and its release a frame later
        send(EventKind::PointerUp, spots[k]);
    }
    for (int f = 0; f < 4 * kFramesPerSecond; ++f)
        loop.RunFrame();
    shoot(out);

    std::size_t i = 0;
    for (const map::MapEntity& t : tiles.Entities()) {
        out.changed += t.TileType() != before[i++] ? 1 : 0;
        out.burning += t.HasFire() ? 1 : 0;
        out.lava += c.Resolve<map::ITileLayersService>().IsLavaLayer(t.TileType()) ? 1 : 0;
    }
    for (const core::Vector2Short& p : spots)
        out.targets.push_back(tiles.GetEntity(p).TileType());
    out.mana = c.Resolve<persistence::IBalanceState>().Mana().Value();
    return out;
}

TEST(ToolPictures, EachToolLeavesItsMarkTheSameForTheSameSeed) {
    const Pictures first = Play();
    ASSERT_EQ(first.shots.size(), 2u);
    const Pictures second = Play();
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
