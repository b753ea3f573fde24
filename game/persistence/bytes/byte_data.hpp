// Frozen descriptions of the save format's field kinds and record layouts, per save-format version:
// what a migration streams old bytes through without building records.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "game/persistence/bytes/version.hpp"

namespace terrarch::persistence {

class ByteReader;
class ByteWriter;

/// One field kind or one record layout.
class IByteData {
  public:
    virtual ~IByteData() = default;
    /// Reads one value of this kind and writes it again in the same form. Decoding and encoding again
    /// normalises it: Boolean and flag bytes other than 1 come out as 0, text as the UTF-8 of its
    /// decoded form. Counts are bounded by the reader.
    virtual void Transfer(ByteReader& reader, ByteWriter& writer) const = 0;
    /// Moves the reader past one value; writes nothing.
    virtual void Skip(ByteReader& reader) const = 0;
};

/// The kinds a field can have; each has one shared instance, `ByteDataOf(kind)`.
enum class EFieldKind {
    Boolean,
    Int32,
    Int32Array,
    String,
    Uid,
    UidArray,
    NullableUid,
    NullableInt32,
    NullableSingle,
    NullableVector2,
    Vector2Short,
    NullableVector2Short,
    Vector2ShortArray,
    RectPoints,
    NullableRectPoints,
    ObjectType,
    ItemType,
    EffectType,
    RaceType,
    TileTypeArray,
    MapComponentsInt32,
    MapComponentsSingle,
    MapIndexedUid,
    Record,      // a record of another kind inline
    RecordList,  // an Int32 count, then that many records of another kind
};

const IByteData& ByteDataOf(EFieldKind kind);

enum class ERecordKind {
    GameState,
    MapState,
    WorldState,
    SettlementState,
    WalkwayState,
    GardenBedArea,
    EffectState,
    ItemState,
    PlantState,
    UnitState,
    BuildingState,
    PreviewVo,
};

/// The released save-format versions, oldest first.
inline constexpr Version kSaveFormat_1_4_0{1, 4, 0};
inline constexpr Version kSaveFormat_1_5_1{1, 5, 1};
inline constexpr Version kSaveFormat_1_6_1{1, 6, 1};
inline constexpr Version kSaveFormat_1_7_0{1, 7, 0};
inline constexpr Version kSaveFormats[] = {kSaveFormat_1_4_0, kSaveFormat_1_5_1, kSaveFormat_1_6_1,
                                           kSaveFormat_1_7_0};

/// One field of a layout: its record field name, its kind and, for Record and RecordList, the kind of
/// the nested records (laid out at the same version).
struct LayoutField {
    std::string_view name;
    const IByteData* data;
};

/// The layout of one record kind at one save-format version: its fields in byte order.
class RecordLayout final : public IByteData {
  public:
    RecordLayout(std::string_view typeName, Version version, std::span<const LayoutField> fields)
        : typeName_(typeName), version_(version), fields_(fields) {}
    void Transfer(ByteReader& reader, ByteWriter& writer) const override;
    void Skip(ByteReader& reader) const override;

    /// The record kind's tag ("UnitState", "PreviewData" for the 1.4.0 preview, ...).
    std::string_view TypeName() const { return typeName_; }
    Version LayoutVersion() const { return version_; }
    std::span<const LayoutField> Fields() const { return fields_; }
    /// The field of that name; std::out_of_range when there is none.
    const IByteData& Field(std::string_view name) const;

  private:
    std::string_view typeName_;
    Version version_;
    std::span<const LayoutField> fields_;
};

/// The shared layout of `kind` at one of kSaveFormats; std::out_of_range for any other version.
const RecordLayout& LayoutOf(ERecordKind kind, Version version);

}  // namespace terrarch::persistence
