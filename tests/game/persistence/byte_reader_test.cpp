// Reads, skips, failure texts and count checks of the byte reader.
#include "game/persistence/bytes/byte_reader.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "game/persistence/bytes/byte_buffer.hpp"
#include "tests/game/persistence/byte_test_support.hpp"

namespace terrarch::persistence {
namespace {

using testing::B;
using testing::Bytes;

/// The message of the out_of_range error that `read` throws.
std::string Failure(const std::function<void()>& read) {
    // Only out_of_range is caught. An exception of another type leaves the function and fails the
    // test.
    try {
        read();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    // Returned as a text of its own, so a read that wrongly succeeds shows up in the comparison
    // with the expected message.
    return "no failure";
}

// The bytes carry no type marks, so the reads must follow the writes in exactly the same order;
// one swapped pair would shift everything after it.
TEST(ByteReader, ReadsTheWrittenForms) {
    ByteWriter writer;
    writer.Write(std::uint8_t{200});
    writer.Write(std::int16_t{-2});
    writer.Write(std::uint16_t{65535});
    writer.Write(std::int32_t{-123456});
    // Above the largest Int32, 2147483647, so reading it back through a signed type would give a
    // negative number.
    writer.Write(std::uint32_t{4000000000u});
    writer.Write(1.5f);
    writer.Write(true);
    // An absent optional is written as a flag alone, without a value behind it. The next write
    // follows directly after that one byte.
    writer.Write(std::optional<std::int32_t>{});
    writer.Write(std::optional<std::int32_t>{7});
    writer.Write(std::optional<float>{2.5f});
    writer.Write(std::optional<engine::scene::Vector2>{engine::scene::Vector2{3.0f, -4.0f}});
    // The two bytes C3 AF are one character in UTF-8. The text comes back byte for byte.
    writer.Write("na\xC3\xAFve");
    const std::vector<std::int32_t> ints{5, -6};
    writer.Write(std::span<const std::int32_t>(ints));
    const std::vector<float> floats{0.25f};
    writer.Write(std::span<const float>(floats));
    const Bytes bytes = writer.ToArray();

    ByteReader reader(bytes);
    EXPECT_EQ(reader.ReadByte(), 200);
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadUInt16(), 65535);
    EXPECT_EQ(reader.ReadInt32(), -123456);
    EXPECT_EQ(reader.ReadUInt32(), 4000000000u);
    EXPECT_EQ(reader.ReadSingle(), 1.5f);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadInt32Nullable(), std::nullopt);
    EXPECT_EQ(reader.ReadInt32Nullable(), 7);
    EXPECT_EQ(reader.ReadSingleNullable(), 2.5f);
    EXPECT_EQ(reader.ReadVector2Nullable(), (engine::scene::Vector2{3.0f, -4.0f}));
    EXPECT_EQ(reader.ReadString(), "na\xC3\xAFve");
    EXPECT_EQ(reader.ReadInt32Array(), ints);
    EXPECT_EQ(reader.ReadSingleArray(), floats);
    // Nothing left over means that the reads together took exactly as many bytes as the writes
    // produced.
    EXPECT_EQ(reader.Left(), 0);
}

// A boolean is true for the byte 1 alone, not for any nonzero byte: 2 and 255 read as false. The
// flags of optional values follow the same rule, as the flag 2 case in the skip test shows.
TEST(ByteReader, OnlyTheByteOneIsTrue) {
    const Bytes bytes = B({1, 0, 2, 255});
    ByteReader reader(bytes);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
}

// A count of zero is complete in itself. Each read moves four bytes, so the two empty values end
// at position 8.
TEST(ByteReader, EmptySizedBytesAndTextTakeTheirCountOnly) {
    const Bytes bytes = B({0, 0, 0, 0, 0, 0, 0, 0});
    ByteReader reader(bytes);
    EXPECT_TRUE(reader.ReadBytesAndSize().empty());
    EXPECT_EQ(reader.Position(), 4);
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.Position(), 8);
}

// An Int32 is read byte by byte. From position 9 of 12 three bytes are taken, and the fourth fails
// with the position already at 12, so a failed read of this kind does not restore the position.
TEST(ByteReader, AnInt32WithThreeBytesLeftTakesThemAndFails) {
    const Bytes bytes(12, 0);
    ByteReader reader(bytes);
    reader.Skip(9);
    EXPECT_EQ(Failure([&] { reader.ReadInt32(); }),
              "NetworkReader:ReadByte out of range:NetBuf sz:12 pos:12");
    EXPECT_EQ(reader.Position(), 12);
}

// Unlike the Int32, a block is checked as a whole: 8 bytes from position 6 of 10 do not fit, and
// the position stays at 6. The following read of 4 ends exactly at the end and is allowed.
TEST(ByteReader, ReadBytesFailsBeforeCopyingAndReadsUpToTheEnd) {
    const Bytes bytes = B({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ByteReader reader(bytes);
    reader.Skip(6);
    EXPECT_EQ(Failure([&] { reader.ReadBytes(8); }),
              "NetworkReader:ReadBytes out of range: (8) NetBuf sz:10 pos:6");
    EXPECT_EQ(reader.Position(), 6);
    EXPECT_EQ(reader.ReadBytes(4), B({6, 7, 8, 9}));
}

// 0xFFFFFFFD is -3 as a signed Int32. The length is refused as negative, which gives a different
// message from running past the end.
TEST(ByteReader, ANegativeTextLengthNamesTheCount) {
    const Bytes bytes = B({0xFD, 0xFF, 0xFF, 0xFF, 0x61});
    ByteReader reader(bytes);
    EXPECT_EQ(Failure([&] { reader.ReadString(); }), "NetworkReader ReadBytes -3");
}

TEST(ByteReader, ACountTheBytesCannotHoldIsRefusedBeforeAnyAllocation) {
    Bytes bytes(30, 0);
    // The count is stored low byte first, so 0x7F comes last. Of the 30 bytes 26 remain after it,
    // room for six Int32 values.
    bytes[0] = 0xFF, bytes[1] = 0xFF, bytes[2] = 0xFF, bytes[3] = 0x7F;  // 2147483647
    ByteReader reader(bytes);
    const std::string message = Failure([&] { reader.ReadInt32Array(); });
    // The message names the position of the count itself, 0, not the one after it, so it points at
    // the field that holds the wrong number.
    EXPECT_NE(message.find("count 2147483647 at pos 0"), std::string::npos) << message;
    EXPECT_NE(message.find("26 bytes left"), std::string::npos) << message;

    // the same for a negative count, and a count that fits exactly passes
    const Bytes negative = B({0xFF, 0xFF, 0xFF, 0xFF});
    ByteReader negativeReader(negative);
    EXPECT_NE(Failure([&] { negativeReader.ReadSingleArray(); }).find("count -1 at pos 0"),
              std::string::npos);
    const Bytes exact = B({2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    ByteReader exactReader(exact);
    EXPECT_EQ(exactReader.ReadInt32Array(), (std::vector<std::int32_t>{1, 2}));
    // Three elements need 12 bytes and 8 are left, so one missing element is enough for a refusal.
    // The skip makes the same check as the read.
    const Bytes oneShort = B({3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    ByteReader shortReader(oneShort);
    EXPECT_THROW(shortReader.SkipInt32Array(), std::out_of_range);
}

// Readers and skips are separate methods, so a change to the length of a form has to be made in
// both. Each row runs the pair over the same bytes and compares where they stop.
TEST(ByteReader, EachSkipMovesAsFarAsItsRead) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(ByteReader&)> read;
        std::function<void(ByteReader&)> skip;
    };
    // Optional values appear with the flag 1, with 0 and, for Int32, with 2, since the flag
    // decides how far to move. The vector row is 9 bytes long: one flag and two floats of four
    // bytes.
    const std::vector<Case> cases{
        {"byte", B({9}), [](ByteReader& r) { r.ReadByte(); }, [](ByteReader& r) { r.SkipByte(); }},
        {"UInt16", B({1, 2}), [](ByteReader& r) { r.ReadUInt16(); }, [](ByteReader& r) { r.SkipUInt16(); }},
        {"Int32", B({1, 2, 3, 4}), [](ByteReader& r) { r.ReadInt32(); },
         [](ByteReader& r) { r.SkipInt32(); }},
        {"Boolean", B({1}), [](ByteReader& r) { r.ReadBoolean(); }, [](ByteReader& r) { r.SkipBoolean(); }},
        {"absent Int32", B({0}), [](ByteReader& r) { r.ReadInt32Nullable(); },
         [](ByteReader& r) { r.SkipInt32Nullable(); }},
        {"Int32", B({1, 5, 0, 0, 0}), [](ByteReader& r) { r.ReadInt32Nullable(); },
         [](ByteReader& r) { r.SkipInt32Nullable(); }},
        {"flag 2 is absent", B({2}), [](ByteReader& r) { r.ReadInt32Nullable(); },
         [](ByteReader& r) { r.SkipInt32Nullable(); }},
        {"Single", B({1, 0, 0, 0x80, 0x3F}), [](ByteReader& r) { r.ReadSingleNullable(); },
         [](ByteReader& r) { r.SkipSingleNullable(); }},
        {"vector", B({1, 0, 0, 0, 0, 0, 0, 0, 0}), [](ByteReader& r) { r.ReadVector2Nullable(); },
         [](ByteReader& r) { r.SkipVector2Nullable(); }},
        {"absent vector", B({0}), [](ByteReader& r) { r.ReadVector2Nullable(); },
         [](ByteReader& r) { r.SkipVector2Nullable(); }},
        {"sized bytes", B({2, 0, 0, 0, 7, 8}), [](ByteReader& r) { r.ReadBytesAndSize(); },
         [](ByteReader& r) { r.SkipBytesAndSize(); }},
        {"text", B({1, 0, 0, 0, 0x61}), [](ByteReader& r) { r.ReadString(); },
         [](ByteReader& r) { r.SkipString(); }},
        {"Int32 array", B({1, 0, 0, 0, 1, 2, 3, 4}), [](ByteReader& r) { r.ReadInt32Array(); },
         [](ByteReader& r) { r.SkipInt32Array(); }},
        {"Single array", B({1, 0, 0, 0, 1, 2, 3, 4}), [](ByteReader& r) { r.ReadSingleArray(); },
         [](ByteReader& r) { r.SkipSingleArray(); }},
    };
    for (const Case& c : cases) {
        Bytes padded = c.bytes;
        padded.push_back(0xEE);  // a skip must stop before the byte that follows
        ByteReader reader(padded);
        // The clone is made before the read, so the two start at the same position and do not move
        // each other.
        ByteReader skipper = reader.Clone();
        c.read(reader);
        c.skip(skipper);
        EXPECT_EQ(reader.Position(), static_cast<std::int64_t>(c.bytes.size())) << c.name;
        EXPECT_EQ(skipper.Position(), reader.Position()) << c.name;
    }
}

// The clone starts at the position of its source, here 4, and not at the beginning. Its read to
// position 8 leaves the source at 4, which then reads the same value 2.
TEST(ByteReader, AClonedReaderReadsTheSameBytesAndMovesOnItsOwn) {
    const Bytes bytes = B({1, 0, 0, 0, 2, 0, 0, 0});
    ByteReader reader(bytes);
    EXPECT_EQ(reader.ReadInt32(), 1);
    ByteReader clone = reader.Clone();
    EXPECT_EQ(clone.ReadInt32(), 2);
    EXPECT_EQ(reader.Position(), 4);
    EXPECT_EQ(reader.ReadInt32(), 2);
}

TEST(ByteReader, AReaderOverABufferStartsAtItsPositionAndSeesTheWholeStorage) {
    ByteBuffer buffer;
    buffer.WriteByte4(1, 0, 0, 0);
    buffer.WriteByte4(2, 0, 0, 0);
    // The first buffer stands at 8, behind what it wrote. A copy of its storage with the position
    // 4 puts the reader on the second number.
    ByteBuffer atSecond(std::vector<std::uint8_t>(buffer.Storage().begin(), buffer.Storage().end()), 4);
    ByteReader reader(atSecond);
    EXPECT_EQ(reader.ReadInt32(), 2);
    // The size is the full 64 bytes of storage, not the 8 written, so a reader made this way does
    // not stop by itself where the content ends.
    EXPECT_EQ(reader.Size(), 64);
    EXPECT_EQ(reader.ToString(), "NetBuf sz:64 pos:8");
}

// Bad bytes do not fail the read. 80 gives one replacement character, C0 and AF give one each, and
// the cut-off C3 at the end gives a fourth; A and B pass through. The six bytes of input become
// 14.
TEST(ByteReader, MalformedUtf8BecomesReplacementCharacters) {
    // a lone continuation byte, an overlong slash and a cut-off two-byte sequence
    const Bytes bytes = B({6, 0, 0, 0, 0x80, 0xC0, 0xAF, 0x41, 0x42, 0xC3});
    ByteReader reader(bytes);
    // The literal is split before AB because A and B are hex digits: written together, they would
    // be taken into the escape \xBD.
    EXPECT_EQ(reader.ReadString(),
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
              "AB\xEF\xBF\xBD");
}

}  // namespace
}  // namespace terrarch::persistence
