// The time-sliced base of the automata, tile awakening and the systems that react to the frame's tile
// changes: particles, units and objects on changed tiles, timeouts and the end-of-frame clearing.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "game/core/constant_values.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/automata/spill_systems.hpp"
#include "game/world/map/automata/tile_change_systems.hpp"
#include "tests/game/world/map/environment_fixture.hpp"

namespace terrarch::world::map::test {
namespace {

/// Records the indices, in its collection of awake tiles, of every tile it visits.
class ProbeSystem final : public AMapDataBlockSystem {
  public:
    // The interval is fixed at 0.5 s, so a test sets the number of passes simply by how far it
    // steps the clock.
    ProbeSystem(const ecs::core::ITimeProvider& time, IMapEntityHolder& holder)
        : AMapDataBlockSystem(time, holder, 0.5f, "ProbeSystem") {}
    // One inner list a pass, in the order the passes ran; a pass that visits nothing leaves an
    // empty list.
    std::vector<std::vector<std::int32_t>> passes;
    bool throwOnVisit = false;
    // The block limit handed to the base class. With 100, the tests below get k = 1 for 250 awake
    // tiles and k = 3 for 1000.
    std::int32_t maxData = 100;

  protected:
    std::int32_t GetMaxDataInBlock() const override { return maxData; }
    const TileSet* GetCollection() override {
        // The base asks for the collection once a pass, before any visit, so this is where a new
        // list is opened. ProcessEntity relies on it, because back() on an empty vector is
        // undefined.
        passes.emplace_back();
        return Collect(AwakeTilesCollector{});
    }
    void ProcessEntity(const MapEntity& entity) override {
        // Throws before anything is recorded, so the failed visit leaves no index behind.
        if (throwOnVisit) throw std::runtime_error("visit");
        const core::Vector2Short p = entity.TilePosition();
        // Undoes the mapping of WakeFirst: tile (5, 2) gives 5 + 64 * 2 = 133, the 134th tile
        // woken. The 64 must match the width of the map in the fixture below.
        passes.back().push_back(p.x + 64 * p.y);  // the order of waking below is the index order
    }
};

class Awaken : public EnvironmentFixture, public ::testing::Test {
  protected:
    Awaken() : EnvironmentFixture(64, 64) {}
    // Wakes tiles row by row from (0, 0), so that the waking order equals the number ProbeSystem
    // records. The 64 by 64 map has room for a count of up to 4096.
    void WakeFirst(std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i)
            Wake(i % 64, i / 64);
    }
    // Returned by value and built directly in the caller's variable, with no copy. Initialize is
    // left to the caller, since some tests depend on when it happens.
    TileAwakeningSystem MakeAwakening() {
        return TileAwakeningSystem(Get<ecs::core::ICommandsBuffer>(), Holder(), Get<data::ITileLayersDatabase>());
    }
    /// The sorted awake positions.
    std::set<std::pair<int, int>> Awake() {
        // An ordered set makes the comparison independent of the order in which tiles were woken.
        std::set<std::pair<int, int>> awake;
        for (const core::Vector2Short v : Map().NotSleeps().Group())
            awake.insert({v.x, v.y});
        return awake;
    }
};

// Two tables hold the four directions. The order matters as much as the content, because scans
// stop at the first match or at the map edge, so a different order would change which tile is
// picked.
TEST_F(Awaken, ADirectionOrderMatchesTheSharedConstants) {
    const auto directions = core::ConstantValues::DistributionDirections();
    ASSERT_EQ(directions.size(), 4u);
    for (std::size_t d = 0; d < 4; ++d) {
        EXPECT_EQ(directions[d].x, TileNeighbours::kDx[d]);
        EXPECT_EQ(directions[d].y, TileNeighbours::kDy[d]);
    }
}

// Compares two ways of finding neighbours, by flat index and by coordinates. Both the result and
// the list of neighbours looked at must agree, so a scan that finds the right tile but looks too
// far also fails.
TEST(TileNeighboursScan, TheStrideScanFindsWhatTheCoordinateScanFinds) {
    // a 5 x 4 map of cycling types: every edge, corner and inner tile, each type tested as the target
    constexpr std::int32_t kWidth = 5;
    constexpr std::int32_t kHeight = 4;
    std::vector<data::ETileType> types;
    // 7 and 25 share no factor, so the 20 tiles get 20 different types; i = 4 gives 28 % 25 = 3.
    // Each target then matches at most one tile, and five targets match none and make the scan run
    // to its end.
    for (std::int32_t i = 0; i < kWidth * kHeight; ++i) types.push_back(static_cast<data::ETileType>(i * 7 % 25));
    const TileNeighbours scan(types, core::RectPoints(0, 0, kWidth, kHeight));
    for (std::int32_t y = 0; y < kHeight; ++y)
        for (std::int32_t x = 0; x < kWidth; ++x)
            for (std::int32_t target = 0; target < 25; ++target) {
                const core::Vector2Short p(x, y);
                std::vector<std::pair<std::int32_t, core::Vector2Short>> byCoordinates, byStride;
                // Builds a predicate that records each neighbour offered to it before testing the
                // type. It keeps a reference to the list, which must outlive the scan.
                const auto test = [target](std::vector<std::pair<std::int32_t, core::Vector2Short>>& seen) {
                    return [target, &seen](const Neighbour& n) {
                        seen.emplace_back(n.index, n.position);
                        return static_cast<std::int32_t>(n.type) == target;
                    };
                };
                // The flat index is x + 5 * y, so (2, 3) is 17. The two calls fill separate lists,
                // so it does not matter which is evaluated first.
                EXPECT_EQ(scan.FirstOnMap(x + kWidth * y, p, test(byStride)), scan.First(p, test(byCoordinates)))
                    << "at " << p.ToString() << " for type " << target;
                // Comes after the scans, which fill both lists.
                EXPECT_EQ(byStride, byCoordinates) << "at " << p.ToString();
            }
}

// With k = 1 the first slice already visits all the tiles, and the next three visit thinner and
// thinner samples.
TEST_F(Awaken, TwoHundredFiftyAwakeTilesAreAllVisitedWithinFourIntervals) {
    ProbeSystem probe(time, Holder());
    WakeFirst(250);
    probe.Initialize();
    for (int i = 0; i < 4; ++i) {
        Step(0.5f);
        probe.Update();
    }
    ASSERT_EQ(probe.passes.size(), 4u);
    std::set<std::int32_t> seen;
    std::vector<std::size_t> counts;
    for (const auto& pass : probe.passes) {
        counts.push_back(pass.size());
        seen.insert(pass.begin(), pass.end());
    }
    // Slice 1 takes every second tile from index 1 (125), slice 2 every third from index 2, up to
    // 248 (83), and slice 3 every fourth from index 3, up to 247 (62).
    EXPECT_EQ(counts, (std::vector<std::size_t>{250, 125, 83, 62}));
    EXPECT_EQ(seen.size(), 250u);
    EXPECT_EQ(probe.passes[1].front(), 1);  // every 2nd from index 1
    EXPECT_EQ(probe.passes[3].front(), 3);  // every 4th from index 3
}

// With more tiles than a block should hold, a full sweep is spread over three blocks of four
// slices, twelve passes in all.
TEST_F(Awaken, AThousandAwakeTilesGiveKThreeAndATwelveIntervalCycle) {
    ProbeSystem probe(time, Holder());
    WakeFirst(1000);
    probe.Initialize();
    // 6.0 s at 0.5 s an interval is caught up in a single Update, one pass after another, and no
    // interval is dropped.
    Step(6.0f);  // twelve intervals in one long frame
    probe.Update();
    ASSERT_EQ(probe.passes.size(), 12u);
    std::vector<std::size_t> counts;
    std::set<std::int32_t> sliceZero;
    for (std::size_t i = 0; i < probe.passes.size(); ++i) {
        counts.push_back(probe.passes[i].size());
        // Passes 0, 4 and 8 are the first slices of the three blocks.
        if (i % 4 == 0) sliceZero.insert(probe.passes[i].begin(), probe.passes[i].end());
    }
    // The counts fit steps of 3, 4, 5 and 6 over 1000 tiles for the four slices. Slices that do
    // not divide evenly differ by one between blocks, as in 334, 333 and 333.
    EXPECT_EQ(counts,
              (std::vector<std::size_t>{334, 250, 200, 167, 333, 250, 200, 166, 333, 250, 200, 166}));
    // 334 + 333 + 333 is exactly 1000, so no tile is visited twice by these passes.
    EXPECT_EQ(sliceZero.size(), 1000u);  // the slice-0 passes of the three blocks cover every tile once
    // The counter stays at 3 after the last pass; it goes back to 0 when the next pass begins.
    EXPECT_EQ(probe.Block(), 3);
    EXPECT_EQ(probe.Slice(), 0);
    Step(0.5f);
    probe.Update();  // block 3 >= k: a new cycle
    EXPECT_EQ(probe.passes.back().size(), 334u);
    EXPECT_EQ(probe.Block(), 0);
    EXPECT_EQ(probe.Slice(), 1);
}

// An empty world still counts as k = 1, so the cycle keeps its four slices and its rhythm does not
// depend on whether anything is awake.
TEST_F(Awaken, APassWithNoAwakeTileStillAdvancesTheCounters) {
    ProbeSystem probe(time, Holder());
    probe.Initialize();
    for (int i = 0; i < 5; ++i) {
        Step(0.5f);
        probe.Update();
    }
    EXPECT_EQ(probe.passes.size(), 5u);
    EXPECT_EQ(probe.LastVisited(), 0);
    // four passes end block 0; the fifth finds block 1 >= k = 1, starts over and ends at slice 1
    EXPECT_EQ(probe.Block(), 0);
    EXPECT_EQ(probe.Slice(), 1);
}

TEST_F(Awaken, TheCountersSurviveAResetAndAThrowingVisitPropagates) {
    ProbeSystem probe(time, Holder());
    WakeFirst(10);
    probe.Initialize();
    // Two intervals run slices 0 and 1, which leaves slice 2 next.
    Step(1.0f);
    probe.Update();
    EXPECT_EQ(probe.Slice(), 2);
    probe.Initialize();  // a world reset starts the interval again, not the slices
    EXPECT_EQ(probe.Slice(), 2);
    Step(0.4f);
    probe.Update();
    EXPECT_EQ(probe.passes.size(), 2u);  // less than one interval since the reset
    probe.throwOnVisit = true;
    // 0.4 + 0.1 completes the interval counted from the reset, so this Update starts slice 2 and
    // throws on its first visit.
    Step(0.1f);
    EXPECT_THROW(probe.Update(), std::runtime_error);
    // The slice moves on only after a pass has finished, so the pass that threw still counts as
    // due.
    EXPECT_EQ(probe.Slice(), 2);
}

// A frame drains a tenth of the queue, but at least 16 entries, so short queues empty quickly and
// long ones are spread out.
TEST_F(Awaken, AHundredChangesDrainSixteenAFrame) {
    TileAwakeningSystem awakening = MakeAwakening();
    awakening.Initialize();
    // Fills rows 10 and 11 with 50 tiles each, so the 100 changes fall on different tiles.
    for (std::int32_t i = 0; i < 100; ++i)
        MapService().UpdateTileType(Tile(i % 50, 10 + i / 50), ETileType::Sand, EReasonType::World, std::nullopt);
    awakening.Update();  // queues the frame's 100 changes
    // Removes the commands already queued; otherwise the next Update would queue them a second
    // time.
    ClearFrame();
    EXPECT_EQ(awakening.QueueLength(), 100u);
    awakening.Update();
    EXPECT_EQ(awakening.QueueLength(), 84u);  // round(10) = 10 < 16
    awakening.Update();
    EXPECT_EQ(awakening.QueueLength(), 68u);
}

// Above 160 entries the tenth exceeds the minimum of 16 and sets the pace.
TEST_F(Awaken, ABacklogDrainsATenthRoundedHalfToEven) {
    TileAwakeningSystem awakening = MakeAwakening();
    awakening.Initialize();
    for (std::int32_t i = 0; i < 250; ++i)
        MapService().UpdateTileType(Tile(i % 64, i / 64), ETileType::Sand, EReasonType::World, std::nullopt);
    awakening.Update();
    ClearFrame();
    awakening.Update();
    EXPECT_EQ(awakening.QueueLength(), 225u);  // 25
    awakening.Update();
    // Rounding halves up would take 23 and leave 202; this value pins the rounding to even.
    EXPECT_EQ(awakening.QueueLength(), 203u);  // round(22.5) = 22
}

TEST_F(Awaken, OnlyActiveNeighboursWakeAndAScanStopsAtTheMapEdge) {
    for (const MapEntity& tile : Holder().Entities())
        tile.ReplaceTileType(ETileType::Sand);  // no active type
    // the top row: the first direction leaves the map, so nothing wakes
    Set(9, 63, ETileType::Rock);
    // Plain is an active type, so this tile would wake if the scan went on to the second
    // direction.
    Set(10, 62, ETileType::Plain);
    // the left column: up and down wake, the left leaves the map and the right is never tried
    Set(0, 21, ETileType::Plain);
    Set(0, 19, ETileType::Plain);
    Set(1, 20, ETileType::Plain);
    // the bottom row: only the tile above wakes
    Set(30, 1, ETileType::Plain);
    Set(29, 0, ETileType::Plain);
    Set(31, 0, ETileType::Plain);
    // inside: the active neighbours wake, the inactive Hill does not, nor the changed tile
    Set(40, 41, ETileType::Acid);
    Set(40, 39, ETileType::Hill);
    Set(39, 40, ETileType::YellowLava);
    Set(41, 40, ETileType::GroundOcean);

    TileAwakeningSystem awakening = MakeAwakening();
    awakening.Initialize();
    // Four changes are fewer than the 16 a frame takes, so one later Update handles them all.
    for (const core::Vector2Short p : {core::Vector2Short(10, 63), core::Vector2Short(0, 20),
                                       core::Vector2Short(30, 0), core::Vector2Short(40, 40)})
        MapService().UpdateTileTypeForce(p, ETileType::Plain, EReasonType::World, std::nullopt);
    awakening.Update();
    EXPECT_TRUE(Awake().empty());  // looked at from the next frame on
    ClearFrame();
    awakening.Update();
    // Missing on purpose are (10, 62), (1, 20), (29, 0) and (31, 0), which lie behind a map edge
    // in scan order, and (40, 39), which is not active.
    EXPECT_EQ(Awake(), (std::set<std::pair<int, int>>{{0, 21}, {0, 19}, {30, 1}, {40, 41}, {39, 40}, {41, 40}}));
    EXPECT_EQ(awakening.QueueLength(), 0u);
}

// The queue holds positions, not tiles, so an entry made in one world is looked up in the next
// one. Position (5, 5) also exists on the new 8 by 8 map.
TEST_F(Awaken, TheQueueOutlivesAWorldReset) {
    TileAwakeningSystem awakening = MakeAwakening();
    awakening.Initialize();
    Set(5, 6, ETileType::Plain);
    MapService().UpdateTileType(Tile(5, 5), ETileType::Sand, EReasonType::World, std::nullopt);
    awakening.Update();
    // The cast to a reference throws if the map cannot be reset, so the test cannot carry on with
    // a world that was not cleared.
    dynamic_cast<ecs::core::IResetable&>(Get<IMap>()).Reset();
    Holder().Clear();
    awakening.Update();  // no map: the queue waits
    EXPECT_EQ(awakening.QueueLength(), 1u);
    Map().Initialize(8, 8);
    Holder().Initialize(8, 8);
    // A fresh tile with an active type, set up in the new world; the waking checked below can come
    // only from the entry that was carried over.
    Set(5, 6, ETileType::Ocean);
    awakening.Initialize();  // the next world's initialization keeps the queue
    awakening.Update();
    EXPECT_EQ(awakening.QueueLength(), 0u);
    EXPECT_FALSE(Tile(5, 6).IsSleep());  // processed against the new world
}

TEST_F(Awaken, ChangesPlayTheirParticleAndReachTheUnitsStandingThere) {
    TileChangeSystem particlesSystem(Get<ecs::core::ICommandsBuffer>(), particles);
    UnitSwimmingChangeTileSystem swimming(Get<ecs::core::ICommandsBuffer>(), Get<IMapGridReadOnly>(), unitState);
    GameEntity& unit = Unit({3, 3});
    GameEntity& plant = Get<ecs::core::IGameUtils>().CreatePlant(data::EObjectType::Bush, {3, 3});
    // Puts the plant in the same grid cell as the unit, so the system has to tell them apart.
    Get<IMapGrid>().Add({3, 3}, &plant);
    MapService().UpdateTileType(Tile(3, 3), ETileType::ShallowWater, EReasonType::World, std::nullopt);
    // Nobody stands on (4, 4): it gets a particle but must cause no unit change.
    MapService().UpdateTileType(Tile(4, 4), ETileType::ShallowWater, EReasonType::World, std::nullopt);

    particlesSystem.Update();
    EXPECT_EQ(particles.calls, (std::vector<ParticleCall>{{data::EParticleEffectType::TileChange, {3, 3}, true},
                                                          {data::EParticleEffectType::TileChange, {4, 4}, true}}));

    // The runner gets the address of the system, so the system is declared first and outlives it.
    ecs::core::Bootstrap runner({}, {&swimming}, {}, {});
    ecs::core::test::DrivenRunner driven(runner);
    runner.Initialize();
    driven.Run(1);  // the frame of the initialization: not active yet
    EXPECT_TRUE(unitState.changes.empty());
    // The commands were not cleared in between, so the system still finds them in its first active
    // frame.
    driven.Run(1);
    ASSERT_EQ(unitState.changes.size(), 1u);  // the unit, not the plant
    EXPECT_EQ(unitState.changes[0].first, &unit);
    EXPECT_EQ(unitState.changes[0].second, core::Vector2Short(3, 3));
    runner.Dispose();
}

// The comparison is strict: a timeout of 2.0 is kept at 2.0 and removed at 2.5. The cooling times
// in the automata tests, one frame later than the timeout, follow from this rule.
TEST_F(Awaken, ATimeoutEqualToNowStaysUntilTimeHasPassedIt) {
    TimeoutClearSystem clear(Holder(), time);
    Tile(1, 1).ReplaceTimeout(2.0f);
    Tile(2, 2).ReplaceTimeout(3.0f);
    // Drops the record of the two timeouts being added, so the removal at the end is the clear
    // system's own work.
    ClearFrame();
    time.time = 2.0f;
    clear.Update();
    EXPECT_TRUE(Tile(1, 1).HasTimeout());
    time.time = 2.5f;
    clear.Update();
    EXPECT_FALSE(Tile(1, 1).HasTimeout());
    EXPECT_TRUE(Tile(2, 2).HasTimeout());
    // The removal is also recorded as a change of this frame, so systems that run later can react
    // to it.
    EXPECT_TRUE(Map().Timeouts().GetRemovedCollection().Contains({1, 1}));
}

// Here the changed tiles carry objects. The system runs in the cleanup phase, so the tests call
// Cleanup and not Update.
class DestroyObjects : public Awaken {
  protected:
    DestroyObjectsOnTileSystem MakeSystem() {
        return DestroyObjectsOnTileSystem(Get<ecs::core::ICommandsBuffer>(), Holder(),
                                          Get<ecs::core::IGameUtils>(), Get<ITileLayersService>(), destroying);
    }
    /// A bush standing on the tile, which it occupies.
    GameEntity& Bush(core::Vector2Short p) {
        // The ground is set first to a type on which the bush may stay, so it is the later change
        // that puts it at risk.
        Set(p.x, p.y, ETileType::GroundPlain);
        GameEntity& bush = Get<ecs::core::IGameUtils>().CreatePlant(data::EObjectType::Bush, p);
        // The tile keeps the id of its occupant and not a pointer, which is why an id can remain
        // after the object is gone.
        Tile(p.x, p.y).AddPlacedOnTile(bush.Uid().Value);
        return bush;
    }
    // Declared before the subscription whose callback writes to it, and so destroyed after it.
    std::vector<progression::Events::ObjectDestroyedByToolEvent> events;
    engine::rx::Disposable subscription =
        progression::GameEventService::OnEventObservable<progression::Events::ObjectDestroyedByToolEvent>()
            .Subscribe([this](const progression::Events::ObjectDestroyedByToolEvent& e) { events.push_back(e); });
};

// Being destroyed and being counted are separate: both bushes under water are destroyed, but only
// the one flooded by a player's tool sends an event. The third tile is written again with a type
// that suits its bush, which stays.
TEST_F(DestroyObjects, AnObjectThatCannotStayIsDestroyedAndCountedOnlyForATool) {
    GameEntity& byTool = Bush({1, 1});
    GameEntity& byWorld = Bush({2, 2});
    GameEntity& stays = Bush({3, 3});
    // The test rests on this rule of the layer data; if bushes could stand in shallow water, the
    // rest would mean nothing.
    ASSERT_FALSE(Get<ITileLayersService>().CanExist(data::EObjectType::Bush, ETileType::ShallowWater));
    MapService().UpdateTileType(Tile(1, 1), ETileType::ShallowWater, EReasonType::Player, data::EToolType::Rain);
    MapService().UpdateTileType(Tile(2, 2), ETileType::ShallowWater, EReasonType::World, std::nullopt);
    MapService().UpdateTileTypeForce(Tile(3, 3), ETileType::GroundPlain, EReasonType::Player, data::EToolType::Rain);
    MakeSystem().Cleanup();
    // Comparing pointers in order shows that the objects are handled in the order of the commands.
    EXPECT_EQ(destroying.destroyed, (std::vector<GameEntity*>{&byTool, &byWorld}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].ObjectType, data::EObjectType::Bush);
    EXPECT_EQ(events[0].RaceType, data::ERaceType::None);
    EXPECT_EQ(events[0].ToolType, data::EToolType::Rain);
    (void)stays;
}

TEST_F(DestroyObjects, AGoneOccupantFreesItsTileAndObjectsOnTheirWayOutAreSkipped) {
    Set(1, 1, ETileType::GroundPlain);
    // No object has this id, which stands for an occupant that has already gone.
    Tile(1, 1).AddPlacedOnTile(ecs::core::Uid(987654));
    GameEntity& destroyed = Bush({2, 2});
    // An object marked as destroyed, and below it one with a destroy delay running, must not be
    // destroyed a second time.
    destroyed.IsDestroyed(true);
    GameEntity& leaving = Bush({3, 3});
    leaving.AddDestroyAfterTime(5.0f);
    // A player's tool is the reason here, so destroying either bush would have sent an event; the
    // empty list below therefore proves that both were skipped.
    for (const core::Vector2Short p : {core::Vector2Short(1, 1), core::Vector2Short(2, 2), core::Vector2Short(3, 3)})
        MapService().UpdateTileType(p, ETileType::ShallowWater, EReasonType::Player, data::EToolType::Rain);
    MakeSystem().Cleanup();
    EXPECT_FALSE(Tile(1, 1).HasPlacedOnTile());
    EXPECT_TRUE(destroying.destroyed.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(Awaken, TheCollectorClearsTheFramesCommandsAndChangeSets) {
    MapEntityTileChangeCollectorSystem collector(Map());
    MapService().UpdateTileType(Tile(1, 1), ETileType::Sand, EReasonType::World, std::nullopt);
    Tile(2, 2).ReplaceFire(10);
    Tile(3, 3).ReplaceBurnt(10);
    Tile(4, 4).ReplaceTimeout(1.0f);
    // Empties what describes this frame, meaning the commands and the lists of added entries, and
    // leaves the state of the tiles alone.
    collector.Cleanup();
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(Map().Fires().GetAddedCollection().Count(), 0u);
    EXPECT_EQ(Map().Burnts().GetAddedCollection().Count(), 0u);
    EXPECT_EQ(Map().Timeouts().GetAddedCollection().Count(), 0u);
    EXPECT_TRUE(Tile(2, 2).HasFire());  // the lasting groups stay
}

}  // namespace
}  // namespace terrarch::world::map::test
