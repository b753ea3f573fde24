// The world record, the map record and the whole-world record: golden bytes, refusals and round trips.
#include "game/persistence/records/game_state.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/persistence/records/map_state_bytes.hpp"
#include "tests/game/persistence/byte_test_support.hpp"
#include "tests/game/persistence/sample_worlds.hpp"

namespace terrarch::persistence {
namespace {

using testing::B;
using testing::Bytes;
using testing::Drain;
using testing::Drained;
using testing::Hex;
using world::map::MapState;

/// The empty 2 × 2 map: ids 1 to 4, every tile type 0, nothing on it, no tile awake.
MapState EmptyMap() {
    MapState map;
    map.Width = 2;
    map.Height = 2;
    map.Uids = {ecs::core::Uid(1), ecs::core::Uid(2), ecs::core::Uid(3), ecs::core::Uid(4)};
    map.TileTypes.assign(4, static_cast<data::ETileType>(0));
    // One 32-bit word holds the awake bits of up to 32 tiles, so four tiles need a single word.
    map.NotSleeps = {0};
    map.SpriteIndexes.assign(4, 0);
    return map;
}

GameState EmptyWorld() {
    GameState state;
    state.MapState = std::make_unique<MapState>(EmptyMap());
    state.WorldState = std::make_unique<WorldState>();
    return state;
}

// ToByte only prepares the steps; the bytes reach the writer while Drain runs them, so the writer
// has to live through the whole drain.
Bytes Drained(const GameState& state) {
    ByteWriter writer;
    return Drain(state.ToByte(writer), writer);
}

/// Depth first by hand, with other writes to another writer between every two steps.
void DrainWithPauses(core::IEnumerator& steps, ByteWriter& elsewhere) {
    while (steps.MoveNext()) {
        elsewhere.Write(std::int32_t{42});
        // A nested sequence is run to its end before the parent moves on, since the parent's next
        // bytes follow it. A null Current means there is nothing nested to run.
        if (core::IEnumerator* nested = steps.Current()) DrainWithPauses(*nested, elsewhere);
    }
}

TEST(WorldState, GoldenBytesAndText) {
    WorldState world;
    // One presence byte for each of the two absent values, and no value bytes.
    EXPECT_EQ(Hex(Drained(world)), "00 00");
    EXPECT_EQ(world.ToString(), "Deaths: , Age: ");
    world.Deaths = 3;
    world.Age = 40;
    const Bytes bytes = Drained(world);
    // Each present value is a 1 followed by four bytes, lowest first: 3 is 03 00 00 00 and 40 is
    // 28 00 00 00.
    EXPECT_EQ(Hex(bytes), Hex(B({0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x28, 0x00, 0x00, 0x00})));
    EXPECT_EQ(world.ToString(), "Deaths: 3, Age: 40");
    EXPECT_EQ(testing::ReadBack<WorldState>(bytes), world);
    // The product binds tighter than the xor: 1191 ^ 40 = 1167.
    EXPECT_EQ(world.GetHashCode(), 3 * 397 ^ 40);
}

TEST(MapState, FieldsFollowInTableOrderWithTilesRowByRow) {
    MapState map;
    map.Width = 10;
    map.Height = 4;
    map.Uids.resize(40);
    map.TileTypes.assign(40, static_cast<data::ETileType>(0));
    // Rows follow one another, so the index is y * Width + x = 2 * 10 + 3 = 23.
    map.TileTypes[23] = static_cast<data::ETileType>(9);  // the tile (3, 2)
    // Forty tiles need two words; tile 23 is bit 23 of the first.
    map.NotSleeps = {1 << 23, 0};
    map.SpriteIndexes.assign(40, 0);
    const Bytes bytes = Drained(map);
    // 8 + 4 + 160 + 4 = 176. A tile type takes one byte, so tile 23 lies at byte 199.
    const std::size_t tileTypes = 8 + 4 + 40 * 4 + 4;  // sides, the counted ids, the tile-type count
    EXPECT_EQ(bytes[tileTypes + 23], 9);
    EXPECT_EQ(testing::ReadBack<MapState>(bytes), map);
}

TEST(GameState, TheEmptyTwoByTwoWorldIs122Bytes) {
    const Bytes bytes = Drained(EmptyWorld());
    // The sides and ids end at byte 28 and the tile types at 36; the awake word with its count
    // spans 68 to 76 and the sprite indexes 76 to 96. The world record takes 2 bytes and the six
    // list counts 24, which makes 122.
    ASSERT_EQ(bytes.size(), 122u);
    // sides, then the four ids after their count
    EXPECT_EQ(Hex(Bytes(bytes.begin(), bytes.begin() + 16)),
              "02 00 00 00 02 00 00 00 04 00 00 00 01 00 00 00");
    // the awake bit set: one word of 0 after its count, then the counted sprite indexes
    EXPECT_EQ(Hex(Bytes(bytes.begin() + 68, bytes.begin() + 76)), "01 00 00 00 00 00 00 00");
    // the world record with both values absent, then six empty lists
    EXPECT_EQ(Hex(Bytes(bytes.begin() + 96, bytes.end())), Hex(Bytes(26, 0)));
    GameState read;
    ByteReader reader(bytes);
    read.FromByte(reader);
    EXPECT_EQ(read, EmptyWorld());
    EXPECT_EQ(reader.Position(), 122);
}

TEST(GameState, ASideIsCheckedBeforeItIsNarrowed) {
    // 65538 is 0x10002 and would become 2 if cut to 16 bits, which is the true width of this map,
    // so a check made after narrowing would let it pass. 32768 is the first value above the limit,
    // and -2 lies below it.
    for (const std::int32_t side : {65538, 32768, -2}) {
        Bytes bytes = Drained(EmptyWorld());
        const auto u = static_cast<std::uint32_t>(side);
        // Overwrites the width, the first four bytes of the record, lowest byte first.
        bytes[0] = u & 0xFF, bytes[1] = (u >> 8) & 0xFF, bytes[2] = (u >> 16) & 0xFF, bytes[3] = u >> 24;
        GameState read;
        ByteReader reader(bytes);
        try {
            read.FromByte(reader);
            ADD_FAILURE() << side << " passed";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      fmt::format("[MapState] Width {} at pos 0 is outside 0..32767", side));
        }
    }
}

TEST(GameState, EveryStepHandsOutOneRecordOrList) {
    const GameState state = testing::SampleWorld(1);
    ByteWriter writer;
    StepSequence steps = state.ToByte(writer);
    int count = 0;
    while (steps.MoveNext()) {
        ASSERT_NE(steps.Current(), nullptr) << "the root writes no byte of its own";
        const std::int64_t before = writer.Buffer().Position();
        // The root does not run the nested steps itself, so they are drained here before its next
        // MoveNext. The position grows even for an empty list, which still writes its count.
        core::EnumerateExtensions::Enumerate(*steps.Current());
        EXPECT_GT(writer.Buffer().Position(), before);
        ++count;
    }
    // The map record, the world record and the six lists.
    EXPECT_EQ(count, 8);
}

TEST(GameState, DrainedAtOnceWithPausesAndAfterReadingGivesTheSameBytes) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        const GameState state = testing::SampleWorld(seed);
        const Bytes atOnce = Drained(state);

        ByteWriter writer;
        ByteWriter elsewhere;
        StepSequence steps = state.ToByte(writer);
        DrainWithPauses(steps, elsewhere);
        EXPECT_EQ(writer.ToArray(), atOnce);

        GameState read;
        ByteReader reader(atOnce);
        read.FromByte(reader);
        // The reader must stop exactly at the end: stopping short would mean that a field was
        // written but not read.
        EXPECT_EQ(reader.Position(), static_cast<std::int64_t>(atOnce.size()));
        EXPECT_EQ(read, state);
        EXPECT_EQ(Drained(read), atOnce) << "seed " << seed;
    }
}

TEST(GameState, ListsCompareWhateverTheOrder) {
    GameState a = testing::SampleWorld(4);
    GameState b = testing::SampleWorld(4);
    // Reversing the units changes the bytes but not equality, and equal worlds must have equal
    // hash codes, so the hash cannot depend on the order either.
    std::reverse(b.Units.begin(), b.Units.end());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.Units.front()->Name += "x";
    EXPECT_FALSE(a == b);
    b.Units.pop_back();
    EXPECT_FALSE(a == b);
}

TEST(GameState, AnAbsentPartIsFoundBeforeWritingAndFailsItsStep) {
    GameState state = EmptyWorld();
    EXPECT_TRUE(state.ValidateContent());
    state.WorldState.reset();
    EXPECT_FALSE(state.ValidateContent());
    ByteWriter writer;
    // Stands outside the try block: asking for the steps does not fail, running the step of the
    // absent part does.
    StepSequence steps = state.ToByte(writer);
    try {
        core::EnumerateExtensions::Enumerate(steps);
        ADD_FAILURE() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[GameState] WorldState is absent");
    }
    // The map record comes first and takes 122 - 26 = 96 bytes, so a failing drain leaves a
    // partial record in the writer. ValidateContent finds the absence before any byte is written.
    EXPECT_EQ(writer.ToArray().size(), 96u) << "the map record was written before";
    state = EmptyWorld();
    state.MapState.reset();
    EXPECT_FALSE(state.ValidateContent());
}

// The exception type matters here: a count that was trusted would ask for about 8 GiB of four-byte
// ids, while only 18 bytes follow it. The refusal has to be std::out_of_range, which is also the
// type a truncated file gives.
TEST(GameState, AHugeCountInASmallFileIsRefusedWithoutAllocating) {
    Bytes bytes(30, 0);
    bytes[0] = 2, bytes[4] = 2;                                            // a 2 × 2 map
    bytes[8] = 0xFF, bytes[9] = 0xFF, bytes[10] = 0xFF, bytes[11] = 0x7F;  // 2147483647 tile ids
    GameState read;
    ByteReader reader(bytes);
    try {
        read.FromByte(reader);
        ADD_FAILURE() << "no failure";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("count 2147483647 at pos 8"), std::string::npos) << e.what();
    }
    // a unit list that announces as many records
    Bytes units = B({0xFF, 0xFF, 0xFF, 0x7F});
    units.resize(30, 0);
    ByteReader unitReader(units);
    EXPECT_THROW(ReadList<std::unique_ptr<UnitState>>(unitReader), std::out_of_range);
}

TEST(GameState, EveryTruncationFailsWithAReadError) {
    testing::SampleWorldSize size;
    size.side = 4;
    size.units = 3;
    size.plants = 3;
    const Bytes bytes = Drained(testing::SampleWorld(5, size));
    // Runs over every proper prefix, the empty one included, and stops before the full length,
    // which would read without error. No part of the record is optional at its end, so each cut
    // has to be noticed.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        GameState read;
        ByteReader reader(cut);
        EXPECT_THROW(read.FromByte(reader), std::out_of_range) << "cut at " << length;
    }
}

TEST(GameState, CorruptBytesAreReadOrRefusedNeverACrash) {
    testing::SampleWorldSize size;
    size.side = 4;
    const Bytes bytes = Drained(testing::SampleWorld(6, size));
    // The fixed seed gives the same 400 corruptions in each run, so a failing round can be
    // repeated.
    testing::SampleRandom random(7);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        Bytes corrupt = bytes;
        // Up to three bytes change. Offsets may coincide and a new value may equal the old one, so
        // some rounds may still read well, and that is accepted.
        for (int flips = 0; flips < 3; ++flips)
            corrupt[static_cast<std::size_t>(random.Below(static_cast<std::int32_t>(corrupt.size())))] =
                static_cast<std::uint8_t>(random.Next());
        GameState read;
        ByteReader reader(corrupt);
        try {
            // Only std::out_of_range counts as a refusal; any other exception leaves the test and
            // fails it.
            read.FromByte(reader);
        } catch (const std::out_of_range&) {
            ++refused;
        }
    }
    // Proves that some of the changes reached the reader's checks.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace terrarch::persistence
