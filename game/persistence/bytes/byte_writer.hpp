// ByteWriter: appends the little-endian byte form to a growable buffer.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/vector.hpp"
#include "game/persistence/bytes/byte_buffer.hpp"
#include "game/persistence/bytes/step_sequence.hpp"

namespace terrarch::persistence {

class IByteConvertable;

/// Writes numbers low byte first, with no tags, lengths or padding beyond those of each form.
class ByteWriter {
  public:
    /// The world save's start storage, so that a typical world is written without growth.
    static constexpr std::size_t kWorldSaveSize = 262144;

    /// Over a new buffer of 64 bytes.
    ByteWriter() = default;
    /// Over `storage` taken as it is (no copy), from position 0.
    explicit ByteWriter(std::vector<std::uint8_t> storage) : buffer_(std::move(storage), 0) {}
    // two writers over one storage would overwrite each other
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;
    ByteWriter(ByteWriter&&) = default;
    ByteWriter& operator=(ByteWriter&&) = default;

    /// A copy of the bytes written so far.
    std::vector<std::uint8_t> ToArray() const { return buffer_.AsArraySegment(); }
    /// The bytes written so far, moved out of the storage when it fits them closely (see
    /// ByteBuffer::TakeArraySegment); the writer starts again from an empty storage.
    std::vector<std::uint8_t> TakeArray() { return buffer_.TakeArraySegment(); }
    ByteBuffer& Buffer() { return buffer_; }
    const ByteBuffer& Buffer() const { return buffer_; }

    void Write(std::uint8_t value) { buffer_.WriteByte(value); }
    void Write(std::int16_t value) { Write(static_cast<std::uint16_t>(value)); }
    void Write(std::uint16_t value) {
        buffer_.WriteByte2(static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8));
    }
    void Write(std::int32_t value) { Write(static_cast<std::uint32_t>(value)); }
    void Write(std::uint32_t value) {
        buffer_.WriteByte4(static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                           static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24));
    }
    /// The IEEE 754 bit pattern as a UInt32.
    void Write(float value);
    void Write(bool value) { buffer_.WriteByte(value ? 1 : 0); }

    /// A presence flag, then the value when there is one.
    void Write(std::optional<std::int32_t> value);
    void Write(std::optional<float> value);
    void Write(std::optional<engine::scene::Vector2> value);

    /// The element count as Int32, then the elements.
    void Write(std::span<const std::int32_t> values);
    void Write(std::span<const float> values);

    /// The Int32 `count`, then the first `count` bytes; a count of 0 writes the count alone.
    void WriteBytesAndSize(std::span<const std::uint8_t> bytes, std::int32_t count);
    /// The text's UTF-8 bytes, counted in bytes.
    void Write(std::string_view text);
    /// Without this a string literal would be written as a Boolean.
    void Write(const char* text) { Write(std::string_view(text)); }

    /// The record's step sequence; nothing is written until it is drained.
    StepSequence Write(const IByteConvertable& convertable);

    /// A container size as the Int32 count of the byte form; throws std::length_error past 2147483647.
    static std::int32_t CountOf(std::size_t size);

    /// The count, then the elements' bytes at once where the host stores them little-endian already;
    /// otherwise element by element through `write`.
    template <typename T, typename F>
    void WriteArray(std::span<const T> values, [[maybe_unused]] F write) {
        Write(CountOf(values.size()));
        if constexpr (std::endian::native == std::endian::little) {
            buffer_.WriteBytes(std::as_bytes(values));
        } else {
            for (const T& value : values)
                write(*this, value);
        }
    }

  private:
    ByteBuffer buffer_;
};

}  // namespace terrarch::persistence
