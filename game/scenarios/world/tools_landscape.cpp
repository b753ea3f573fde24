// The landscape tools through the tool panel and the brush menu: each tile tool paints its tile, the lower
// and raise tools move a tile one layer, the finger copies the tile under the touch, the sickle mows and
// the bucket empties a liquid tile.
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/scenario/scenario.hpp"
#include "game/core/enum_traits.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/tools_common.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/tools/particles/drop_particle_strategies.hpp"

namespace terrarch::scenarios::tools {

using namespace harness;
using data::EToolCategory;
using data::ETileType;
using data::EToolType;
using engine::scenario::WaitForSeconds;

class LandscapeToolsTest final : public AToolGameTest {
  public:
    /// The order of use; the water tools paint the bare basin of their depth.
    static constexpr std::array<std::pair<EToolType, ETileType>, 8> SimpleTileTools{{
        {EToolType::DeepOcean, ETileType::GroundDeepOcean},
        {EToolType::Ocean, ETileType::GroundOcean},
        {EToolType::ShallowWater, ETileType::GroundShallowWater},
        {EToolType::Sand, ETileType::Sand},
        {EToolType::GroundPlain, ETileType::GroundPlain},
        {EToolType::GroundForest, ETileType::GroundForest},
        {EToolType::Hill, ETileType::Hill},
        {EToolType::Rock, ETileType::Rock},
    }};

    // Runs all the tools on one centre tile without resetting the world. Neighbouring rows of the
    // table expect different tiles, so a tool that does nothing is caught: the tile would still
    // show the result of the row before. Keep that in mind when reordering the table.
    Routine SimpleTileTools_Test() {
        co_yield InitActions();
        // Fetched once and reused: each TileType() call below reports the tile as it is at that
        // moment.
        const world::map::MapEntity center =
            TestUtils::Get<world::map::IMapEntityHolder>().GetEntity(TestUtils::MapCenter());
        for (std::size_t row = 0; row < SimpleTileTools.size(); ++row) {
            const auto [tool, tile] = SimpleTileTools[row];
            co_yield TestUtils::ClickOnToolView(tool);
            // The brush is chosen once, after the first tool has been opened, and the remaining
            // rows go on with it.
            if (row == 0) co_yield TestUtils::SelectBrush("circle", 2);
            co_yield TestUtils::UseTool(TestUtils::MapCenter());
            // Checked straight after the stroke, so the message names the tool at fault. In row 0,
            // for example, the DeepOcean tool must leave GroundDeepOcean.
            Check(center.TileType() == tile,
                  fmt::format("Tool {0} tile type expected {1} but was {2}", core::EnumToString(tool),
                              core::EnumToString(tile), core::EnumToString(center.TileType())));
        }
    }

    // The expected tile is worked out by the layer service and compared with what the tool paints,
    // so the scenario holds no fixed tile names and follows the layer order the game uses.
    Routine UpDownTools_Test() {
        co_yield InitActions();
        const world::map::MapEntity center =
            TestUtils::Get<world::map::IMapEntityHolder>().GetEntity(TestUtils::MapCenter());
        auto& layers = TestUtils::Get<world::map::ITileLayersService>();

        // The layer calls take this variable and change it in place, so it holds the present tile
        // before the call and the wanted one after it.
        ETileType expected = center.TileType();
        // where no lower layer exists the tile stays as it is
        (void)layers.TryGetBottomLayer(expected, 1);
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Down);
        co_yield TestUtils::SelectBrush("circle", 2);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        Check(center.TileType() == expected,
              fmt::format("Wrong down tool usage: expected {0} but was {1}", core::EnumToString(expected),
                          core::EnumToString(center.TileType())));

        // Read again from the map, so the raise is judged from where the lowering ended. If the
        // first half moved the tile from one layer to the one below, the second half expects it
        // back where it began.
        expected = center.TileType();
        (void)layers.TryGetUpperLayer(expected, 1);
        co_yield TestUtils::ClickOnToolView(EToolType::Up);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        Check(center.TileType() == expected,
              fmt::format("Wrong up tool usage: expected {0} but was {1}", core::EnumToString(expected),
                          core::EnumToString(center.TileType())));
    }

  private:
    // Starts the game, gives it a short pause to settle and opens the Landscape tab. Both
    // scenarios of the class rely on that tab being open when they pick their first tool.
    static Routine InitActions() {
        co_yield TestUtils::RunGame();
        co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
    }
};

TERRARCH_SCENARIO("tools", LandscapeToolsTest, SimpleTileTools_Test, 0);
TERRARCH_SCENARIO("tools", LandscapeToolsTest, UpDownTools_Test, 0);

class FingerToolTest final : public AUniformToolTest<32, ETileType::GroundDeepOcean> {
  public:
    // Paints a patch of rock, puts sand on its centre tile and then touches that centre with the
    // finger. The copied sand should spread over the patch until no rock is left.
    Routine FingerTool_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Rock);
        co_yield TestUtils::SelectBrush("circle", 3);
        // This is the sole source of rock in the world, which starts as bare deep ocean ground;
        // the final condition depends on that.
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolView(EToolType::Sand);
        co_yield TestUtils::SelectBrush("circle", 0);
        // a size-0 stroke lands one tile down and left of the tap: the centre tile, which the finger will
        // touch, is tapped one tile up and right of it
        const core::Vector2Short center = TestUtils::MapCenter();
        co_yield TestUtils::UseTool({center.x + 1, center.y + 1});
        co_yield TestUtils::ClickOnToolView(EToolType::Finger);
        // The same circle and size as the rock stroke, used on the same tile, so the finger covers
        // the whole patch. A smaller brush would leave a ring of rock and the last check would
        // fail.
        co_yield TestUtils::SelectBrush("circle", 3);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // The replacement is awaited for up to 3, as it need not be complete when the stroke
        // returns.
        Routine replaced = TestUtils::AssertThat(
            "Tile replacement condition", [] { return !TestUtils::HasTile(ETileType::Rock); }, 3);
        co_yield std::move(replaced);
    }
};

TERRARCH_SCENARIO("tools", FingerToolTest, FingerTool_Test, 0);

class SickleToolTest final : public AUniformToolTest<32, ETileType::Plain> {
  public:
    // Checks for bare plain before and after the cut. The first check matters as much as the
    // second: without it, a world that already had such a tile would pass with a sickle that does
    // nothing.
    Routine Sickle_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Sickle);
        CheckTrue(!TestUtils::HasTile(ETileType::GroundPlain));
        co_yield TestUtils::Click(TestUtils::CenterScreen());
        // The click needs a moment to take effect on the map; checking at once could still see the
        // uncut grass.
        co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
        CheckTrue(TestUtils::HasTile(ETileType::GroundPlain));
    }
};

TERRARCH_SCENARIO("tools", SickleToolTest, Sickle_Test, 0);

class BucketToolTest final : public AUniformToolTest<32, ETileType::ShallowWater> {
  public:
    // Forwards to the harness function of the same name. Inside this class the unqualified name
    // means this one.
    static bool HasTile(ETileType tileType) { return TestUtils::HasTile(tileType); }

    // On a world of shallow water the bucket should leave the bare basin of the same depth. No
    // such tile exists before the click, so finding one afterwards is proof of the emptying.
    Routine BucketWater_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Bucket);
        CheckTrue(!TestUtils::HasTile(ETileType::GroundShallowWater));
        co_yield TestUtils::Click(TestUtils::CenterScreen());
        co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
        CheckTrue(HasTile(ETileType::GroundShallowWater));
    }

    // Pours lava on the map centre, waits until it has all come down and then empties a tile with
    // the bucket. The forest ground checked at the end is the tile left when the lava is taken
    // out.
    Routine BucketLava_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::LavaRain);
        // Ten uses on one tile pile the lava up at the centre, where the bucket is going to click.
        for (int i = 0; i < 10; ++i)
            co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // the uses are finished once their lava has landed: the drops of the last ones fall for a while
        Routine landed = TestUtils::AssertThat("Lava drops landed", [] {
            const auto& drops = TestUtils::Get<world::tools::FlyLavaDropParticleStrategySystem>();
            // Both counts must be zero at once. With 0 falling and 3 waiting, for instance, more
            // lava is still to come, and it could land on the tile after the bucket has emptied
            // it.
            return drops.WaitingCount() == 0 && drops.FallingCount() == 0;
        });
        co_yield std::move(landed);
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Bucket);
        // Run after the lava has landed, so it also shows that the rain alone did not leave forest
        // ground; what appears later is due to the bucket.
        CheckTrue(!TestUtils::HasTile(ETileType::GroundForest));
        co_yield TestUtils::Click(TestUtils::CenterScreen());
        co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
        CheckTrue(TestUtils::HasTile(ETileType::GroundForest));
    }
};

// Both scenarios use the same class and the same water world; they differ in what lies at the
// centre when the bucket is used.
TERRARCH_SCENARIO("tools", BucketToolTest, BucketWater_Test, 0);
TERRARCH_SCENARIO("tools", BucketToolTest, BucketLava_Test, 0);

}  // namespace terrarch::scenarios::tools
