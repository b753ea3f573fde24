// ByteBuffer: the growable byte store a ByteWriter appends to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace terrarch::persistence {

/// Storage and a position. The content is the storage from index 0 up to the position; the storage grows
/// by 1.5 when a write needs room and never shrinks. Clones share the storage until one of them grows.
class ByteBuffer {
  public:
    static constexpr std::int32_t kInitialSize = 64;

    /// 64 bytes of storage, position 0.
    ByteBuffer();
    /// Takes `storage` over as it is (no copy) and starts at `position` (not below 0).
    ByteBuffer(std::vector<std::uint8_t> storage, std::int64_t position);

    void WriteByte(std::uint8_t value) {
        WriteCheckForSpace(1);
        *At() = value;
        position_ += 1;
    }
    void WriteByte2(std::uint8_t value0, std::uint8_t value1) {
        WriteCheckForSpace(2);
        std::uint8_t* at = At();
        at[0] = value0;
        at[1] = value1;
        position_ += 2;
    }
    void WriteByte4(std::uint8_t value0, std::uint8_t value1, std::uint8_t value2, std::uint8_t value3) {
        WriteCheckForSpace(4);
        std::uint8_t* at = At();
        at[0] = value0;
        at[1] = value1;
        at[2] = value2;
        at[3] = value3;
        position_ += 4;
    }
    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteBytes(std::span<const std::byte> bytes) {
        WriteBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }
    /// Makes room for `count` more bytes: the storage always keeps one spare byte past them. Throws
    /// std::length_error when the storage would pass 2147483647 bytes.
    void WriteCheckForSpace(std::int64_t count) {
        if (position_ + count < static_cast<std::int64_t>(storage_->size())) return;
        Grow(count);
    }
    /// Moves the position on without any check.
    void Skip(std::uint32_t length) { position_ += length; }

    /// A copy of the bytes from index 0 up to the position.
    std::vector<std::uint8_t> AsArraySegment() const;
    /// The bytes from index 0 up to the position, and the buffer left empty at position 0. The storage
    /// itself moves into them when no clone shares it and at most an eighth of the written length lies
    /// unused past the position (no copy, so no second buffer of that size); otherwise they are a copy.
    std::vector<std::uint8_t> TakeArraySegment();
    /// "NetBuf sz:{0} pos:{1}" with the storage length and the position.
    std::string ToString() const;
    /// A buffer over the same storage (shared, not copied) at the same position.
    ByteBuffer Clone() const { return *this; }

    std::int64_t Position() const { return position_; }
    /// The whole storage, written or not.
    std::span<const std::uint8_t> Storage() const { return {storage_->data(), storage_->size()}; }

  private:
    void Grow(std::int64_t count);
    std::uint8_t* At() { return storage_->data() + position_; }

    std::shared_ptr<std::vector<std::uint8_t>> storage_;
    std::int64_t position_ = 0;
};

}  // namespace terrarch::persistence
