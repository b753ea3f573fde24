// Helpers of the byte-format tests: byte lists from numbers, draining a record, hex texts for failures.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/core/general_utils.hpp"
#include "game/persistence/bytes/byte_convertable.hpp"

namespace terrarch::persistence::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes B(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int v : values)
        bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

/// "FE FF FF FF": failures show the bytes, not a vector of numbers.
inline std::string Hex(const Bytes& bytes) {
    std::string text;
    for (const std::uint8_t b : bytes)
        text += fmt::format("{}{:02X}", text.empty() ? "" : " ", b);
    return text;
}

/// The bytes a write leaves in a new writer.
template <typename F>
Bytes Written(F write) {
    ByteWriter writer;
    write(writer);
    return writer.ToArray();
}

/// Drains the sequence at once, depth first, and returns everything the writer holds.
inline Bytes Drain(StepSequence sequence, ByteWriter& writer) {
    core::EnumerateExtensions::Enumerate(sequence);
    return writer.ToArray();
}

template <typename T>
Bytes Drained(const T& record) {
    ByteWriter writer;
    return Drain(ByteForm<T>::ToByte(record, writer), writer);
}

/// A new record read from the bytes, which must be consumed exactly.
template <typename T>
T ReadBack(const Bytes& bytes) {
    ByteReader reader(bytes);
    T record{};
    ByteForm<T>::FromByte(record, reader);
    if (reader.Position() != static_cast<std::int64_t>(bytes.size())) {
        throw std::logic_error(fmt::format("read {} of {} bytes", reader.Position(), bytes.size()));
    }
    return record;
}

}  // namespace terrarch::persistence::testing
