// A player's tap on the touch surface with the shipped tool tables and draw mode off: the tool is used
// once, where the finger lifts, and paid once; a brush tool paints with the brush the HUD chose at the
// world's start (the 3 x 3 circle) until another is chosen.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "tests/game/world/tools/tool_scene.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::EObjectType;
using data::ETileType;
using data::EToolType;

struct TapCase {
    const char* title;
    EToolType tool;
    std::optional<std::int32_t> brushSize;  // the "circle" brush of that size, else the game's default
    int newHumans;
    bool paintsSand;  // else the tapped tile stays as it was
    bool paid;        // one price of the tool at the brush size (0 without a brush)
    const char* error;  // the one error logged over two taps, or nullptr
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.title; }
};

class ShippedTap : public ::testing::TestWithParam<TapCase> {
  protected:
    ShippedTap() {
        const TapCase& c = GetParam();
        if (c.brushSize) play.Container().Resolve<IBrushService>().ReplaceBrush("circle", *c.brushSize);
        const auto found = LandNear(play.tiles, play.scene.Camera().Position(), {}, 0, 2);
        if (found) spot = *found;
        placed = found.has_value();
    }
    void SetUp() override { ASSERT_TRUE(placed) << "the seed-42 world has grass near the camera"; }

    int Humans() {
        int count = 0;
        auto units = play.Container().Resolve<ecs::core::IGameUtils>().UnitsOnMapGroup();
        for (const ecs::generated::GameEntity* unit : units.List())
            count += unit->ObjectType().Value == EObjectType::Human ? 1 : 0;
        return count;
    }
    /// The tap, then time for the request, the spawn queue and the sand's drop to land. An odd-sized brush
    /// sits one tile down and to the left of the tapped tile, so the tap is one tile up and to the right
    /// of the spot the brush is centred on.
    void TapAndSettle() {
        play.Tap({static_cast<std::int16_t>(spot.x + 1), static_cast<std::int16_t>(spot.y + 1)});
        play.Seconds(2);
    }

    ToolScene play;  // as a game starts: draw mode off, no brush
    core::Vector2Short spot{};
    bool placed = false;
};

TEST_P(ShippedTap, UsesTheToolOnceWhereTheFingerLiftsAndChargesOnePrice) {
    const TapCase& c = GetParam();
    ASSERT_FALSE(play.Container().Resolve<IBrushService>().IsDrawModeActive());
    play.Choose(c.tool);
    const int humans = Humans();
    const ETileType before = play.tiles.GetEntity(spot).TileType();
    const std::int32_t mana = play.Mana();
    const std::int32_t size = play.Container().Resolve<IBrushService>().CurrentBrushSize().Value();
    const std::int32_t price = data::ManaPriceForBrushSize(
        play.Container().Resolve<data::IToolsManaPriceDatabase>().GetToolManaPrice(c.tool), size);
    std::vector<std::string> errors;  // of the tools: the world's sounds have no clips to play yet
    {
        auto sink = engine::app::Log::AddSink([&errors](engine::app::LogLevel level, std::string_view line) {
            const bool tools = line.starts_with("[ABrushToolStrategy]") || line.find("UseToolSystem]") != line.npos;
            if (level >= engine::app::LogLevel::Error && tools) errors.emplace_back(line);
        });
        TapAndSettle();
        if (!c.paid) TapAndSettle();  // a refused use says so once, not at every tap
    }
    EXPECT_EQ(Humans(), humans + c.newHumans);
    EXPECT_EQ(play.tiles.GetEntity(spot).TileType(), c.paintsSand ? ETileType::Sand : before);
    if (c.paintsSand) {
        EXPECT_NE(before, ETileType::Sand);
    }
    EXPECT_EQ(play.Mana(), c.paid ? mana - price : mana);
    EXPECT_GT(price, 0);
    EXPECT_EQ(errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ShippedTap,
    ::testing::Values(TapCase{"HumanSpawnsOne", EToolType::Human, std::nullopt, 1, false, true, nullptr},
                      TapCase{"SandPaintsUnderTheBrush", EToolType::Sand, 2, 0, true, true, nullptr},
                      TapCase{"SandWithTheDefaultBrushPaintsUnderIt", EToolType::Sand, std::nullopt, 0, true,
                              true, nullptr}),
    [](const auto& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace terrarch::world::tools::test
