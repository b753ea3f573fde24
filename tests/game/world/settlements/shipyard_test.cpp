// Shipyards and piers: the pier site found in its order, piers counted along the line, the next pier, the
// line that holds a tile (only its own tiles), and the systems that keep the records as shipyards and
// piers come and go.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_events.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/settlements/buildings/shipyard_service.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::settlements {
namespace {

using core::Vector2Short;
using data::EObjectType;
using data::ETileType;
using ecs::core::Uid;
using ecs::generated::GameEntity;

// Builds a map whose container holds the real pier and shipyard services, so the tests check them
// against real entities and tiles. Apart from the last test, no system runs: records change only
// when a test calls AddShipyard or RecountPierCount itself.
struct Shipyards : ::testing::Test {
    map::test::MapFixture map;

    Shipyards() {
        map.c.BindInterfacesTo<Impls::PierService>().AsSingle();
        map.c.BindInterfacesTo<Impls::ShipyardService>().AsSingle();
        map.Build(20, 20);
        // All 20 rows of 20 cells get the same letter, so the only water on the map is what a test
        // adds with Water.
        map.Paint(std::vector<std::string>(20, std::string(20, 'P')));
    }
    IShipyardService& Service() { return map.Get<IShipyardService>(); }
    ecs::core::IGameUtils& Game() { return map.Get<ecs::core::IGameUtils>(); }
    void Water(Vector2Short at) { map.Tile(at.x, at.y).ReplaceTileType(ETileType::Ocean); }
    GameEntity& Shipyard(Vector2Short at) { return Game().CreateBuilding(EObjectType::Shipyard, at); }
    // Creates the building and also retains its tile under the pier's uid, two separate steps
    // here. If the tile is refused the test is marked as failed, but the pier is still returned.
    GameEntity& Pier(Vector2Short at) {
        GameEntity& pier = Game().CreateBuilding(EObjectType::WoodenPier, at);
        EXPECT_TRUE(map.Get<map::IPlacedOnTileService>().TryRetainTiles({at, {1, 1}}, pier.Uid().Value));
        return pier;
    }
    // Offsets in the tests are counted from this tile: (0, -1) is (10, 9) and (0, 4) is (10, 14).
    static constexpr Vector2Short kAt{10, 10};
};

TEST_F(Shipyards, TheFirstWaterSiteInOrderStartsTheLine) {
    Water({10, 9});   // (0, -1): below
    Water({7, 11});   // (-3, 1): left, later in the order
    Water({12, 12});  // (2, 2): right
    GameEntity& shipyard = Shipyard(kAt);  // (0, 4) above is land
    // The water is placed before this call, because adding the shipyard is what picks the site and
    // fills the record.
    Service().AddShipyard(shipyard);
    const Uid uid = shipyard.Uid().Value;
    // The record holds the uid, the first pier cell, the step from one pier to the next and the
    // number of piers. Here (10, 10) + (0, -1) gives the cell (10, 9), and the line runs on
    // downwards.
    EXPECT_EQ(Service().Get(uid), (ShipyardData{uid, {10, 9}, {0, -1}, 0}));
    EXPECT_TRUE(Service().CanBuildPier(uid));
    // With no pier built, the next position is the site itself.
    EXPECT_EQ(Service().GetNextPierPosition(uid), (Vector2Short{10, 9}));

    // a pier counts as a site too, and the first site wins over water further down the order
    Pier({3, 7});
    GameEntity& second = Shipyard({3, 3});
    Service().AddShipyard(second);
    // The pier at (3, 7) lies at offset (0, 4) from (3, 3), so the line runs upwards. As that pier
    // already stands, the count starts at 1.
    EXPECT_EQ(Service().Get(second.Uid().Value), (ShipyardData{second.Uid().Value, {3, 7}, {0, 1}, 1}));
}

TEST_F(Shipyards, WithoutWaterOrPierThereIsNoLineAndAnUnknownShipyardHasNone) {
    GameEntity& shipyard = Shipyard(kAt);
    Service().AddShipyard(shipyard);
    const Uid uid = shipyard.Uid().Value;
    // A shipyard without a site still gets a record, with the cell (-1, -1) and a zero step. This
    // differs from an unknown uid, for which Get returns nothing at all.
    EXPECT_EQ(Service().Get(uid), (ShipyardData{uid, {-1, -1}, {0, 0}, 0}));
    EXPECT_FALSE(Service().CanBuildPier(uid));
    EXPECT_EQ(Service().GetNextPierPosition(uid), std::nullopt);

    EXPECT_EQ(Service().Get(Uid(999)), std::nullopt);
    EXPECT_FALSE(Service().CanBuildPier(Uid(999)));
    try {
        // Recounting is stricter than the queries above: for an unknown uid it throws, where they
        // answer with nullopt or false.
        Service().RecountPierCount(Uid(999));
        // Without this line the test would pass silently if nothing were thrown.
        FAIL() << "no such shipyard";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[ShipyardService] No shipyard with such uid");
    }
    // a site beyond the map edge is skipped
    GameEntity& corner = Shipyard({0, 19});
    Water({0, 18});
    Service().AddShipyard(corner);
    // The shipyard stands in the top row, so the site four cells up would be (0, 23), outside the
    // 20 rows. The search has to go on to the cell below.
    EXPECT_EQ(Service().Get(corner.Uid().Value)->PierPosition, (Vector2Short{0, 18}));
}

TEST_F(Shipyards, PiersCountAlongTheLineUpToThree) {
    // Water covers four cells, 14 to 17, one more than a line can hold, so it is the limit of
    // three that stops the count later on and not a lack of water.
    for (int y = 14; y < 18; ++y)
        Water({10, static_cast<std::int16_t>(y)});
    GameEntity& shipyard = Shipyard(kAt);
    const Uid uid = shipyard.Uid().Value;
    Pier({10, 14});
    Pier({10, 16});  // a gap at 15: the count stops there
    Service().AddShipyard(shipyard);
    EXPECT_EQ(Service().Get(uid)->CurrentPierCount, 1);
    // The next position is the first cell plus the count times the step: (10, 14) + 1 × (0, 1).
    EXPECT_EQ(Service().GetNextPierPosition(uid), (Vector2Short{10, 15}));

    Pier({10, 15});
    // No system watches the piers in this test, so the stored count is refreshed by hand. The new
    // pier closes the gap and 14, 15 and 16 now count together.
    Service().RecountPierCount(uid);
    EXPECT_EQ(Service().Get(uid)->CurrentPierCount, 3);
    EXPECT_FALSE(Service().CanBuildPier(uid));
    EXPECT_EQ(Service().GetNextPierPosition(uid), std::nullopt);
    Pier({10, 17});  // a fourth is not counted
    Service().RecountPierCount(uid);
    EXPECT_EQ(Service().Get(uid)->CurrentPierCount, 3);
}

TEST_F(Shipyards, TwoPiersGiveTheNextTwoStepsOut) {
    // Only the first cell is water. The pier on (10, 15) still counts and (10, 16) is still
    // offered, so past the first site the line follows its step and its piers, not the tile type.
    Water({10, 14});
    GameEntity& shipyard = Shipyard(kAt);
    Pier({10, 14});
    Pier({10, 15});
    Service().AddShipyard(shipyard);
    EXPECT_EQ(Service().GetNextPierPosition(shipyard.Uid().Value), (Vector2Short{10, 16}));
}

// Neither shipyard has a pier, yet all three cells of its line belong to it: ownership of a cell
// does not depend on what has been built.
TEST_F(Shipyards, OnlyTheTilesOfALineBelongToItsShipyard) {
    Water({10, 14});
    GameEntity& up = Shipyard(kAt);  // line (10, 14) to (10, 16)
    Service().AddShipyard(up);
    Water({4, 9});
    GameEntity& down = Shipyard({4, 10});  // line (4, 9) to (4, 7)
    Service().AddShipyard(down);

    struct Case {
        Vector2Short tile;
        std::optional<Uid> expected;
    };
    // The misses sit close to the hits: one cell past the end, one before the start, the
    // shipyard's own tile and cells beside the line. (4, 14) would be the upward site of the
    // second shipyard, but its line runs down, so it belongs to none.
    const Case cases[] = {
        {{10, 14}, up.Uid().Value},   {{10, 15}, up.Uid().Value},   {{10, 16}, up.Uid().Value},
        {{10, 17}, std::nullopt},     {{10, 19}, std::nullopt},     {{10, 13}, std::nullopt},
        {{12, 14}, std::nullopt},     {{10, 10}, std::nullopt},     {{4, 9}, down.Uid().Value},
        {{4, 7}, down.Uid().Value},   {{4, 6}, std::nullopt},       {{4, 3}, std::nullopt},
        {{4, 14}, std::nullopt},      {{0, 9}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Service().GetShipyardByPierPosition(c.tile), c.expected) << c.tile.x << ", " << c.tile.y;
}

TEST_F(Shipyards, TheSystemsKeepTheRecordsAsShipyardsAndPiersComeAndGo) {
    ecs::core::Impls::CollectorFactory<GameEntity> factory{map.contexts.Game()};
    ShipyardInitializeSystem shipyards(factory, Service());
    PierInitializeSystem piers(factory, Service(), map.Get<IPierService>());
    ecs::generated::GameDestroyedAddedEventSystem destroyedEvents(map.contexts.Game());
    Water({10, 14});
    GameEntity& shipyard = Shipyard(kAt);
    const Uid uid = shipyard.Uid().Value;
    // The shipyard system is updated before the pier system throughout, so the record exists by
    // the time piers are counted into it.
    shipyards.Update();
    piers.Update();
    ASSERT_TRUE(Service().Get(uid).has_value());

    Pier({10, 14});
    GameEntity& second = Pier({10, 15});
    // The pier system must pass over a pier that no shipyard claims; the count below stays at the
    // two piers on the line.
    Pier({3, 3});  // on no line
    shipyards.Update();
    piers.Update();
    EXPECT_EQ(Service().Get(uid)->CurrentPierCount, 2);

    second.IsDestroyed(true);  // its tile is released later; it no longer counts
    // Setting the flag alone is not enough: this update delivers the event that leads to the
    // recount. The tile at (10, 15) is still retained at that moment, so a held tile by itself
    // must not count as a pier.
    destroyedEvents.Update();
    EXPECT_EQ(Service().Get(uid)->CurrentPierCount, 1);
    EXPECT_EQ(Service().GetNextPierPosition(uid), (Vector2Short{10, 15}));

    shipyard.IsDestroyed(true);
    destroyedEvents.Update();
    EXPECT_EQ(Service().Get(uid), std::nullopt);

    GameEntity& another = Shipyard({3, 10});
    shipyards.Update();
    ASSERT_TRUE(Service().Get(another.Uid().Value).has_value());
    // This shipyard is still alive, so its record goes because of the reset and not because of a
    // destroyed event.
    shipyards.Reset();
    EXPECT_EQ(Service().Get(another.Uid().Value), std::nullopt);
}

}  // namespace
}  // namespace terrarch::world::settlements
