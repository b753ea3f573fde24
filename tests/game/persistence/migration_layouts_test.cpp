/*
 * Runs record layouts of several save formats over bytes and compares what they write with what
 * they read. Most tests drain a sample world, or one record of it, with the current writer and
 * pass the bytes through Transferred, which also holds Transfer and Skip to the same end position.
 * The older form of a unit is made by dropping the last byte of the current one, which works once
 * the unit has no group. The other tests use hand-written little-endian bytes to pin field order,
 * flag normalising and the failure on a count that is too large.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/persistence/bytes/byte_data.hpp"
#include "tests/game/persistence/byte_test_support.hpp"
#include "tests/game/persistence/sample_worlds.hpp"

namespace terrarch::persistence {
namespace {

using testing::Bytes;
using testing::Drained;
using testing::SampleWorld;

/// What the layout writes of `bytes`, checking that it read exactly what its Skip passes.
Bytes Transferred(const IByteData& layout, const Bytes& bytes) {
    ByteReader reader(bytes);
    ByteWriter writer;
    layout.Transfer(reader, writer);
    // Skip gets a reader of its own, since Transfer has already moved the first one to the end.
    ByteReader skipper(bytes);
    layout.Skip(skipper);
    EXPECT_EQ(skipper.Position(), reader.Position());
    // Without this check a layout that stops early would pass, as long as its Skip stopped at the
    // same place.
    EXPECT_EQ(reader.Position(), static_cast<std::int64_t>(bytes.size()));
    return writer.ToArray();
}

TEST(VersionedLayouts, The170WorldLayoutTransfersACurrentFileByteForByte) {
    const GameState state = SampleWorld(42);
    const Bytes file = Drained(state);
    const RecordLayout& layout = LayoutOf(ERecordKind::GameState, kSaveFormat_1_7_0);
    EXPECT_EQ(layout.TypeName(), "GameState");
    EXPECT_EQ(testing::Hex(Transferred(layout, file)), testing::Hex(file));
}

TEST(VersionedLayouts, TheThreeOlderVersionsAreTheSameLayout) {
    GameState state = SampleWorld(8);
    // A group would put four id bytes after its flag, and dropping one byte would then cut into
    // the id instead of giving the older form.
    for (auto& unit : state.Units)
        unit->UnitGroup.reset();
    Bytes unit = Drained(*state.Units[0]);
    unit.pop_back();  // its 1.6.1 form
    for (const Version version : {kSaveFormat_1_4_0, kSaveFormat_1_5_1}) {
        EXPECT_EQ(Transferred(LayoutOf(ERecordKind::UnitState, version), unit),
                  Transferred(LayoutOf(ERecordKind::UnitState, kSaveFormat_1_6_1), unit));
        const Bytes settlement = Drained(*state.Settlements[0]);
        EXPECT_EQ(Transferred(LayoutOf(ERecordKind::SettlementState, version), settlement), settlement);
        for (const ERecordKind kind : {ERecordKind::GameState, ERecordKind::MapState, ERecordKind::UnitState,
                                       ERecordKind::BuildingState, ERecordKind::PlantState}) {
            const auto a = LayoutOf(kind, version).Fields();
            const auto b = LayoutOf(kind, kSaveFormat_1_6_1).Fields();
            // Asserted, not expected, because the loop below indexes both lists by the size of the
            // first.
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i)
                EXPECT_EQ(a[i].name, b[i].name);
        }
    }
    // 1.6.0 lies between two known formats but has no layout itself: the lookup wants an exact
    // version and does not fall back to a neighbour.
    EXPECT_THROW((void)LayoutOf(ERecordKind::UnitState, Version(1, 6, 0)), std::out_of_range);
}

TEST(VersionedLayouts, A170UnitIsOneByteLongerWithoutAGroupAndFiveWithOne) {
    GameState state = SampleWorld(9);
    UnitState& unit = *state.Units[0];
    unit.UnitGroup.reset();
    Bytes old = Drained(unit);
    // With no group the last byte is the absent flag, the one thing 1.7.0 adds to such a unit.
    old.pop_back();
    EXPECT_EQ(Transferred(LayoutOf(ERecordKind::UnitState, kSaveFormat_1_6_1), old), old);
    EXPECT_EQ(Drained(unit).size(), old.size() + 1);
    EXPECT_EQ(Transferred(LayoutOf(ERecordKind::UnitState, kSaveFormat_1_7_0), Drained(unit)), Drained(unit));
    unit.UnitGroup = ecs::core::Uid(77);
    // One flag byte and a four-byte id: 1 + 4 = 5.
    EXPECT_EQ(Drained(unit).size(), old.size() + 5);
    EXPECT_EQ(Transferred(LayoutOf(ERecordKind::UnitState, kSaveFormat_1_7_0), Drained(unit)), Drained(unit));
    EXPECT_EQ(LayoutOf(ERecordKind::UnitState, kSaveFormat_1_7_0).Fields().back().name, "UnitGroup");
    EXPECT_EQ(LayoutOf(ERecordKind::UnitState, kSaveFormat_1_7_0).Fields().size(), 20u);
    EXPECT_EQ(LayoutOf(ERecordKind::UnitState, kSaveFormat_1_6_1).Fields().size(), 19u);
}

TEST(VersionedLayouts, EmptyWalkwayAndGardenBedListsTakeFourBytesEach) {
    // An empty list is just its count, a four-byte zero with no elements after it.
    const Bytes lists = testing::B({0, 0, 0, 0});
    for (const Version version : kSaveFormats) {
        const RecordLayout& settlement = LayoutOf(ERecordKind::SettlementState, version);
        EXPECT_EQ(Transferred(settlement.Field("Walkways"), lists), lists);
        EXPECT_EQ(Transferred(settlement.Field("GardenBed"), lists), lists);
    }
}

TEST(VersionedLayouts, ThePreviewReadsHeightBeforeWidth) {
    // Paired by index with kSaveFormats, so a further format needs a further entry here.
    const char* const tags[] = {"PreviewData", "PreviewVo", "PreviewVo", "PreviewVo"};
    for (std::size_t i = 0; i < std::size(kSaveFormats); ++i) {
        const RecordLayout& preview = LayoutOf(ERecordKind::PreviewVo, kSaveFormats[i]);
        EXPECT_EQ(preview.TypeName(), tags[i]);
        ASSERT_EQ(preview.Fields().size(), 3u);
        EXPECT_EQ(preview.Fields()[0].name, "Height");
        EXPECT_EQ(preview.Fields()[1].name, "Width");
        EXPECT_EQ(preview.Fields()[2].name, "TileTypes");
        // Height 2, width 3 and count 6 take twelve bytes, then comes one byte per tile.
        const Bytes bytes = testing::B({2, 0, 0, 0, 3, 0, 0, 0, 6, 0, 0, 0, 1, 2, 3, 4, 5, 24});
        EXPECT_EQ(Transferred(preview, bytes), bytes);
    }
}

TEST(VersionedLayouts, TransferNormalisesFlagAndBooleanBytes) {
    // a garden bed: zone (four Int16), the completion flag as 2, the index
    const Bytes bed = testing::B({1, 0, 2, 0, 3, 0, 4, 0, 2, 9, 0, 0, 0});
    Bytes expected = bed;
    // The zone fills bytes 0 to 7, so the flag is byte 8; a 2 does not count as set and is written
    // as 0.
    expected[8] = 0;
    EXPECT_EQ(Transferred(LayoutOf(ERecordKind::GardenBedArea, kSaveFormat_1_6_1), bed), expected);
    // a world state: Deaths with the flag 5 counts as absent, Age present
    const Bytes world = testing::B({5, 1, 7, 0, 0, 0});
    EXPECT_EQ(Transferred(LayoutOf(ERecordKind::WorldState, kSaveFormat_1_7_0), world),
              testing::B({0, 1, 7, 0, 0, 0}));
}

TEST(VersionedLayouts, CountsPastTheEndFailBeforeAnythingIsRead) {
    // 0x10 + 0x27 * 256 = 16 + 9984 = 10000.
    const Bytes bytes = testing::B({0x10, 0x27, 0, 0, 1, 2});  // 10000 walkways in two bytes
    ByteReader reader(bytes);
    ByteWriter writer;
    EXPECT_THROW(LayoutOf(ERecordKind::SettlementState, kSaveFormat_1_7_0).Field("Walkways").Transfer(reader, writer),
                 std::out_of_range);
    // A new reader, because the failed Transfer may have moved the first one.
    ByteReader skipper(bytes);
    EXPECT_THROW(LayoutOf(ERecordKind::SettlementState, kSaveFormat_1_7_0).Field("Walkways").Skip(skipper),
                 std::out_of_range);
}

}  // namespace
}  // namespace terrarch::persistence
