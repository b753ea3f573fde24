// The disaster tools in the seed-42 game scene, driven as a player would through the touch surface in draw
// mode: a meteorite, the laser ray dragged over land and hills, an earthquake, lightning and heat dragged
// over grass. Pictures before, at 0.8 s and at 6 s go to the temp folder (their paths are printed); two
// runs give the same bytes, and the world shows what each tool left.
#include <gtest/gtest.h>

#include "tests/game/app/temp_data_folder.hpp"

#include <cstdio>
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
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/database_set.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/contracts/tool_service.hpp"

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
    std::int32_t sunk = 0;       // tiles that changed type
    std::int32_t burning = 0;    // tiles on fire at the end
    std::int32_t lava = 0;       // lava tiles at the end
    std::int32_t mana = 0;
};

/// The nearest tile to the view's centre of that type, searched outwards.
std::optional<core::Vector2Short> Near(const map::IMapEntityHolder& tiles, core::Vector2 centre,
                                       bool (*wanted)(ETileType)) {
    const core::RectPoints rect = tiles.MapRect();
    for (int r = 0; r < 128; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                const core::Vector2Short p(static_cast<std::int16_t>(centre.x + dx),
                                           static_cast<std::int16_t>(centre.y + dy));
                if (rect.Contains(p) && wanted(tiles.GetEntity(p).TileType())) return p;
            }
        }
    }
    return std::nullopt;
}

bool IsHill(ETileType t) { return t == ETileType::Hill || t == ETileType::Rock; }
bool IsGrass(ETileType t) { return t == ETileType::Plain || t == ETileType::Forest; }
bool IsBareOrGrassLand(ETileType t) {
    return t == ETileType::Sand || t == ETileType::GroundPlain || t == ETileType::GroundForest || IsGrass(t);
}

Pictures Play() {
    engine::app::Random::InitState(42);
    // a loop of its own: the world's timers start at 0 in both runs, as they do in the game
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    const auto Loop = [&loop]() -> engine::app::FrameLoop& { return loop; };
    app::testing::TempDataFolder prefs;
    app::testing::GameSceneFixture scene(Loop(), data::DefaultDataFolder(), prefs);
    Loop().RunFrame();
    Loop().RunFrame();
    auto& c = scene.Container();
    c.Resolve<persistence::IBalanceState>().Mana().Set(1000);
    auto& brushes = c.Resolve<IBrushService>();
    brushes.IsDrawModeActive(true);
    brushes.ReplaceBrush("circle", 2);
    auto& toolService = c.Resolve<IToolService>();
    auto& view = c.Resolve<map::DrawView>();
    view.Show();  // what the HUD window will do
    Loop().RunFrame();

    const auto& tiles = c.Resolve<map::IMapEntityHolder>();
    const auto hill = Near(tiles, scene.Camera().Position(), IsHill);
    if (hill) scene.Camera().SetPosition({float(hill->x) + 4.0f, float(hill->y)});  // the hills in view
    const core::Vector2 centre = scene.Camera().Position();
    const auto land = Near(tiles, {centre.x + 3, centre.y}, IsBareOrGrassLand);
    const auto grass = Near(tiles, {centre.x - 14, centre.y + 2}, IsGrass);
    const auto quakeAt = Near(tiles, {centre.x - 8, centre.y - 6}, IsGrass);
    const auto strikeAt = Near(tiles, {centre.x + 8, centre.y - 8}, IsGrass);
    Loop().RunFrame();
    EXPECT_TRUE(land && hill && grass && quakeAt && strikeAt) << "the seed-42 world has land, hills and grass";
    if (!land || !hill || !grass || !quakeAt || !strikeAt) return {};

    std::vector<ETileType> before;
    for (const map::MapEntity& t : tiles.Entities())
        before.push_back(t.TileType());

    engine::input::SyntheticInput synthetic;
    core::Vector2 last{};
    int frames = 0;  // since the first tap
    auto send = [&](EventKind kind, core::Vector2 world) {
        const engine::scene::Vector3 screen = scene.Camera().WorldToScreenPoint({world.x, world.y, 0.0f});
        auto data = engine::input::SyntheticInput::MakeEvent({screen.x, screen.y}, 1);
        data.delta = {screen.x - last.x, screen.y - last.y};
        last = {screen.x, screen.y};
        EXPECT_TRUE(synthetic.Deliver(view.GetGameObject(), kind, data));
        Loop().RunFrame();
        ++frames;
    };
    auto choose = [&](data::EToolCategory category, EToolType tool) {
        toolService.SelectToolCategory(category);
        toolService.SetTool(tool);
    };
    auto tap = [&](core::Vector2 at) {  // a press, and its release a frame later
        send(EventKind::PointerDown, at);
        send(EventKind::PointerUp, at);
    };
    auto drag = [&](core::Vector2 from, core::Vector2 to, int frames) {
        send(EventKind::PointerDown, from);
        for (int i = 1; i <= frames; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(frames);
            send(EventKind::Drag, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
        }
        send(EventKind::PointerUp, to);
    };
    auto shoot = [&](Pictures& out) {
        render::SoftwareRenderer renderer(kWidth, kHeight);
        scene.Render(renderer);
        out.shots.push_back(renderer.Frame());
    };
    const auto at = [](core::Vector2Short p) { return core::Vector2{float(p.x), float(p.y)}; };

    Pictures out;
    shoot(out);
    choose(data::EToolCategory::Destroy, EToolType::Meteorite);
    tap(at(*land));
    choose(data::EToolCategory::Destroy, EToolType::LaserRay);
    const core::Vector2 beamFrom{at(*land).x - 3, at(*land).y};
    // 0.8 s after the launch: the meteorite is still in the air over the beam
    const int toShot = kFramesPerSecond * 8 / 10 - 3;
    send(EventKind::PointerDown, beamFrom);
    for (int i = 1; i <= toShot; ++i)
        send(EventKind::Drag, {beamFrom.x + 0.05f * i, beamFrom.y});
    shoot(out);
    const core::Vector2 beamAt{beamFrom.x + 0.05f * toShot, beamFrom.y};
    const int rest = 2 * kFramesPerSecond - toShot;
    for (int i = 1; i <= rest; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(rest);
        send(EventKind::Drag, {beamAt.x + (at(*hill).x - beamAt.x) * k, beamAt.y + (at(*hill).y - beamAt.y) * k});
    }
    send(EventKind::PointerUp, at(*hill));
    choose(data::EToolCategory::Destroy, EToolType::Earthquake);
    tap(at(*quakeAt));
    choose(data::EToolCategory::NaturePhenomena, EToolType::Lightning);
    tap(at(*strikeAt));
    choose(data::EToolCategory::NaturePhenomena, EToolType::Heat);
    drag(at(*grass), {at(*grass).x + 3, at(*grass).y}, kFramesPerSecond);
    for (int f = frames; f < 6 * kFramesPerSecond; ++f)
        Loop().RunFrame();
    shoot(out);

    std::size_t i = 0;
    for (const map::MapEntity& t : tiles.Entities()) {
        out.sunk += t.TileType() != before[i++] ? 1 : 0;
        out.burning += t.HasFire() ? 1 : 0;
        out.lava += c.Resolve<map::ITileLayersService>().IsLavaLayer(t.TileType()) ? 1 : 0;
    }
    out.mana = c.Resolve<persistence::IBalanceState>().Mana().Value();
    return out;
}

TEST(DisasterPictures, TheToolsLeaveTheirMarksTheSameForTheSameSeed) {
    const Pictures first = Play();
    ASSERT_EQ(first.shots.size(), 3u);
    const Pictures second = Play();
    ASSERT_EQ(second.shots.size(), 3u);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const char* names[] = {"disaster_before.png", "disaster_0_8s.png", "disaster_6s.png"};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(first.shots[k] == second.shots[k] ) << names[k];
        const std::filesystem::path path = folder / names[k];
        std::string error;
        ASSERT_TRUE(render::SavePng(first.shots[k], path, &error)) << error;
        std::printf("%s\n", path.string().c_str());
    }
    EXPECT_FALSE(first.shots[0] == first.shots[1] );
    EXPECT_FALSE(first.shots[1] == first.shots[2] );
    EXPECT_GT(first.sunk, 20);  // crater, quake, sand and lava
    EXPECT_GT(first.burning, 0);
    EXPECT_GT(first.lava, 0);
    EXPECT_LT(first.mana, 1000);
    EXPECT_EQ(first.mana, second.mana);
    EXPECT_EQ(first.sunk, second.sunk);
}

}  // namespace
}  // namespace terrarch::world::tools::test
