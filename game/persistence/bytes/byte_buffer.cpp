// Growth, copies and the text of ByteBuffer.
#include "game/persistence/bytes/byte_buffer.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::persistence {

namespace {

/// One growth step: × 1.5 in single precision, rounded up. An empty storage grows to 1 byte first, or
/// it would never grow at all.
std::int64_t Grown(std::int64_t length) {
    if (length == 0) return 1;
    // The ceiling makes even the smallest step gain a byte: 1 grows to 2, then 3, 5 and 8; the
    // default 64 grows to 96, then 144.
    const float grown = std::ceil(static_cast<float>(length) * 1.5f);
    // 2^31 is the first float that no longer fits an int32
    if (grown >= 2147483648.0f) return std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    return static_cast<std::int32_t>(grown);
}

}  // namespace

ByteBuffer::ByteBuffer() : ByteBuffer(std::vector<std::uint8_t>(kInitialSize), 0) {}

ByteBuffer::ByteBuffer(std::vector<std::uint8_t> storage, std::int64_t position)
    : storage_(std::make_shared<std::vector<std::uint8_t>>(std::move(storage))), position_(position) {
    // Only a negative position is refused. One past the end of the storage is accepted, and the
    // next write grows the storage beyond it.
    if (position < 0) throw std::out_of_range(fmt::format("[ByteBuffer] Negative position {}", position));
}

void ByteBuffer::Grow(std::int64_t count) {
    const auto length = static_cast<std::int64_t>(storage_->size());
    const std::int64_t needed = position_ + count;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    std::int64_t grown = Grown(length);
    // Equality also grows again, which keeps the spare byte: from 64 bytes, 70 needed stops at 96,
    // but 96 needed goes on to 144. The limit test ends the loop at the over-limit result, which
    // Grown would otherwise return forever.
    while (needed >= grown && grown <= kLimit)
        grown = Grown(grown);
    if (grown > kLimit) {
        throw std::length_error(fmt::format(
            "[ByteBuffer] {} more bytes at position {} need more than {} bytes", count, position_, kLimit));
    }
    // a clone keeps the old storage, as it would keep the old array
    auto larger = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(grown));
    // The whole old storage is copied, not just the part up to the position, and bytes beyond it
    // start as 0.
    if (!storage_->empty()) std::memcpy(larger->data(), storage_->data(), storage_->size());
    storage_ = std::move(larger);
}

void ByteBuffer::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    // Room is made before At() is called, because growth replaces the storage and a pointer taken
    // earlier would still point into the old one.
    WriteCheckForSpace(static_cast<std::int64_t>(bytes.size()));
    std::memcpy(At(), bytes.data(), bytes.size());
    position_ += static_cast<std::int64_t>(bytes.size());
}

std::vector<std::uint8_t> ByteBuffer::AsArraySegment() const {
    // Skip moves the position without growing the storage, so the position can lie past the end
    // here.
    if (position_ > static_cast<std::int64_t>(storage_->size())) {
        throw std::out_of_range(fmt::format("[ByteBuffer] Position {} lies past the storage of {} bytes",
                                            position_, storage_->size()));
    }
    return {storage_->begin(), storage_->begin() + position_};
}

std::vector<std::uint8_t> ByteBuffer::TakeArraySegment() {
    std::vector<std::uint8_t> bytes;
    const auto length = static_cast<std::int64_t>(storage_->size());
    // With 96 bytes of storage, position 90 leaves 6 unused against a bound of 11, so the storage
    // moves out; position 64 leaves 32 against 8, so the bytes are copied. A position past the end
    // takes the copying branch, which throws before the buffer is reset.
    if (storage_.use_count() == 1 && position_ <= length && length - position_ <= position_ / 8) {
        bytes = std::move(*storage_);
        bytes.resize(static_cast<std::size_t>(position_));
    } else {
        bytes = AsArraySegment();
    }
    // A fresh storage is installed rather than the old one cleared, since clones may still be
    // reading the old one.
    storage_ = std::make_shared<std::vector<std::uint8_t>>();
    position_ = 0;
    return bytes;
}

std::string ByteBuffer::ToString() const {
    return fmt::format("NetBuf sz:{} pos:{}", storage_->size(), position_);
}

}  // namespace terrarch::persistence
