// The drop tools in the seed-42 game scene handing over to the environment automata: a napalm fire spreads
// beyond its blast, acid rain on a fire leaves rock, and lava rain cools to hill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "tests/game/world/tools/tool_scene.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::ETileType;
using data::EToolType;

constexpr int kArea = 6;  // the square about the touch that is looked at

/// The scene with a single-tile brush and a spot of wide grass land to touch.
class ToolAutomata : public ::testing::Test {
  protected:
    ToolAutomata() : play("circle", 0) {
        const std::vector<core::Vector2Short> none;
        const auto found = LandNear(play.tiles, play.scene.Camera().Position(), none, 0, 3);
        if (found) spot = *found;
        placed = found.has_value();
    }
    void SetUp() override { ASSERT_TRUE(placed) << "the seed-42 world has a wide patch of grass"; }

    /// The tiles of the square about the spot that pass the test.
    template <typename F>
    std::set<std::pair<int, int>> Area(F wanted) const {
        std::set<std::pair<int, int>> found;
        const core::RectPoints rect = play.tiles.MapRect();
        for (int dy = -kArea; dy <= kArea; ++dy) {
            for (int dx = -kArea; dx <= kArea; ++dx) {
                const core::Vector2Short p(static_cast<std::int16_t>(spot.x + dx),
                                           static_cast<std::int16_t>(spot.y + dy));
                if (rect.Contains(p) && wanted(play.tiles.GetEntity(p))) found.insert({dx, dy});
            }
        }
        return found;
    }
    std::set<std::pair<int, int>> Burning() const {
        return Area([](const map::MapEntity& t) { return t.HasFire(); });
    }
    std::set<std::pair<int, int>> OfType(ETileType type) const {
        return Area([type](const map::MapEntity& t) { return t.TileType() == type; });
    }

    ToolScene play;
    core::Vector2Short spot{};
    bool placed = false;
};

TEST_F(ToolAutomata, ANapalmFireSpreadsBeyondItsBlast) {
    play.Choose(EToolType::NapalmBomb);
    play.Tap(spot);
    play.Seconds(2);  // the bomb has landed and burst
    const auto blast = Burning();
    ASSERT_FALSE(blast.empty());
    std::set<std::pair<int, int>> spread;
    for (int s = 0; s < 8; ++s) {
        play.Seconds(1);
        for (const auto& tile : Burning())
            if (!blast.count(tile)) spread.insert(tile);
    }
    EXPECT_FALSE(spread.empty()) << "the fire automaton lit tiles the blast did not";
}

TEST_F(ToolAutomata, AcidRainOnAFireLeavesRock) {
    auto& fire = play.Container().Resolve<map::IFireService>();
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            fire.Burn(play.tiles.GetEntity(spot.x + dx, spot.y + dy));
    // the square may take in a hill's rock of the world itself: only rock the acid left counts
    const auto rockBefore = OfType(ETileType::Rock);
    play.Choose(EToolType::AcidRain);
    play.Tap(spot);
    play.Seconds(5);
    std::set<std::pair<int, int>> left;
    for (const auto& tile : OfType(ETileType::Rock))
        if (!rockBefore.count(tile)) left.insert(tile);
    EXPECT_FALSE(left.empty()) << "no burning acid tile turned to rock";
    for (const auto& tile : left)
        EXPECT_TRUE(std::abs(tile.first) <= 2 && std::abs(tile.second) <= 2) << "rock beyond the fire";
}

TEST_F(ToolAutomata, LavaRainCoolsToHill) {
    const auto& layers = play.Container().Resolve<map::ITileLayersService>();
    const auto lava = [&layers](const map::MapEntity& t) { return layers.IsLavaLayer(t.TileType()); };
    const auto hillsBefore = OfType(ETileType::Hill);
    play.Choose(EToolType::LavaRain);
    play.Tap(spot);
    play.Seconds(3);
    ASSERT_FALSE(Area(lava).empty());
    play.Seconds(45);  // orange, red, then hill, 10 s apart
    EXPECT_TRUE(Area(lava).empty());
    EXPECT_GT(OfType(ETileType::Hill).size(), hillsBefore.size());
}

}  // namespace
}  // namespace terrarch::world::tools::test
