// The little-endian forms the writer produces and the step protocol of record sequences.
#include "game/persistence/bytes/byte_writer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

#include "game/persistence/records/world_state.hpp"
#include "tests/game/persistence/byte_test_support.hpp"

namespace terrarch::persistence {
namespace {

using testing::B;
using testing::Bytes;
using testing::Hex;
using testing::Written;

// One row of the table below. `write` runs on a new writer and `expected` is all it may leave
// there, so count prefixes and presence bytes are part of the check; `name` tells the rows apart
// when one fails.
struct WriterForm {
    const char* name;
    std::function<void(ByteWriter&)> write;
    Bytes expected;
};

TEST(ByteWriter, PrimitiveFormsAreLittleEndian) {
    // The lowest byte comes first: Int32 -2 is 0xFFFFFFFE and gives FE FF FF FF, Single -0.5 is
    // 0xBF000000 and gives 00 00 00 BF. An optional puts a presence byte ahead of its value, and
    // an absent one is that single 0 with no padding.
    const std::vector<WriterForm> forms{
        {"byte", [](ByteWriter& w) { w.Write(std::uint8_t{0xAB}); }, B({0xAB})},
        {"Int16 -2", [](ByteWriter& w) { w.Write(std::int16_t{-2}); }, B({0xFE, 0xFF})},
        {"UInt16", [](ByteWriter& w) { w.Write(std::uint16_t{0x1234}); }, B({0x34, 0x12})},
        {"Int32 -2", [](ByteWriter& w) { w.Write(std::int32_t{-2}); }, B({0xFE, 0xFF, 0xFF, 0xFF})},
        {"UInt32", [](ByteWriter& w) { w.Write(std::uint32_t{0x01020304}); }, B({4, 3, 2, 1})},
        {"Single 1.0", [](ByteWriter& w) { w.Write(1.0f); }, B({0x00, 0x00, 0x80, 0x3F})},
        {"Single -0.5", [](ByteWriter& w) { w.Write(-0.5f); }, B({0x00, 0x00, 0x00, 0xBF})},
        {"true", [](ByteWriter& w) { w.Write(true); }, B({1})},
        {"false", [](ByteWriter& w) { w.Write(false); }, B({0})},
        {"text abc", [](ByteWriter& w) { w.Write("abc"); }, B({3, 0, 0, 0, 0x61, 0x62, 0x63})},
        {"empty text", [](ByteWriter& w) { w.Write(""); }, B({0, 0, 0, 0})},
        // two characters, three bytes: the count is of bytes
        {"text a-acute", [](ByteWriter& w) { w.Write("a\xC3\xA9"); }, B({3, 0, 0, 0, 0x61, 0xC3, 0xA9})},
        {"absent Int32", [](ByteWriter& w) { w.Write(std::optional<std::int32_t>{}); }, B({0})},
        {"Int32 5", [](ByteWriter& w) { w.Write(std::optional<std::int32_t>{5}); }, B({1, 5, 0, 0, 0})},
        {"absent Single", [](ByteWriter& w) { w.Write(std::optional<float>{}); }, B({0})},
        {"Single 1.0", [](ByteWriter& w) { w.Write(std::optional<float>{1.0f}); }, B({1, 0, 0, 0x80, 0x3F})},
        {"absent vector", [](ByteWriter& w) { w.Write(std::optional<engine::scene::Vector2>{}); }, B({0})},
        {"vector (1, -0.5)",
         [](ByteWriter& w) {
             // One presence byte covers the whole vector: 1 + 4 + 4 = 9 bytes, x before y.
             w.Write(std::optional<engine::scene::Vector2>{engine::scene::Vector2{1.0f, -0.5f}});
         },
         B({1, 0, 0, 0x80, 0x3F, 0, 0, 0, 0xBF})},
        {"Int32 array",
         [](ByteWriter& w) {
             // The prefix counts elements, not bytes: 2 here, followed by 8 bytes of values.
             const std::vector<std::int32_t> values{1, -1};
             w.Write(std::span<const std::int32_t>(values));
         },
         B({2, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"Single array",
         [](ByteWriter& w) {
             const std::vector<float> values{1.0f};
             w.Write(std::span<const float>(values));
         },
         B({1, 0, 0, 0, 0, 0, 0x80, 0x3F})},
        {"no sized bytes", [](ByteWriter& w) { w.WriteBytesAndSize({}, 0); }, B({0, 0, 0, 0})},
        {"two of three sized bytes",
         [](ByteWriter& w) {
             // The second argument decides how many leading bytes go out, so the prefix is 2 and
             // the 9 is left behind.
             const Bytes bytes = B({7, 8, 9});
             w.WriteBytesAndSize(bytes, 2);
         },
         B({2, 0, 0, 0, 7, 8})},
    };
    for (const WriterForm& form : forms)
        EXPECT_EQ(Hex(Written(form.write)), Hex(form.expected)) << form.name;
}

TEST(ByteWriter, ASizedCountBeyondTheBytesIsRefusedBeforeWriting) {
    ByteWriter writer;
    const Bytes bytes = B({1, 2});
    EXPECT_THROW(writer.WriteBytesAndSize(bytes, 3), std::out_of_range);
    EXPECT_THROW(writer.WriteBytesAndSize(bytes, -1), std::out_of_range);
    // The range check has to precede the count prefix; otherwise a refused call would leave four
    // stray bytes that shift everything read after them.
    EXPECT_TRUE(writer.ToArray().empty());
}

// 2147483647 is the last count that fits the signed four-byte prefix; one more would wrap to a
// negative number. Passing the bare number tests the limit without a buffer of that size.
TEST(ByteWriter, ACountPastInt32IsRefused) {
    EXPECT_EQ(ByteWriter::CountOf(2147483647u), std::numeric_limits<std::int32_t>::max());
    EXPECT_THROW(ByteWriter::CountOf(2147483648u), std::length_error);
}

TEST(StepSequence, EachStepWritesOneFieldAndNothingIsWrittenBefore) {
    WorldState world;
    world.Deaths = 3;
    world.Age = 40;
    ByteWriter writer;
    StepSequence steps = writer.Write(world);
    EXPECT_EQ(writer.Buffer().Position(), 0);
    ASSERT_TRUE(steps.MoveNext());
    // Null means the step wrote its field itself and leaves the consumer no nested sequence to
    // run.
    EXPECT_EQ(steps.Current(), nullptr);
    // Deaths takes five bytes, the presence byte and an Int32; Age is still unwritten.
    EXPECT_EQ(writer.Buffer().Position(), 5);
    // a field is read when its step runs, not when the sequence was made
    world.Age = 41;
    ASSERT_TRUE(steps.MoveNext());
    EXPECT_EQ(writer.Buffer().Position(), 10);
    EXPECT_FALSE(steps.MoveNext());
    // Asking again after the end stays false, and the ten bytes compared next show that it wrote
    // nothing more.
    EXPECT_FALSE(steps.MoveNext());
    EXPECT_EQ(Hex(writer.ToArray()), Hex(B({1, 3, 0, 0, 0, 1, 41, 0, 0, 0})));
}

TEST(StepSequence, AListWritesItsCountAndHandsOutOneSequencePerRecord) {
    std::vector<WorldState> list(2);
    // Every other field stays absent, so the records differ in length: 5 + 1 bytes for the first,
    // 1 + 1 for the second.
    list[0].Deaths = 1;
    ByteWriter writer;
    StepSequence steps = WriteList(writer, list);
    EXPECT_EQ(writer.Buffer().Position(), 0);
    ASSERT_TRUE(steps.MoveNext());
    EXPECT_EQ(writer.Buffer().Position(), 4);  // the count, and the first record handed out unwritten
    core::IEnumerator* first = steps.Current();
    ASSERT_NE(first, nullptr);
    // The consumer drains the record before advancing the list. The outer step does not do it, and
    // the records share one writer, so the order of draining is the order of the bytes.
    core::EnumerateExtensions::Enumerate(*first);
    EXPECT_EQ(writer.Buffer().Position(), 4 + 6);
    ASSERT_TRUE(steps.MoveNext());
    ASSERT_NE(steps.Current(), nullptr);
    core::EnumerateExtensions::Enumerate(*steps.Current());
    EXPECT_FALSE(steps.MoveNext());
    EXPECT_EQ(Hex(writer.ToArray()), Hex(B({2, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0})));
}

TEST(StepSequence, AnEmptyListWritesItsCountAtTheFirstStepAndEnds) {
    const std::vector<WorldState> list;
    ByteWriter writer;
    StepSequence steps = WriteList(writer, list);
    // The first call already returns false, yet it has written the count. A consumer that skipped
    // an empty list without stepping it would leave the reader four bytes short.
    EXPECT_FALSE(steps.MoveNext());
    const Bytes bytes = writer.ToArray();
    EXPECT_EQ(Hex(bytes), Hex(B({0, 0, 0, 0})));
    ByteReader reader(bytes);
    EXPECT_TRUE(ReadList<WorldState>(reader).empty());
    EXPECT_EQ(reader.Position(), 4);
}

// The null entry is the error. `WriteList` itself returns normally and the exception comes out of
// `Enumerate`, so callers must expect it while draining. Afterwards the sequence counts as
// finished: it neither throws again nor resumes.
TEST(StepSequence, AnErrorInAStepReachesTheConsumerAndEndsTheSequence) {
    std::vector<std::unique_ptr<WorldState>> list;
    list.push_back(std::make_unique<WorldState>());
    list.push_back(nullptr);
    ByteWriter writer;
    StepSequence steps = WriteList(writer, list);
    EXPECT_THROW(core::EnumerateExtensions::Enumerate(steps), std::invalid_argument);
    EXPECT_FALSE(steps.MoveNext());
}

}  // namespace
}  // namespace terrarch::persistence
