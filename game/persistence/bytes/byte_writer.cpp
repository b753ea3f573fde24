// The composite writes of ByteWriter.
#include "game/persistence/bytes/byte_writer.hpp"

#include <bit>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "game/persistence/bytes/byte_convertable.hpp"

namespace terrarch::persistence {

// The check precedes the narrowing cast, which would otherwise turn 2147483648 into a negative
// count.
std::int32_t ByteWriter::CountOf(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error(fmt::format("[ByteWriter] {} elements do not fit an Int32 count", size));
    }
    return static_cast<std::int32_t>(size);
}

// The bits are kept unchanged: 1.0f is 0x3F800000 and is stored as 00 00 80 3F.
void ByteWriter::Write(float value) {
    Write(std::bit_cast<std::uint32_t>(value));
}

void ByteWriter::Write(std::optional<std::int32_t> value) {
    Write(value.has_value());
    // Dereferencing selects the Int32 overload; passing the optional itself would call this method
    // again.
    if (value) Write(*value);
}

void ByteWriter::Write(std::optional<float> value) {
    Write(value.has_value());
    if (value) Write(*value);
}

void ByteWriter::Write(std::optional<engine::scene::Vector2> value) {
    Write(value.has_value());
    if (value) {
        Write(value->x);
        Write(value->y);
    }
}

void ByteWriter::Write(std::span<const std::int32_t> values) {
    WriteArray(values, [](ByteWriter& writer, std::int32_t value) { writer.Write(value); });
}

void ByteWriter::Write(std::span<const float> values) {
    WriteArray(values, [](ByteWriter& writer, float value) { writer.Write(value); });
}

// The sign is tested before the cast to an unsigned size, and both tests come before the first
// write, so a refused call appends nothing.
void ByteWriter::WriteBytesAndSize(std::span<const std::uint8_t> bytes, std::int32_t count) {
    if (count < 0 || static_cast<std::size_t>(count) > bytes.size()) {
        throw std::out_of_range(
            fmt::format("[ByteWriter] Count {} does not fit an array of {} bytes", count, bytes.size()));
    }
    Write(count);
    buffer_.WriteBytes(bytes.first(static_cast<std::size_t>(count)));
}

// The count is of bytes, not characters: a two-byte letter such as U+00E9 is stored with count 2.
// The text is not checked for well-formed UTF-8 here; ReadString replaces malformed bytes when
// reading.
void ByteWriter::Write(std::string_view text) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    WriteBytesAndSize(bytes, CountOf(bytes.size()));
}

StepSequence ByteWriter::Write(const IByteConvertable& convertable) {
    return convertable.ToByte(*this);
}

}  // namespace terrarch::persistence
