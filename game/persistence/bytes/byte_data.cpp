/*
 * Copies or skips saved records field by field, driven by constant tables of field names and kinds
 * instead of record classes. LayoutOf turns a table into a layout for one save version: fields
 * newer than that version drop out, plain kinds resolve to the instances of ByteDataOf, and nested
 * kinds resolve to further layouts of the same version. Transfer and Skip then walk the fields in
 * table order, each field leaving the reader where the next one starts. Finished layouts stay in
 * one mutex-guarded registry, so callers can hold on to the references they get.
 */
#include "game/persistence/bytes/byte_data.hpp"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"

namespace terrarch::persistence {

namespace {

// A field kind read and written with the reader's and writer's operations for its value type.
template <EFieldKind K>
class KindByteData final : public IByteData {
  public:
    // The branch is chosen at compile time from K. The closing assertion depends on K, so it fires
    // only when the class is instantiated for a kind without a branch. A new plain kind needs a
    // branch here, one in Skip and a line in ByteDataOf.
    void Transfer(ByteReader& reader, ByteWriter& writer) const override {
        using K_ = EFieldKind;
        // Spans and string views are made and used within a single statement because they only
        // refer to the value just read; keeping one for later could leave it dangling.
        if constexpr (K == K_::Boolean) writer.Write(reader.ReadBoolean());
        else if constexpr (K == K_::Int32) writer.Write(reader.ReadInt32());
        else if constexpr (K == K_::Int32Array) writer.Write(std::span<const std::int32_t>(reader.ReadInt32Array()));
        else if constexpr (K == K_::String) writer.Write(std::string_view(reader.ReadString()));
        else if constexpr (K == K_::Uid) Write(writer, ReadUid(reader));
        else if constexpr (K == K_::UidArray) Write(writer, std::span<const ecs::core::Uid>(ReadUidArray(reader)));
        else if constexpr (K == K_::NullableUid) Write(writer, ReadNullableUid(reader));
        else if constexpr (K == K_::NullableInt32) writer.Write(reader.ReadInt32Nullable());
        else if constexpr (K == K_::NullableSingle) writer.Write(reader.ReadSingleNullable());
        else if constexpr (K == K_::NullableVector2) writer.Write(reader.ReadVector2Nullable());
        else if constexpr (K == K_::Vector2Short) WriteV2Short(writer, ReadVector2Short(reader));
        else if constexpr (K == K_::NullableVector2Short) WriteNullableV2Short(writer, ReadNullableVector2Short(reader));
        else if constexpr (K == K_::Vector2ShortArray)
            Write(writer, std::span<const core::Vector2Short>(ReadVector2ShortArray(reader)));
        else if constexpr (K == K_::RectPoints) Write(writer, ReadRectShort(reader));
        else if constexpr (K == K_::NullableRectPoints) Write(writer, ReadNullableRectShort(reader));
        else if constexpr (K == K_::ObjectType) Write(writer, ReadObjectType(reader));
        else if constexpr (K == K_::ItemType) Write(writer, ReadItemType(reader));
        else if constexpr (K == K_::EffectType) Write(writer, ReadEffectType(reader));
        else if constexpr (K == K_::RaceType) Write(writer, ReadRaceType(reader));
        else if constexpr (K == K_::TileTypeArray)
            Write(writer, std::span<const data::ETileType>(ReadTileTypeArray(reader)));
        else if constexpr (K == K_::MapComponentsInt32) Write(writer, ReadMapComponentsInt32(reader));
        else if constexpr (K == K_::MapComponentsSingle) Write(writer, ReadMapComponentsSingle(reader));
        else if constexpr (K == K_::MapIndexedUid) Write(writer, ReadMapIndexedUid(reader));
        else static_assert(K == K_::Boolean, "no byte form for this kind");
    }
    // Each branch has to consume the same bytes as its counterpart in Transfer, otherwise every
    // later field would be read from the wrong place.
    void Skip(ByteReader& reader) const override {
        using K_ = EFieldKind;
        if constexpr (K == K_::Boolean) reader.SkipBoolean();
        else if constexpr (K == K_::Int32) reader.SkipInt32();
        else if constexpr (K == K_::Int32Array) reader.SkipInt32Array();
        else if constexpr (K == K_::String) reader.SkipString();
        else if constexpr (K == K_::Uid) SkipUid(reader);
        else if constexpr (K == K_::UidArray) SkipUidArray(reader);
        else if constexpr (K == K_::NullableUid) SkipNullableUid(reader);
        else if constexpr (K == K_::NullableInt32) reader.SkipInt32Nullable();
        else if constexpr (K == K_::NullableSingle) reader.SkipSingleNullable();
        else if constexpr (K == K_::NullableVector2) reader.SkipVector2Nullable();
        else if constexpr (K == K_::Vector2Short) SkipVector2Short(reader);
        else if constexpr (K == K_::NullableVector2Short) SkipNullableVector2Short(reader);
        else if constexpr (K == K_::Vector2ShortArray) SkipVector2ShortArray(reader);
        else if constexpr (K == K_::RectPoints) SkipRectShort(reader);
        else if constexpr (K == K_::NullableRectPoints) SkipNullableRectShort(reader);
        else if constexpr (K == K_::ObjectType) SkipObjectType(reader);
        else if constexpr (K == K_::ItemType) SkipItemType(reader);
        else if constexpr (K == K_::EffectType) SkipEffectType(reader);
        else if constexpr (K == K_::RaceType) SkipRaceType(reader);
        else if constexpr (K == K_::TileTypeArray) SkipTileTypeArray(reader);
        else if constexpr (K == K_::MapComponentsInt32) SkipMapComponentsInt32(reader);
        else if constexpr (K == K_::MapComponentsSingle) SkipMapComponentsSingle(reader);
        else if constexpr (K == K_::MapIndexedUid) SkipMapIndexedUid(reader);
        else static_assert(K == K_::Boolean, "no byte form for this kind");
    }
};

// A counted list of records of one layout.
class RecordListByteData final : public IByteData {
  public:
    // Keeps a reference without owning the record layout, so the layout must outlive this object;
    // the registry holds both.
    explicit RecordListByteData(const IByteData& record) : record_(record) {}
    void Transfer(ByteReader& reader, ByteWriter& writer) const override {
        // The 1 stands for the smallest size of a record, a bound that suits any layout: with 12
        // bytes left, a count of 13 is already too large.
        const std::int32_t count = reader.ReadCount(1);
        // The count goes out unchanged ahead of the records, so an empty list is its count and
        // nothing more.
        writer.Write(count);
        for (std::int32_t i = 0; i < count; ++i)
            record_.Transfer(reader, writer);
    }
    void Skip(ByteReader& reader) const override {
        // Records carry no total length, so skipping a list still means walking through each
        // record.
        const std::int32_t count = reader.ReadCount(1);
        for (std::int32_t i = 0; i < count; ++i)
            record_.Skip(reader);
    }

  private:
    const IByteData& record_;
};

// The field tables: each record kind declared once, with the version a field first appears at.
struct FieldSpec {
    // Layouts copy this view and not the characters, so the name has to be a string literal or
    // otherwise last as long as the process.
    std::string_view name;
    EFieldKind kind;
    // Read for the two nested kinds only. For other kinds the default is a filler, which a row
    // must spell out when it also sets a version.
    ERecordKind nested = ERecordKind::GameState;  // for Record and RecordList
    // The default is the oldest format, so such a field is present in every version. There is no
    // matching end version: a row can say when a field appears, not when it disappears.
    Version since = kSaveFormat_1_4_0;
};

using F = EFieldKind;
using R = ERecordKind;

// Row order is byte order here and in the tables below; moving a row changes how every save
// version is read.
constexpr FieldSpec kGameState[] = {
    {"MapState", F::Record, R::MapState},          {"WorldState", F::Record, R::WorldState},
    {"Settlements", F::RecordList, R::SettlementState}, {"Effects", F::RecordList, R::EffectState},
    {"Items", F::RecordList, R::ItemState},        {"Plants", F::RecordList, R::PlantState},
    {"Units", F::RecordList, R::UnitState},        {"Buildings", F::RecordList, R::BuildingState},
};
constexpr FieldSpec kMapState[] = {
    {"Width", F::Int32},          {"Height", F::Int32},        {"Uids", F::UidArray},
    {"TileTypes", F::TileTypeArray}, {"PlacedOnTile", F::MapIndexedUid}, {"Burnts", F::MapComponentsInt32},
    {"Fires", F::MapComponentsInt32}, {"Timeouts", F::MapComponentsSingle}, {"NotSleeps", F::Int32Array},
    {"SpriteIndexes", F::Int32Array},
};
constexpr FieldSpec kWorldState[] = {{"Deaths", F::NullableInt32}, {"Age", F::NullableInt32}};
// Walkways and GardenBed are counted lists nested inside each settlement, so their records are
// laid out at the settlement's own version.
constexpr FieldSpec kSettlementState[] = {
    {"Uid", F::Uid},
    {"Name", F::String},
    {"Leader", F::Uid},
    {"CenterPosition", F::NullableVector2Short},
    {"Born", F::NullableInt32},
    {"Deaths", F::NullableInt32},
    {"Age", F::NullableInt32},
    {"MaterialIndex", F::Int32},
    {"Walkways", F::RecordList, R::WalkwayState},
    {"GardenBed", F::RecordList, R::GardenBedArea},
    {"Race", F::RaceType},
};
constexpr FieldSpec kWalkwayState[] = {
    {"PlannedWalkwayCells", F::Vector2ShortArray}, {"StartPointUid", F::Uid}, {"EndPointUid", F::Uid}};
constexpr FieldSpec kGardenBedArea[] = {
    {"Zone", F::RectPoints}, {"IsCompleted", F::Boolean}, {"CurrentIndex", F::Int32}};
constexpr FieldSpec kEffectState[] = {
    {"Uid", F::Uid}, {"Owner", F::NullableUid}, {"EffectType", F::EffectType}, {"NextTick", F::NullableSingle}};
constexpr FieldSpec kItemState[] = {
    {"Uid", F::Uid}, {"Owner", F::NullableUid}, {"ItemType", F::ItemType}, {"Amount", F::Int32}};
constexpr FieldSpec kPlantState[] = {
    {"Uid", F::Uid},           {"ObjectType", F::ObjectType},   {"Position", F::NullableVector2},
    {"PlacedOnTile", F::NullableUid}, {"SpriteIndex", F::NullableInt32}, {"Level", F::NullableInt32},
};
// The one table whose bytes depend on the version: 19 fields up to 1.6.1 and 20 from 1.7.0, where
// UnitGroup is added at the end. GameState changes with it through its Units list.
constexpr FieldSpec kUnitState[] = {
    {"Uid", F::Uid},
    {"ObjectType", F::ObjectType},
    {"Position", F::NullableVector2},
    {"Health", F::NullableInt32},
    {"Hunger", F::NullableInt32},
    {"Settlement", F::NullableUid},
    {"Level", F::NullableInt32},
    {"Name", F::String},
    {"Defence", F::NullableInt32},
    {"Accuracy", F::NullableSingle},
    {"Dodge", F::NullableSingle},
    {"Kills", F::NullableInt32},
    {"Age", F::NullableInt32},
    {"Experience", F::NullableInt32},
    {"Friends", F::NullableInt32},
    {"SpriteIndex", F::NullableInt32},
    {"Dead", F::Boolean},
    {"Owner", F::NullableUid},
    {"Inside", F::NullableUid},
    {"UnitGroup", F::NullableUid, R::GameState, kSaveFormat_1_7_0},
};
// Fields shared with units stand in a different order, for example Health before Position here and
// after it there, so rows can't be carried over between the two tables.
constexpr FieldSpec kBuildingState[] = {
    {"Uid", F::Uid},          {"ObjectType", F::ObjectType},   {"Settlement", F::NullableUid},
    {"Level", F::NullableInt32}, {"Health", F::NullableInt32},    {"Progress", F::NullableInt32},
    {"Position", F::NullableVector2}, {"SpriteIndex", F::NullableInt32},
};
// height before width
constexpr FieldSpec kPreviewVo[] = {{"Height", F::Int32}, {"Width", F::Int32}, {"TileTypes", F::TileTypeArray}};

// Both members are views of constant data, so returning one by value copies no fields.
struct KindSpec {
    std::string_view typeName;
    std::span<const FieldSpec> fields;
};

KindSpec SpecOf(ERecordKind kind, Version version) {
    switch (kind) {
        case R::GameState: return {"GameState", kGameState};
        case R::MapState: return {"MapState", kMapState};
        case R::WorldState: return {"WorldState", kWorldState};
        case R::SettlementState: return {"SettlementState", kSettlementState};
        case R::WalkwayState: return {"WalkwayState", kWalkwayState};
        case R::GardenBedArea: return {"GardenBedArea", kGardenBedArea};
        case R::EffectState: return {"EffectState", kEffectState};
        case R::ItemState: return {"ItemState", kItemState};
        case R::PlantState: return {"PlantState", kPlantState};
        case R::UnitState: return {"UnitState", kUnitState};
        case R::BuildingState: return {"BuildingState", kBuildingState};
        // Only the tag depends on the version; the fields are the same in all of them.
        case R::PreviewVo: return {version == kSaveFormat_1_4_0 ? "PreviewData" : "PreviewVo", kPreviewVo};
    }
    // Every enumerator returns above, so this is reached only by a value cast from outside the
    // enum.
    throw std::out_of_range("[ByteData] unknown record kind");
}

// Layouts built on first use and kept for the process; nested layouts share the instances of their version.
struct LayoutRegistry {
    // Recursive because LayoutOf calls itself for nested kinds while it still holds the lock; a
    // plain mutex could not be locked again by the same thread.
    std::recursive_mutex mutex;
    // Keyed by record kind and the three version numbers. Entries are never removed, which keeps
    // the references handed out by LayoutOf valid.
    std::map<std::pair<int, std::array<std::int32_t, 3>>, std::unique_ptr<RecordLayout>> layouts;
    // Owns the arrays that the layouts' spans point into. Nothing may be added to a list once its
    // layout exists, as a reallocation would leave the span dangling.
    std::vector<std::unique_ptr<std::vector<LayoutField>>> fieldLists;
    // Keyed by the address of the record layout, so each version of a record kind gets a list
    // wrapper of its own.
    std::map<const IByteData*, std::unique_ptr<RecordListByteData>> lists;
};

LayoutRegistry& Registry() {
    // Constructed on the first call, in a thread-safe way, so use during static initialisation
    // elsewhere does not depend on the order of the source files.
    static LayoutRegistry registry;
    return registry;
}

}  // namespace

const IByteData& ByteDataOf(EFieldKind kind) {
    switch (kind) {
// Each use gives one case with its own static object: Uid yields a single
// KindByteData<EFieldKind::Uid> for the whole process. The objects hold no state, so threads can
// share them without a lock.
#define TERRARCH_KIND(k)                          \
    case EFieldKind::k: {                         \
        static const KindByteData<EFieldKind::k> instance; \
        return instance;                          \
    }
        TERRARCH_KIND(Boolean)
        TERRARCH_KIND(Int32)
        TERRARCH_KIND(Int32Array)
        TERRARCH_KIND(String)
        TERRARCH_KIND(Uid)
        TERRARCH_KIND(UidArray)
        TERRARCH_KIND(NullableUid)
        TERRARCH_KIND(NullableInt32)
        TERRARCH_KIND(NullableSingle)
        TERRARCH_KIND(NullableVector2)
        TERRARCH_KIND(Vector2Short)
        TERRARCH_KIND(NullableVector2Short)
        TERRARCH_KIND(Vector2ShortArray)
        TERRARCH_KIND(RectPoints)
        TERRARCH_KIND(NullableRectPoints)
        TERRARCH_KIND(ObjectType)
        TERRARCH_KIND(ItemType)
        TERRARCH_KIND(EffectType)
        TERRARCH_KIND(RaceType)
        TERRARCH_KIND(TileTypeArray)
        TERRARCH_KIND(MapComponentsInt32)
        TERRARCH_KIND(MapComponentsSingle)
        TERRARCH_KIND(MapIndexedUid)
#undef TERRARCH_KIND
        case EFieldKind::Record:
        case EFieldKind::RecordList: break;
    }
    // A nested kind can't be resolved from the field kind alone, since it also needs a record kind
    // and a version; LayoutOf handles those two before it comes here.
    throw std::out_of_range("[ByteData] a nested record kind has no shared instance of its own");
}

void RecordLayout::Transfer(ByteReader& reader, ByteWriter& writer) const {
    // Nothing in the stream marks where a field begins, so the order alone keeps reader and fields
    // aligned. If a field throws, the fields before it have already been written.
    for (const LayoutField& field : fields_)
        field.data->Transfer(reader, writer);
}

void RecordLayout::Skip(ByteReader& reader) const {
    for (const LayoutField& field : fields_)
        field.data->Skip(reader);
}

// Finds the field's form but does not move the reader; the caller must first skip or transfer the
// fields before it. Names match exactly, and a field newer than the layout counts as missing:
// UnitGroup throws on the 1.6.1 unit layout.
const IByteData& RecordLayout::Field(std::string_view name) const {
    for (const LayoutField& field : fields_)
        if (field.name == name) return *field.data;
    throw std::out_of_range(fmt::format("[ByteData] {} {} has no field {}", typeName_, version_.ToString(), name));
}

const RecordLayout& LayoutOf(ERecordKind kind, Version version) {
    bool known = false;
    // The version must equal a listed one. There is no fallback to the nearest older format, so
    // 1.5.0 is refused although it lies between 1.4.0 and 1.5.1.
    for (const Version& v : kSaveFormats)
        known = known || v == version;
    if (!known) throw std::out_of_range(fmt::format("[ByteData] no layouts of save format {}", version.ToString()));

    LayoutRegistry& registry = Registry();
    // Held for the whole build, nested layouts included, so two threads asking for the same layout
    // can't both build it.
    std::lock_guard lock(registry.mutex);
    const auto key = std::make_pair(static_cast<int>(kind), std::array{version.major, version.minor, version.patch});
    if (const auto it = registry.layouts.find(key); it != registry.layouts.end()) return *it->second;

    const KindSpec spec = SpecOf(kind, version);
    auto fields = std::make_unique<std::vector<LayoutField>>();
    for (const FieldSpec& field : spec.fields) {
        // At 1.6.1 this drops the UnitGroup row, whose first version is 1.7.0; at 1.7.0 the row
        // stays, because the comparison is strict.
        if (version < field.since) continue;
        const IByteData* data = nullptr;
        if (field.kind == F::Record) {
            // The recursion ends because the tables form no cycle; the deepest chain runs from
            // GameState through SettlementState to WalkwayState or GardenBedArea.
            data = &LayoutOf(field.nested, version);
        } else if (field.kind == F::RecordList) {
            const IByteData* record = &LayoutOf(field.nested, version);
            // The lookup inserts an empty slot for a new layout, which the next line fills; a
            // later request for the same record layout reuses the wrapper.
            auto& list = registry.lists[record];
            if (!list) list = std::make_unique<RecordListByteData>(*record);
            data = list.get();
        } else {
            data = &ByteDataOf(field.kind);
        }
        fields->push_back({field.name, data});
    }
    // The span is taken only after the last field was added. Moving the owning pointer on the next
    // line leaves the array where it is, so the span stays valid.
    auto layout = std::make_unique<RecordLayout>(spec.typeName, version, std::span<const LayoutField>(*fields));
    registry.fieldLists.push_back(std::move(fields));
    // The layout is entered last, when it is complete. If anything above throws, the key stays
    // absent and the next call builds the layout again.
    return *registry.layouts.emplace(key, std::move(layout)).first->second;
}

}  // namespace terrarch::persistence
