// The per-tile containers: the change sets of Replace and Remove within a frame, the reverse lookups,
// the flag words and the saved forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "game/ecs/fields/uid.hpp"
#include "game/world/map/storage/map_components.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::world::map {
namespace {

using core::Vector2Short;
using Tiles = std::vector<Vector2Short>;

// Compares the per-tile containers with plain lists of tiles, order included. The helpers copy a
// container's sets into vectors, so a test can change the container and then compare what it holds
// with a list kept by hand. A container separates the tiles that hold a value now, its group, from
// the sets of tiles added, replaced and removed since the last ClearEvents. The later tests cover
// lookups from value to tile, saved states and the ordered tile set itself.
Tiles Listed(std::span<const Vector2Short> tiles) {
    return Tiles(tiles.begin(), tiles.end());
}

// Copies rather than views, because a set may have holes where tiles were removed; the copy holds
// the remaining tiles in insertion order.
Tiles Of(const TileSet& set) {
    Tiles tiles;
    set.CopyTo(tiles);
    return tiles;
}

struct Sets {
    Tiles added, replaced, removed, group;
};

// The values fill Sets by position, so their order must match its fields: added, replaced,
// removed, group.
Sets SetsOf(const MapComponents<int>& c) {
    return {Of(c.GetAddedCollection()), Of(c.GetReplacedCollection()), Of(c.GetRemovedCollection()),
            Of(c.GetGroupCollection())};
}

// The value matters for 'R' alone; 'D' and 'C' ignore it.
struct Step {
    char op;  // 'R' replace with value, 'D' remove, 'C' clear events
    int value;
};

// The flags say which sets hold the tile after the last step. A value of 0 is what Get returns for
// a tile without one.
struct RowCase {
    std::string name;
    std::vector<Step> steps;
    bool inAdded, inReplaced, inRemoved, inGroup;
    int value;
};

class MapComponentsRows : public ::testing::TestWithParam<RowCase> {};

// Runs the steps on a single tile. Has must agree with the group, as both say whether the tile
// holds a value now.
TEST_P(MapComponentsRows, LeaveTheTileInTheSetsOfWhatHappenedThisFrame) {
    const RowCase& row = GetParam();
    MapComponents<int> fires(4, 4);
    const Vector2Short tile{2, 3};
    for (const Step& s : row.steps) {
        if (s.op == 'R') fires.Replace(tile, s.value);
        if (s.op == 'D') fires.Remove(tile);
        if (s.op == 'C') fires.ClearEvents();
    }
    const Sets sets = SetsOf(fires);
    const auto has = [&](const Tiles& t) { return std::find(t.begin(), t.end(), tile) != t.end(); };
    EXPECT_EQ(has(sets.added), row.inAdded);
    EXPECT_EQ(has(sets.replaced), row.inReplaced);
    EXPECT_EQ(has(sets.removed), row.inRemoved);
    EXPECT_EQ(has(sets.group), row.inGroup);
    EXPECT_EQ(fires.Has(tile), row.inGroup);
    EXPECT_EQ(fires.Get(tile), row.value);
}

// A first Replace puts the tile in both added and replaced. A Remove takes it out of both, even
// when it was added in the same frame, and a Replace after that counts as an add again.
// ClearEvents empties the change sets but not the group, so the next Replace is no add.
INSTANTIATE_TEST_SUITE_P(
    Frames, MapComponentsRows,
    ::testing::Values(
        RowCase{"FirstReplaceAdds", {{'R', 100}}, true, true, false, true, 100},
        RowCase{"SecondReplaceKeepsAdded", {{'R', 100}, {'R', 40}}, true, true, false, true, 40},
        RowCase{"RemoveAfterReplaceOnlyRemoved", {{'R', 100}, {'D', 0}}, false, false, true, false, 0},
        RowCase{"ReplaceAfterRemoveAddsAgain",
                {{'R', 1}, {'C', 0}, {'D', 0}, {'R', 7}},
                true,
                true,
                false,
                true,
                7},
        RowCase{"RemoveWithoutValueChangesNothing", {{'D', 0}}, false, false, false, false, 0},
        RowCase{"ClearKeepsTheGroup", {{'R', 5}, {'C', 0}}, false, false, false, true, 5},
        RowCase{"ReplaceAfterClearIsNoAdd", {{'R', 5}, {'C', 0}, {'R', 6}}, false, true, false, true, 6}),
    [](const auto& info) { return info.param.name; });

// The saved order is that of insertion, not of the map: (3, 0) comes before (1, 1), and the
// removed (0, 2) leaves no gap between them.
TEST(MapComponents, AStateRestoresTheGroupWithoutChangeSetsAndSavesInGroupOrder) {
    MapComponents<int> burnts(4, 4);
    burnts.Replace({3, 0}, 9);
    burnts.Replace({0, 2}, 4);
    burnts.Replace({1, 1}, 2);
    burnts.Remove({0, 2});
    const MapComponents<int>::State state = burnts.GetState();
    EXPECT_EQ(state.Vectors, (Tiles{{3, 0}, {1, 1}}));
    EXPECT_EQ(state.Values, (std::vector<int>{9, 2}));

    // Loading must not look like a change, or systems that react to added tiles would treat a
    // whole loaded map as new.
    const MapComponents<int> loaded(4, 4, state);
    const Sets sets = SetsOf(loaded);
    EXPECT_TRUE(sets.added.empty());
    EXPECT_TRUE(sets.replaced.empty());
    EXPECT_EQ(sets.group, state.Vectors);
    EXPECT_EQ(loaded.Get({1, 1}), 2);
    EXPECT_EQ(loaded.GetState(), state);
}

// The four sets of a container keep their slots side by side; a long mixed run (removals enough to compact,
// frames cleared and tiles coming back after a clear) must leave each set as a plain ordered list would.
TEST(MapComponents, EverySetFollowsAnOrderedListThroughALongRunOfChanges) {
    constexpr int kSide = 16;
    MapComponents<int> fires(kSide, kSide);
    Sets model;
    const auto erase = [](Tiles& list, Vector2Short v) { std::erase(list, v); };
    // A tile already listed keeps its first place; one that was erased and comes back goes to the
    // end.
    const auto add = [](Tiles& list, Vector2Short v) {
        if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
    };
    std::uint32_t state = 12345;  // a fixed sequence of steps
    const auto next = [&state](std::uint32_t below) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform.
        // The low 8 bits are dropped because in such a generator they repeat after few steps.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    // Of 100 draws, 55 replace, 43 remove and 2 clear, so a frame lasts about 50 steps. With just
    // 256 tiles, the same ones come and go many times.
    for (int step = 0; step < 6000; ++step) {
        const std::uint32_t op = next(100);
        const Vector2Short tile(static_cast<int>(next(kSide)), static_cast<int>(next(kSide)));
        if (op < 55) {
            // Asked of the model before it changes: only a tile without a value counts as added,
            // while any Replace counts as replaced.
            const bool isNew = std::find(model.group.begin(), model.group.end(), tile) == model.group.end();
            fires.Replace(tile, step);
            if (isNew) {
                model.group.push_back(tile);
                add(model.added, tile);
            }
            add(model.replaced, tile);
            erase(model.removed, tile);
        } else if (op < 98) {
            // Removing a tile without a value must not list it as removed.
            const bool had = std::find(model.group.begin(), model.group.end(), tile) != model.group.end();
            fires.Remove(tile);
            if (had) {
                erase(model.group, tile);
                erase(model.replaced, tile);
                erase(model.added, tile);
                add(model.removed, tile);
            }
        } else {
            fires.ClearEvents();
            model.added.clear();
            model.replaced.clear();
            model.removed.clear();
        }
        // Compares at steps 499, 999 and so on, 12 times in all; the last is step 5999, so the
        // final state is covered.
        if (step % 500 != 499) continue;
        SCOPED_TRACE(step);
        const Sets sets = SetsOf(fires);
        EXPECT_EQ(sets.added, model.added);
        EXPECT_EQ(sets.replaced, model.replaced);
        EXPECT_EQ(sets.removed, model.removed);
        EXPECT_EQ(sets.group, model.group);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const Vector2Short v(x, y);
                EXPECT_EQ(fires.Has(v), std::find(model.group.begin(), model.group.end(), v) != model.group.end());
            }
    }
}

// GetGroup hands out a copy, so the loop may remove the tiles it walks over. The copy keeps its 2
// tiles while the live group becomes empty.
TEST(MapComponents, PooledCopiesStayWhileTheContainerChanges) {
    MapComponents<float> timeouts(2, 2);
    timeouts.Replace({0, 0}, 1.5f);
    timeouts.Replace({1, 1}, 2.5f);
    auto group = timeouts.GetGroup();
    for (const Vector2Short v : group.List())
        timeouts.Remove(v);
    EXPECT_EQ(group->size(), 2u);
    EXPECT_TRUE(timeouts.GetGroupCollection().Empty());
}

TEST(MapIndexedComponents, ValuesKeepTheirTilesUntilTheLastIsFreed) {
    using ecs::core::Uid;
    MapIndexedComponents<Uid> placed(4, 4);
    const Uid u(7);
    placed.Set({0, 1}, u);
    placed.Set({2, 3}, u);
    EXPECT_EQ(Listed(placed.GetByValue(u)), (Tiles{{0, 1}, {2, 3}}));
    EXPECT_TRUE(placed.Has({2, 3}));
    EXPECT_FALSE(placed.Has({1, 1}));
    ASSERT_EQ(placed.GetState().Values, std::vector<Uid>{u});

    // The value stays known while one tile holds it. With the last tile freed it leaves the saved
    // state too, and the tile reads as Uid::Empty.
    placed.Remove({0, 1});
    placed.Remove({2, 3});
    EXPECT_TRUE(placed.GetByValue(u).empty());
    EXPECT_TRUE(placed.GetState().Values.empty());
    EXPECT_EQ(placed.Get({0, 1}), Uid::Empty);
}

// Values of one to eight tiles (in the value's place up to four, in a list past that): each keeps its
// tiles in the order given through removals; removing values and placing as many new ones of up to four
// tiles (a plant, a small building) take no memory.
TEST(MapIndexedComponents, ValuesOfAnySizeKeepTheirOrderAndTheirPlacesServeTheNext) {
    using ecs::core::Uid;
    MapIndexedComponents<Uid> placed(16, 8);
    const auto row = [](std::int32_t y, std::initializer_list<std::int16_t> xs) {
        Tiles tiles;
        for (const std::int16_t x : xs) tiles.push_back({x, static_cast<std::int16_t>(y)});
        return tiles;
    };
    // Puts the value first + size on row size - 1, from column size - 1 down to 0. Value 3 thus
    // gets (2, 2), (1, 2), (0, 2) in that order.
    const auto place = [&placed](std::int32_t first) {
        for (std::int16_t size = 1; size <= 8; ++size)
            for (std::int16_t x = size - 1; x >= 0; --x)  // right to left: the order given, not the tiles'
                placed.Set({x, static_cast<std::int16_t>(size - 1)}, Uid(first + size));
    };
    place(0);
    for (std::int16_t size = 1; size <= 8; ++size) {
        Tiles expected;
        for (std::int16_t x = size - 1; x >= 0; --x) expected.push_back({x, static_cast<std::int16_t>(size - 1)});
        EXPECT_EQ(Listed(placed.GetByValue(Uid(size))), expected) << size;
    }
    // a middle tile out of each: a list of five falls back into the value's place, in order
    for (std::int16_t size = 3; size <= 8; ++size) placed.Remove({1, static_cast<std::int16_t>(size - 1)});
    EXPECT_EQ(Listed(placed.GetByValue(Uid(3))), row(2, {2, 0}));
    EXPECT_EQ(Listed(placed.GetByValue(Uid(5))), row(4, {4, 3, 2, 0}));
    EXPECT_EQ(Listed(placed.GetByValue(Uid(8))), row(7, {7, 6, 5, 4, 3, 2, 0}));
    // The tile returns at the end, not to its old middle place, and makes five tiles again.
    placed.Set({1, 4}, Uid(5));  // and grows past it again
    EXPECT_EQ(Listed(placed.GetByValue(Uid(5))), row(4, {4, 3, 2, 0, 1}));

    long allocations = 0;
    {
        // Counts allocations while the map is emptied and refilled with 8 new values. Their sizes
        // run 1 + i % 4, so none has more than four tiles, the limit for storage in the value's
        // own place.
        const terrarch::testing::AllocationScope scope;
        for (std::int16_t y = 0; y < 8; ++y)
            for (std::int16_t x = 0; x < 16; ++x)
                if (placed.Has({x, y})) placed.Remove({x, y});
        EXPECT_EQ(placed.ValueCount(), 0u);
        for (std::int16_t i = 0; i < 8; ++i)
            for (std::int16_t x = 8; x <= 8 + i % 4; ++x) placed.Set({x, i}, Uid(101 + i));
        allocations = scope.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(placed.ValueCount(), 8u);
    EXPECT_TRUE(placed.GetByValue(Uid(8)).empty());
    EXPECT_EQ(Listed(placed.GetByValue(Uid(102))), row(1, {8, 9}));
    EXPECT_EQ(Listed(placed.GetByValue(Uid(108))), row(7, {8, 9, 10, 11}));
    // These take columns 0 to 7 while the values 101 to 108 sit in columns 8 to 11, so no tile
    // changes owner and 16 values remain.
    place(200);  // the large ones again, beside them
    const MapIndexedComponents<Uid>::State state = placed.GetState();
    ASSERT_EQ(state.Values.size(), 16u);
    EXPECT_EQ(state.Values.front(), Uid(101));
    EXPECT_EQ(state.Values.back(), Uid(208));
    EXPECT_EQ(state.Vectors[7], row(7, {8, 9, 10, 11}));
    EXPECT_EQ(state.Vectors.back(), row(7, {7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(MapIndexedComponents<Uid>(16, 8, state).GetState(), state);
}

TEST(MapIndexedComponents, AStateRebuildsTheLookup) {
    using ecs::core::Uid;
    // The two lists are parallel: Uid 3 owns (0, 0) and (1, 0), Uid 9 owns (3, 3).
    MapIndexedComponents<Uid>::State state{{Uid(3), Uid(9)}, {{{0, 0}, {1, 0}}, {{3, 3}}}};
    const MapIndexedComponents<Uid> placed(4, 4, state);
    EXPECT_EQ(placed.Get({1, 0}), Uid(3));
    EXPECT_EQ(Listed(placed.GetByValue(Uid(9))), (Tiles{{3, 3}}));
    EXPECT_EQ(placed.GetState(), state);
}

// Here a value names at most one tile, so GetByValue returns a pointer to that tile, or null when
// no tile has the value.
TEST(MapMandatoryComponents, AValueOnTwoTilesIsRefused) {
    using ecs::core::Uid;
    MapMandatoryComponents<Uid> uids(2, 2);
    uids.Set({0, 0}, Uid(1));
    EXPECT_THROW(uids.Set({1, 0}, Uid(1)), std::logic_error);
    // The constructor applies the same rule to a loaded list. That list runs along x first, so its
    // second entry belongs to (1, 0).
    EXPECT_THROW((MapMandatoryComponents<Uid>(2, 1, {Uid(5), Uid(5)})), std::logic_error);
    const MapMandatoryComponents<Uid> loaded(2, 1, {Uid(5), Uid(6)});
    ASSERT_NE(loaded.GetByValue(Uid(6)), nullptr);
    EXPECT_EQ(*loaded.GetByValue(Uid(6)), (Vector2Short{1, 0}));
    EXPECT_EQ(loaded.GetByValue(Uid(8)), nullptr);

    // values far from the first ones and below them are found as well, and refused on a second tile
    MapMandatoryComponents<Uid> spread(2, 2);
    // Two neighbouring values, one below them and one far above, so a lookup cannot rely on values
    // being close together or rising.
    const std::vector<std::pair<Vector2Short, int>> placed{{{0, 0}, 10}, {{1, 0}, 11}, {{0, 1}, 3}, {{1, 1}, 99999}};
    for (const auto& [tile, value] : placed)
        spread.Set(tile, Uid(value));
    for (const auto& [tile, value] : placed) {
        ASSERT_NE(spread.GetByValue(Uid(value)), nullptr) << value;
        EXPECT_EQ(*spread.GetByValue(Uid(value)), tile) << value;
    }
    // Gaps next to stored values, zero and a negative number must give null, not a neighbour's
    // tile.
    for (int absent : {9, 12, 13, 4, -1, 0})
        EXPECT_EQ(spread.GetByValue(Uid(absent)), nullptr) << absent;
    // Each of these values sits on another tile, so the lookup has to find it before the write,
    // for near and far values alike.
    EXPECT_THROW(spread.Set({1, 1}, Uid(3)), std::logic_error);
    EXPECT_THROW(spread.Set({1, 1}, Uid(11)), std::logic_error);
    EXPECT_THROW(spread.Set({0, 0}, Uid(99999)), std::logic_error);
    // Falling and negative values load as well; the fourth entry, -3, belongs to (1, 1) on a map 2
    // wide.
    const MapMandatoryComponents<Uid> reloaded(2, 2, {Uid(40), Uid(7), Uid(8), Uid(-3)});
    EXPECT_EQ(*reloaded.GetByValue(Uid(7)), (Vector2Short{1, 0}));
    EXPECT_EQ(*reloaded.GetByValue(Uid(40)), (Vector2Short{0, 0}));
    EXPECT_EQ(*reloaded.GetByValue(Uid(-3)), (Vector2Short{1, 1}));
    EXPECT_EQ(reloaded.GetByValue(Uid(9)), nullptr);
}

// The bit is x + width * y, here 1 + 4 * 1 = 5, and the map's 8 tiles fit in one 32-bit word.
TEST(MapFlagComponents, AFourByTwoMapSavesOneWordWithTileOneOneAtBitFive) {
    MapFlagComponents notSleeps(4, 2);
    notSleeps.Set({1, 1});
    const std::vector<std::int32_t> words = notSleeps.GetState();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0], 1 << 5);

    const MapFlagComponents loaded(4, 2, words);
    EXPECT_TRUE(loaded.Has({1, 1}));
    EXPECT_EQ(loaded.GetGroupArray(), (Tiles{{1, 1}}));

    notSleeps.Remove({1, 1});
    EXPECT_FALSE(notSleeps.Has({1, 1}));
    // The word stays in the saved form with its bit cleared; its number follows from the map's
    // size, not from the flags set.
    EXPECT_EQ(notSleeps.GetState()[0], 0);
    EXPECT_TRUE(notSleeps.Group().Empty());
}

// The tiles have the indices 0 to 99. The second round of removals meets some that are already
// gone, such as 6, and these must not lower the count twice: 34 and then 23 tiles go, 43 stay, and
// (5, 5) makes 44.
TEST(TileSet, IteratesInInsertionOrderAcrossRemovalsAndCompaction) {
    TileSet set(64, 64);
    std::vector<Vector2Short> expected;
    for (int i = 0; i < 100; ++i) {
        set.Add({i % 64, i / 64});
        expected.push_back({i % 64, i / 64});
    }
    for (int i = 0; i < 100; i += 3)
        set.Remove({i % 64, i / 64});
    for (int i = 0; i < 70; i += 2)
        set.Remove({i % 64, i / 64});
    std::erase_if(expected, [](Vector2Short v) {
        const int i = v.x + 64 * v.y;
        return i % 3 == 0 || (i < 70 && i % 2 == 0);
    });
    set.Add({5, 5});
    expected.push_back({5, 5});
    EXPECT_EQ(Of(set), expected);
    EXPECT_EQ(set.Count(), expected.size());
    EXPECT_FALSE(set.Add({5, 5}));
    EXPECT_FALSE(set.Contains({0, 0}));
}

// SelectEvery counts places among the tiles still present, not among slots, so it must match
// stepping through a copy even when removals have left holes.
TEST(TileSet, EverySelectionPicksWhatACopyHoldsAtThosePlaces) {
    TileSet set(64, 64);
    const auto check = [&set](const char* when) {
        std::vector<Vector2Short> copy;
        set.CopyTo(copy);
        // Some starts and steps lie past the end of the smaller sets, where nothing or a single
        // tile is picked.
        for (const std::size_t first : {std::size_t{0}, std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{200}})
            for (const std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{64}, std::size_t{165}}) {
                std::vector<Vector2Short> expected, picked;
                for (std::size_t place = first; place < copy.size(); place += step) expected.push_back(copy[place]);
                set.SelectEvery(first, step, picked);
                EXPECT_EQ(picked, expected) << when << ", from " << first << " by " << step;
            }
    };
    // The index is i * 37 modulo 4096, and 37 is odd, so the 1000 tiles are all different and none
    // of the adds is refused.
    for (int i = 0; i < 1000; ++i) set.Add({(i * 37) % 64, (i * 37) / 64 % 64});
    check("without holes");
    for (int i = 0; i < 1000; i += 7) set.Remove({(i * 37) % 64, (i * 37) / 64 % 64});
    check("with holes");
    for (int i = 0; i < 1000; ++i)
        if (i % 7 != 0 && i % 2 == 0) set.Remove({(i * 37) % 64, (i * 37) / 64 % 64});
    check("once compacted");
    set.Add({63, 63});
    // The tile of i = 1 is the first one left, being neither even nor a multiple of 7. Removing it
    // puts a hole at the very front, which shifts every place by one.
    set.Remove({(1 * 37) % 64, 0});
    check("holes after the compaction");
    set.Clear();
    check("cleared");
    set.Add({1, 2});
    check("one tile");
}

}  // namespace
}  // namespace terrarch::world::map
