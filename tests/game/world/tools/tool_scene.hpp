// The seed-42 game scene on a virtual clock of its own, with mana 1000 (and draw mode on with a brush, or
// off with the default brush, as a game starts), and a player's touches delivered through the synthetic
// input source to the draw view (one frame per touch).
#pragma once

#include <gtest/gtest.h>

#include "tests/game/app/temp_data_folder.hpp"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>
#include <string>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/scene/game_object.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/database_set.hpp"
#include "game/data/tools_database.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/contracts/tool_service.hpp"

namespace terrarch::world::tools::test {

inline bool IsGreen(data::ETileType t) {
    return t == data::ETileType::GroundPlain || t == data::ETileType::GroundForest || t == data::ETileType::Plain ||
           t == data::ETileType::Forest;
}
inline bool IsLand(data::ETileType t) { return t == data::ETileType::Sand || IsGreen(t); }

inline bool IsLandAround(const map::IMapEntityHolder& tiles, core::Vector2Short p, int around) {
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
inline std::optional<core::Vector2Short> LandNear(const map::IMapEntityHolder& tiles, core::Vector2 from,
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

class ToolScene {
  public:
    /// As a game starts: draw mode off and the default brush chosen by the HUD.
    ToolScene()
        : _seeded(), scene(loop, data::DefaultDataFolder(), _prefs), tiles(Container().Resolve<map::IMapEntityHolder>()) {
        loop.RunFrame();
        loop.RunFrame();
        Container().Resolve<persistence::IBalanceState>().Mana().Set(1000);
    }
    /// Draw mode on and the brush chosen.
    ToolScene(const std::string& brush, std::int32_t size) : ToolScene() {
        auto& brushes = Container().Resolve<IBrushService>();
        brushes.IsDrawModeActive(true);
        brushes.ReplaceBrush(brush, size);
        loop.RunFrame();
    }

    engine::di::Container& Container() { return scene.Container(); }
    std::int32_t Mana() { return Container().Resolve<persistence::IBalanceState>().Mana().Value(); }

    void Choose(data::EToolType tool) {
        auto& toolService = Container().Resolve<IToolService>();
        toolService.SelectToolCategory(Container().Resolve<data::IToolsDatabase>().GetToolCategory(tool));
        toolService.SetTool(tool);
    }
    /// One touch event at the tile, then a frame.
    void Send(engine::input::EventKind kind, core::Vector2Short at) {
        const engine::scene::Vector3 screen = scene.Camera().WorldToScreenPoint({float(at.x), float(at.y), 0.0f});
        auto data = engine::input::SyntheticInput::MakeEvent({screen.x, screen.y}, 1);
        EXPECT_TRUE(_synthetic.Deliver(Container().Resolve<map::DrawView>().GetGameObject(), kind, data));
        loop.RunFrame();
    }
    /// A press, and its release a frame later.
    void Tap(core::Vector2Short at) {
        Send(engine::input::EventKind::PointerDown, at);
        Send(engine::input::EventKind::PointerUp, at);
    }
    void Seconds(int seconds) {
        for (int f = 0; f < seconds * kFramesPerSecond; ++f)
            loop.RunFrame();
    }

    static constexpr int kFramesPerSecond = 30;  // the virtual clock

  private:
    struct Seeded {
        Seeded() { engine::app::Random::InitState(42); }
    };
    Seeded _seeded;  // before the scene: its world is made from the seed

  public:
    // a loop of its own: the world's timers start at 0 in every run, as they do in the game
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};

  private:
    app::testing::TempDataFolder _prefs;
    engine::input::SyntheticInput _synthetic;

  public:
    app::testing::GameSceneFixture scene;
    const map::IMapEntityHolder& tiles;
};

}  // namespace terrarch::world::tools::test
