// The entity records, walkways and garden beds: golden bytes, sizes, steps and round trips.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/persistence/records/building_state.hpp"
#include "game/persistence/records/effect_state.hpp"
#include "game/persistence/records/garden_bed_area_bytes.hpp"
#include "game/persistence/records/item_state.hpp"
#include "game/persistence/records/plant_state.hpp"
#include "game/persistence/records/settlement_state.hpp"
#include "game/persistence/records/unit_state.hpp"
#include "game/persistence/records/walkway_state.hpp"
#include "tests/game/persistence/byte_test_support.hpp"

namespace terrarch::persistence {
namespace {

using core::RectPoints;
using core::Vector2Short;
using ecs::core::Uid;
using testing::B;
using testing::Bytes;
using testing::Drained;
using testing::Hex;
using testing::ReadBack;
using world::settlements::GardenBedArea;

// Pins the byte layout of the entity records, so a field that moves, changes width or loses its
// presence flag shows up as a changed size or hex string. Small builders make an item, a filled
// unit and an empty settlement; the tests drain them to bytes, compare those with literals and
// read them back. Numbers are little-endian, and an optional value is one flag byte, followed by
// the value when the flag is 1. Later tests count write steps, cut full records short and read
// over a filled record.
ItemState Item() {
    ItemState item;
    item.Uid = Uid(17);
    item.Owner = Uid(9);
    item.ItemType = data::EItemType::Wood;
    item.Amount = 30;
    return item;
}

// Sets all 20 fields, so every optional is present and the record has its full size. Neighbouring
// fields of the same width mostly hold different values, so swapping two of them changes the
// bytes.
UnitState FullUnit() {
    UnitState unit;
    unit.Uid = Uid(5);
    unit.ObjectType = static_cast<data::EObjectType>(201);
    unit.Position = engine::scene::Vector2{1.5f, 2.0f};
    unit.Health = 10, unit.Hunger = 11, unit.Settlement = Uid(2), unit.Level = 3;
    unit.Name = "Tom";
    unit.Defence = 4, unit.Accuracy = 0.5f, unit.Dodge = 0.25f, unit.Kills = 6, unit.Age = 7;
    unit.Experience = 8, unit.Friends = 9, unit.SpriteIndex = 1, unit.Dead = true;
    unit.Owner = Uid(3), unit.Inside = Uid(4), unit.UnitGroup = Uid(12);
    return unit;
}

SettlementState EmptyHumanSettlement() {
    SettlementState settlement;
    settlement.Uid = Uid(1);
    settlement.Race = data::ERaceType::Human;
    return settlement;
}

// The 15 bytes are the id 17 in four, flag 1 and owner 9 in five, the item type 2 in two and the
// amount 30 (0x1E) in four. Without an owner only the zero flag remains of its five bytes, which
// gives 11.
TEST(ItemState, GoldenBytesTextAndHash) {
    const ItemState item = Item();
    const Bytes bytes = Drained(item);
    EXPECT_EQ(
        Hex(bytes),
        Hex(B({0x11, 0x00, 0x00, 0x00, 0x01, 0x09, 0x00, 0x00, 0x00, 0x02, 0x00, 0x1E, 0x00, 0x00, 0x00})));
    EXPECT_EQ(ReadBack<ItemState>(bytes), item);
    EXPECT_EQ(item.ToString(), "Uid: Uid #17, Owner: Uid #9, ItemType: Wood, Amount: 30");
    EXPECT_EQ(item.GetHashCode(), 1062285456);  // ((17 × 397 ^ 9) × 397 ^ 2) × 397 ^ 30
    ItemState unowned = item;
    unowned.Owner.reset();
    EXPECT_EQ(Drained(unowned).size(), 11u);
}

TEST(UnitState, AnEmptyUnitIs27Bytes) {
    UnitState unit;
    unit.Uid = Uid(1);
    unit.ObjectType = static_cast<data::EObjectType>(200);
    // The id takes four bytes and the type 200 (0xC8) two; the other 21 are zero: 5 flags, 4 for
    // the name's length, 8 flags, 1 for the dead mark and 3 flags.
    Bytes expected = B({1, 0, 0, 0, 0xC8, 0x00});
    expected.resize(
        27, 0);  // five absent values, the empty name, eight absent values, not dead, three absent ids
    EXPECT_EQ(Hex(Drained(unit)), Hex(expected));
}

TEST(UnitState, APresentInsideIsKept) {
    UnitState unit = FullUnit();
    const Bytes bytes = Drained(unit);
    // id 4, type 2, position 9, health to level 4 × 5, name 7, defence 5, accuracy and dodge 5 each, kills to
    // sprite 5 × 5, dead 1, owner, inside and group 5 each
    EXPECT_EQ(bytes.size(), 4u + 2 + 9 + 20 + 7 + 5 + 10 + 25 + 1 + 15);
    const UnitState read = ReadBack<UnitState>(bytes);
    EXPECT_EQ(read.Inside, Uid(4));
    EXPECT_EQ(read, unit);
    // The tail is three optional ids of five bytes each: owner 3, inside 4 and group 12 (0x0C). An
    // inside id left out on writing would shorten the tail and shift the group.
    EXPECT_EQ(Hex(Bytes(bytes.end() - 15, bytes.end())), "01 03 00 00 00 01 04 00 00 00 01 0C 00 00 00");
}

TEST(SettlementState, AnEmptyHumanSettlementIs29Bytes) {
    const Bytes bytes = Drained(EmptyHumanSettlement());
    ASSERT_EQ(bytes.size(), 29u);
    // The last nine bytes are two empty lists, each a four-byte count of zero, and then the race
    // in one byte, with Human as 1.
    EXPECT_EQ(Hex(Bytes(bytes.end() - 9, bytes.end())), "00 00 00 00 00 00 00 00 01");
    EXPECT_EQ(ReadBack<SettlementState>(bytes), EmptyHumanSettlement());
}

TEST(SettlementState, WalkwaysComeBeforeGardenBedsAndRaceLast) {
    SettlementState settlement = EmptyHumanSettlement();
    WalkwayState& walkway = settlement.Walkways.emplace_back();
    walkway.PlannedWalkwayCells = {Vector2Short(1, 2), Vector2Short(3, 4)};
    walkway.StartPointUid = Uid(7);
    walkway.EndPointUid = Uid(8);
    auto bed = std::make_shared<GardenBedArea>(RectPoints(1, 2, 3, 4));
    bed->IsCompleted = true;
    bed->CurrentIndex = 5;
    settlement.GardenBed.push_back(bed);
    const Bytes bytes = Drained(settlement);
    // The walkway adds 20 bytes: a cell count of 4, two cells of 4 each and two ids of 4 each. The
    // bed adds 13: four shorts for its zone, one byte for completion and 4 for the index.
    ASSERT_EQ(bytes.size(), 29u + 20 + 13);
    // after the Uid, name, leader, four absent values and the material: the two lists and the race
    EXPECT_EQ(Hex(Bytes(bytes.begin() + 20, bytes.end())),
              "01 00 00 00 "
              "02 00 00 00 01 00 02 00 03 00 04 00 07 00 00 00 08 00 00 00 "
              "01 00 00 00 "
              "01 00 02 00 03 00 04 00 01 05 00 00 00 "
              "01");
    const SettlementState read = ReadBack<SettlementState>(bytes);
    EXPECT_EQ(read, settlement);
    // The pointers differ although the settlements compared equal just above, so that equality
    // does not rest on both sides sharing one bed object.
    EXPECT_NE(read.GardenBed[0], bed) << "a read makes beds of its own";
}

TEST(WalkwayAndGardenBed, GoldenSizes) {
    WalkwayState walkway;
    // The negative coordinate checks that cells keep their sign through the two-byte form. The two
    // end ids are left at their defaults and still take four bytes each, having no presence flag.
    walkway.PlannedWalkwayCells = {Vector2Short(0, 0), Vector2Short(-1, 5)};
    const Bytes walkwayBytes = Drained(walkway);
    EXPECT_EQ(walkwayBytes.size(), 20u);
    EXPECT_EQ(ReadBack<WalkwayState>(walkwayBytes), walkway);

    GardenBedArea bed(RectPoints(1, 2, 3, 4));
    bed.CurrentIndex = -1;
    const Bytes bedBytes = Drained(bed);
    EXPECT_EQ(Hex(bedBytes), "01 00 02 00 03 00 04 00 00 FF FF FF FF");
    const GardenBedArea read = ReadBack<GardenBedArea>(bedBytes);
    EXPECT_EQ(read.Zone, bed.Zone);
    EXPECT_FALSE(read.IsCompleted);
    EXPECT_EQ(read.CurrentIndex, -1);
}

TEST(EntityRecords, SizesFromEmptyToFull) {
    BuildingState building;
    EffectState effect;
    PlantState plant;
    EXPECT_EQ(Drained(building).size(), 12u);
    EXPECT_EQ(Drained(effect).size(), 8u);
    EXPECT_EQ(Drained(plant).size(), 10u);
    // A progress of zero and a default position are set values, not absent ones, so they are
    // written in full. The building grows from 12 bytes to 40: five values add 4 bytes each and
    // the position adds 8, while the flags were already counted.
    building.Settlement = Uid(1), building.Level = 1, building.Health = 1, building.Progress = 0;
    building.Position = engine::scene::Vector2{}, building.SpriteIndex = 2;
    effect.Owner = Uid(1), effect.NextTick = 0.5f;
    plant.Position = engine::scene::Vector2{}, plant.PlacedOnTile = Uid(3), plant.SpriteIndex = 1,
    plant.Level = 2;
    EXPECT_EQ(Drained(building).size(), 40u);
    EXPECT_EQ(Drained(effect).size(), 16u);
    EXPECT_EQ(Drained(plant).size(), 30u);
    EXPECT_EQ(ReadBack<BuildingState>(Drained(building)), building);
    EXPECT_EQ(ReadBack<EffectState>(Drained(effect)), effect);
    EXPECT_EQ(ReadBack<PlantState>(Drained(plant)), plant);
}

// Counts how often the record's own write sequence advances. The sequence is lazy, so the writer
// must outlive the loop, and a field that hands back a nested sequence still counts as one step.
template <typename T>
int TopLevelSteps(const T& record) {
    ByteWriter writer;
    StepSequence steps = ByteForm<T>::ToByte(record, writer);
    int count = 0;
    while (steps.MoveNext()) {
        // A nested sequence is run to its end before the outer one moves on, so its bytes land in
        // their place in the field order.
        if (core::IEnumerator* nested = steps.Current()) core::EnumerateExtensions::Enumerate(*nested);
        ++count;
    }
    return count;
}

// Fields are counted whether or not they hold a value: an empty unit still takes 20 steps, because
// each absent optional writes its flag.
TEST(EntityRecords, OneStepPerField) {
    EXPECT_EQ(TopLevelSteps(UnitState{}), 20);
    EXPECT_EQ(TopLevelSteps(BuildingState{}), 8);
    EXPECT_EQ(TopLevelSteps(PlantState{}), 6);
    EXPECT_EQ(TopLevelSteps(ItemState{}), 4);
    EXPECT_EQ(TopLevelSteps(EffectState{}), 4);
    EXPECT_EQ(TopLevelSteps(EmptyHumanSettlement()), 11);
    EXPECT_EQ(TopLevelSteps(WalkwayState{}), 3);
    EXPECT_EQ(TopLevelSteps(GardenBedArea{}), 3);
}

/// Every cut of the record's bytes short of its end fails with a read error.
template <typename T>
void ExpectEveryTruncationRefused(const T& record) {
    const Bytes bytes = Drained(record);
    // Starts at no bytes at all and stops one short of the full record, so an item of 15 bytes is
    // tried at lengths 0 to 14.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(ReadBack<T>(cut), std::out_of_range) << T::kRecordName << " cut at " << length;
    }
}

TEST(EntityRecords, EveryTruncationOfAFullRecordIsRefused) {
    ExpectEveryTruncationRefused(FullUnit());
    ExpectEveryTruncationRefused(Item());
    // The name, the walkway cell and the bed give the cuts a string and list elements to fall
    // inside, where an empty settlement would offer only zero counts.
    SettlementState settlement = EmptyHumanSettlement();
    settlement.Name = "Ur";
    settlement.Walkways.emplace_back().PlannedWalkwayCells = {Vector2Short(1, 1)};
    settlement.GardenBed.push_back(std::make_shared<GardenBedArea>());
    ExpectEveryTruncationRefused(settlement);
}

// Reads an empty record into a filled unit. A reader that skipped absent values instead of
// clearing them would leave, for example, the old kill count of 6 in place.
TEST(EntityRecords, AReadOverwritesEveryField) {
    UnitState unit = FullUnit();
    UnitState empty;
    empty.Uid = Uid(1);
    const Bytes bytes = Drained(empty);
    ByteReader fresh(bytes);
    unit.FromByte(fresh);
    EXPECT_EQ(unit, empty);
}

}  // namespace
}  // namespace terrarch::persistence
