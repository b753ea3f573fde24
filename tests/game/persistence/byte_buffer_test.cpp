// Storage growth, copies and clones of the byte buffer.
#include "game/persistence/bytes/byte_buffer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "game/persistence/bytes/byte_writer.hpp"

namespace terrarch::persistence {
namespace {

// The length of the storage, not the number of bytes written: a new writer gives 64 here while its
// array is empty.
std::size_t StorageSize(const ByteWriter& writer) {
    return writer.Buffer().Storage().size();
}

// In the text, sz is the length of the storage and pos the write position, so an empty writer
// still reports 64.
TEST(ByteBuffer, NewWriterGivesNoBytes) {
    ByteWriter writer;
    EXPECT_TRUE(writer.ToArray().empty());
    EXPECT_EQ(StorageSize(writer), 64u);
    EXPECT_EQ(writer.Buffer().ToString(), "NetBuf sz:64 pos:0");
}

// Storage must stay longer than its content. After 63 bytes one is spare; the 64th write would
// leave none, so the storage grows to 64 × 1.5 = 96 first.
TEST(ByteBuffer, TheStorageKeepsOneSpareByte) {
    ByteWriter writer;
    for (int i = 0; i < 63; ++i)
        writer.Write(std::uint8_t{1});
    EXPECT_EQ(StorageSize(writer), 64u);
    writer.Write(std::uint8_t{1});  // would fill the storage exactly
    EXPECT_EQ(StorageSize(writer), 96u);
    EXPECT_EQ(writer.ToArray().size(), 64u);
}

// The growth rule is repeated within one write until the length exceeds what is needed: 144 is too
// short for 200 bytes, 216 is the first that fits.
TEST(ByteBuffer, OneLargeWriteGrowsStraightToTheFirstLengthThatFits) {
    ByteWriter writer;
    const std::vector<std::uint8_t> bytes(200, 7);
    writer.Buffer().WriteBytes(bytes);
    EXPECT_EQ(StorageSize(writer), 216u);  // 64, 96, 144, 216
    EXPECT_EQ(writer.ToArray(), bytes);
}

// Writing single bytes makes every length visible, since no step can be jumped over. The rounding
// shows at the end: 729 × 1.5 is 1093.5, which becomes 1094.
TEST(ByteBuffer, LengthsGrowByOneAndAHalfRoundedUp) {
    ByteWriter writer;
    std::vector<std::size_t> lengths{StorageSize(writer)};
    while (lengths.back() < 1094) {
        writer.Write(std::uint8_t{0});
        if (StorageSize(writer) != lengths.back()) lengths.push_back(StorageSize(writer));
    }
    EXPECT_EQ(lengths, (std::vector<std::size_t>{64, 96, 144, 216, 324, 486, 729, 1094}));
}

// 300 bytes pass through four growths, 64 to 96, 144, 216 and 324. The values wrap at 256, so
// index 256 holds 0 again.
TEST(ByteBuffer, GrowthKeepsWhatWasWritten) {
    ByteWriter writer;
    for (int i = 0; i < 300; ++i)
        writer.Write(static_cast<std::uint8_t>(i));
    const std::vector<std::uint8_t> bytes = writer.ToArray();
    ASSERT_EQ(bytes.size(), 300u);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(bytes[static_cast<std::size_t>(i)], static_cast<std::uint8_t>(i)) << i;
}

// 60000 Int32 values take 240000 bytes. An unchanged data pointer shows that the storage was never
// replaced on the way.
TEST(ByteBuffer, AWorldSaveStorageTakesATypicalWorldWithoutGrowth) {
    ByteWriter writer{std::vector<std::uint8_t>(ByteWriter::kWorldSaveSize)};
    const std::uint8_t* storage = writer.Buffer().Storage().data();
    for (int i = 0; i < 60000; ++i)
        writer.Write(std::int32_t{i});
    EXPECT_EQ(writer.Buffer().Storage().data(), storage);
    EXPECT_EQ(writer.ToArray().size(), 240000u);
}

TEST(ByteBuffer, AnEmptyStartStorageStillGrows) {
    // 0 × 1.5 is 0: without a first step to 1 byte the growth would never end
    ByteWriter writer{std::vector<std::uint8_t>{}};
    // Four bytes plus the spare one need a length of 5, reached from 1 by way of 2 and 3. The
    // value -2 is stored low byte first.
    writer.Write(std::int32_t{-2});
    EXPECT_EQ(writer.ToArray(), (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(ByteBuffer, GrowthPastTheInt32LengthFailsInsteadOfWrapping) {
    // the last length the rule reaches below 2^31, found the way the rule computes it
    std::int64_t last = 64;
    for (;;) {
        const float next = std::ceil(static_cast<float>(last) * 1.5f);
        // 2^31 is exactly representable as a float, while 2^31 - 1 is not, so the limit is tested
        // with >= against the power itself.
        if (next >= 2147483648.0f) break;
        last = static_cast<std::int64_t>(next);
    }
    // no storage is made: the length is refused before anything is allocated
    ByteBuffer buffer(std::vector<std::uint8_t>(64), last);
    // The position equals the last reachable length, so one more byte needs a further step, and
    // that step lands at 2^31 or above. The 64-byte storage is untouched afterwards.
    EXPECT_THROW(buffer.WriteByte(1), std::length_error);
    EXPECT_EQ(buffer.Storage().size(), 64u);
}

// Refused in the constructor, before a write could use the position as an index.
TEST(ByteBuffer, ANegativePositionIsRefused) {
    EXPECT_THROW(ByteBuffer(std::vector<std::uint8_t>(8), -1), std::out_of_range);
}

// A clone takes over the position but then moves on its own. Writes through either one land in the
// same storage, so each buffer's content is bounded by its own position, not by what the storage
// holds.
TEST(ByteBuffer, ClonesShareTheStorageUntilOneGrows) {
    ByteBuffer buffer;
    buffer.WriteByte4(1, 2, 3, 4);
    ByteBuffer clone = buffer.Clone();
    EXPECT_EQ(clone.Storage().data(), buffer.Storage().data());
    EXPECT_EQ(clone.Position(), 4);
    clone.WriteByte(9);  // the shared storage now holds 9 at index 4, past the first buffer's content
    EXPECT_EQ(buffer.Storage()[4], 9);
    EXPECT_EQ(buffer.AsArraySegment(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    // 4 + 100 bytes do not fit in 64, so the first buffer moves to a larger storage of its own.
    // The clone keeps the old one.
    buffer.WriteBytes(std::vector<std::uint8_t>(100, 5));
    EXPECT_NE(clone.Storage().data(), buffer.Storage().data());
    EXPECT_EQ(clone.Storage().size(), 64u);
}

// For 1000 written bytes the limit is 1000 / 8 = 125 unused ones: a storage of 1125 is handed
// over, 1126 is copied. Every case leaves at least one spare byte, so no growth replaces the
// storage before the pointers are compared.
TEST(ByteBuffer, TakingTheBytesMovesACloselyFittingStorageAndCopiesAnyOther) {
    struct Case {
        std::size_t storage;
        std::size_t written;
        bool moved;
    };
    // moved while at most an eighth of the written length lies unused past it
    for (const Case c : {Case{1001, 1000, true}, Case{1125, 1000, true}, Case{1126, 1000, false},
                         Case{262144, 20000, false}, Case{9, 8, true}}) {
        ByteWriter writer{std::vector<std::uint8_t>(c.storage)};
        const std::uint8_t* storage = writer.Buffer().Storage().data();
        for (std::size_t i = 0; i < c.written; ++i)
            writer.Write(static_cast<std::uint8_t>(i * 7));
        const std::vector<std::uint8_t> bytes = writer.TakeArray();
        ASSERT_EQ(bytes.size(), c.written) << c.storage;
        for (std::size_t i = 0; i < c.written; ++i)
            ASSERT_EQ(bytes[i], static_cast<std::uint8_t>(i * 7)) << c.storage << " at " << i;
        EXPECT_EQ(bytes.data() == storage, c.moved) << c.storage << " of " << c.written;
        // the writer starts again, empty
        EXPECT_EQ(writer.Buffer().Position(), 0);
        EXPECT_TRUE(writer.ToArray().empty());
        // A second write and take must work after both outcomes, including the one where the
        // storage was given away.
        writer.Write(std::int32_t{-2});
        EXPECT_EQ(writer.TakeArray(), (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
    }
}

// Five bytes hold the four written ones and the spare, so no growth separates buffer and clone
// before the take. Handing over the shared storage would leave the clone with a position of 4 over
// bytes it no longer has; the taking buffer alone goes back to 0.
TEST(ByteBuffer, TakingTheBytesOfASharedStorageCopiesThemAndLeavesTheCloneWhole) {
    ByteBuffer buffer(std::vector<std::uint8_t>(5), 0);
    buffer.WriteByte4(1, 2, 3, 4);
    const ByteBuffer clone = buffer.Clone();
    const std::vector<std::uint8_t> bytes = buffer.TakeArraySegment();
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_NE(bytes.data(), clone.Storage().data());
    EXPECT_EQ(clone.AsArraySegment(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(buffer.Position(), 0);
}

TEST(ByteBuffer, SkipMovesWithoutWritingAndAContentPastTheStorageIsRefused) {
    ByteBuffer buffer;
    buffer.Skip(3);
    buffer.WriteByte(7);
    EXPECT_EQ(buffer.AsArraySegment(), (std::vector<std::uint8_t>{0, 0, 0, 7}));
    // Skip does not grow the storage: the position becomes 104 over 64 bytes. The mismatch is
    // reported when the content is asked for.
    buffer.Skip(100);
    EXPECT_THROW(buffer.AsArraySegment(), std::out_of_range);
}

}  // namespace
}  // namespace terrarch::persistence
