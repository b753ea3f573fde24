// Walkway: its cells and completion bits, its saved state and that state's byte form.
#include "game/world/settlements/grid/walkway.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/persistence/byte_test_support.hpp"
#include "tests/game/world/settlements/walkway_fixture.hpp"

namespace terrarch::world::settlements::test {
namespace {

using persistence::WalkwayState;
using namespace persistence::testing;

// One bool per planned cell, in path order, so a cell that is listed twice shows a bit for each
// place.
std::vector<bool> Bits(const Walkway& walkway) {
    std::vector<bool> bits;
    for (std::size_t i = 0; i < walkway.PlannedWalkwayCells().size(); ++i)
        bits.push_back(walkway.IsCellCompleted(i));
    return bits;
}

// The 20 bytes are the cell count in four bytes, x and y of each cell in two bytes each, then the
// start and end uids in four bytes each, all with the low byte first. The -1 becomes FF FF, and no
// completion bit is written.
TEST(Walkway, StateGoesThroughTheSavedByteFormAndBack) {
    const Walkway walkway({Vector2Short(1, 2), Vector2Short(3, -1)}, Uid(5), Uid(7));
    const WalkwayState state = walkway.GetState();
    const Bytes bytes = Drained(state);
    EXPECT_EQ(Hex(bytes), "02 00 00 00 01 00 02 00 03 00 FF FF 05 00 00 00 07 00 00 00");

    const Walkway loaded(ReadBack<WalkwayState>(bytes));
    EXPECT_EQ(loaded.PlannedWalkwayCells(), walkway.PlannedWalkwayCells());
    EXPECT_EQ(loaded.StartPointUid(), Uid(5));
    EXPECT_EQ(loaded.EndPointUid(), Uid(7));
    EXPECT_EQ(Bits(loaded), (std::vector<bool>{false, false}))
        << "a loaded walkway starts with no cell completed";
    EXPECT_EQ(loaded.GetState(), state);
}

// The second cell is completed before the state is taken, and a third cell is then added to the
// state alone. Neither step may show on the other side: the walkway keeps two cells and its one
// set bit.
TEST(Walkway, StateIsACopyThatKeepsNoCompletion) {
    Walkway walkway({Vector2Short(4, 4), Vector2Short(4, 5)}, Uid(1), Uid(2));
    walkway.ReserveCell(Vector2Short(4, 5));
    WalkwayState state = walkway.GetState();
    state.PlannedWalkwayCells.push_back(Vector2Short(9, 9));
    EXPECT_EQ(walkway.PlannedWalkwayCells().size(), 2u) << "the state owns its own cells";
    EXPECT_EQ(Bits(walkway), (std::vector<bool>{false, true}));
}

// With no cells there is nothing left open, so an empty walkway counts as completed, yet it does
// not hold even (0, 0).
TEST(Walkway, CompletedOnlyWhenEveryCellIsAndWithoutCells) {
    EXPECT_TRUE(Walkway().IsCompleted());
    EXPECT_FALSE(Walkway().HasPosition(Vector2Short::zero));
    Walkway walkway({Vector2Short(0, 0), Vector2Short(0, 1)}, Uid(1), Uid(2));
    EXPECT_FALSE(walkway.IsCompleted());
    walkway.ReserveCell(Vector2Short(0, 0));
    EXPECT_FALSE(walkway.IsCompleted());
    walkway.ReserveCell(Vector2Short(0, 1));
    EXPECT_TRUE(walkway.IsCompleted());
}

// Reserving (2, 2) sets bit 0 and leaves the equal cell at index 2 open. The first release clears
// bit 0; the second finds no completed (2, 2) and returns false.
TEST(Walkway, ReleaseClearsTheFirstCompletedCellOnly) {
    // a path may not repeat a cell, but a set list of cells can: the first completed one is released
    Walkway walkway({Vector2Short(2, 2), Vector2Short(2, 3), Vector2Short(2, 2)}, Uid(1), Uid(2));
    EXPECT_FALSE(walkway.TryReleaseCell(Vector2Short(2, 3))) << "a cell not completed is not released";
    walkway.ReserveCell(Vector2Short(2, 2));
    EXPECT_EQ(Bits(walkway), (std::vector<bool>{true, false, false}))
        << "a reserve marks the first equal cell";
    EXPECT_TRUE(walkway.TryReleaseCell(Vector2Short(2, 2)));
    EXPECT_EQ(Bits(walkway), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(walkway.TryReleaseCell(Vector2Short(2, 2)));
}

// A cell outside the path is only logged, at info level, and the call returns normally. The log
// capture has to exist before the reserve to catch the line.
TEST(Walkway, ReservingAForeignCellLogsAndChangesNothing) {
    Walkway walkway({Vector2Short(1, 1)}, Uid(1), Uid(2));
    LoggedLines info(engine::app::LogLevel::Info);
    walkway.ReserveCell(Vector2Short(3, -4));
    EXPECT_EQ(info.lines,
              (std::vector<std::string>{"[WalkwaysComponent] No walkway cell with coordinates (3, -4)"}));
    EXPECT_EQ(Bits(walkway), (std::vector<bool>{false}));
}

// A cell must be open and also pass the filter, and path order decides between those that do. (0,
// 0) is completed, so a filter that takes everything gives (1, 0), and one that refuses x = 1
// gives (2, 0).
TEST(Walkway, NeededCellIsTheFirstOpenCellTheFilterTakes) {
    Walkway walkway({Vector2Short(0, 0), Vector2Short(1, 0), Vector2Short(2, 0)}, Uid(1), Uid(2));
    walkway.ReserveCell(Vector2Short(0, 0));
    EXPECT_EQ(walkway.GetNeededCell([](Vector2Short) { return true; }), Vector2Short(1, 0));
    EXPECT_EQ(walkway.GetNeededCell([](Vector2Short c) { return c.x != 1; }), Vector2Short(2, 0));
    EXPECT_EQ(walkway.GetNeededCell([](Vector2Short c) { return c.x == 0; }), std::nullopt)
        << "the only cell the filter takes is road already";
}

// The tiles overrule the bits in both directions: the first cell was set and is cleared, the
// second was open and is set because its tile is road, the third stays open. The road must be on
// the map before Configure runs.
TEST_F(WalkwayFixture, ConfigureReadsEveryBitFromTheTiles) {
    Walkway walkway({Vector2Short(1, 1), Vector2Short(1, 2), Vector2Short(1, 3)}, Uid(1), Uid(2));
    walkway.ReserveCell(Vector2Short(1, 1));  // not road on the map: Configure clears it
    Road({1, 2});
    walkway.Configure(Holder());
    EXPECT_EQ(Bits(walkway), (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace terrarch::world::settlements::test
