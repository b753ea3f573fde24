// IByteConvertable, the contract of every record with a byte form, and the generic record and record-list
// reads and writes built on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/persistence/bytes/byte_reader.hpp"
#include "game/persistence/bytes/byte_writer.hpp"
#include "game/persistence/bytes/step_sequence.hpp"

namespace terrarch::persistence {

/// A record is its fields in a fixed order and nothing else. ToByte hands out the step sequence that writes
/// them (the record must not change until it is drained); FromByte reads them in the same order,
/// overwriting every field.
class IByteConvertable {
  public:
    virtual ~IByteConvertable() = default;
    virtual StepSequence ToByte(ByteWriter& writer) const = 0;
    virtual void FromByte(ByteReader& reader) = 0;

  protected:
    IByteConvertable() = default;
    IByteConvertable(const IByteConvertable&) = default;
    IByteConvertable& operator=(const IByteConvertable&) = default;
};

/// How a record type is written and read. Records of this library implement IByteConvertable and state
/// their smallest byte size as kMinByteSize; records owned by other folders specialise this template
/// beside their byte form.
template <typename T>
struct ByteForm {
    static constexpr std::size_t kMinSize = T::kMinByteSize;
    static StepSequence ToByte(const T& record, ByteWriter& writer) { return record.ToByte(writer); }
    static void FromByte(T& record, ByteReader& reader) { record.FromByte(reader); }
};

/// A list may hold its records by value or through owning pointers.
template <typename E>
struct ListElement {
    using Record = E;
    static const E& Get(const E& element) { return element; }
    static E& Get(E& element) { return element; }
    static E Make() { return E{}; }
};

template <typename R, typename P>
struct PointerListElement {
    using Record = R;
    static R& Get(const P& element) {
        if (!element) throw std::invalid_argument("[ByteWriter] A list holds an absent record");
        return *element;
    }
};

template <typename R>
struct ListElement<std::unique_ptr<R>> : PointerListElement<R, std::unique_ptr<R>> {
    static std::unique_ptr<R> Make() { return std::make_unique<R>(); }
};

template <typename R>
struct ListElement<std::shared_ptr<R>> : PointerListElement<R, std::shared_ptr<R>> {
    static std::shared_ptr<R> Make() { return std::make_shared<R>(); }
};

/// The record list's step sequence: the first step writes the Int32 count and hands out the first
/// record's sequence, each later step the next record's; an empty list writes its count and ends.
template <typename E>
StepSequence WriteList(ByteWriter& writer, const std::vector<E>& list) {
    using Element = ListElement<E>;
    writer.Write(ByteWriter::CountOf(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        co_yield ByteForm<typename Element::Record>::ToByte(Element::Get(list[i]), writer);
}

/// A new record read from the reader.
template <typename T>
T Read(ByteReader& reader) {
    T record{};
    ByteForm<T>::FromByte(record, reader);
    return record;
}

/// An Int32 count, checked against the bytes left, then that many records.
template <typename E>
std::vector<E> ReadList(ByteReader& reader) {
    using Element = ListElement<E>;
    using Record = typename Element::Record;
    const std::int32_t count = reader.ReadCount(ByteForm<Record>::kMinSize);
    std::vector<E> list;
    list.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        E element = Element::Make();
        ByteForm<Record>::FromByte(Element::Get(element), reader);
        list.push_back(std::move(element));
    }
    return list;
}

}  // namespace terrarch::persistence
