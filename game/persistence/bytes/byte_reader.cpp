// The reads, skips and failure texts of ByteReader.
#include "game/persistence/bytes/byte_reader.hpp"

#include <bit>
#include <stdexcept>

#include <fmt/format.h>

#include "game/persistence/bytes/byte_buffer.hpp"

namespace terrarch::persistence {

namespace {

/// Length of the well-formed UTF-8 sequence at `text[i]`, or 0.
std::size_t Utf8SequenceAt(std::span<const std::uint8_t> text, std::size_t i) {
    // `i` must be below text.size(), as the lead byte is read before any bounds check.
    const std::uint8_t lead = text[i];
    if (lead < 0x80) return 1;
    std::size_t length;
    std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. They fall
    // through to 0, as do stray continuation bytes 0x80 to 0xBF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, and this check keeps the
    // reads below in bounds.
    if (i + length > text.size()) return 0;
    // The narrowed range applies to the second byte alone. ED A0 80 fails here since 0xA0 is above
    // 0x9F, while E2 82 AC passes with length 3.
    if (text[i + 1] < low || text[i + 1] > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (text[i + k] < 0x80 || text[i + k] > 0xBF) return 0;
    return length;
}

}  // namespace

// The position is copied, so reads here do not move the buffer's own position.
ByteReader::ByteReader(const ByteBuffer& buffer) : bytes_(buffer.Storage()), position_(buffer.Position()) {}

std::uint32_t ByteReader::FromLittle(std::uint32_t value) {
    if constexpr (std::endian::native == std::endian::little) {
        return value;
    } else {
        // Swaps the four bytes end for end: 0x04030201 becomes 0x01020304.
        return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
    }
}

// ReadByte calls this before moving, so the text gives the index of the byte that could not be
// read, such as "pos:3" for a view of three bytes.
void ByteReader::FailByte() const {
    throw std::out_of_range("NetworkReader:ReadByte out of range:" + ToString());
}

// ReadUInt32 comes here only with fewer than four bytes left, so one of these reads throws. With
// two left, both are taken and the third read fails at the end.
std::uint32_t ByteReader::ReadUInt32Bytewise() {
    // byte by byte only to take what is left before the read fails, as a byte read would
    std::uint32_t value = ReadByte();
    value |= std::uint32_t{ReadByte()} << 8;
    value |= std::uint32_t{ReadByte()} << 16;
    value |= std::uint32_t{ReadByte()} << 24;
    return value;
}

// The low byte gets its own statement because the operands of | have no fixed order of evaluation.
// Bytes 34 12 give 0x1234.
std::uint16_t ByteReader::ReadUInt16() {
    const std::uint16_t low = ReadByte();
    return static_cast<std::uint16_t>(low | (ReadByte() << 8));
}

float ByteReader::ReadSingle() {
    return std::bit_cast<float>(ReadUInt32());
}

// Takes one byte for an absent value and five for a present one. A flag byte other than 1 counts
// as absent, and SkipInt32Nullable must decide the same way to stay in step.
std::optional<std::int32_t> ByteReader::ReadInt32Nullable() {
    if (!ReadBoolean()) return std::nullopt;
    return ReadInt32();
}

void ByteReader::SkipInt32Nullable() {
    if (ReadBoolean()) Skip(4);
}

std::optional<float> ByteReader::ReadSingleNullable() {
    if (!ReadBoolean()) return std::nullopt;
    return ReadSingle();
}

void ByteReader::SkipSingleNullable() {
    if (ReadBoolean()) Skip(4);
}

std::optional<engine::scene::Vector2> ByteReader::ReadVector2Nullable() {
    if (!ReadBoolean()) return std::nullopt;
    // x is read in its own statement so that it takes the first four bytes and y the next four.
    const float x = ReadSingle();
    return engine::scene::Vector2{x, ReadSingle()};
}

void ByteReader::SkipVector2Nullable() {
    if (ReadBoolean()) Skip(8);
}

// Both checks come before the position moves, so a refused call takes nothing. With count 3 at
// position 4 of 10 bytes, indices 4 to 6 are copied and the position becomes 7.
std::vector<std::uint8_t> ByteReader::ReadBytes(std::int32_t count) {
    if (count < 0) throw std::out_of_range(fmt::format("NetworkReader ReadBytes {}", count));
    if (count > Left()) {
        throw std::out_of_range(
            fmt::format("NetworkReader:ReadBytes out of range: ({}) {}", count, ToString()));
    }
    const auto begin = bytes_.begin() + position_;
    position_ += count;
    return {begin, begin + count};
}

// A negative count is refused by ReadBytes. The four count bytes stay taken when the body then
// fails.
std::vector<std::uint8_t> ByteReader::ReadBytesAndSize() {
    const std::int32_t count = ReadInt32();
    if (count == 0) return {};
    return ReadBytes(count);
}

// ReadCount(1) refuses a negative count or a body longer than what is left, so a truncated body
// throws here and not at a later read.
void ByteReader::SkipBytesAndSize() {
    Skip(static_cast<std::uint32_t>(ReadCount(1)));
}

// Resynchronises one byte at a time: 61 FF 62 becomes "a", U+FFFD, "b", and a truncated E2 82
// gives two replacements. Each replacement takes three bytes, so the text can outgrow the reserved
// size.
std::string ByteReader::ReadString() {
    const std::vector<std::uint8_t> bytes = ReadBytesAndSize();
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t length = Utf8SequenceAt(bytes, i)) {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), length);
            i += length;
        } else {
            text += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return text;
}

// The product is formed in 64 bits after the sign test, so a large count cannot wrap past the
// limit. A count of 5 with elements of 4 bytes needs 20 bytes and is refused when 12 are left. The
// message gives the position of the count itself, and ToString the one after it.
std::int32_t ByteReader::ReadCount(std::size_t minElementSize) {
    const std::int64_t at = position_;
    const std::int32_t count = ReadInt32();
    if (count < 0 ||
        static_cast<std::uint64_t>(count) * minElementSize > static_cast<std::uint64_t>(Left())) {
        throw std::out_of_range(
            fmt::format("NetworkReader count {} at pos {} out of range: {} bytes left for elements of at "
                        "least {} bytes, {}",
                        count, at, Left(), minElementSize, ToString()));
    }
    return count;
}

std::vector<std::int32_t> ByteReader::ReadInt32Array() {
    return ReadArray<std::int32_t>([](ByteReader& reader) { return reader.ReadInt32(); });
}

void ByteReader::SkipInt32Array() {
    Skip(static_cast<std::uint32_t>(ReadCount(4)) * 4u);
}

std::vector<float> ByteReader::ReadSingleArray() {
    return ReadArray<float>([](ByteReader& reader) { return reader.ReadSingle(); });
}

void ByteReader::SkipSingleArray() {
    Skip(static_cast<std::uint32_t>(ReadCount(4)) * 4u);
}

std::string ByteReader::ToString() const {
    return fmt::format("NetBuf sz:{} pos:{}", bytes_.size(), position_);
}

}  // namespace terrarch::persistence
