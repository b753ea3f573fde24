// The byte forms of ids, narrowed enumerations, tile coordinates, rectangles and map layer states.
#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "tests/game/persistence/byte_test_support.hpp"

namespace terrarch::persistence {
namespace {

using core::RectPoints;
using core::Vector2Short;
using data::EEffectType;
using data::EItemType;
using data::EObjectType;
using data::ERaceType;
using data::ETileType;
using ecs::core::Uid;
using testing::B;
using testing::Bytes;
using testing::Hex;
using testing::Written;
using IndexedState = world::map::MapIndexedComponents<Uid>::State;
using Int32State = world::map::MapComponents<std::int32_t>::State;
using SingleState = world::map::MapComponents<float>::State;

// Values and Vectors run in parallel: the value at an index belongs to the tile list at the same
// index. Here one value has one list of two tiles, hence the doubled braces.
IndexedState FiveOnTwoTiles() {
    IndexedState state;
    state.Values = {Uid(5)};
    state.Vectors = {{Vector2Short(0, 0), Vector2Short(1, 0)}};
    return state;
}

// One value with its exact bytes and the two ways past them. Adding a byte form means adding a row
// in Forms; the test loop needs no change.
struct Form {
    const char* name;
    std::function<void(ByteWriter&)> write;
    // Written out by hand instead of taken from the writer, so a change that alters writer and
    // reader alike is still noticed.
    Bytes expected;
    std::function<void(ByteReader&)> read;  // reads the value back and checks it
    // Has to move past the same bytes as read without giving a value, so there is nothing to check
    // but the position.
    std::function<void(ByteReader&)> skip;
};

// The lambdas that use these lists capture them by copy, because they run after this function has
// returned; captured references would dangle. Arrays are passed as explicit spans to select the
// array overloads.
std::vector<Form> Forms() {
    // -1 is included because its four bytes are all 0xFF, which shows that an id is stored as a
    // full signed Int32.
    const std::vector<Uid> uids{Uid(1), Uid(-1)};
    // An absent element takes one byte and a present one five, so this array is 4 + 1 + 5 = 10
    // bytes long. Its skip has to look at each flag; count times a fixed size would not give the
    // length.
    const std::vector<std::optional<Uid>> optionalUids{std::nullopt, Uid(7)};
    // Tile types take one byte each, so 24 is the single byte 0x18 after the four-byte count.
    const std::vector<ETileType> tiles{static_cast<ETileType>(0), static_cast<ETileType>(24)};
    // Each coordinate is a signed 16-bit number, low byte first: 3 gives 03 00 and -1 gives FF FF.
    const std::vector<Vector2Short> cells{Vector2Short(3, -1)};
    // The rows pin the widths of the enumerations: one byte for tile and race types, two for
    // effects, items and objects. EObjectType 400 is 0x190 and so becomes 90 01. Optional forms
    // put a flag byte of 0 or 1 in front, and an absent value ends after that flag.
    return {
        {"Uid 7", [](ByteWriter& w) { Write(w, Uid(7)); }, B({7, 0, 0, 0}),
         [](ByteReader& r) { EXPECT_EQ(ReadUid(r), Uid(7)); }, SkipUid},
        {"absent Uid", [](ByteWriter& w) { Write(w, std::optional<Uid>{}); }, B({0}),
         [](ByteReader& r) { EXPECT_EQ(ReadNullableUid(r), std::nullopt); }, SkipNullableUid},
        {"optional Uid 7", [](ByteWriter& w) { Write(w, std::optional<Uid>{Uid(7)}); }, B({1, 7, 0, 0, 0}),
         [](ByteReader& r) { EXPECT_EQ(ReadNullableUid(r), Uid(7)); }, SkipNullableUid},
        {"Uid array", [uids](ByteWriter& w) { Write(w, std::span<const Uid>(uids)); },
         B({2, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}),
         [uids](ByteReader& r) { EXPECT_EQ(ReadUidArray(r), uids); }, SkipUidArray},
        {"optional Uid array",
         [optionalUids](ByteWriter& w) { Write(w, std::span<const std::optional<Uid>>(optionalUids)); },
         B({2, 0, 0, 0, 0, 1, 7, 0, 0, 0}),
         [optionalUids](ByteReader& r) { EXPECT_EQ(ReadNullableUidArray(r), optionalUids); },
         SkipNullableUidArray},
        {"ETileType 24", [](ByteWriter& w) { Write(w, static_cast<ETileType>(24)); }, B({0x18}),
         [](ByteReader& r) { EXPECT_EQ(ReadTileType(r), static_cast<ETileType>(24)); }, SkipTileType},
        {"tile-type array", [tiles](ByteWriter& w) { Write(w, std::span<const ETileType>(tiles)); },
         B({2, 0, 0, 0, 0, 0x18}), [tiles](ByteReader& r) { EXPECT_EQ(ReadTileTypeArray(r), tiles); },
         SkipTileTypeArray},
        {"EEffectType 14", [](ByteWriter& w) { Write(w, static_cast<EEffectType>(14)); }, B({0x0E, 0x00}),
         [](ByteReader& r) { EXPECT_EQ(ReadEffectType(r), static_cast<EEffectType>(14)); }, SkipEffectType},
        {"EItemType Wood", [](ByteWriter& w) { Write(w, EItemType::Wood); }, B({2, 0}),
         [](ByteReader& r) { EXPECT_EQ(ReadItemType(r), EItemType::Wood); }, SkipItemType},
        {"EObjectType 400", [](ByteWriter& w) { Write(w, static_cast<EObjectType>(400)); }, B({0x90, 0x01}),
         [](ByteReader& r) { EXPECT_EQ(ReadObjectType(r), static_cast<EObjectType>(400)); }, SkipObjectType},
        {"ERaceType Human", [](ByteWriter& w) { Write(w, ERaceType::Human); }, B({1}),
         [](ByteReader& r) { EXPECT_EQ(ReadRaceType(r), ERaceType::Human); }, SkipRaceType},
        {"Vector2Short (3, -1)", [](ByteWriter& w) { WriteV2Short(w, Vector2Short(3, -1)); },
         B({3, 0, 0xFF, 0xFF}), [](ByteReader& r) { EXPECT_EQ(ReadVector2Short(r), Vector2Short(3, -1)); },
         SkipVector2Short},
        {"absent Vector2Short", [](ByteWriter& w) { WriteNullableV2Short(w, std::nullopt); }, B({0}),
         [](ByteReader& r) { EXPECT_EQ(ReadNullableVector2Short(r), std::nullopt); },
         SkipNullableVector2Short},
        {"optional Vector2Short", [](ByteWriter& w) { WriteNullableV2Short(w, Vector2Short(3, -1)); },
         B({1, 3, 0, 0xFF, 0xFF}),
         [](ByteReader& r) { EXPECT_EQ(ReadNullableVector2Short(r), Vector2Short(3, -1)); },
         SkipNullableVector2Short},
        {"Vector2Short array", [cells](ByteWriter& w) { Write(w, std::span<const Vector2Short>(cells)); },
         B({1, 0, 0, 0, 3, 0, 0xFF, 0xFF}),
         [cells](ByteReader& r) { EXPECT_EQ(ReadVector2ShortArray(r), cells); }, SkipVector2ShortArray},
        {"RectPoints 1 2 3 4", [](ByteWriter& w) { Write(w, RectPoints(1, 2, 3, 4)); },
         B({1, 0, 2, 0, 3, 0, 4, 0}),
         [](ByteReader& r) { EXPECT_EQ(ReadRectShort(r), RectPoints(1, 2, 3, 4)); }, SkipRectShort},
        {"absent RectPoints", [](ByteWriter& w) { Write(w, std::optional<RectPoints>{}); }, B({0}),
         [](ByteReader& r) { EXPECT_EQ(ReadNullableRectShort(r), std::nullopt); }, SkipNullableRectShort},
        {"optional RectPoints",
         [](ByteWriter& w) { Write(w, std::optional<RectPoints>{RectPoints(1, 2, 3, 4)}); },
         B({1, 1, 0, 2, 0, 3, 0, 4, 0}),
         [](ByteReader& r) { EXPECT_EQ(ReadNullableRectShort(r), RectPoints(1, 2, 3, 4)); },
         SkipNullableRectShort},
        {"empty Int32 layer", [](ByteWriter& w) { Write(w, Int32State{}); }, B({0, 0, 0, 0, 0, 0, 0, 0}),
         [](ByteReader& r) { EXPECT_EQ(ReadMapComponentsInt32(r), Int32State{}); }, SkipMapComponentsInt32},
        {"Int32 layer",
         [](ByteWriter& w) {
             // A layer is two counted arrays, first the values, then the tiles: count 1 and the
             // value 9, then count 1 and the pair 1, 2. That makes 16 bytes.
             Write(w, Int32State{{9}, {Vector2Short(1, 2)}});
         },
         B({1, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 1, 0, 2, 0}),
         [](ByteReader& r) {
             // The parentheses around the state are needed: the preprocessor would take the commas
             // inside the braces as separators of macro arguments.
             EXPECT_EQ(ReadMapComponentsInt32(r), (Int32State{{9}, {Vector2Short(1, 2)}}));
         },
         SkipMapComponentsInt32},
        {"Single layer",
         [](ByteWriter& w) {
             // 1.0f has the bit pattern 0x3F800000, which gives 00 00 80 3F with the low byte
             // first.
             Write(w, SingleState{{1.0f}, {Vector2Short(0, 1)}});
         },
         B({1, 0, 0, 0, 0, 0, 0x80, 0x3F, 1, 0, 0, 0, 0, 0, 1, 0}),
         [](ByteReader& r) {
             EXPECT_EQ(ReadMapComponentsSingle(r), (SingleState{{1.0f}, {Vector2Short(0, 1)}}));
         },
         SkipMapComponentsSingle},
        {"indexed layer 5 on (0, 0) and (1, 0)", [](ByteWriter& w) { Write(w, FiveOnTwoTiles()); },
         B({0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
            0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}),
         [](ByteReader& r) { EXPECT_EQ(ReadMapIndexedUid(r), FiveOnTwoTiles()); }, SkipMapIndexedUid},
    };
}

// Each form is checked in three ways: the written bytes match, reading them gives the value back,
// and the skip ends where the read ends.
TEST(ByteExtensions, GoldenBytesReadBackAndSkipsMoveAsFarAsReads) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        const Bytes bytes = Written(form.write);
        // Compared as hex text, so a mismatch prints readable bytes.
        EXPECT_EQ(Hex(bytes), Hex(form.expected));
        Bytes padded = bytes;
        // With a further byte behind the form, a read or skip that goes too far moves past the end
        // of the form instead of failing there, and the position check catches it.
        padded.push_back(0xEE);
        ByteReader reader(padded);
        // Cloned before the read, so both start at position 0.
        ByteReader skipper = reader.Clone();
        form.read(reader);
        form.skip(skipper);
        EXPECT_EQ(reader.Position(), static_cast<std::int64_t>(bytes.size()));
        EXPECT_EQ(skipper.Position(), reader.Position());
    }
}

// Writing keeps just the low bits: 0x105 becomes 05 in one byte, 0x10002 becomes 02 00 in two. No
// range check stands in the way, so a value too large for its form comes back as a different one.
TEST(ByteExtensions, NarrowedEnumerationsTruncateOnWriteAndWidenUncheckedOnRead) {
    EXPECT_EQ(Hex(Written([](ByteWriter& w) { Write(w, static_cast<ETileType>(0x105)); })), "05");
    EXPECT_EQ(Hex(Written([](ByteWriter& w) { Write(w, static_cast<EEffectType>(0x10002)); })), "02 00");
    EXPECT_EQ(Hex(Written([](ByteWriter& w) { Write(w, static_cast<ERaceType>(-1)); })), "FF");

    // Two one-byte values followed by three two-byte ones. The reads widen without a sign, so 0xFF
    // gives 255 and not -1, and a number is returned as found even if no enumerator has it.
    const Bytes bytes = B({200, 255, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    ByteReader reader(bytes);
    EXPECT_EQ(core::ToUnderlying(ReadTileType(reader)), 200);
    EXPECT_EQ(core::ToUnderlying(ReadRaceType(reader)), 255);
    EXPECT_EQ(core::ToUnderlying(ReadObjectType(reader)), 65535);
    EXPECT_EQ(core::ToUnderlying(ReadItemType(reader)), 65535);
    EXPECT_EQ(core::ToUnderlying(ReadEffectType(reader)), 65535);
}

// 0xE8 0x03 is 1000, low byte first. Even an empty tile array needs four bytes for its own count,
// so the 8 bytes left could hold two arrays at most. The count can therefore be refused without
// trying to read the arrays.
TEST(ByteExtensions, AnIndexedLayerWithMoreTileArraysThanTheBytesHoldIsRefused) {
    // no values, then 1000 tile arrays announced with 8 bytes left
    const Bytes bytes = B({0, 0, 0, 0, 0xE8, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ByteReader reader(bytes);
    EXPECT_THROW(ReadMapIndexedUid(reader), std::out_of_range);
    // The skip runs the same check. It gets a reader of its own because the failed read may have
    // moved the first one.
    ByteReader skipper(bytes);
    EXPECT_THROW(SkipMapIndexedUid(skipper), std::out_of_range);
}

// Each array carries its own count, so two values and one tile are written as they stand, in 4 + 8
// + 4 + 4 = 20 bytes, and come back equal. Whoever loads a layer cannot rely on the reader for
// matching counts.
TEST(ByteExtensions, LayerCountsAreTakenAsFoundNotCompared) {
    // two values for one tile: the map's own check refuses such a state, the byte form carries it
    const Int32State uneven{{1, 2}, {Vector2Short(0, 0)}};
    const Bytes bytes = Written([&](ByteWriter& w) { Write(w, uneven); });
    ByteReader reader(bytes);
    EXPECT_EQ(ReadMapComponentsInt32(reader), uneven);
}

}  // namespace
}  // namespace terrarch::persistence
