// ByteReader: reads the little-endian byte form from bytes it does not own.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/vector.hpp"

namespace terrarch::persistence {

class ByteBuffer;

/// A view of bytes and a position. The bytes must outlive the reader and its clones; nothing is copied.
/// Every failure throws std::out_of_range; bytes a failing read already took stay taken. Counts read from
/// the bytes are checked against what is left before anything is allocated.
class ByteReader {
  public:
    /// Reads `bytes` from index 0.
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    /// Reads the buffer's whole storage from the buffer's position.
    explicit ByteReader(const ByteBuffer& buffer);
    // a reader over a temporary would outlive its bytes
    explicit ByteReader(std::vector<std::uint8_t>&&) = delete;
    explicit ByteReader(ByteBuffer&&) = delete;

    /// A reader over the same bytes at the same position that moves on its own.
    ByteReader Clone() const { return *this; }
    /// Moves the position on without any check; a skip past the end shows at the next read.
    void Skip(std::uint32_t length) { position_ += length; }

    std::uint8_t ReadByte() {
        if (position_ >= Size()) FailByte();
        return bytes_[static_cast<std::size_t>(position_++)];
    }
    void SkipByte() { Skip(1); }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUInt16()); }
    std::uint16_t ReadUInt16();
    void SkipUInt16() { Skip(2); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    void SkipInt32() { Skip(4); }
    std::uint32_t ReadUInt32() {
        if (Left() >= 4) {
            std::uint32_t value;
            std::memcpy(&value, bytes_.data() + position_, 4);
            position_ += 4;
            return FromLittle(value);
        }
        return ReadUInt32Bytewise();
    }
    float ReadSingle();
    /// Only the byte 1 is true.
    bool ReadBoolean() { return ReadByte() == 1; }
    void SkipBoolean() { Skip(1); }

    std::optional<std::int32_t> ReadInt32Nullable();
    void SkipInt32Nullable();
    std::optional<float> ReadSingleNullable();
    void SkipSingleNullable();
    std::optional<engine::scene::Vector2> ReadVector2Nullable();
    void SkipVector2Nullable();

    /// `count` bytes from the position; fails before copying when fewer are left or `count` is negative.
    std::vector<std::uint8_t> ReadBytes(std::int32_t count);
    /// An Int32 count, then that many bytes.
    std::vector<std::uint8_t> ReadBytesAndSize();
    void SkipBytesAndSize();
    /// ReadBytesAndSize as UTF-8 text; a malformed sequence becomes U+FFFD.
    std::string ReadString();
    void SkipString() { SkipBytesAndSize(); }

    std::vector<std::int32_t> ReadInt32Array();
    void SkipInt32Array();
    std::vector<float> ReadSingleArray();
    void SkipSingleArray();

    /// An Int32 element count, refused when negative or when the bytes left cannot hold that many
    /// elements of at least `minElementSize` bytes (at least 1).
    std::int32_t ReadCount(std::size_t minElementSize);

    /// A counted array of 4-byte elements, copied at once where the host stores them little-endian
    /// already; otherwise element by element through `read`.
    template <typename T, typename F>
    std::vector<T> ReadArray([[maybe_unused]] F read) {
        static_assert(sizeof(T) == 4 && std::is_trivially_copyable_v<T>);
        std::vector<T> values(static_cast<std::size_t>(ReadCount(sizeof(T))));
        if constexpr (std::endian::native == std::endian::little) {
            if (!values.empty()) std::memcpy(values.data(), Rest().data(), values.size() * sizeof(T));
            position_ += static_cast<std::int64_t>(values.size() * sizeof(T));
        } else {
            for (T& value : values)
                value = read(*this);
        }
        return values;
    }

    /// The bytes from the position on (empty at or past the end).
    std::span<const std::uint8_t> Rest() const {
        return Left() > 0 ? bytes_.subspan(static_cast<std::size_t>(position_))
                          : std::span<const std::uint8_t>{};
    }
    std::int64_t Position() const { return position_; }
    std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.size()); }
    /// Bytes left after the position, 0 past the end.
    std::int64_t Left() const { return position_ < Size() ? Size() - position_ : 0; }
    /// "NetBuf sz:{0} pos:{1}" with the length of the bytes and the position.
    std::string ToString() const;

    /// Turns a little-endian word into the host's order.
    static std::uint32_t FromLittle(std::uint32_t value);

  private:
    [[noreturn]] void FailByte() const;
    std::uint32_t ReadUInt32Bytewise();

    std::span<const std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};

}  // namespace terrarch::persistence
